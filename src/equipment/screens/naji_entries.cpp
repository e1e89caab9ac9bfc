/*
 * Turns the game state into the cells of the storage ring and writes their texts on demand. List
 * walks the inventory and then the material table, and returns light entries made of an id, an
 * amount and at most one config pointer. LookOf and Detail take such an entry later and branch on
 * it in the same order: item, then pill, else material. The state is read through const
 * references, and nothing is kept between calls.
 */
#include "equipment/screens/naji_entries.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/item_quality_service.h"
#include "equipment/screens/equipment_comparison_ui.h"
#include "equipment/screens/equipment_display.h"
#include "growth/rules/pill_service.h"

namespace NajiEntries {
namespace {

using Kind = NajiEntry::Kind;

// A material's count is a plain int of GameState, reached through a member pointer, so that one
// loop can read a different counter for each row.
struct Material {
    const char* id;
    const char* name;
    int GameState::*counter;
    const char* fallbackIcon;
    const char* description;
};

// The order here is the order of the cells. The ids must stay unique, because MaterialOf finds a
// row again by its id alone.
constexpr Material kMaterials[] = {
    {"naji_herb", "灵草", &GameState::herbs, "IconHerb", "丹室炼制丹药与修炼页淬炼肉身时使用。洞府灵田可稳定产出。"},
    {"naji_ore", "玄铁", &GameState::ore, "IconOre",
     "炼器室打造装备与重铸装备词条时使用。打造出的装备会以独立成品存入纳戒。"},
    {"naji_artifact_sand", "太初灵砂", &GameState::artifactSand, "IconTreasure",
     "法宝铸造与法宝位每五级突破所需的稀有材料，可从灵图、仙图核心与四海追缉令等稀有渠道取得。"},
    {"naji_essence", "契灵精魄", &GameState::companionEssence, "IconBeast",
     "在契灵详情的升级切页中消耗，用于提升契灵等级。"},
    {"naji_jade", "破境玉", &GameState::breakthroughJade, "Logo",
     "契灵达到当前等级上限后，在详情的升级切页中用于突破等级上限。"},
    {"naji_token", "契缘符", &GameState::fateTokens, "IconScroll",
     "契缘池结缘所需凭证，可获得灵兽、器灵、道侣等契灵或对应命魂。"},
};

// The search result is dereferenced unchecked, so the entry must carry an id from the table.
// LookOf and Detail come here after ruling out an item and a pill, which leaves the materials that
// List made.
const Material& MaterialOf(const NajiEntry& entry) { return *FindBy(kMaterials, &Material::id, entry.selectionId); }

std::string RecyclePreview(const GameState& state, const GameConfigs& configs, std::string_view instanceId) {
    if (EquipmentBuildService::IsRecycleLocked(state, instanceId)) return "装备已锁定，不可分解。";
    const auto yield = EquipmentBuildService::RecycleYield(state, configs, instanceId);
    return fmt::format("返还玄铁 {}、灵石 {}", yield.ore, yield.stones);
}

std::string PillDescription(const GameState& state, const PillConfig& pill) {
    return fmt::format("{}\n\n{}\n{}", pill.description, PillService::DetailDescription(state, pill),
                       pill.category == "beast" ? "请在灵兽详情中选择目标喂养。" : "服用成功后消耗一枚。");
}

}  // namespace

std::vector<NajiEntry> List(const GameState& state, const GameConfigs& configs) {
    std::vector<NajiEntry> entries;
    for (const auto& line : state.inventory) {
        if (line.amount <= 0) continue;
        if (const ItemConfig* item = configs.Item(line.id)) {
            // An item line without an instance id is dropped here and is not tried as a pill. The
            // amount is 1 whatever the line says, since a piece has a cell to itself.
            if (!line.instanceId.empty()) entries.push_back({Kind::Equipment, line.instanceId, 1, item});
        } else if (const PillConfig* pill = configs.Pill(line.id)) {
            entries.push_back({Kind::Pill, line.id, line.amount, nullptr, pill});
        }
    }
    // There is no amount check here, so an empty inventory still gives one entry per row of the
    // table.
    for (const auto& material : kMaterials) entries.push_back({Kind::Material, material.id, state.*material.counter});
    return entries;
}

// The name is an owned string because the lock mark may be added to it. The icon is a view into
// the config row or the material table, not into the entry, so it may outlive the entry.
Look LookOf(const GameState& state, const NajiEntry& entry) {
    if (const ItemConfig* item = entry.item) {
        const bool locked = EquipmentBuildService::IsRecycleLocked(state, entry.selectionId);
        return {item->name + (locked ? "〔锁〕" : ""), item->id, EquipmentDisplay::PlainIcon(item->type),
                ItemQualityService::Rank(state, *item, entry.selectionId)};
    }
    if (const PillConfig* pill = entry.pill) return {pill->name, pill->id, "IconPill", ItemQualityService::Rank(*pill)};
    const Material& material = MaterialOf(entry);
    return {material.name, material.id, material.fallbackIcon, ItemQualityService::MaterialRank(material.id)};
}

std::string Detail(const GameState& state, const GameConfigs& configs, const NajiEntry& entry) {
    if (entry.item) {
        return fmt::format("{}\n\n【分解预览】\n{}",
                           EquipmentComparisonUI::PieceDetail(state, configs, *entry.item, entry.selectionId),
                           RecyclePreview(state, configs, entry.selectionId));
    }
    return fmt::format("品质：{}\n\n{}\n\n当前持有：{}", ItemQualityService::Name(LookOf(state, entry).qualityRank),
                       entry.pill ? PillDescription(state, *entry.pill) : MaterialOf(entry).description, entry.amount);
}

// Sorts a refusal by words in its message, so rewording those messages can change the label. The
// daily test must come first: "今日服用已达上限" also contains "上限" and would otherwise be reported as the
// limit of the realm. A message that matches nothing gets the general "当前不可服用".
std::string_view ShortReason(std::string_view reason) {
    if (reason.starts_with("今日")) return "今日已达上限";
    if (Contains(reason, "上限")) return "本境界已达上限";
    return Contains(reason, "圆满") ? "真元已满" : "当前不可服用";
}

}  // namespace NajiEntries
