#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct GameConfigs;
struct GameState;
struct PillConfig;
struct RealmConfig;

/// The texts of the cultivation panel.
namespace CultivationProgressDisplay {

/// "筑基 · 后期".
std::string RealmTitle(const GameState& state, const GameConfigs& configs);
std::string RealmLabel(int64_t cultivation, int64_t need);
/// How far the running cycle has come, in seconds: the bar and the label both count up to the cycle's end.
float CycleElapsed(float secondsRemaining);
std::string CycleLabel(const GameState& state, float secondsRemaining);
std::string BranchLabel(const GameState& state);
/// What each of the six attributes and the foundation give, a line each.
std::string AttributeSummary(const GameState& state);
/// The need and the gains of a realm, in one line.
std::string RealmGains(const RealmConfig& realm);

}  // namespace CultivationProgressDisplay

/// The texts of the growth window.
namespace GrowthTexts {

/// An effect line with each of its parts on a line of its own.
std::string FormatEffect(std::string_view effect);
/// The few words that a button has room for.
std::string_view BlockedActionLabel(std::string_view reason);

}  // namespace GrowthTexts

/// The texts of the pill room.
namespace AlchemyTexts {

std::string_view Characteristic(const PillConfig& pill);
/// The stock, and every limit that applies to the pill.
std::string UsageStatus(const GameState& state, const PillConfig& pill);

}  // namespace AlchemyTexts
