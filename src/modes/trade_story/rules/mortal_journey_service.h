#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "modes/trade_story/rules/mortal_journey_expressions.h"

struct MortalAchievementConfig;

/// One choice of the current event, as the player sees it.
struct MortalJourneyChoiceView {
    int index = 0;  ///< What to pass to Choose.
    std::string text;
    std::string condition;
    std::string effect;
    bool available = false;
};

/// One short mortal life: an identity, a chain of events and an ending, with the rewards that lives add up to.
namespace MortalJourneyService {

inline constexpr int kEscapeChoice = 99;
inline constexpr int kDailyRewardLimit = 3;

// A life

/// Whether there is neither a life nor an offer of one.
bool NeedsIdentityOffers(const GameState& state);
/// Forgets the last life, with its reward if unclaimed, and draws the identities on offer.
void PrepareIdentityOffers(GameState& state, const GameConfigs& configs, int seed);
Outcome StartRun(GameState& state, const GameConfigs& configs, std::string_view identityId);
/// The current event's choices, with a way to step aside when none is open.
std::vector<MortalJourneyChoiceView> Choices(const GameState& state, const GameConfigs& configs);
/// Takes a choice and moves on to the next event, or to the ending.
Outcome Choose(GameState& state, const GameConfigs& configs, int choiceIndex);

std::string Stats(const MortalJourneyRunState& run);
std::string RecentHistory(const MortalJourneyRunState& run, int count);

// The ending reward: once a life, and three times a day

int ClaimsToday(const GameState& state, std::string_view dateKey);
bool CanClaimDailyReward(const GameState& state, std::string_view dateKey);
std::string DailyRewardPreview(const GameState& state, const GameConfigs& configs);
Outcome ClaimDailyReward(GameState& state, const GameConfigs& configs, std::string_view dateKey);

// Achievements

int AchievementProgress(const GameState& state, const MortalAchievementConfig& achievement);
bool AchievementUnlocked(const GameState& state, const MortalAchievementConfig& achievement);
bool AchievementClaimed(const GameState& state, const MortalAchievementConfig& achievement);
bool HasClaimableAchievement(const GameState& state, const GameConfigs& configs);
/// Claimable ones first, then locked, then claimed, each by id.
std::vector<const MortalAchievementConfig*> DisplayAchievements(const GameState& state, const GameConfigs& configs);
/// Unlocks every achievement whose target and condition are met.
void RefreshAchievements(GameState& state, const GameConfigs& configs);
Outcome ClaimAchievement(GameState& state, const GameConfigs& configs, std::string_view achievementId);

}  // namespace MortalJourneyService
