/*
 * Builds the Chinese texts for techniques from the same functions that yield their battle numbers,
 * and changes no state. Names and role tags come from a table indexed by the technique's kind.
 * `GrowthSummary` and `GrowthRules` look up the record once and put the page together from the
 * smaller texts, the first with the short active line and the second with the full one. A
 * technique without a record passes through as null and is described at level 1 without branches.
 */
#include "growth/rules/technique_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/growth_configs.h"
#include "growth/rules/technique_progression_service.h"

namespace TechniqueProgressionService {
namespace {

using enum PlayerTechniqueKind;
using Record = TechniqueProgressState;

struct BranchTexts {
    const char* a;
    const char* b;

    // An empty branch also gives the "A" text, so callers that must show a choice as still open
    // have to test for it first.
    std::string Of(std::string_view branch) const { return branch == "B" ? b : a; }
};

struct KindTexts {
    BranchTexts style;
    BranchTexts trait;
    const char* roleTags;
};

/// In the order of `PlayerTechniqueKind`.
constexpr KindTexts kKindTexts[] = {
    {{"破阵", "飞剑"}, {"一剑破万法", "剑随心动"}, "单体｜攻坚"},
    {{"掠影", "追命"}, {"一击断命", "无影连袭"}, "突袭｜后排优先"},
    {{"覆野", "迅烈"}, {"万象归一", "周天疾行"}, "群攻｜压制"},
    {{"乱脉", "缚灵"}, {"封灵绝脉", "连环禁制"}, "控制｜扰乱"},
    {{"镇岳", "反震"}, {"不坏之身", "以守为攻"}, "守御｜护盾"},
    {{"回天济世", "生生不息"}, {"枯木逢春", "灵脉流转"}, "治疗｜续航"},
};

// `Kind` is used as the index without a range check, so a kind added to the enum needs its own row
// in the table.
const KindTexts& TextsOf(std::string_view skillId) { return kKindTexts[static_cast<size_t>(Kind(skillId))]; }

/// A strike that has taken the swift style flies at the back row, and is described so.
PlayerTechniqueKind DescribedKind(const SkillConfig& skill, const Record* record) {
    // This affects the wording of the active effect alone: names and role tags still go by `Kind`,
    // so such a strike keeps its Strike labels.
    return TargetMode(skill.id, record) == "enemy_back" ? BackAssault : Kind(skill.id);
}

std::string PassiveEffect(const SkillConfig& skill, const Record* record) {
    // Both forms round the same value: 1050 hundredths are 11 points but "10.5%". The first four
    // elements show the decimal, while the rest show whole points.
    const int points = PassiveEffectValue(&skill, record);
    const std::string percent = FormatPassivePercent(PassiveEffectValueHundredths(&skill, record));
    if (skill.element == "金") return "攻击 +" + percent;
    if (skill.element == "木") return "气血 +" + percent;
    if (skill.element == "土") return "防御 +" + percent;
    if (skill.element == "风") return "速度 +" + percent;
    if (skill.element == "水") return fmt::format("闪避率 +{}%", points);
    if (skill.element == "火") return fmt::format("会心率 +{}%", points);
    if (skill.element == "雷") return fmt::format("法术穿透 +{}", points);
    return fmt::format("法术抗性 +{}", points);
}

std::string RouteLine(const Record* record) {
    // Looks at the stored choice and not at the level, unlike `HasStyle`. The test for empty is
    // needed because the short name of "" would be that of "A".
    const bool hasStyle = record && !record->branch.empty();
    const bool hasTrait = record && !record->advancedBranch.empty();
    return fmt::format("当前路线：{} + {}", hasStyle ? BranchShortName(record->branch) : "未选择",
                       hasTrait ? AdvancedBranchShortName(record->advancedBranch) : "未选择");
}

std::string GrowthStatus(const GameState& state, std::string_view skillId) {
    const int level = Level(state, skillId);
    const int cap = LevelCap(state);
    // Comes first, so a perfected technique reads as complete even if its level is above the
    // realm's cap.
    if (IsPerfected(Find(state, skillId))) return "功法已圆满";
    if (level > cap) return "旧档等级已保留，提升境界后继续";
    // Names the realm's cap and does not mention a breakthrough that is due on the way. At cap 100
    // this line also serves level 100 before its last breakthrough.
    if (level < cap || cap == kMaxLevel) return fmt::format("当前可提升至{}级", cap);
    return "已到当前境界上限";
}

}  // namespace

std::string StageName(int level) {
    constexpr const char* kStages[] = {"初窥", "小成", "登堂", "大成", "化境"};
    // Subtracting one keeps each twentieth level in its stage: 20 gives index 0, 21 gives 1 and 99
    // gives 4. Levels from 100 on are taken out first, as 101 would index past the table.
    return level >= kMaxLevel ? "圆满" : kStages[(std::max(1, level) - 1) / 20];
}

std::string RoleTags(std::string_view skillId) { return TextsOf(skillId).roleTags; }

std::string BranchName(std::string_view skillId, std::string_view branch) { return TextsOf(skillId).style.Of(branch); }

std::string AdvancedBranchName(std::string_view skillId, std::string_view branch) {
    return TextsOf(skillId).trait.Of(branch);
}

// The same two words for every technique, while `BranchName` depends on the kind. `Of` returns a
// string of its own, so nothing refers to the temporary afterwards.
std::string BranchShortName(std::string_view branch) { return BranchTexts{"爆发", "迅捷"}.Of(branch); }

std::string AdvancedBranchShortName(std::string_view branch) { return BranchTexts{"强化", "加速"}.Of(branch); }

std::string BranchChoiceText(std::string_view skillId, std::string_view branch) {
    // The offensive labels name the penetration and hit rate from `BranchBonuses`. Guard and
    // Recovery get no such bonuses and have their own wording.
    constexpr BranchTexts kOffensive = {"爆发流\n增伤 · 穿透", "迅捷流\n间隔 · 命中"};
    constexpr BranchTexts kSupportive = {"爆发流\n伤害/治疗更高", "迅捷流\n更快再次施放"};
    return (IsOffensive(skillId) ? kOffensive : kSupportive).Of(branch);
}

std::string AdvancedChoiceText(std::string_view skillId, std::string_view branch) {
    // Crit and speed are the offensive bonuses of the second choice; a change in `BranchBonuses`
    // has to be carried over to these labels.
    constexpr BranchTexts kOffensive = {"强化\n增伤 · 会心", "加速\n间隔 · 速度"};
    constexpr BranchTexts kSupportive = {"强化\n伤害/治疗再提高", "加速\n再次缩短间隔"};
    return (IsOffensive(skillId) ? kOffensive : kSupportive).Of(branch);
}

std::string CombatBonusDescription(std::string_view skillId, const Record* record) {
    // Takes the values after the level checks, so a branch stored below its level is not listed. A
    // style "A" with a trait "B" at level 60 gives "法术穿透 +6 · 速度 +8".
    const auto bonuses = BranchBonuses(skillId, record);
    std::vector<std::string> parts;
    const auto add = [&](const char* label, int value) {
        if (value > 0) parts.push_back(fmt::format("{} +{}", label, value));
    };
    add("法术穿透", bonuses.spellPenetration);
    add("法术命中", bonuses.spellHitRate);
    add("法术会心", bonuses.spellCritRate);
    add("速度", bonuses.speed);
    return Join(parts, " · ");
}

// Each text is a clause that opens with "并", to be set into a sentence before its full stop. An
// element without a clause, such as "风", gives an empty string and the sentence still closes
// properly. The numbers are fixed in the literals and do not grow with the level.
std::string ElementEffectDescription(std::string_view element) {
    if (element == "火") return "并附加2回合灼烧";
    if (element == "水") return "并降低目标4点速度";
    if (element == "雷") return "并削减法术抗性6点并震慑1回合";
    if (element == "金") return "并削减目标防御3点";
    if (element == "土") return "并额外获得最大气血10%的护盾";
    if (element == "木") return "并恢复自身5%气血";
    return {};
}

std::string ControlEffectDescription(std::string_view skillId, int effectValue) {
    if (skillId == "skill_soul" || skillId == "skill_woodprison") return "震慑目标1回合";
    if (skillId == "skill_reverse") return "震慑目标1回合并削减目标法术抗性6点";
    // Half of the effect value, rounded down and at least 4: level 1 has effect 6 and shows 4, not
    // 3, while an effect of 54 shows 27.
    return fmt::format("降低目标{}点速度", std::max(4, effectValue / 2));
}

std::string SimpleActiveDescription(const SkillConfig& skill, const Record* record) {
    const std::string every = fmt::format("每{}回合", Interval(&skill, record));
    const int rate = PrimaryEffectRate(&skill, record);
    const int effect = EffectValue(record);
    // Switches on the described kind, but `rate` was worked out from the real one. A swift strike
    // thus gets the back-row wording with its unreduced Strike rate.
    switch (DescribedKind(skill, record)) {
        case BackAssault: return fmt::format("{}攻击后排：伤害 {}%", every, rate);
        case Area: return fmt::format("{}攻击全体：每名敌人受到 {}%伤害", every, rate);
        case Control:
            return fmt::format("{}攻击前排：伤害 {}%，{}", every, rate, ControlEffectDescription(skill.id, effect));
        case Guard: return fmt::format("{}攻击前排：伤害 {}%，获得 {}%气血护盾", every, rate, effect);
        // The rate already contains the effect value, which `PrimaryEffectRate` adds for Recovery,
        // so it is not named separately.
        case Recovery: return fmt::format("{}治疗气血最低队友：恢复 {}%", every, rate);
        case Strike: break;
    }
    return fmt::format("{}攻击前排：伤害 {}%", every, rate);
}

std::string ActiveDescription(const SkillConfig& skill, const Record* record) {
    const std::string every = fmt::format("每{}回合：", Interval(&skill, record));
    const int rate = PrimaryEffectRate(&skill, record);
    const int effect = EffectValue(record);
    // Goes into the texts that deal damage, except that of Control, which has its own effect by
    // skill id. The Recovery text leaves it out too.
    const std::string element = ElementEffectDescription(skill.element);
    switch (DescribedKind(skill, record)) {
        case BackAssault: return fmt::format("{}优先攻击后排敌人，造成法术威力{}%的伤害{}。", every, rate, element);
        case Area: return fmt::format("{}攻击全体敌人，每个目标受到法术威力{}%的伤害{}。", every, rate, element);
        case Control:
            return fmt::format("{}攻击前排敌人，造成法术威力{}%的伤害，{}。", every, rate,
                               ControlEffectDescription(skill.id, effect));
        case Guard:
            return fmt::format("{}攻击前排敌人，造成法术威力{}%的伤害，并获得最大气血{}%的护盾{}。", every, rate,
                               effect, element);
        case Recovery:
            // The effect value counts twice here: inside the healing rate, and again as the limit
            // of the shield made from excess healing.
            return fmt::format(
                "{}治疗气血最低的队友，恢复相当于主角法术威力{}%的气血；"
                "过量治疗最多转为最大气血{}%的护盾，并净化一个持续伤害。",
                every, rate, effect);
        case Strike: break;
    }
    return fmt::format("{}攻击前排敌人，造成法术威力{}%的伤害{}。", every, rate, element);
}

std::string FormatPassivePercent(int hundredths) {
    const int whole = hundredths / 100;
    // Rounds the last two digits to tenths, which can come to 10: 1295 gives 12 and 10.
    const int tenths = (std::abs(hundredths % 100) + 5) / 10;
    // Covers both the carry and a plain zero: 1295 becomes "13%" and 1204 becomes "12%", without a
    // ".0".
    if (tenths % 10 == 0) return fmt::format("{}%", whole + tenths / 10);
    return fmt::format("{}.{}%", whole, tenths);
}

std::string PassiveDescription(const SkillConfig* skill, const Record* record) {
    // Must precede the dereference below; an empty slot has no row to describe.
    if (!skill) return "空位";
    return PassiveEffect(*skill, record) + (record && record->level >= 80 ? "；辅助特性强化" : "");
}

std::string GrowthSummary(const GameState& state, const SkillConfig& skill) {
    const Record* record = Find(state, skill.id);
    const std::string bonus = CombatBonusDescription(skill.id, record);
    // The bonus text brings its own line break, so without bonuses no blank line is left between
    // the active and the auxiliary line.
    return fmt::format("{}级 · {}\n{}\n主动：{}\n{}辅助位：{}\n成长：20级选流派 · 60级选特性 · 100级圆满",
                       Level(state, skill.id), RoleTags(skill.id), RouteLine(record),
                       SimpleActiveDescription(skill, record), bonus.empty() ? "" : "额外：" + bonus + "\n",
                       PassiveDescription(&skill, record));
}

std::string GrowthRules(const GameState& state, const SkillConfig& skill) {
    const Record* record = Find(state, skill.id);
    const std::string bonus = CombatBonusDescription(skill.id, record);
    // The bonus section is put in with its heading and spacing or left out whole. The status needs
    // the game state and not just the record, because the cap follows from the realm.
    return fmt::format("{}\n\n最终主动效果\n{}\n\n{}最终辅助效果\n{}\n\n成长状态\n{}", RouteLine(record),
                       ActiveDescription(skill, record), bonus.empty() ? "" : "额外战斗属性\n" + bonus + "\n\n",
                       PassiveDescription(&skill, record), GrowthStatus(state, skill.id));
}

}  // namespace TechniqueProgressionService
