/*
 * Turns a technique's stored level, breakthroughs and branch choices into costs, permissions and
 * battle numbers. `TryUpgrade` and `TryBreakthrough` ask their Can check first, then fetch the
 * record, pay and write; the two branch choices share `Choose`. The battle functions take a table
 * row and a record, either of which may be null, and leave the progress as it is. They read the
 * level through `LevelOf` and the branches through `HasStyle` and `HasTrait`, so a stored branch
 * has no effect below its level. Damage is reckoned in hundredths of a percent and rounded once at
 * the end.
 */
#include "growth/rules/technique_progression_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/lists.h"
#include "base/number_format.h"
#include "battle/battle_records.h"
#include "core/state/game_state.h"
#include "core/tables/growth_configs.h"
#include "growth/rules/technique_texts.h"

namespace TechniqueProgressionService {
namespace {

using enum PlayerTechniqueKind;
using Record = TechniqueProgressState;

// `Kind` searches these lists in turn, and an id that stands in none of them is a Strike. A new
// technique of another kind must therefore be entered here.
constexpr std::string_view RecoveryIds[] = {"skill_breath", "skill_greenwood", "skill_moon"};
constexpr std::string_view GuardIds[] = {"skill_earthbody", "skill_stonearray", "skill_body",  "skill_bone",
                                         "skill_sand",      "skill_buddha",     "skill_mirror"};
constexpr std::string_view AreaIds[] = {"skill_beastheart", "skill_tide", "skill_swordrain", "skill_redlotus",
                                        "skill_star",       "skill_king", "skill_gate",      "skill_dustfate"};
constexpr std::string_view BackIds[] = {"skill_goldenneedle", "skill_firecrow", "skill_shadow", "skill_wind",
                                        "skill_ice",          "skill_cause",    "skill_void",   "skill_dream"};
constexpr std::string_view ControlIds[] = {"skill_waterstep", "skill_woodprison", "skill_soul", "skill_fate",
                                           "skill_reverse"};

constexpr int kLevelsPerBreakthrough = 10;
constexpr int kShortestInterval = 2;

// Battle numbers use this clamped level, so a stored 0 counts as 1 and a stored 120 as 100.
int LevelOf(const Record* record) { return record ? std::clamp(record->level, 1, kMaxLevel) : 1; }

bool HasStyle(const Record* record, std::string_view branch) {
    return LevelOf(record) >= kBranchLevel && record->branch == branch;
}

bool HasTrait(const Record* record, std::string_view branch) {
    return LevelOf(record) >= kAdvancedBranchLevel && record->advancedBranch == branch;
}

/// Each "B" choice takes a round off the interval, while there is one to take.
int SpeedSteps(const Record* record) { return HasStyle(record, "B") + HasTrait(record, "B"); }

/// Full growth up to level 60, four fifths of it up to 80 and half of it beyond. Slow techniques grow faster.
int64_t LevelGrowthHundredths(int interval, int level) {
    // In hundredths of a percent: interval 3 gives 110, or 1.1 points a level. At level 100 that
    // makes 59 * 110 = 6490, plus 2200 * 80 / 100 = 1760, plus 2200 * 50 / 100 = 1100, together
    // 9350 or 93.5 points.
    const int64_t perLevel = interval * 30 + 20;
    return perLevel * std::min(59, level - 1) + perLevel * std::clamp(level - 60, 0, 20) * 80 / 100 +
           perLevel * std::max(0, level - 80) * 50 / 100;
}

/// The milestones' points count for less on a technique that is cast often.
int64_t FixedRewardHundredths(int interval, const Record* record) {
    int points = 0;
    if (HasStyle(record, "A")) points += 15;
    if (LevelOf(record) >= 40) points += 20;
    if (HasTrait(record, "A")) points += 30;
    if (IsPerfected(record)) points += 25;
    // Points times a percentage come out as hundredths. Interval 2 keeps half of the points, 3
    // three quarters, and 4 or more the full sum: 90 points at interval 3 are 6750.
    return int64_t{points} * std::min(100, interval * 25);
}

int64_t DamageRateHundredths(const SkillConfig* skill, const Record* record) {
    // Growth and rewards use the interval before the branches, so taking a "B" choice does not
    // shrink them.
    const int interval = OriginalInterval(skill);
    // The row's power is what the technique deals above 100 %: power 50 starts at 15000
    // hundredths.
    int64_t rate = (skill ? int64_t{skill->power} + 100 : 120) * 100;
    rate += LevelGrowthHundredths(interval, LevelOf(record)) + FixedRewardHundredths(interval, record);

    // A shorter interval spreads the same damage over more casts, with a little on top.
    const int roundsSaved = interval - Interval(skill, record);
    // The second factor is the interval after the branches. With interval 3 and two "B" choices
    // one round is saved, because the interval stops at 2: 30000 becomes 20000.
    rate = rate * (interval - roundsSaved) / interval;
    // A step that saved a round adds 7 %, and a step that found no round left to save adds 10 %
    // instead. The example goes on from 20000 to 21400 and then 23540.
    for (int step = 0; step < SpeedSteps(record); ++step) rate = rate * (step < roundsSaved ? 107 : 110) / 100;
    return rate;
}

// A cost without cultivation passes whatever the cultivation balance is, even below zero.
bool CanPay(const GameState& state, const TechniqueUpgradeCost& cost) {
    return (cost.cultivation == 0 || state.cultivation >= cost.cultivation) &&
           state.spiritStones >= cost.spiritStones && state.artifactSand >= cost.sand;
}

// Subtracts without checking; callers must have had true from `CanPay` for the same cost.
void Pay(GameState& state, const TechniqueUpgradeCost& cost) {
    state.cultivation -= cost.cultivation;
    state.spiritStones -= cost.spiritStones;
    state.artifactSand -= cost.sand;
}

/// "修为 480、灵石 240": the parts that the cost has.
std::string CostText(const TechniqueUpgradeCost& cost) {
    std::string text = "灵石 " + FormatNumber(cost.spiritStones);
    if (cost.cultivation > 0) text = fmt::format("修为 {}、{}", FormatNumber(cost.cultivation), text);
    if (cost.sand > 0) text += fmt::format("、太初灵砂 {}", cost.sand);
    return text;
}

/// One of a technique's two A-or-B choices.
struct Choice {
    // Pointer to the record's member that holds the choice, so that `Choose` can read and write
    // either one.
    std::string Record::*field;
    int level;
    // Price of replacing a choice at the given level; not called for the first choice.
    TechniqueUpgradeCost (*changeCost)(int level);
    std::string (*name)(std::string_view skillId, std::string_view branch);
    const char* subject;
    const char* tooEarly;
    const char* chosen;
    const char* changed;
};

constexpr Choice kStyle = {&Record::branch, kBranchLevel, BranchCost, BranchName, "流派", "功法达到20级后开放流派选择",
                           "已经选择",      "已经重悟为"};
constexpr Choice kTrait = {&Record::advancedBranch, kAdvancedBranchLevel, AdvancedBranchCost,
                           AdvancedBranchName,      "高阶特性",           "功法达到60级后开放第二构筑节点",
                           "已经选择高阶特性",      "已经重悟高阶特性"};

Outcome Choose(GameState& state, std::string_view skillId, const Choice& choice, std::string_view branch) {
    // A missing record reads as level 1 and fails the next check. `Ensure` below therefore finds
    // an existing record, and a refused choice appends nothing.
    const int level = Level(state, skillId);
    if (level < choice.level) return Failure(choice.tooEarly);

    std::string& held = Ensure(state, skillId).*choice.field;
    // The branch is normalised before it is compared and stored, so asking for "C" while "A" is
    // held is refused as already chosen.
    const std::string_view wanted = branch == "B" ? "B" : "A";
    if (held == wanted) return Failure(fmt::format("当前已经选择该{}", choice.subject));

    // Must be read before `held` is overwritten, since the message at the end still depends on it.
    const bool first = held.empty();
    if (!first) {
        const auto cost = choice.changeCost(level);
        if (!CanPay(state, cost)) return Failure(fmt::format("重悟{}需要{}", choice.subject, CostText(cost)));
        Pay(state, cost);
    }
    held = wanted;
    return Success(fmt::format("{}「{}」", first ? choice.chosen : choice.changed, choice.name(skillId, wanted)));
}

}  // namespace

const Record* Find(const GameState& state, std::string_view skillId) {
    return skillId.empty() ? nullptr : FindBy(state.techniqueProgress, &Record::skillId, skillId);
}

Record& Ensure(GameState& state, std::string_view skillId) {
    if (Record* record = FindBy(state.techniqueProgress, &Record::skillId, skillId)) return *record;
    Record& record = state.techniqueProgress.emplace_back();
    record.skillId = skillId;
    return record;
}

int Level(const GameState& state, std::string_view skillId) { return LevelOf(Find(state, skillId)); }

// Level 20 with one breakthrough is due (1 < 2), and with two it is not. Levels between the tens
// are never due, even if earlier breakthroughs lag behind.
bool NeedsBreakthrough(const Record* record) {
    return record && record->level % kLevelsPerBreakthrough == 0 &&
           record->breakthrough < record->level / kLevelsPerBreakthrough;
}

bool IsPerfected(const Record* record) {
    // A null record reads as level 1, so the comparison ends before the pointer is followed.
    return LevelOf(record) == kMaxLevel && record->breakthrough >= kMaxLevel / kLevelsPerBreakthrough;
}

int LevelCap(int realmIndex) {
    // Indexed by realm: 0 and 1 share cap 20, 4 to 6 share 80, and the last entry opens the full
    // 100.
    constexpr int kCapByRealm[] = {20, 20, 40, 60, 80, 80, 80, kMaxLevel};
    return AtClamped(kCapByRealm, realmIndex);
}

int LevelCap(const GameState& state) { return LevelCap(state.realmIndex); }

TechniqueUpgradeCost UpgradeCost(int level) {
    // The price depends on the level being reached, and the clamp makes level 100 cost the same as
    // 99. From level 1 the target is 2 and the unit 4, which gives 480 cultivation and 240 spirit
    // stones.
    const int64_t target = std::clamp(level, 1, kMaxLevel - 1) + 1;
    // Taking one off the target puts the doubling after a full twenty: target 20 still has
    // multiplier 1, target 21 has 2, and target 100 has 16.
    const int64_t segmentMultiplier = 1 << ((target - 1) / 20);  // Doubles every twenty levels.
    const int64_t unit = segmentMultiplier * target * target;
    return {.cultivation = unit * 120, .spiritStones = unit * 60};
}

TechniqueUpgradeCost BreakthroughCost(int level) {
    // Costs grow with the square of the stage. Level 10 takes 100,000 cultivation, 50,000 stones
    // and 1 sand; level 20 takes 400,000, 200,000 and 8.
    const int step = std::clamp(level / kLevelsPerBreakthrough, 1, 10);
    const int square = step * step;
    return {.cultivation = int64_t{square} * 100'000,
            .spiritStones = int64_t{square} * 50'000,
            .sand = step == 1 ? 1 : 2 * square};
}

TechniqueUpgradeCost BranchCost(int level) {
    // Level 20 costs 25,000 stones and no sand; level 60 has step 3 and costs 225,000 stones and 3
    // sand.
    const int step = std::max(1, level / 20);
    return {.spiritStones = int64_t{step} * step * 25'000, .sand = level >= kAdvancedBranchLevel ? step : 0};
}

TechniqueUpgradeCost AdvancedBranchCost(int level) {
    // Grows in line with the level and not with its square: 1,200,000 stones and 14 sand at level
    // 60, 2,000,000 and 18 at level 100.
    return {.spiritStones = std::max(1, level / 20) * int64_t{400'000}, .sand = level / 10 + 8};
}

Outcome CanUpgrade(const GameState& state, std::string_view skillId) {
    const Record* record = Find(state, skillId);
    const int level = LevelOf(record);
    const int cap = LevelCap(state);
    // Has to come before the cap checks. With cap 100 a finished technique would otherwise be told
    // to raise the realm.
    if (level == kMaxLevel) return Failure(IsPerfected(record) ? "该功法已臻圆满" : "已到100级，请完成圆满突破");
    if (level > cap) return Failure("当前功法已超过境界上限，暂不可继续提升（已保留旧档进度）");
    // Comes before the bottleneck check, so at level 20 under cap 20 the realm is named even when
    // a breakthrough is due as well. `CanBreakthrough` does not look at the cap, so that
    // breakthrough can still be made.
    if (level == cap) return Failure(fmt::format("当前境界仅开放功法至{}级，请先提升主角境界", cap));
    if (NeedsBreakthrough(record)) return Failure(fmt::format("已到{}级瓶颈，请先完成突破", level));
    const auto cost = UpgradeCost(level);
    return CanPay(state, cost) ? Success() : Failure("升级需要" + CostText(cost));
}

Outcome TryUpgrade(GameState& state, std::string_view skillId) {
    if (auto allowed = CanUpgrade(state, skillId); !allowed) return allowed;
    // The first upgrade of a technique without a record creates it here, after the check has
    // passed.
    Record& record = Ensure(state, skillId);
    // Pay before raising the level, because the price is taken from the level being left.
    Pay(state, UpgradeCost(record.level));
    ++record.level;
    return Success(fmt::format("「{}」提升至{}级{}", record.skillId, record.level,
                               NeedsBreakthrough(&record) ? "，已抵达突破瓶颈" : ""));
}

Outcome CanBreakthrough(const GameState& state, std::string_view skillId) {
    const Record* record = Find(state, skillId);
    // A null record counts as level 1 and is turned away here, before `record->level` is read
    // below.
    if (LevelOf(record) % kLevelsPerBreakthrough != 0) return Failure("每10级才可突破");
    if (!NeedsBreakthrough(record)) return Failure("当前阶段已经突破");
    const auto cost = BreakthroughCost(record->level);
    return CanPay(state, cost) ? Success() : Failure("突破需要" + CostText(cost));
}

Outcome TryBreakthrough(GameState& state, std::string_view skillId) {
    if (auto allowed = CanBreakthrough(state, skillId); !allowed) return allowed;
    Record& record = Ensure(state, skillId);
    Pay(state, BreakthroughCost(record.level));
    ++record.breakthrough;
    if (record.level >= kMaxLevel) return Success("功法圆满，最终特性已经生效");
    return Success(fmt::format("突破成功，可继续提升至{}级", record.level + kLevelsPerBreakthrough));
}

Outcome TryChooseBranch(GameState& state, std::string_view skillId, std::string_view branch) {
    return Choose(state, skillId, kStyle, branch);
}

Outcome TryChooseAdvancedBranch(GameState& state, std::string_view skillId, std::string_view branch) {
    return Choose(state, skillId, kTrait, branch);
}

PlayerTechniqueKind Kind(std::string_view skillId) {
    // The first list that holds the id decides. An empty id also falls through to Strike, which
    // makes it offensive.
    if (Has(RecoveryIds, skillId)) return Recovery;
    if (Has(GuardIds, skillId)) return Guard;
    if (Has(AreaIds, skillId)) return Area;
    if (Has(BackIds, skillId)) return BackAssault;
    if (Has(ControlIds, skillId)) return Control;
    return Strike;
}

bool MatchesFilter(std::string_view skillId, int filterIndex) {
    // The enum's order fixes the filter numbers: 1 is Strike and 6 is Recovery. Reordering the
    // enum would shift them; negative filters take everything, like 0.
    return filterIndex <= 0 || filterIndex == static_cast<int>(Kind(skillId)) + 1;
}

bool IsOffensive(std::string_view skillId) {
    const auto kind = Kind(skillId);
    return kind != Guard && kind != Recovery;
}

// A row's interval is held between 2 and 6, so the division in `DamageRateHundredths` never meets
// a zero.
int OriginalInterval(const SkillConfig* skill) { return skill ? std::clamp(skill->interval, kShortestInterval, 6) : 3; }

int Interval(const SkillConfig* skill, const Record* record) {
    // Two "B" choices turn 6 into 4, but 3 only into 2.
    return std::max(kShortestInterval, OriginalInterval(skill) - SpeedSteps(record));
}

int DamageRate(const SkillConfig* skill, const Record* record) {
    // Adding 50 rounds to the nearest percent: 12349 gives 123 and 12350 gives 124. A negative
    // rate becomes 0.
    return static_cast<int>(std::max<int64_t>(0, (DamageRateHundredths(skill, record) + 50) / 100));
}

int EffectValue(const Record* record) {
    const int level = LevelOf(record);
    // The milestones replace each other and do not add up. Level 79 without branches gives 15 + 6
    // + 4 = 25, level 80 gives 16 + 6 + 10 = 32, and a perfected technique with both "A" choices
    // 20 + 6 + 3 + 5 + 20 = 54.
    const int milestone = IsPerfected(record) ? 20 : level >= 80 ? 10 : level >= 40 ? 4 : 0;
    return level / 5 + 6 + (HasStyle(record, "A") ? 3 : 0) + (HasTrait(record, "A") ? 5 : 0) + milestone;
}

int PrimaryEffectRate(const SkillConfig* skill, const Record* record) {
    const int rate = DamageRate(skill, record);
    // For a rate of 120, Area gives 84, Control 100 and Guard its floor of 90. Recovery adds the
    // effect value after its floor: at level 1 that is 6 + 85 = 91.
    switch (skill ? Kind(skill->id) : Strike) {
        case Area: return std::max(70, rate * 70 / 100);
        case Control: return std::max(90, rate - 20);
        case Guard: return std::max(90, rate - 45);
        case Recovery: return EffectValue(record) + std::max(80, rate - 35);
        default: return rate;
    }
}

std::string TargetMode(std::string_view skillId, const Record* record) {
    switch (Kind(skillId)) {
        // Strike is the one kind whose target depends on the record.
        case Strike: return HasStyle(record, "B") ? "enemy_back" : "enemy_front";
        case BackAssault: return "enemy_back";
        case Area: return "enemy_all";
        case Recovery: return "ally_lowest";
        default: return "enemy_front";
    }
}

CombatBonuses BranchBonuses(std::string_view skillId, const Record* record) {
    if (!IsOffensive(skillId)) return {};
    return {.spellPenetration = HasStyle(record, "A") ? 6 : 0,
            .spellHitRate = HasStyle(record, "B") ? 6 : 0,
            .spellCritRate = HasTrait(record, "A") ? 8 : 0,
            .speed = HasTrait(record, "B") ? 8 : 0};
}

// Adds to what the unit already holds, so a second call on the same snapshot would count the
// branches twice. A null row is treated as a Strike, and the record's branches still apply.
void ApplyCombatBonuses(const SkillConfig* skill, const Record* record, BattleUnitSnapshot& unit) {
    const auto bonuses = BranchBonuses(skill ? std::string_view(skill->id) : "", record);
    unit.spellPenetration += bonuses.spellPenetration;
    unit.spellHitRate += bonuses.spellHitRate;
    unit.spellCritRate += bonuses.spellCritRate;
    unit.speed += bonuses.speed;
}

int PassiveEffectValueHundredths(const SkillConfig* skill, const Record* record) {
    if (!skill) return 0;
    // Power 120 gives 1000, and each level after the first adds 10, or 0.1 %: at level 51 the sum
    // is 1500, or 15 %.
    const int64_t hundredths = int64_t{skill->power} * 100 / 12 + int64_t{LevelOf(record) - 1} * 10;
    // The lower limit is 2 %; the upper one keeps the conversion to int and the rounding in
    // `PassiveEffectValue` within range.
    return static_cast<int>(std::clamp<int64_t>(hundredths, 200, (1 << 29) - 1));
}

int PassiveEffectValue(const SkillConfig* skill, const Record* record) {
    // The minimum also applies to a null row, which gives 2 here although its hundredths are 0.
    return std::max(2, (PassiveEffectValueHundredths(skill, record) + 50) / 100);
}

}  // namespace TechniqueProgressionService
