/*
 * Describes inner cores in Chinese, from a one-line effect to the full detail page. Each known
 * effect has a row of text patterns; the slot's branch picks the pattern, and the core's effective
 * value and numbers derived from it fill the placeholders. The values come from the functions that
 * also feed the power rating. The resonance percentages, by contrast, are written into the texts
 * here and have to be kept in step with the calculation by hand.
 */
#include "companions/rules/inner_core_texts.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/lists.h"
#include "companions/rules/fellow_dan_service.h"
#include "core/state/fellow_state.h"
#include "core/tables/game_configs.h"

namespace FellowDanService {
namespace {

constexpr std::string_view kExtraDamageNote =
    "追加伤害仍按战斗中的减伤与护盾规则结算；持续伤害不会被当作直接攻击或直接法术。";
constexpr std::string_view kDirectSpellNote = "灼烧、蛊毒等持续伤害不会触发。";

/// An effect without a branch, on branch "a" and on branch "b". A branch text that begins with "；" adds to the plain
/// one; any other replaces it. {value} is the effect's value, {half} half of it (at least 1), {boosted} one and a half
/// times it, and {plusHalf} the sum of the first two.
struct EffectTexts {
    std::string_view effect;
    std::string_view plain;
    std::string_view a;
    std::string_view b;
    // Entries that a row leaves out are empty views, so Notes can append all three without a test.
    std::string_view notes[3];
};

// Rows are found by the core's effect key. The placeholders are named, so a pattern may use them
// in any order, repeat them or leave some out; a name that CompactCombatDescription does not
// supply makes fmt throw when the text is built.
constexpr EffectTexts kEffectTexts[] = {
    {"spell_reflect",
     "受到直接法术后，反射施法者法术威力×{value}%伤害",
     "受到直接法术后，反射施法者法术威力×{boosted}%伤害",
     "；纳元：法抗+{half}",
     {kExtraDamageNote}},
    {"heal_shield", "绝技治疗与护盾+{value}%", "；生息：治疗再+{half}%", "；固元：护盾再+{half}%"},
    {"spell_hunter",
     "物攻命中后，主目标追加攻击×{value}%物理伤害",
     "；压法：目标法术威力高于攻击时，追加伤害提高50%",
     "；守正：法抗+{half}",
     {kExtraDamageNote}},
    {"stun_guard",
     "每场首次受震慑时立即解除并获得法抗+{value}",
     "；镇神：解除时法抗再+{value}",
     "；返照：解除时恢复最大气血×{value}%",
     {"解除震慑每场只触发一次；基础法抗、镇神追加法抗与返照回血均读取当前效果值。"}},
    {"physical_splash",
     "物攻命中后，主目标与相邻一名敌人各追加攻击×{value}%物理伤害",
     "；摧阵：两段伤害均提高50%",
     "；断甲：溅射再加目标防御×{value}/500",
     {kExtraDamageNote}},
    {"precision", "命中+{value}，反击压制+{value}", "；洞察：命中再+{half}", "；封势：反击压制再+{half}"},
    {"counter", "受物理攻击时反击率+{value}", "受物理攻击时反击率+{plusHalf}；借势：反击率再提高",
     "；卸力：每次反击后获得最大气血×{value}/500护盾"},
    {"spell_burst",
     "直接法术有12%概率追加法术威力×{value}%伤害",
     "直接法术有12%概率追加法术威力×{boosted}%伤害",
     "直接法术有20%概率追加法术威力×{value}%伤害",
     {kExtraDamageNote, kDirectSpellNote}},
    {"speed_dodge", "闪避+{value}+（速度−30）/15", "；踏虚：闪避再+{half}", "；回风：每场首次闪避后速度+{half}"},
    {"spell_echo",
     "直接法术有6%概率追加法术威力×30%伤害",
     "直接法术有12%概率追加法术威力×30%伤害",
     "直接法术有6%概率追加法术威力×45%伤害",
     {kExtraDamageNote, kDirectSpellNote, "当前配置效果值不参与追加倍率，现行倍率固定为30%，聚华分支固定为45%。"}},
    {"cleanse", "每5回合开始时清除1种灼烧、蛊毒或震慑", "每4回合开始时清除1种灼烧、蛊毒或震慑",
     "；澄心：净化成功时恢复最大气血×{value}/500"},
    {"spell_pierce", "法术穿透+{value}", "；裂界：穿透再+{half}", "；凝锋：绝技伤害+{half}%"},
};

const EffectTexts* TextsOf(const InnerCoreConfig& core) {
    return FindBy(kEffectTexts, &EffectTexts::effect, core.effect);
}

std::string Pattern(const EffectTexts& texts, std::string_view branch) {
    // A slot that has not chosen a branch gets the plain text.
    if (branch != "a" && branch != "b") return std::string(texts.plain);
    const std::string_view text = branch == "a" ? texts.a : texts.b;
    // For "precision", branch "a" starts with "；" and follows the plain text. For "spell_reflect"
    // it does not, so it stands alone with its own multiplier.
    return fmt::format("{}{}", text.starts_with("；") ? texts.plain : "", text);
}

std::string ValueLine(const GameConfigs& configs, const FellowState& fellow, const InnerCoreConfig& core,
                      const FellowDanSlotState& slot) {
    std::string line = fmt::format("效果值={}基础；6、11、16、21、26级各{:+}", core.baseValue, core.growthValue);
    // The bonus for full breakthrough is mentioned only once the slot has it, under the same
    // condition by which EffectValue adds it.
    if (slot.breakthrough >= kMaxBreakthrough) line += fmt::format("；圆满+{}", core.fullValue);
    line += fmt::format("；当前Lv.{}为{}", Level(slot), EffectValue(core, slot));
    // The line first gives the value without resonance, then the percentage and the rounded
    // result. A value of 21 with 15% reads as 24, since 24.15 is cut down.
    if (const int percent = CoreResonancePercent(configs, fellow, core, slot); percent > 0) {
        line += fmt::format("，共鸣+{}%后取整为{}", percent, EffectiveCombatValue(configs, fellow, core, slot));
    }
    return line + "。";
}

std::string Notes(const InnerCoreConfig& core) {
    std::string notes;
    if (const EffectTexts* texts = TextsOf(core)) {
        for (const auto note : texts->notes) notes += note;
    }
    return notes;
}

std::string BranchLine(const InnerCoreConfig& core, const FellowDanSlotState& slot) {
    // An empty branch means that no choice has been made yet.
    const std::string choice = slot.branch.empty() ? "达到20级后可选择其一。"
                                                   : fmt::format("当前已选：{}；可随时切换。",
                                                                 slot.branch == "a" ? core.branchA : core.branchB);
    return fmt::format("20级分支：{}（{}）；{}（{}）。{}", core.branchA, core.branchADescription, core.branchB,
                       core.branchBDescription, choice);
}

}  // namespace

std::string Resonance(const GameConfigs& configs, const FellowState& fellow) {
    // The 15, 10 and 5 percent repeat the numbers in CoreResonancePercent, and the 6 percent
    // matches the 600 basis points in DetailPowerBonus. Change them together.
    const auto resonance = ResonanceOf(configs, fellow);
    switch (resonance.distinctCategories) {
        case 1: return resonance.leadingCategory + "同源：该方向效果提高15%";
        case 2: return fmt::format("{0}双生：{0}效果提高10%，另一方向提高5%", resonance.leadingCategory);
        case 3: return "三才归一：气血、攻击、防御与速度提高6%";
        // Reached when ResonanceOf returns its empty result, as it does while fewer than three
        // slots hold a core with a category.
        default: return "尚未激活三丹共鸣";
    }
}

std::string CompactCombatDescription(const GameConfigs& configs, const FellowState& fellow, const InnerCoreConfig* core,
                                     const FellowDanSlotState& slot) {
    if (!core) return "未装入内丹";
    const int value = EffectiveCombatValue(configs, fellow, *core, slot);
    const EffectTexts* texts = TextsOf(*core);
    // An effect without a row falls back to the core's own description with the value added, so a
    // new core can be shown before its patterns are written.
    if (!texts) return fmt::format("{}（当前效果值 {}）", core->description, value);
    // Halves round down but stay at 1 or more. Value 15 gives half 7, boosted 22 and plusHalf 22;
    // value 1 gives half 1, boosted 1 and plusHalf 2, so the last two are not interchangeable.
    const int half = std::max(1, value / 2);
    return fmt::format(fmt::runtime(Pattern(*texts, slot.branch)), fmt::arg("value", value), fmt::arg("half", half),
                       fmt::arg("boosted", value * 3 / 2), fmt::arg("plusHalf", value + half));
}

std::string DetailedCombatDescription(const GameConfigs& configs, const FellowState& fellow,
                                      const InnerCoreConfig* core, const FellowDanSlotState* slot) {
    if (!core) return "暂无丹谱说明";
    // Stands in for a missing slot. It is not one of the fellow's own slots, so
    // CoreResonancePercent gives it 0 and the text shows the core without resonance.
    const FellowDanSlotState fresh;
    const FellowDanSlotState& shown = slot ? *slot : fresh;
    return fmt::format("{}\n{}。{}\n{}", ValueLine(configs, fellow, *core, shown),
                       CompactCombatDescription(configs, fellow, core, shown), Notes(*core), BranchLine(*core, shown));
}

}  // namespace FellowDanService
