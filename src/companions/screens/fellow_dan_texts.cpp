/*
 * Turns a slot's state and the tables into the lines that the inner-core window prints. The
 * functions only read: levels, caps and costs come from FellowDanService, and the wording is
 * chosen here. Growth gives the fullest text and takes its last line from NextStep, while Effects
 * goes through the three slots.
 */
#include "companions/screens/fellow_dan_texts.h"

#include <fmt/format.h>

#include "base/text.h"
#include "companions/rules/fellow_dan_service.h"
#include "companions/rules/inner_core_texts.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/pill_service.h"

namespace FellowDanTexts {
namespace {

using namespace FellowDanService;

// At this breakthrough value the step still to come is the extra perfection effect, not another
// numbered stage.
constexpr int kLastStage = kMaxBreakthrough - 1;

std::string BranchName(const InnerCoreConfig* core, const FellowDanSlotState& slot) {
    if (slot.branch.empty()) return "未选择";
    const std::string name = !core ? "" : slot.branch == "a" ? core->branchA : core->branchB;
    return name.empty() ? "未选择（20级开放）" : name;
}

std::string SlotEffect(const GameConfigs& configs, const FellowState& fellow, int index) {
    // The lock is tested first, so a closed slot shows its requirement whatever it holds.
    if (!IsSlotUnlocked(fellow, index)) return SlotUnlockRequirement(index);
    const FellowDanSlotState& slot = fellow.danSlots.at(index);
    const InnerCoreConfig* core = configs.InnerCore(slot.coreId);
    if (!core) return "未装入内丹";
    return fmt::format("{} Lv.{}　{}", core->name, Level(slot), CompactCombatDescription(configs, fellow, core, slot));
}

}  // namespace

std::string SlotUnlockRequirement(int index) { return fmt::format("命星达到{}星", SlotUnlockStars(index)); }

std::string PillName(const GameConfigs& configs, const InnerCoreConfig& core) {
    const PillConfig* pill = configs.Pill(core.pillId);
    return pill ? pill->name : core.pillId;
}

std::string Effects(const GameConfigs& configs, const FellowState& fellow) {
    return fmt::format("一窍：{}\n二窍：{}\n三窍：{}", SlotEffect(configs, fellow, 0), SlotEffect(configs, fellow, 1),
                       SlotEffect(configs, fellow, 2));
}

std::string Growth(const GameState& state, const GameConfigs& configs, const FellowState& fellow, int index) {
    const FellowDanSlotState& slot = fellow.danSlots.at(index);
    const InnerCoreConfig* core = configs.InnerCore(slot.coreId);
    // Essence is shown against the total for this current cap, not for the highest level there is.
    const int cap = SlotLevelCap(state, fellow, slot);
    return fmt::format("第{}丹窍　{}　Lv.{}/{}\n丹蕴 {}/{}　突破 {}/4　分支 {}\n下一步：{}", index + 1,
                       core ? core->name : "未装入内丹", Level(slot), cap, slot.totalEssence, TotalEssenceAtLevel(cap),
                       slot.breakthrough, BranchName(core, slot), NextStep(state, configs, fellow, slot));
}

// The first match wins, so the order matters: past the third test the slot has reached its current
// cap, and the later tests tell what would raise it.
std::string NextStep(const GameState& state, const GameConfigs& configs, const FellowState& fellow,
                     const FellowDanSlotState& slot) {
    const InnerCoreConfig* core = configs.InnerCore(slot.coreId);
    const int level = Level(slot);
    if (!core) return "装入已参悟的内丹";
    if (level >= kBranchLevel && slot.branch.empty()) return "选择一个分支（免费切换）";
    if (level < SlotLevelCap(state, fellow, slot)) return "投入丹药温养，丹蕴按丹室每日上限炼化";
    if (slot.breakthrough >= kMaxBreakthrough) return "已圆满，追加圆满效果已生效";
    // Breakthrough would allow more, so stars or furnace are the limit. If they allow 15 and 20,
    // the hint names 15.
    if (level < BreakthroughLevelCap(slot)) {
        return fmt::format("提升契灵星级或丹室等级（当前可达{}级）",
                           std::min(StarLevelCap(fellow.stars), FurnaceLevelCap(state.furnaceLevel)));
    }
    if (slot.breakthrough == kLastStage) return "30级：追加圆满效果";
    return fmt::format("突破至{}阶（消耗{}×{}）", slot.breakthrough + 1, PillName(configs, *core),
                       BreakthroughPillCost(slot));
}

// The level requirement is added only while it is unmet: level 8 with 10 needed shows it, level 10
// does not.
std::string BreakthroughAction(const FellowDanSlotState& slot) {
    const int needed = BreakthroughLevelCap(slot);
    return (slot.breakthrough < kLastStage ? fmt::format("突破至{}阶", slot.breakthrough + 1) : "追加圆满效果") +
           (Level(slot) < needed ? fmt::format("（需丹窍Lv.{}）", needed) : "");
}

std::string BreakthroughCost(const GameState& state, const GameConfigs& configs, const InnerCoreConfig& core,
                             const FellowDanSlotState& slot) {
    const int owned = PillService::Amount(state, core.pillId);
    const int cost = BreakthroughPillCost(slot);
    // Owning exactly the cost is enough: 3 of 3 is green, 2 of 3 is red.
    return Colored(fmt::format("资源：{}（拥有 {} / 需要 {}）", PillName(configs, core), owned, cost),
                   owned < cost ? "#A32D2D" : "#3B6D11");
}

}  // namespace FellowDanTexts
