/*
 * Plays one use of a fellow's skill. SkillTurn picks the enemy targets once, strikes them, and
 * then works through healing, shields, life steal, buffs, cleansing and assault calls, each only
 * if the skill's tags or percentages ask for it. The damage total of the strike feeds the life
 * steal, and the same target list later tells the assault whom to attack. What a unit may give
 * once a battle is kept as marks on the actor.
 */
#include "battle/turns/fellow_skill_turn.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "battle/fellow_skill.h"
#include "battle/seal_effects.h"
#include "battle/statuses.h"
#include "battle/tags.h"
#include "battle/targeting.h"
#include "battle/turns/fellow_skill_hit.h"
#include "battle/turns/physical_turn.h"
#include "core/tables/game_configs.h"

namespace AutoBattleEngine {
namespace {

constexpr std::size_t kMostAssaultCallers = 2;

/// A buff that a skill gives once a battle.
struct Buff {
    std::string_view tag;
    // Kept on the actor and not tied to a skill, so two skills of one actor with the same tag give
    // the buff once, while two actors can each give it.
    std::string_view mark;
    // A pointer to member lets one loop raise whichever stat the row names.
    int BattleUnitSnapshot::*stat;
    bool wholeSide;
};

constexpr Buff kBuffs[] = {
    {"counter_self", "self:counter", &BattleUnitSnapshot::counterRate, false},
    {"dodge_self", "self:dodge", &BattleUnitSnapshot::dodgeRate, false},
    {"res_all", "aura:res", &BattleUnitSnapshot::spellResistance, true},
    {"def_all", "aura:def", &BattleUnitSnapshot::defense, true},
    {"speed_all", "aura:speed", &BattleUnitSnapshot::speed, true},
};

bool TargetsAllies(const LeveledFellowSkill& skill) {
    return skill.Targets("ally_all") || skill.Targets("ally_lowest") || skill.Targets("ally_fastest");
}

bool Cleanses(const LeveledFellowSkill& skill) {
    return skill.Has("cleanse_all") || skill.Has("cleanse_lowest") || skill.Has("cleanse_self");
}

// Any one sign of support is enough, even a heal percentage on a skill that also strikes; the
// answer decides whether the seal may cleanse.
bool IsSupportSkill(const LeveledFellowSkill& skill) {
    constexpr std::string_view kSupportTags[] = {"heal_all", "heal_lowest", "shield_all", "shield_lowest",
                                                 "shield_fastest"};
    return skill.row.healPercent > 0 || skill.row.shieldPercent > 0 || TargetsAllies(skill) || Cleanses(skill) ||
           std::ranges::any_of(kSupportTags, [&](auto tag) { return skill.Has(tag); });
}

// Holds references to the battle and its units, so it must not outlive the call that builds it.
class SkillTurn {
public:
    SkillTurn(Battle& fought, BattleUnitSnapshot& user, const FellowSkillConfig& row)
        : battle(fought),
          actor(user),
          team(fought.TeamOf(user)),
          foes(fought.OpponentsOf(user)),
          skill(row, user.skillLevel) {}

    void Resolve(const GameConfigs& configs) {
        const UnitList targets = SelectEnemies();
        const int totalDamage = Strike(targets);
        if (skill.healPercent > 0) HealTeam();
        if (skill.shieldPercent > 0) ShieldTeam();
        if (totalDamage > 0 && skill.Has("lifesteal")) StealLife(totalDamage);
        ApplyBuffs();
        if (IsSupportSkill(skill)) CleanseWithSeal();
        if (skill.Has("assault_call")) CallAssault(configs, targets);
        // A pure buff would otherwise leave no trace in the log.
        if (targets.empty() && skill.healPercent <= 0 && skill.shieldPercent <= 0) Log(actor, "", {.spell = true});
    }

private:
    UnitList SelectEnemies() {
        // An empty list makes Strike return 0, which also rules out life steal.
        if (TargetsAllies(skill) || skill.Targets("self")) return {};
        if (skill.Targets("enemy_all")) return Standing(foes);
        if (skill.Targets("enemy_weakest")) return Only(Frailest(foes));
        if (skill.Targets("enemy_highest_attack")) return Only(Highest(foes, Might));
        if (skill.Targets("enemy_back")) {
            auto* back = Weakest(foes, InBackRow);
            // With nobody standing in the back row, the weakest of the remaining foes is taken.
            return Only(back ? back : Weakest(foes));
        }
        return Only(SelectTarget(actor, foes));
    }

    int Strike(const UnitList& targets) {
        int total = 0;
        bool sealEligible = true;
        for (auto* target : targets) {
            // The optional is tested, not the number: a landed hit that dealt 0 still uses up the
            // seal's chance, while a miss leaves it for the next target.
            if (const auto dealt = AddFellowSkillHit(battle, actor, *target, skill, sealEligible)) {
                total += *dealt;
                sealEligible = false;
            }
        }
        return total;
    }

    // The widest choice wins: a skill that heals all ignores a "heal_lowest" tag, and without
    // either the actor heals itself.
    UnitList HealRecipients() {
        if (skill.HealsAll()) return Standing(team);
        if (skill.Targets("ally_lowest") || skill.Has("heal_lowest")) return Only(Weakest(team));
        return {&actor};
    }

    void HealTeam() {
        // The bonus scales the percentage itself: 30 with a bonus of 20 gives 36 percent of each
        // recipient's own maximum.
        const int percent = skill.healPercent * (actor.skillHealBonusPercent + 100) / 100;
        const bool cleanses = Cleanses(skill);
        for (auto* unit : HealRecipients()) {
            const int gain = Heal(*unit, ShareOfMaxHp(*unit, percent));
            std::string removed = cleanses ? ClearNegativeStatus(*unit) : "";
            Log(*unit, gain > 0 ? "·回春" : "·净化",
                {.amount = gain, .spell = true, .heal = true, .statusRemoves = std::move(removed)});
        }
    }

    UnitList ShieldRecipients() {
        // Tested first, so "shield_self" overrides wider tags; the last line gives the same result
        // when no tag fits.
        if (skill.Has("shield_self")) return {&actor};
        if (skill.ShieldsAll()) return Standing(team);
        if (skill.Targets("ally_lowest") || skill.Has("shield_lowest")) return Only(Weakest(team));
        if (skill.Targets("ally_fastest") || skill.Has("shield_fastest")) {
            return Only(Highest(team, &BattleUnitSnapshot::speed));
        }
        return {&actor};
    }

    void ShieldTeam() {
        const int percent = skill.shieldPercent * (actor.skillShieldBonusPercent + 100) / 100;
        for (auto* unit : ShieldRecipients()) {
            const int added = GrantShieldWithDao(battle, *unit, ShareOfMaxHp(*unit, percent), ShieldMode::Refresh);
            Log(*unit, "·护盾", {.amount = added, .spell = true, .shield = true});
        }
    }

    void StealLife(int totalDamage) {
        // With a strength of 20, 250 damage over the whole strike offers 50 hit points.
        const int gain = Heal(actor, totalDamage * skill.Strength() / 100);
        Log(actor, "·归元", {.amount = gain, .heal = true});
    }

    void ApplyBuffs() {
        if (skill.Has("taunt_self") && MarkOnce(actor, "self:taunt")) actor.taunt = true;
        for (const Buff& buff : kBuffs) {
            // The tag is tested before MarkOnce, so a skill without it does not spend the mark.
            if (!skill.Has(buff.tag) || !MarkOnce(actor, buff.mark)) continue;
            // A buff for the whole side reaches the units standing now; as the mark is spent, one
            // that rises later does not get it from this actor.
            for (auto* unit : buff.wholeSide ? Standing(team) : Only(&actor)) unit->*buff.stat += skill.Strength();
        }
    }

    void CleanseWithSeal() {
        const auto* cleansed = TrySealCleanse(actor, team);
        // Null means that nothing was cleansed, and then no entry is written.
        if (!cleansed) return;
        battle.Log(actor, *cleansed,
                   {.status = true,
                    .skillName = skill.row.name + " · 清灵印净化",
                    .statusRemoves = cleansed->daoSealLastCleansedStatus});
    }

    UnitList AssaultCallers(const GameConfigs& configs) {
        UnitList callers = Standing(team);
        std::erase_if(callers, [&](const auto* unit) {
            const auto* role = configs.FellowRole(unit->id);
            return unit == &actor || !role || role->role != "突袭";
        });
        // Fastest first; the stable sort keeps team order among equally fast callers.
        std::ranges::stable_sort(callers, std::greater{}, &BattleUnitSnapshot::speed);
        // The minimum lets resize only shorten the list; growing it would add null pointers, which
        // CallAssault would dereference.
        callers.resize(std::min(callers.size(), kMostAssaultCallers));
        return callers;
    }

    void CallAssault(const GameConfigs& configs, const UnitList& targets) {
        const auto survivor = std::ranges::find_if(targets, &BattleUnitSnapshot::Stands);
        // The first target that survived the strike is preferred. If there is none, as with a
        // skill that struck nobody, the weakest foe with a hunt mark is taken, and without one the
        // call lapses.
        auto* mark = survivor != targets.end() ? *survivor : Weakest(foes, &BattleUnitSnapshot::huntMarked);
        if (!mark) return;
        for (auto* caller : AssaultCallers(configs)) {
            // Asked anew for each caller, since an earlier one may have felled the mark; the
            // remaining callers then do nothing, as no new target is picked.
            if (mark->Stands()) AddAssaultHit(battle, *caller, *mark);
        }
    }

    void Log(const BattleUnitSnapshot& target, const char* suffix, BattleAction entry) {
        // Set here for each entry, so callers pass only the flags that differ.
        entry.ultimate = entry.skill = true;
        entry.skillName = skill.row.name + suffix;
        battle.Log(actor, target, std::move(entry));
    }

    Battle& battle;
    BattleUnitSnapshot& actor;
    BattleUnits& team;
    BattleUnits& foes;
    const LeveledFellowSkill skill;
};

}  // namespace

void ResolveFellowSkill(Battle& battle, const GameConfigs& configs, BattleUnitSnapshot& actor,
                        const FellowSkillConfig& row) {
    SkillTurn(battle, actor, row).Resolve(configs);
}

}  // namespace AutoBattleEngine
