/*
 * Carries the party's health through a run as one record per unit, held in percent because maximum
 * hit points change with wounds and modifiers. Around a battle, RecordBattleEntry notes the hit
 * points at the start, ApplyBattleModifiers turns the percent into hit points for the allies, and
 * ApplyBattleAftermath turns what is left back into percent. Events between battles change the
 * percent through DamageFormation and HealFormation. Code that changes health stores missing
 * records first and refreshes the run's partyHpPercent last, since that value is derived from the
 * records.
 */
#include "modes/realms/rules/expedition_party.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle/ally_units.h"
#include "battle/unit_kinds.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

namespace SecretRealmService {
namespace {

using Vital = SecretRealmUnitVitalState;

// Three wounds alone lower maximum hit points by 15%, so 1000 becomes 850.
constexpr int kHpPercentPerWound = 5;
// A party mean of 35 or less after a battle adds a wound and one of 75 or more removes one; from
// 36 to 74 the count stays as it is.
constexpr int kWoundedAtPercent = 35;
constexpr int kMendsAtPercent = 75;
constexpr int kLeastRevivalPercent = 10;

// Adds a record at full health if the unit has none. That ignores the party percent of an old
// save, so EnsureFormationVitals should run first. Adding a record may move the others, so don't
// hold the reference across another call that can add one.
Vital& StoredVital(SecretRealmRunState& run, std::string_view unitId) {
    auto* vital = FindBy(run.unitVitals, &Vital::unitId, unitId);
    return vital ? *vital : run.unitVitals.emplace_back(unitId, 100);
}

// Rounds down, but a positive percent never becomes zero hit points: 1% of 50 gives 1, not 0.
int HitPoints(int percent, int maxHp) {
    return percent <= 0 ? 0 : std::max(1, SaturateToInt(int64_t{percent} * maxHp / 100));
}

// Keeps the percent, the defeated flag and the noted hit points in step, so change health through
// here. A lastMaxHp of 0 means that no maximum has been noted yet, and then there are no hit
// points to update.
void SetVitalPercent(Vital& vital, int percent) {
    vital.hpPercent = Clamp(percent, 0, 100);
    vital.defeated = vital.hpPercent == 0;
    if (vital.lastMaxHp > 0) vital.lastHp = HitPoints(vital.hpPercent, vital.lastMaxHp);
}

void RefreshPartyHpPercent(GameState& state) { state.secretRealmRun.partyHpPercent = PartyHpPercent(state); }

int LivingMembers(const GameState& state) {
    return CountIf(CurrentFormationIds(state),
                   [&](const auto& id) { return IsAlive(CarriedVital(state.secretRealmRun, id)); });
}

/// Members of the formation come before those who have left it.
Vital* FirstFallen(GameState& state) {
    auto& run = state.secretRealmRun;
    for (const auto& id : CurrentFormationIds(state)) {
        if (auto& vital = StoredVital(run, id); !IsAlive(vital)) return &vital;
    }
    return FindIf(run.unitVitals, [](const Vital& vital) { return !IsAlive(vital); });
}

// The percent is a change and may be negative: 200 at -15 gives 170. `least` catches penalties
// beyond -100, which would otherwise turn the value negative.
int Raised(int value, int percent, int least) {
    return std::max(least, SaturateToInt(int64_t{value} * (100 + percent) / 100));
}

std::string Names(const std::vector<std::string>& ids, const GameConfigs& configs) {
    std::vector<std::string> names;
    for (const auto& id : ids) names.push_back(ModifierName(configs, id));
    return names.empty() ? "无" : Join(names, "、");
}

}  // namespace

std::vector<std::string> CurrentFormationIds(const GameState& state) {
    std::vector<std::string> ids;
    for (const auto& id : state.formation) {
        // An empty id is a free slot. Dropping repeats matters because callers damage, heal and
        // average once per id returned.
        if (!id.empty()) AddUnique(ids, id);
    }
    return ids;
}

const Vital* UnitVital(const SecretRealmRunState& run, std::string_view unitId) {
    return unitId.empty() ? nullptr : FindBy(run.unitVitals, &Vital::unitId, unitId);
}

// Returns a copy and stores nothing, so code with a const state can ask about members who have no
// record yet.
Vital CarriedVital(const SecretRealmRunState& run, std::string_view unitId) {
    if (const auto* vital = UnitVital(run, unitId)) return *vital;
    // A run saved before members had their own health knows only the party's.
    return {unitId, run.unitVitals.empty() ? Clamp(run.partyHpPercent, 1, 100) : 100};
}

bool IsAlive(const Vital& vital) { return !vital.defeated && vital.hpPercent > 0; }

void EnsureFormationVitals(GameState& state) {
    auto& run = state.secretRealmRun;
    // New records go into a copy because CarriedVital checks whether the run's own list is empty.
    // With an old save at 40% and three members, all three get 40; adding straight to the run
    // would give 40, 100 and 100.
    auto vitals = run.unitVitals;
    for (const auto& id : CurrentFormationIds(state)) {
        if (!UnitVital(run, id)) vitals.push_back(CarriedVital(run, id));
    }
    run.unitVitals = std::move(vitals);
}

// An empty formation counts as not living during a run.
bool HasLivingFormation(const GameState& state) { return !state.secretRealmRun.active || LivingMembers(state) > 0; }

// The fallen add nothing but still count in the divisor: 80, 40 and one fallen give 120 / 3 = 40.
// The result is 1 even if everyone has fallen, so use HasLivingFormation to tell whether anyone is
// left.
int PartyHpPercent(const GameState& state) {
    const auto ids = CurrentFormationIds(state);
    int total = 0;
    for (const auto& id : ids) {
        if (const Vital vital = CarriedVital(state.secretRealmRun, id); IsAlive(vital)) total += vital.hpPercent;
    }
    return ids.empty() ? 1 : Clamp(total / Count(ids), 1, 100);
}

std::string DamageFormation(GameState& state, const GameConfigs& configs, int points) {
    EnsureFormationVitals(state);
    std::vector<std::string> fallen;
    for (const auto& id : CurrentFormationIds(state)) {
        auto& vital = StoredVital(state.secretRealmRun, id);
        // Skipping the fallen also keeps them from being reported as newly fallen again.
        if (!IsAlive(vital)) continue;
        // Takes percentage points off, not a share of what is left: 30% less 20 points is 10%, and
        // less 35 points is a defeat.
        SetVitalPercent(vital, vital.hpPercent - points);
        if (vital.defeated) fallen.push_back(UnitName(state, configs, id));
    }
    RefreshPartyHpPercent(state);
    std::string text = fmt::format("当前阵容各自生命 -{}%", points);
    if (!fallen.empty()) text += fmt::format("，「{}」陷入重伤", Join(fallen, "、"));
    return text;
}

std::string HealFormation(GameState& state, const GameConfigs& configs, int points) {
    EnsureFormationVitals(state);
    for (const auto& id : CurrentFormationIds(state)) {
        auto& vital = StoredVital(state.secretRealmRun, id);
        if (IsAlive(vital)) SetVitalPercent(vital, vital.hpPercent + points);
    }
    std::string text = fmt::format("全体存活成员生命 +{}%", points);
    // The living are healed before this, so the revived unit doesn't also get the full heal. It
    // may be someone who has left the formation, and then the party's mean doesn't gain from it.
    if (auto* revived = FirstFallen(state)) {
        // Half the healing, but at least 10: 30 points revive at 15%, 12 points at 10%.
        SetVitalPercent(*revived, std::max(kLeastRevivalPercent, points / 2));
        text += fmt::format("，复苏「{}」至 {}%", UnitName(state, configs, revived->unitId), revived->hpPercent);
    }
    RefreshPartyHpPercent(state);
    return text;
}

// Ids without a row in the tables are skipped, so the list can be shorter than what the run holds.
std::vector<const SecretModifierConfig*> HeldModifiers(const SecretRealmRunState& run, const GameConfigs& configs) {
    std::vector<const SecretModifierConfig*> rows;
    const auto add = [&](const std::string& id) {
        if (const auto* row = configs.SecretModifier(id)) rows.push_back(row);
    };
    std::ranges::for_each(run.blessings, add);
    std::ranges::for_each(run.curses, add);
    if (!run.temporaryArtifactId.empty()) add(run.temporaryArtifactId);
    return rows;
}

void AddModifier(SecretRealmRunState& run, const GameConfigs& configs, std::string_view id, bool blessing) {
    const auto* row = id.empty() ? nullptr : configs.SecretModifier(id);
    if (!row) return;
    AddUnique(blessing ? run.blessings : run.curses, id);
    run.threat = std::max(0, run.threat + row->threatDelta);
}

// Percentages are summed first and applied once, so two bonuses of 20% give 40%, not 44%. The
// state is left untouched; the changes go into `allies`.
void ApplyBattleModifiers(const GameState& state, const GameConfigs& configs, BattleUnits& allies) {
    const auto& run = state.secretRealmRun;
    if (!run.active) return;
    int attack = 0;
    int defense = 0;
    int hp = -kHpPercentPerWound * run.wounds;
    for (const auto* modifier : HeldModifiers(run, configs)) {
        attack += modifier->attackPercent;
        defense += modifier->defensePercent;
        hp += modifier->hpPercent;
    }
    for (auto& ally : allies) {
        ally.attack = Raised(ally.attack, attack, 1);
        ally.spellPower = Raised(ally.spellPower, attack, 1);
        ally.defense = Raised(ally.defense, defense, 0);
        // The maximum has to change before the current hit points, which are a share of it. With
        // one wound and no modifiers, 1000 becomes 950, and a unit at 80% enters with 760.
        ally.maxHp = Raised(ally.maxHp, hp, 1);
        const Vital vital = CarriedVital(run, ally.id);
        ally.hp = IsAlive(vital) ? HitPoints(vital.hpPercent, ally.maxHp) : 0;
    }
}

void RecordBattleEntry(GameState& state, const GameConfigs& configs) {
    if (!state.secretRealmRun.active) return;
    EnsureFormationVitals(state);
    // Builds the allies and applies the run's modifiers to them just to learn their hit points.
    // The percent isn't changed here.
    BattleUnits allies = AutoBattleEngine::BuildAllies(state, configs);
    ApplyBattleModifiers(state, configs, allies);
    for (const auto& ally : allies) {
        auto& vital = StoredVital(state.secretRealmRun, ally.id);
        vital.lastHp = ally.hp;
        vital.lastMaxHp = ally.maxHp;
    }
}

void ApplyBattleAftermath(GameState& state, const AutoBattleResult& result) {
    auto& run = state.secretRealmRun;
    if (!run.active || result.finalAllies.empty()) return;
    EnsureFormationVitals(state);
    for (const auto& ally : result.finalAllies) {
        if (ally.id.empty()) continue;
        auto& vital = StoredVital(run, ally.id);
        vital.lastHp = std::max(0, ally.hp);
        // Must be set before the percent is worked out below, which divides by it; the minimum of
        // 1 rules out a division by zero.
        vital.lastMaxHp = std::max(1, ally.maxHp);
        vital.defeated = !ally.Stands();
        // A unit still standing keeps at least 1%: 3 of 1000 hit points round down to 0, which
        // IsAlive would take for a defeat.
        vital.hpPercent = vital.defeated ? 0 : Clamp(SaturateToInt(int64_t{ally.hp} * 100 / vital.lastMaxHp), 1, 100);
    }
    RefreshPartyHpPercent(state);
    // Needs the refreshed party percent from the line above. One battle moves the count by one at
    // most: a mean of 50 leaves it alone, 35 adds a wound up to kMaxWounds, 75 removes one.
    if (run.partyHpPercent <= kWoundedAtPercent) run.wounds = std::min(kMaxWounds, run.wounds + 1);
    if (run.partyHpPercent >= kMendsAtPercent && run.wounds > 0) --run.wounds;
}

std::string ModifierName(const GameConfigs& configs, std::string_view id) {
    const auto* row = configs.SecretModifier(id);
    return std::string(row ? row->name : id);
}

// The player is matched before the fellow table is searched. An id found in neither is shown as it
// is.
std::string UnitName(const GameState& state, const GameConfigs& configs, std::string_view id) {
    if (id == AutoBattleEngine::kPlayerUnitId) return state.playerName.empty() ? "主角" : state.playerName;
    const auto* row = configs.Fellow(id);
    return std::string(row ? row->name : id);
}

// No record reads as full health. Hit points appear once a maximum has been noted; until then
// there is just the percent.
std::string VitalText(const Vital* vital) {
    if (!vital) return "100%";
    if (!IsAlive(*vital)) return "重伤";
    if (vital->lastMaxHp <= 0) return fmt::format("{}%", vital->hpPercent);
    return fmt::format("{}/{}（{}%）", vital->lastHp, vital->lastMaxHp, vital->hpPercent);
}

std::string BuildSummary(const GameState& state, const GameConfigs& configs) {
    const auto& run = state.secretRealmRun;
    if (!run.active) return "局内构筑：尚未进入秘境";
    std::vector<std::string> members;
    for (const auto& id : CurrentFormationIds(state)) {
        const Vital vital = CarriedVital(run, id);
        members.push_back(UnitName(state, configs, id) + " " + VitalText(&vital));
    }
    return fmt::format("队伍生命 {}%  存活 {}/{}  创伤 {}  界钥 {}\n成员伤势：{}\n祝福：{}  诅咒：{}  临时法宝：{}",
                       PartyHpPercent(state), LivingMembers(state), members.size(), run.wounds, run.keys,
                       members.empty() ? "无人上阵" : Join(members, " · "), Names(run.blessings, configs),
                       Names(run.curses, configs),
                       run.temporaryArtifactId.empty() ? "无" : ModifierName(configs, run.temporaryArtifactId));
}

}  // namespace SecretRealmService
