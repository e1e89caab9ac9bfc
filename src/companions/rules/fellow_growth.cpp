/*
 * Sends each growth step to the service that carries it out and decides by itself whether the
 * fellow has gained. CanTake asks in advance without changing anything; Take does not call it, but
 * runs the step and compares the fellow before and after.
 */
#include "companions/rules/fellow_growth.h"

#include "base/lists.h"
#include "companions/rules/companion_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/pill_service.h"

namespace FellowGrowth {
namespace {

using namespace CompanionService;

// One higher value among these is enough, so a level gained counts even if the experience falls
// back in the same step.
constexpr int FellowState::*kMarksOfProgress[] = {&FellowState::level,
                                                  &FellowState::exp,
                                                  &FellowState::bond,
                                                  &FellowState::breakthrough,
                                                  &FellowState::stars,
                                                  &FellowState::soulResonanceLevel,
                                                  &FellowState::soulTransmutationLevel,
                                                  &FellowState::skillLevel};

Outcome Run(GameState& state, const GameConfigs& configs, const FellowConfig& config, FellowState& fellow, Step step) {
    switch (step) {
        case Step::Level:
            return IsBeast(config) ? PillService::FeedBeastAll(state, configs, fellow) : LevelUp(state, fellow);
        case Step::Breakthrough: return Breakthrough(state, fellow);
        case Step::Star: return StarUp(configs, config, fellow);
        case Step::Transmutation: return SoulTransmute(config, fellow);
        case Step::Skill: return UpgradeSkill(state, configs, fellow);
    }
    return Failure();
}

}  // namespace

bool CanTake(const GameState& state, const GameConfigs& configs, const FellowConfig& config, const FellowState& fellow,
             Step step) {
    switch (step) {
        case Step::Level:
            if (!IsBeast(config)) return CanLevelUp(state, fellow).ok;
            // A beast needs room below its level cap and at least one beast pill.
            return fellow.level < LevelCap(state, fellow) && PillService::Amount(state, PillService::kBeastPillId) > 0;
        case Step::Breakthrough: return CanBreakthrough(state, fellow).ok;
        case Step::Star: return CanStarUp(config, fellow).ok;
        case Step::Transmutation: return CanSoulTransmute(config, fellow).ok;
        case Step::Skill: return CanUpgradeSkill(state, configs, fellow).ok;
    }
    return false;
}

Outcome Take(GameState& state, const GameConfigs& configs, std::string_view fellowId, Step step) {
    const FellowConfig* config = configs.Fellow(fellowId);
    FellowState* fellow = Saved(state, fellowId);
    if (!config || !fellow) return Failure();

    // A copy, because Run changes the saved fellow in place; the power must likewise be rated
    // before the step.
    const FellowState before = *fellow;
    const int powerBefore = FellowPower(*config, *fellow, state, configs);
    Outcome outcome = Run(state, configs, *config, *fellow, step);
    // Replaces the verdict of the step but keeps its message. The power comparison catches gains
    // outside the listed fields.
    outcome.ok = AnyOf(kMarksOfProgress, [&](auto mark) { return fellow->*mark > before.*mark; }) ||
                 FellowPower(*config, *fellow, state, configs) > powerBefore;
    // Adds one for each successful call, however many levels it brought.
    if (outcome.ok) ++state.dailyGrowthProgress;
    return outcome;
}

}  // namespace FellowGrowth
