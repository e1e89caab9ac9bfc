/*
 * Counts story flags by prefix and turns each kind of deed into a percentage on the player's
 * battle stats. Nothing is stored: the counts are taken afresh from the flags, and Apply changes
 * the snapshot in place, so a second call on the same one would compound.
 */
#include "modes/trade_story/rules/narrative_influence_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "base/numbers.h"
#include "battle/battle_records.h"
#include "core/state/game_state.h"

namespace NarrativeInfluenceService {
namespace {

struct Deeds {
    int kind = 0;
    int bold = 0;
    int wise = 0;
};

Deeds CountDeeds(const GameState& state) {
    Deeds deeds;
    for (const auto& flag : state.flags) {
        if (flag.starts_with("kind_")) ++deeds.kind;
        if (flag.starts_with("bold_")) ++deeds.bold;
        if (flag.starts_with("wise_")) ++deeds.wise;
    }
    return deeds;
}

// Integer division rewards full sets of three: 7 deeds give 4, and 18 or more stay at 12.
int BonusPercent(int deeds) { return std::min(12, 2 * (deeds / 3)); }

void Raise(int& stat, int deeds) { stat = SaturateToInt(int64_t{stat} * (100 + BonusPercent(deeds)) / 100); }

}  // namespace

void Apply(const GameState& state, BattleUnitSnapshot& unit) {
    const Deeds deeds = CountDeeds(state);
    Raise(unit.maxHp, deeds.kind);
    Raise(unit.defense, deeds.kind);
    Raise(unit.attack, deeds.bold);
    Raise(unit.spellPower, deeds.bold);
    Raise(unit.speed, deeds.wise);
    // Added as flat points, 0 to 6, not as a percentage.
    unit.spellPenetration += BonusPercent(deeds.wise) / 2;
    // Has to follow the change to maxHp.
    unit.hp = unit.maxHp;
}

std::string DeedCounts(const GameState& state) {
    const Deeds deeds = CountDeeds(state);
    return fmt::format("慈心 {} · 勇决 {} · 智识 {}", deeds.kind, deeds.bold, deeds.wise);
}

std::string Summary(const GameState& state) { return DeedCounts(state) + "（每3枚同类道印强化主角）"; }

}  // namespace NarrativeInfluenceService
