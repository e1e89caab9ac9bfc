/*
 * Sets the stamina price and refund of a challenge and pays for practice wins. The first two
 * functions only compute amounts; the practice function changes the state.
 */
#include "modes/adventure/rules/adventure_action_economy.h"

#include "base/text.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/encounter_config.h"
#include "modes/adventure/rules/adventure_progression_service.h"

namespace AdventureActionEconomy {
namespace {

constexpr int kPracticeStones = 25;
constexpr int kPracticeEssence = 2;

}  // namespace

int ChallengeCost(const GameState& state, const EncounterConfig& stage) {
    const bool firstSteps = stage.day < 2 && !AdventureProgressionService::IsCleared(state, stage);
    return firstSteps ? 1 : kChallengeCost;
}

// Gives back 1 at most: a lost challenge that cost 2 still costs 1, and one that cost 1 ends up
// free.
int FailureRefund(const GameState& state, const EncounterConfig& stage, int chargedCost) {
    return chargedCost >= 1 && !AdventureProgressionService::IsCleared(state, stage) ? 1 : 0;
}

std::string GrantPracticeVictory(GameState& state) {
    // Counts before paying, so wins 1 to 3 are paid and the fourth is not. A negative counter is
    // taken as zero.
    state.dailyPracticeWins = std::max(0, state.dailyPracticeWins) + 1;
    if (state.dailyPracticeWins > kPaidPracticeWins) return "推演胜利，今日练阵奖励已领完；本次不推进主线";

    state.spiritStones = EconomyValueService::Add(state.spiritStones, kPracticeStones);
    state.companionEssence = EconomyValueService::Add(state.companionEssence, kPracticeEssence);
    return fmt::format("推演胜利：灵石 +{}、契灵精魄 +{}（{}/{}）；本次不推进主线", kPracticeStones, kPracticeEssence,
                       state.dailyPracticeWins, kPaidPracticeWins);
}

}  // namespace AdventureActionEconomy
