#pragma once

#include <functional>
#include <string_view>

class AnalyticsSdk;
struct AutoBattleResult;
struct EncounterConfig;
struct GameConfigs;
struct GameState;
struct TowerFloorConfig;

/// Reports moments of play as events. The game never switches it on, so every call here is dropped.
/// Nothing here throws or changes the state.
namespace TapDBAnalytics {

void TrackGuide(int step, int total, std::string_view action, std::string_view title);
void TrackBattleStarted(const EncounterConfig& encounter);
void TrackBattleEnded(const EncounterConfig& encounter, const AutoBattleResult& result);
void TrackMainStage(std::string_view action, const EncounterConfig& encounter, bool success, int count = 1);
void TrackSecretRealm(std::string_view action, int regionIndex, int depth, int threat, bool success,
                      std::string_view nodeType = "");
void TrackTower(std::string_view action, const TowerFloorConfig& floor, bool success);
void TrackGrowth(std::string_view system, std::string_view action, std::string_view targetId, int amount = 1);
void TrackRewardAd(std::string_view action, bool success, int todayCount, std::string_view adUnitId = "");
void TrackRewardAdDiagnostic(std::string_view stage, int errorCode, std::string_view message,
                             std::string_view sdkVersion, std::string_view network);

/// For the root: the game that the events describe, or nulls when there is none.
void Observe(const GameState* state, const GameConfigs* configs);

/// Switches the reporter on, over a started service that must outlive its use. `permitted` says whether the player
/// has given privacy consent and passed the store login, and is asked before everything that is sent.
void Enable(AnalyticsSdk& sdk, std::function<bool()> permitted, bool debugLog = false);

/// Attaches the player, under a hash of the account id, and starts the session if it has not started.
void Authorize(std::string_view openId, bool returningSession);
void ResetAuthorization();

/// Whether events are being sent.
bool IsReady();

}  // namespace TapDBAnalytics
