/*
 * Cuts a run of battle actions into the steps that are shown as one movement. NextBattleStep tries
 * a skill group, then a physical sequence, and otherwise takes a single action. A step is a view
 * of the front of the given actions, so it copies nothing and the records must outlive it.
 */
#include "battle_screen/battle_steps.h"

#include "battle_screen/battle_narration.h"

namespace {

using Actions = std::span<const BattleAction>;

auto ActorOf(const BattleAction& action) { return std::tuple(action.round, action.actorPlayerSide, action.actorIndex); }

auto TargetOf(const BattleAction& action) {
    return std::tuple(action.round, action.targetPlayerSide, action.targetIndex);
}

bool CanGroupSkillAction(const BattleAction& action) {
    return action.skill && !action.physical && !action.phase && !action.status;
}

// The first action is tested like the rest, so the group is empty when it cannot be grouped
// itself.
Actions CollectSkillGroup(Actions actions) {
    const BattleAction& first = actions.front();
    const std::string name = BattleNarration::GroupSkillName(first.skillName);
    return {actions.begin(), std::ranges::find_if_not(actions, [&](const BattleAction& action) {
                return CanGroupSkillAction(action) && ActorOf(action) == ActorOf(first) &&
                       BattleNarration::GroupSkillName(action.skillName) == name;
            })};
}

// A blow, two combos and a counter give four actions; a lone blow gives one, which the caller
// shows as Single.
Actions CollectPhysicalSequence(Actions actions) {
    const BattleAction& opener = actions.front();
    if (!opener.physical || opener.combo || opener.counter) return {};
    auto next = std::ranges::find_if_not(actions.begin() + 1, actions.end(), [&](const BattleAction& action) {
        return action.physical && action.combo && !action.counter && ActorOf(action) == ActorOf(opener) &&
               TargetOf(action) == TargetOf(opener);
    });
    // The round is part of both tuples, so a counter from another round does not match.
    const bool answered = next != actions.end() && next->physical && next->counter &&
                          ActorOf(*next) == TargetOf(opener) && TargetOf(*next) == ActorOf(opener);
    return {actions.begin(), answered ? next + 1 : next};
}

}  // namespace

BattleStep NextBattleStep(Actions remaining) {
    // A lone skill counts as a group only if it raises a shield.
    if (const Actions group = CollectSkillGroup(remaining); group.size() > 1 || (!group.empty() && group[0].shield)) {
        return {BattleStep::Kind::SkillGroup, group};
    }
    if (const Actions sequence = CollectPhysicalSequence(remaining); sequence.size() > 1) {
        return {BattleStep::Kind::PhysicalSequence, sequence};
    }
    return {BattleStep::Kind::Single, remaining.first(1)};
}
