/*
 * Builds the Chinese display text for a fellow's skill, destiny nodes and formation bonds. The
 * numbers come from the progression functions in the same namespace, so a changed curve or limit
 * shows up here without an edit. Skill text runs from a row and a level through the rate table and
 * EffectSummary. Bond text compares the deployed ids with the bond rows and counts the active
 * ones. Nothing here changes the game state.
 */
#include "companions/rules/fellow_texts.h"

#include <algorithm>
#include <vector>

#include "base/lists.h"
#include "base/text.h"
#include "companions/rules/fellow_progression_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

namespace FellowProgressionService {
namespace {

constexpr char kGap[] = "    ";
constexpr char kMissingSkill[] = "绝技配置缺失";

struct Wording {
    std::string_view key;
    std::string_view text;
};

constexpr Wording kTargetNames[] = {
    {"enemy_weakest", "最低气血敌人"},
    {"enemy_back", "敌方后排"},
    {"enemy_highest_attack", "最高攻击敌人"},
    {"enemy_all", "敌方全体"},
    {"self", "自身"},
    {"ally_all", "友方全体"},
    {"ally_lowest", "最低气血友方"},
    {"ally_fastest", "最高速度友方"},
};

// The table's order is the order in which effects appear in the text, whatever order the skill
// lists them in. The one {} in each text takes the skill's single effect value, so two effects on
// one skill show the same number.
constexpr Wording kExtraEffects[] = {
    {"burn", "灼烧强度 {}%法强"},      {"poison", "蛊毒每回合 {}%目标气血"}, {"slow", "速度削减 {}"},
    {"steal_speed", "速度夺取 {}"},    {"def_down", "防御削减 {}"},          {"res_down", "法抗削减 {}"},
    {"attack_down", "攻法削减 {}%"},   {"counter_self", "反击率提高 {}%"},   {"dodge_self", "闪避率提高 {}%"},
    {"res_all", "全队法抗提高 {}"},    {"def_all", "全队防御提高 {}"},       {"speed_all", "全队速度提高 {}"},
    {"lifesteal", "伤害转化治疗 {}%"},
};

// Pairs a curve with its captions, so that the detail text and the upgrade preview walk the same
// list. The function pointer has the signature that DamageRate, HealPercent and ShieldPercent
// share; a new rate needs that signature and a row below.
struct SkillRate {
    const char* label;
    const char* previewLabel;
    int (*at)(const FellowSkillConfig* skill, int level);
};

constexpr SkillRate kSkillRates[] = {
    {"伤害倍率", "伤害倍率", DamageRate}, {"治疗", "治疗比例", HealPercent}, {"护盾", "护盾比例", ShieldPercent}};

std::string DestinyLine(const FellowDestinyConfig& node) { return fmt::format("{}星·{}：", node.star, node.name); }

// With one active bond, the pair resonance reads "还差 1 组" and the trio "还差 2 组".
std::string ResonanceProgress(int activeCount, int needed) {
    return activeCount >= needed ? "生效中" : fmt::format("还差 {} 组", needed - activeCount);
}

std::string BondEntry(const GameState& state, const GameConfigs& configs, const FellowFormationBondConfig& bond) {
    std::vector<std::string> names;
    std::vector<std::string> missing;
    for (const auto& id : FormationBondMembers(bond)) {
        const FellowConfig* member = configs.Fellow(id);
        // A member without a config row is shown by its id, so a gap in the tables still leaves a
        // readable entry.
        names.push_back(member ? member->name : id);
        if (!Has(state.formation, id)) missing.push_back(names.back());
    }
    return fmt::format("\n{} {}｜{}\n全队{}（{}）", missing.empty() ? "●" : "○", bond.name, Join(names, "＋"),
                       EffectText(bond.effect, bond.value), missing.empty() ? "生效中" : "缺少 " + Join(missing, "、"));
}

}  // namespace

// FormationService::InCategory puts the same two types under the "异人" tab, so a change to this
// grouping belongs in both places.
std::string DisplayType(std::string_view type) { return std::string(type == "同行" || type == "契灵" ? "异人" : type); }

std::string TargetName(std::string_view target) {
    const Wording* known = FindBy(kTargetNames, &Wording::key, target);
    // The enemy front row has no entry in the table: it is what an unknown or empty target falls
    // back to.
    return std::string(known ? known->text : "敌方前排");
}

std::string EffectSummary(const FellowSkillConfig* skill, int level) {
    const int value = EffectValue(skill, level);
    // This also covers a null skill: its effect value is 0, so the function returns before the
    // loop reads skill->effects.
    if (value <= 0) return {};
    std::vector<std::string> parts;
    for (const auto& [keyword, text] : kExtraEffects) {
        // The patterns come from a table at run time, so fmt needs the runtime wrapper. With value
        // 12, "burn" gives "灼烧强度 12%法强" and "slow" gives "速度削减 12".
        if (Contains(skill->effects, keyword)) parts.push_back(fmt::format(fmt::runtime(text), value));
    }
    return Join(parts, kGap);
}

std::string SkillDetail(const FellowSkillConfig* skill, int level) {
    if (!skill) return kMissingSkill;
    std::vector<std::string> lines = {
        skill->description,
        fmt::format("释放：每{}回合    目标：{}", std::max(2, skill->interval), TargetName(skill->target))};

    std::vector<std::string> rates;
    for (const auto& rate : kSkillRates) {
        // Rates of 0 are dropped, and when none is left the whole line is omitted.
        if (const int value = rate.at(skill, level); value > 0)
            rates.push_back(fmt::format("{} {}%", rate.label, value));
    }
    if (!rates.empty()) lines.push_back(Join(rates, kGap));

    const std::string extra = EffectSummary(skill, level);
    // The spell power bonus is always printed. The gap goes in only after a non-empty effect
    // summary, so the line never starts with blanks.
    lines.push_back(fmt::format("{}{}额外法强 +{}", extra, extra.empty() ? "" : kGap, SkillPower(skill, level)));
    return Join(lines, "\n");
}

std::string SkillUpgradePreview(const FellowSkillConfig* skill, int currentLevel) {
    if (!skill) return kMissingSkill;
    // The caller's level is normalised first, so that the comparison with maxLevel and the "next"
    // column start from a level the skill can have.
    const int level = NormalizeSkillLevel(skill, currentLevel);
    // Returning here keeps next from passing maxLevel in the comparison below. The player sees the
    // full detail of the final level instead.
    if (level >= skill->maxLevel) {
        return fmt::format("绝技已达最高境界 {}级\n\n{}", skill->maxLevel, SkillDetail(skill, level));
    }

    const int next = level + 1;
    std::string text = fmt::format("本命绝技  「{}」\n绝技等级      {}级  →  {}级\n额外法强      +{}  →  +{}\n",
                                   skill->name, level, next, SkillPower(skill, level), SkillPower(skill, next));
    for (const auto& rate : kSkillRates) {
        const int now = rate.at(skill, level);
        const int then = rate.at(skill, next);
        // One non-zero side is enough, so a rate that starts at the next level shows as "0%  →
        // 5%". A rate that is 0 on both sides gets no line.
        if (now != 0 || then != 0) text += fmt::format("{}      {}%  →  {}%\n", rate.previewLabel, now, then);
    }
    const std::string extra = EffectSummary(skill, level);
    const std::string nextExtra = EffectSummary(skill, next);
    if (!extra.empty() && extra != nextExtra) text += fmt::format("附加效果\n{}  →  {}\n", extra, nextExtra);
    return text + "\n" + skill->description;
}

std::string NextDestinyDescription(const GameConfigs& configs, const FellowConfig& config, int star) {
    // Looks for exactly the star that was passed in; the caller works out which star comes next.
    for (const auto* node : configs.FellowDestinyNodes(config.id)) {
        if (node->star == star) return DestinyLine(*node) + node->description;
    }
    return "该星级命座配置缺失";
}

std::string CompactDestinyDescription(const GameConfigs& configs, const FellowConfig& config,
                                      const FellowState& fellow) {
    auto nodes = configs.FellowDestinyNodes(config.id);
    // The lines should run from the lowest star up, and the order of the table is not relied on
    // for that. The sort works on this function's own list.
    SortBy(nodes, &FellowDestinyConfig::star);
    std::vector<std::string> lines;
    for (const auto* node : nodes) {
        // The longer phrase must go first because it contains the shorter one. "攻击额外提高8%" becomes
        // "攻击+8%"; the other way round it would end as "攻击额外+8%".
        const std::string effect = ReplaceAll(ReplaceAll(node->description, "额外提高", "+"), "提高", "+");
        lines.push_back((fellow.stars >= node->star ? "●" : "○") + DestinyLine(*node) + effect);
    }
    return Join(lines, "\n");
}

std::string FormationBondResonanceName(int activeCount) {
    if (activeCount >= 3) return "三才归一";
    return activeCount == 2 ? "两仪共鸣" : "未形成连锁";
}

// Counts active bonds over all configured rows, not one fellow's. The percentages are the
// constants of the progression header, while the group counts 2 and 3 are written out and must
// match FormationBondResonanceName.
std::string FormationBondResonanceDescription(std::span<const std::string> formationIds, const GameConfigs& configs) {
    const int active = Count(ActiveFormationBonds(formationIds, configs));
    return fmt::format(
        "阵缘共鸣  当前 {} 组\n"
        "两仪共鸣（2组）：全队气血、攻击、防御提高{}%（{}）\n"
        "三才归一（3组）：再提高速度{}%，绝技伤害、治疗与护盾{}%（{}）\n"
        "同一属性由阵缘与共鸣带来的总增幅最多{}%。",
        active, kPairResonancePercent, ResonanceProgress(active, 2), kTrioSpeedPercent, kTrioSkillPercent,
        ResonanceProgress(active, 3), kBondGainLimitPercent);
}

std::string FormationBondDescription(const GameState& state, const GameConfigs& configs, const FellowConfig& config) {
    const auto bonds = configs.FellowFormationBondNodes(config.id);
    if (bonds.empty()) return "该契灵暂未配置阵缘";
    // This count covers the fellow's own bonds, but the resonance block below counts those of the
    // whole formation. A page can therefore read "已激活 1 / 2" next to "当前 3 组".
    const int active = CountIf(bonds, [&](const auto* bond) { return FormationBondActive(state.formation, *bond); });
    std::vector<std::string> lines = {fmt::format("该契灵阵缘  已激活 {} / {}", active, bonds.size()),
                                      "指定契灵同时上阵后，主效果自动作用于我方全队。",
                                      FormationBondResonanceDescription(state.formation, configs)};
    for (const auto* bond : bonds) lines.push_back(BondEntry(state, configs, *bond));
    return Join(lines, "\n");
}

}  // namespace FellowProgressionService
