/*
 * Composes the long equipment texts for cards, summaries and the storage ring. The public
 * functions turn a slot or an instance id into an item, answer with a fixed text or an empty one
 * where none is found, and otherwise join the sections that the helpers write. Refining belongs to
 * an owner's slot and not to a piece, so the same piece reads differently for different owners.
 * Nothing here changes the state.
 */
#include "equipment/screens/equipment_comparison_ui.h"

#include <vector>

#include "base/number_format.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/artifact_build_service.h"
#include "equipment/rules/equipment_bonuses.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slot_growth_service.h"
#include "equipment/rules/item_quality_service.h"
#include "equipment/screens/equipment_display.h"

namespace EquipmentComparisonUI {
namespace {

namespace Pieces = EquipmentBuildService;
namespace Slots = EquipmentSlotGrowthService;
using ArtifactBuildService::EffectText;
using EquipmentDisplay::BaseStats;

struct Refining {
    /// "12/100".
    std::string level;
    // A number with one decimal and no signs; the callers' formats add the "+" and the "%".
    std::string bonus;
};

Refining RefiningOf(const GameState& state, const GameConfigs& configs, std::string_view owner, std::string_view slot) {
    const int cap = Slots::EquipmentLevelCap(configs, owner);
    // Limited to the owner's cap before it is used, so that the text and the bonus are worked out
    // from the same level.
    const int level = Slots::ClampLevel(configs, owner, Slots::Level(state, owner, slot));
    return {fmt::format("{}/{}", level, cap), FormatDecimal(Slots::EquipmentBonusPercent(level, cap), 1)};
}

// Drops blank entries, which lets callers pass an empty string for a part that does not apply. It
// also means that a blank entry cannot serve as a spacer here.
std::string JoinLines(std::vector<std::string> lines) {
    std::erase_if(lines, IsBlank);
    return Join(lines, "\n");
}

// Verdict shows the first of these lines on its own, so the effect has to stay on top.
std::string ArtifactLines(const ItemConfig& item) {
    return fmt::format("法宝效果：{}\n御器负载：{}", EffectText(item.effect, item.effectValue), item.load);
}

std::string Headline(const GameState& state, const ItemConfig& item, std::string_view instanceId) {
    const int rank = ItemQualityService::Rank(state, item, instanceId);
    return fmt::format("{} · {}阶 · {}", ItemQualityService::RichName(item.name, rank), item.tier,
                       ItemQualityService::Name(rank));
}

// Artifacts get no comparison. For the others, the partner is the owner's piece in the opposite
// slot, a weapon for armour and armour for a weapon, and its set id goes into the comparison along
// with the piece that would be replaced.
std::string Comparison(const GameState& state, const GameConfigs& configs, std::string_view owner,
                       const ItemConfig& item, std::string_view instanceId) {
    if (item.type == "artifact") return {};
    const ItemConfig* partner = Slots::EquippedItem(state, configs, owner, item.type == "armor" ? "weapon" : "armor");
    return Pieces::EquipCompare(state, configs, instanceId, Slots::EquippedInstanceId(state, owner, item.type),
                                partner ? partner->setId : "");
}

// `worn` tells which card is being written, that of the owner's own slot or that of a candidate.
// It does not tell whether somebody wears the piece: a candidate may be on another character, so
// the wearing line asks IsEquipped separately.
std::string Detail(const GameState& state, const GameConfigs& configs, std::string_view owner, const ItemConfig& item,
                   std::string_view instanceId, bool worn) {
    std::vector<std::string> lines = {Headline(state, item, instanceId),
                                      EquipmentDisplay::Lore(item, "一件尚待祭炼的器物。")};
    if (item.type == "artifact") {
        lines.push_back(ArtifactLines(item));
        if (worn) lines.push_back(ArtifactBuildService::Detail(state, owner, &item));
    } else {
        // The item's type doubles as the slot's name. A candidate is shown with the refining of
        // the slot that it would go into.
        const auto [level, bonus] = RefiningOf(state, configs, owner, item.type);
        lines.push_back(fmt::format("基础属性：{}\n器位精炼：{}　基础攻防 +{}%", BaseStats(item), level, bonus));
    }
    lines.push_back(Pieces::Description(state, configs, instanceId));
    if (Pieces::IsEquipped(state, instanceId))
        lines.push_back(fmt::format("穿戴状态：{}已穿戴", Pieces::EquippedOwner(state, configs, instanceId)));
    // Empty for an artifact, in which case JoinLines leaves it out.
    if (!worn) lines.push_back(Comparison(state, configs, owner, item, instanceId));
    return JoinLines(std::move(lines));
}

std::string SlotSummary(const GameState& state, const GameConfigs& configs, std::string_view owner,
                        std::string_view slot) {
    // The leading line break puts an empty line before the slot in the summary. It survives
    // JoinLines because the entry as a whole is not blank.
    const std::string title = fmt::format("\n【{}】", Slots::SlotName(slot));
    const std::string instanceId = Slots::EquippedInstanceId(state, owner, slot);
    const ItemConfig* item = Pieces::Item(state, configs, instanceId);
    if (!item) return title + "\n未穿戴";
    const auto [level, bonus] = RefiningOf(state, configs, owner, slot);
    const std::string affixes = Pieces::AffixSummary(state, configs, instanceId);
    // The affixes are tested before the prefix is added; with the prefix in place the line would
    // no longer be blank and would stay.
    return JoinLines({title, Headline(state, *item, instanceId),
                      fmt::format("{}　精炼 {}（+{}%）", BaseStats(*item), level, bonus),
                      IsBlank(affixes) ? "" : "器纹：" + affixes});
}

// The growth is kept by the owner's artifact slot, so there is something to tell even with no
// artifact in it. The awakening is named only by direction, since the effect depends on the
// artifact that is put on next.
std::string EmptyArtifactSlotSummary(const GameState& state, std::string_view owner) {
    const std::string branch = Slots::ArtifactBranch(state, owner);
    const int breakthrough = Slots::ArtifactBreakthrough(state, owner);
    const char* awakening = branch == "a" ? "方向一已保留" : branch == "b" ? "方向二已保留" : "尚未觉醒";
    std::string text =
        fmt::format("当前未穿戴法宝\n法宝位养炼 {}/20 · 突破 {}/4\n觉醒：{}，重新装备后按新法宝对应方向生效",
                    Slots::Level(state, owner, "artifact"), breakthrough, awakening);
    // Tempering is mentioned only once the breakthroughs are complete.
    if (breakthrough >= Slots::kMaxArtifactBreakthrough)
        text += fmt::format("\n淬灵 {}/100 已保留", Slots::ArtifactTemperLevel(state, owner));
    return text;
}

/// `wearer` is empty for a piece that lies in the ring.
std::string ArtifactSection(const GameState& state, const ItemConfig& item, std::string_view wearer) {
    // Without a wearer there is no slot growth to read a chosen awakening from, so both branches
    // are listed.
    if (wearer.empty()) {
        return fmt::format("【法宝效果】\n基础效果：{}\n御器负载：{}\n觉醒一「{}」：{}\n觉醒二「{}」：{}",
                           EffectText(item.effect, item.effectValue), item.load, item.branchA,
                           EffectText(item.branchAEffect, item.branchAValue), item.branchB,
                           EffectText(item.branchBEffect, item.branchBValue));
    }
    auto lines = Split(ArtifactBuildService::Detail(state, wearer, &item), "\n");
    // The first line would repeat the name.
    lines.front() = fmt::format("【法宝效果】\n御器负载：{}", item.load);
    return Join(lines, "\n");
}

std::string StatsSection(const GameState& state, const GameConfigs& configs, const ItemConfig& item,
                         std::string_view wearer) {
    std::string stats = "【基础属性】\n" + BaseStats(item);
    // Refining needs an owner's slot, so a piece in the ring shows its base values alone.
    if (wearer.empty()) return stats;
    const auto [level, bonus] = RefiningOf(state, configs, wearer, item.type);
    return fmt::format("{}\n当前器位精炼：{}　基础攻防额外 +{}%", stats, level, bonus);
}

}  // namespace

std::string WornDetail(const GameState& state, const GameConfigs& configs, std::string_view owner,
                       std::string_view slot) {
    const std::string instanceId = Slots::EquippedInstanceId(state, owner, slot);
    const ItemConfig* item = Pieces::Item(state, configs, instanceId);
    return item ? Detail(state, configs, owner, *item, instanceId, true)
                : "当前槽位为空\n从下方纳戒成品中选择一件即可穿戴。";
}

std::string CandidateDetail(const GameState& state, const GameConfigs& configs, std::string_view owner,
                            std::string_view instanceId) {
    const ItemConfig* item = Pieces::Item(state, configs, instanceId);
    return item ? Detail(state, configs, owner, *item, instanceId, false) : "装备数据不存在";
}

// Depends on the line order of the texts that it cuts: the first line of ArtifactLines or of the
// comparison. Artifacts need their own case because Comparison is empty for them.
std::string Verdict(const GameState& state, const GameConfigs& configs, std::string_view owner,
                    std::string_view instanceId) {
    const ItemConfig* item = Pieces::Item(state, configs, instanceId);
    if (!item) return {};
    if (item->type == "artifact") return Split(ArtifactLines(*item), "\n").front();
    return Split(Comparison(state, configs, owner, *item, instanceId), "\n").front();
}

std::string EquippedSummary(const GameState& state, const GameConfigs& configs, std::string_view owner) {
    const ItemConfig* weapon = Slots::EquippedItem(state, configs, owner, "weapon");
    const ItemConfig* armor = Slots::EquippedItem(state, configs, owner, "armor");
    const ItemConfig* artifact = Slots::EquippedItem(state, configs, owner, "artifact");
    // Adds the table values of weapon and armour, without refining; an empty slot counts as 0. A
    // weapon with attack 12 and armour with attack 3 give 15. The artifact is left out, as its
    // values are not part of the player's own either.
    const auto total = [&](int ItemConfig::*stat) { return (weapon ? weapon->*stat : 0) + (armor ? armor->*stat : 0); };
    const std::string set = owner == "player" ? Pieces::CurrentSet(state, configs)
                                              : Pieces::CurrentSet(state, state.FindFellow(owner), configs);
    // Uses Join and not JoinLines, so the parts are passed on unfiltered. The line breaks at the
    // start of some parts make the gaps between sections.
    return Join(
        {"【当前装备总览】",
         fmt::format("基础攻击 +{}　基础防御 +{}", total(&ItemConfig::attack), total(&ItemConfig::defense)),
         SlotSummary(state, configs, owner, "weapon"), SlotSummary(state, configs, owner, "armor"), "\n【法宝】",
         artifact ? ArtifactBuildService::Detail(state, owner, artifact) : EmptyArtifactSlotSummary(state, owner),
         "\n" + set, ArtifactBuildService::LoadStatus(state, configs)},
        "\n");
}

std::string PieceDetail(const GameState& state, const GameConfigs& configs, const ItemConfig& item,
                        std::string_view instanceId) {
    // Empty for a piece in the ring, which makes the artifact and stats sections choose their
    // ownerless form.
    const std::string wearer = Pieces::EquippedOwnerId(state, instanceId);
    const std::string quality = ItemQualityService::Name(ItemQualityService::Rank(state, item, instanceId));
    const std::string affixes = Pieces::Description(state, configs, instanceId);
    // The set effect gets a heading of its own by replacing the line start "套装「" inside the
    // description. If the description's wording changes there, the heading vanishes and the set
    // text stays under the affixes.
    return Join(
        {fmt::format("【基本信息】\n品质：{}　类型：{}　品阶：{}阶", quality, EquipmentDisplay::TypeName(item.type),
                     item.tier),
         "【器物介绍】\n" + EquipmentDisplay::Lore(item, "暂无器物记载。"),
         item.type == "artifact" ? ArtifactSection(state, item, wearer) : StatsSection(state, configs, item, wearer),
         "【器纹与重铸】\n" + ReplaceAll(affixes, "\n套装「", "\n\n【套装效果】\n套装「"),
         Pieces::IsRecycleLocked(state, instanceId) ? "【保护状态】\n已锁定：可以穿戴或卸下，不能分解。"
                                                    : "【保护状态】\n未锁定：可以进行单件或批量分解。",
         "【穿戴状态】\n" + Pieces::EquippedOwner(state, configs, instanceId)},
        "\n\n");
}

}  // namespace EquipmentComparisonUI
