#pragma once

#include <string>
#include <string_view>

#include "base/outcome.h"

struct FellowState;
struct GameConfigs;
struct GameState;
struct PillConfig;

/// The keeper of the pill stock and of every count of pills taken.
namespace PillService {

inline constexpr char kBeastPillId[] = "pill_beast";

int Amount(const GameState& state, std::string_view pillId);
/// Adds to the stock, saturating; ignores an amount of 0 or less.
void Add(GameState& state, std::string_view pillId, int amount);
/// Lowers the stock, not below 0. An emptied line stays in the inventory.
void Remove(GameState& state, std::string_view pillId, int amount);
/// The stock of all pills together.
int Total(const GameState& state, const GameConfigs& configs);

/// Uses in the current major realm, today, and ever (the last for permanent pills only).
int UsageCount(const GameState& state, std::string_view pillId);
int DailyUsageCount(const GameState& state, std::string_view pillId);
int CumulativeUsageCount(const GameState& state, std::string_view pillId);
/// The uses of a permanent pill that all realms so far have granted.
int CumulativeLimit(const GameState& state, const PillConfig& pill);
/// How many more of a permanent pill would still do something: its quota and the attribute's cap both count.
int RemainingPermanentUses(const GameState& state, const PillConfig& pill);

/// The potency of the next pill in percent, and the cultivation that it gives.
int CultivationRate(const GameState& state, const PillConfig& pill);
int ActualCultivation(const GameState& state, const PillConfig& pill);

/// Beast feed is neither taken nor warmed.
bool IsBeastFeed(const PillConfig& pill);

Outcome CanUse(const GameState& state, const PillConfig& pill);
Outcome Use(GameState& state, const PillConfig& pill);

std::string EffectDescription(const PillConfig& pill);
/// The limits on taking the pill, with the player's counts.
std::string RuleDescription(const GameState& state, const PillConfig& pill);
/// The effect, the actual gain and the rules.
std::string DetailDescription(const GameState& state, const PillConfig& pill);

/// Beast pills up to the fellow's next level; 0 when the tables have no usable beast pill.
int BeastFeedCountToNextLevel(const GameConfigs& configs, const FellowState& fellow);
/// Feeds a beast as many pills as its next level takes, or all that there are.
Outcome FeedBeastAll(GameState& state, const GameConfigs& configs, FellowState& fellow);
/// Hands the beast experience of an old save to this fellow. Returns what to tell the player; empty when there was
/// none.
std::string MigrateLegacyBeastExperience(GameState& state, FellowState& fellow);

}  // namespace PillService
