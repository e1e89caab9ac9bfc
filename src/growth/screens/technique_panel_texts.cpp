/*
 * Turns technique state into the wording of slot cards, the loadout summary, selector cards and
 * growth buttons. The functions change nothing: they read the state and return text, or a Step
 * that also says whether the button is open. Upgrade and Breakthrough work out their own
 * conditions, while the two either-or choices share Choice and differ only in the Fork they pass
 * to it.
 */
#include "growth/screens/technique_panel_texts.h"

#include <algorithm>

#include "base/text.h"
#include "core/rewards/resource_cost_formatter.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/technique_loadout_service.h"
#include "growth/rules/technique_progression_service.h"
#include "growth/rules/technique_texts.h"

namespace TechniquePanelTexts {
namespace {

using namespace TechniqueProgressionService;

// Pads with full-width spaces, which match the width of a Chinese character. A text of 4
// characters padded to 6 gains two; one that is already longer is returned whole, as the count is
// kept from going below zero.
std::string Padded(const std::string& text, int length) {
    return text + Repeat("　", std::max(0, length - Utf16Length(text)));
}

std::string CostLines(const GameState& state, const TechniqueUpgradeCost& cost) {
    // A resource that is not needed gives an empty line in place of a cost of zero.
    const auto line = [](std::string_view resource, int64_t need, int64_t owned) {
        return need > 0 ? ResourceCostFormatter::One(resource, need, owned) : "";
    };
    return ResourceCostFormatter::Many({line("修为", cost.cultivation, state.cultivation),
                                        line("灵石", cost.spiritStones, state.spiritStones),
                                        line("太初灵砂", cost.sand, state.artifactSand)});
}

/// One of the two either-or choices in a technique's growth.
struct Fork {
    int level;
    std::string_view lockedA;
    std::string_view lockedB;
    // Points to the field of the progress record that holds the chosen letter, empty until a
    // choice is made.
    std::string TechniqueProgressState::*chosen;
    std::string (*choiceText)(std::string_view, std::string_view);
    // Prices a change of an earlier choice from the technique's current level; the first choice
    // does not use it.
    TechniqueUpgradeCost (*switchCost)(int);
};

constexpr Fork kStyle{kBranchLevel, "爆发流", "迅捷流", &TechniqueProgressState::branch, BranchChoiceText, BranchCost};
constexpr Fork kTrait{kAdvancedBranchLevel, "强化", "加速", &TechniqueProgressState::advancedBranch, AdvancedChoiceText,
                      AdvancedBranchCost};

// Without a record, or below the fork's level, the step stays closed and names the level required.
// After that the first choice is free and both letters are open. Once "A" is chosen, A is marked
// and closed, B is open, and both show the cost of switching, so the cost never depends on the
// letter.
Step Choice(const GameState& state, std::string_view skillId, const Fork& fork, std::string_view letter) {
    const TechniqueProgressState* record = Find(state, skillId);
    if (!record || record->level < fork.level) {
        return {fmt::format("{}（{}级）", letter == "A" ? fork.lockedA : fork.lockedB, fork.level),
                fmt::format("{}级开放", fork.level)};
    }
    const std::string& chosen = record->*fork.chosen;
    return {(chosen == letter ? "【已选】" : "") + fork.choiceText(skillId, letter),
            chosen.empty() ? "无消耗" : CostLines(state, fork.switchCost(record->level)), chosen != letter};
}

}  // namespace

std::string SlotTitle(int slot) { return slot == 0 ? "本命绝技" : fmt::format("辅助功法 {}", slot); }

// Slot 0 describes the technique's active effect and the other slots its passive one, so the same
// technique reads differently by slot.
std::string SlotCard(const GameState& state, const SkillConfig* skill, int slot) {
    if (!skill) return SlotTitle(slot) + "\n空位 · 点击选择";
    const TechniqueProgressState* record = Find(state, skill->id);
    return fmt::format("<b>{} · {} · {}级</b>\n{}\n{}", SlotTitle(slot), skill->name, Level(state, skill->id),
                       RoleTags(skill->id),
                       slot == 0 ? ActiveDescription(*skill, record) : PassiveDescription(skill, record));
}

std::string LoadoutSummary(const GameState& state, const GameConfigs& configs) {
    std::vector<std::string> lines;
    for (int slot = 0; slot < GameState::kTechniqueSlots; ++slot) {
        const SkillConfig* skill = TechniqueLoadoutService::Equipped(state, configs, slot);
        // White space is removed first so that "辅助功法 1" counts as 5 characters and gets one pad,
        // in line with "本命绝技", which gets two.
        lines.push_back(Padded(RemoveWhiteSpace(SlotTitle(slot)), 6) + "：" +
                        Padded(skill ? skill->name : "未装配", 8) +
                        (skill ? fmt::format("　{}级", Level(state, skill->id)) : ""));
    }
    return Join(lines, "\n");
}

std::string SelectorCard(const GameState& state, const SkillConfig& skill, bool current) {
    return fmt::format("{}{} · {}级 · {}\n定位：{}\n{}", current ? "【佩戴中】 " : "", skill.name,
                       Level(state, skill.id), skill.element, RoleTags(skill.id), GrowthRules(state, skill));
}

// The order of the checks picks the message. A level above the cap comes first, so it is explained
// even at the maximum level; the maximum comes before the cap, so a finished technique is not told
// to wait for a higher realm. Only below the cap does a pending breakthrough show here.
Step Upgrade(const GameState& state, std::string_view skillId) {
    const int level = Level(state, skillId);
    const int cap = LevelCap(state);
    if (level > cap) return {"提升主角境界后开放", "旧档进度保留，提升境界后继续"};
    if (level >= kMaxLevel) return {"已到100级", "已达100级"};
    if (level == cap) return {"提升主角境界后开放", fmt::format("提升主角境界后开放（当前上限{}级）", cap)};
    if (NeedsBreakthrough(Find(state, skillId))) return {"请先突破", "请先完成突破"};
    return {"提升一级", CostLines(state, UpgradeCost(level)), true};
}

// Does not look at the realm's cap, so a breakthrough can be open while Upgrade is held at the
// cap. One may also be due at the maximum level, where it has its own label.
Step Breakthrough(const GameState& state, std::string_view skillId) {
    if (!NeedsBreakthrough(Find(state, skillId))) return {"尚未到瓶颈", "未到突破节点"};
    const int level = Level(state, skillId);
    return {level < kMaxLevel ? fmt::format("{}级突破", level) : "圆满突破", CostLines(state, BreakthroughCost(level)),
            true};
}

Step Branch(const GameState& state, std::string_view skillId, std::string_view letter) {
    return Choice(state, skillId, kStyle, letter);
}

Step AdvancedBranch(const GameState& state, std::string_view skillId, std::string_view letter) {
    return Choice(state, skillId, kTrait, letter);
}

}  // namespace TechniquePanelTexts
