/*
 * Turns sect state and configuration rows into the texts of the world page and its popups, along
 * with the small queries those texts need. The functions keep no state and change none of what
 * they are given. Missing rows and empty lists mostly end in a fallback phrase, so that callers
 * can show the result as it is.
 */
#include "sect/screens/world/sect_world_texts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

#include "base/lists.h"
#include "sect/world/sect_battle_settlement.h"
#include "sect/world/sect_realm_gate_service.h"

namespace SectWorldTexts {

namespace {

using Amount = std::pair<std::string_view, int>;

// Drops amounts of zero or less and keeps the order given; {"灵资", 5} with the sign "+" becomes "灵资
// +5".
std::vector<std::string> PositiveAmounts(std::initializer_list<Amount> amounts, std::string_view sign) {
    std::vector<std::string> texts;
    for (const auto& [name, amount] : amounts)
        if (amount > 0) texts.push_back(fmt::format("{} {}{}", name, sign, amount));
    return texts;
}

std::string Yields(const SectNodeConfig& row) {
    const auto yields = PositiveAmounts(
        {{"灵资", row.funds}, {"灵材", row.materials}, {"声望", row.prestige}, {"灵粮", row.supplies}}, "");
    if (yields.empty()) return "产出 无";
    std::string text = yields.front();
    // Breaks the line before the third entry only, so four yields stand as two lines of two.
    for (int i = 1; i < Count(yields); ++i) text += (i == 2 ? "\n" : "　") + yields[i];
    return text;
}

// The columns are views into the line and must not outlive it. There is always at least one: an
// empty line gives a single empty column, and a trailing bar gives an empty last one.
std::vector<std::string_view> Columns(std::string_view line) {
    constexpr std::string_view kBar = "｜";
    std::vector<std::string_view> columns;
    // The bar takes several bytes in UTF-8, so its whole size is skipped and not one character.
    for (size_t at; (at = line.find(kBar)) != std::string_view::npos; line.remove_prefix(at + kBar.size()))
        columns.push_back(line.substr(0, at));
    columns.push_back(line);
    return columns;
}

}  // namespace

std::string OwnerName(const SectConfigs& configs, std::string_view ownerId) {
    if (ownerId == SectOwner::kNeutral) return "无主";
    if (ownerId == SectOwner::kPlayer) return "我方";
    // A rival's row without a name counts as nobody's, as unknown owners and unowned land do.
    const std::string name = configs.FactionName(ownerId, "");
    return name.empty() ? "无主" : name;
}

// The last turn counts: a blockade until turn 7 still holds in turn 7 and is over in turn 8.
// Without a faction it does not count at all.
bool Blockaded(const SectState& sect, const SectWorldNodeState& node) {
    return node.blockadeUntilTurn >= sect.turnNumber && !node.blockadeFactionId.empty();
}

std::vector<const SectFormationState*> FormationsAt(const SectState& sect, std::string_view nodeId) {
    return Select(sect.formations, [&](const SectFormationState& formation) {
        return !formation.Retreating() && formation.nodeId == nodeId;
    });
}

// The order of the checks is the priority, because only the first two tags are shown. A node of
// ours that is blockaded and holds one reorganizing formation reads "我方 · 整编 · 封锁", and "驻守" is
// dropped.
std::string NodeStatus(const SectState& sect, const SectConfigs& configs, const SectWorldNodeState& node) {
    const auto here = FormationsAt(sect, node.id);
    std::vector<std::string> tags;
    if (AnyOf(here, &SectFormationState::Reorganizing)) tags.emplace_back("整编");
    if (Blockaded(sect, node)) tags.emplace_back("封锁");
    if (node.enemyScoutedUntilTurn >= sect.turnNumber && !node.enemyScoutFactionId.empty()) tags.emplace_back("窥探");
    if (node.PlayerOwned() && !node.supplyConnected) tags.emplace_back("断供");
    if (!here.empty()) tags.push_back(here.size() > 1 ? fmt::format("{}队", here.size()) : "驻守");
    // With no tags so far, a node of the player must be connected, or it would carry "断供".
    if (tags.empty() && node.PlayerOwned()) tags.emplace_back("补给");
    std::string text = OwnerName(configs, node.ownerId);
    for (int i = 0; i < std::min(2, Count(tags)); ++i) text += " · " + tags[i];
    return text;
}

std::string NodeTitle(const SectConfigs& configs, const SectNodeConfig& row) {
    const SectRegionConfig* region = configs.Region(row.regionIndex);
    if (region && !region->name.empty()) return row.name + " · " + region->name;
    return fmt::format("{} · 第{}域", row.name, row.regionIndex + 1);
}

std::string_view ThreatWord(int targetPower, int formationPower) { return targetPower > formationPower ? "高" : "中"; }

std::string NodeDetail(const SectState& sect, const SectConfigs& configs, const SectNodeConfig& row,
                       const SectWorldNodeState& node) {
    std::string text = fmt::format("{} · {}\n{}", row.type, OwnerName(configs, node.ownerId), Yields(row));
    // The gate's token count takes precedence; the first-clear token is named only for land that
    // is not a locked gateway target, and only until it is claimed.
    if (SectRealmGateService::IsLockedGatewayTarget(sect, row.id))
        text += fmt::format("\n界门信物 {}/3", SectRealmGateService::CollectedCount(sect, row.id));
    else if (!row.specialMaterial.empty() && !node.firstClearClaimed)
        text += "\n首占信物：" + SectRealmGateService::MaterialName(row.specialMaterial);
    return text;
}

// Neighbours can name each other, so each pair is stored with the lower address first and the set
// keeps it once. Ids without a node state are skipped.
int FrontierRouteCount(const SectState& sect, const SectConfigs& configs) {
    std::set<std::pair<const SectWorldNodeState*, const SectWorldNodeState*>> fronts;
    for (const SectWorldNodeState& node : sect.nodes) {
        for (const std::string_view id : SectRealmGateService::AdjacentIds(sect, configs, node.id)) {
            const SectWorldNodeState* other = sect.Node(id);
            if (other && other->ownerId != node.ownerId) fronts.emplace(std::min(&node, other), std::max(&node, other));
        }
    }
    return Count(fronts);
}

// Zero gets no sign, and a negative number brings its own: 5, 0 and -5 give "+5%", "0%" and "-5%".
std::string SignedPercent(int value) { return fmt::format("{}{}%", value > 0 ? "+" : "", value); }

std::string FormatEnemyFormation(const std::vector<std::string>& lines) {
    if (lines.empty()) return "敌阵数据暂缺，请重新侦察。";
    std::vector<std::string> numbered;
    for (const std::string& line : lines) {
        const auto columns = Columns(line);
        const std::string text = columns.size() < 5 ? line
                                                    : fmt::format("{} · {} · {}　{} · {}", columns[4], columns[0],
                                                                  columns[1], columns[2], columns[3]);
        numbered.push_back(fmt::format("{}. {}", numbered.size() + 1, text));
    }
    return fmt::format("{}", fmt::join(numbered, "\n"));
}

std::string DispositionDetail(const SectDispositionConfig* disposition, const SectNodeConfig* node) {
    if (!disposition) return "该处置配置暂不可用。";
    std::vector<std::string> gains;
    if (node) {
        // Whole-number division rounds small gains away: 50 at 30 percent gives 15, but 3 at 30
        // percent gives 0 and is left out. Without a node row the list stays empty and reads "无".
        gains = PositiveAmounts({{"灵资", node->funds * disposition->fundsPercent / 100},
                                 {"灵材", node->materials * disposition->materialsPercent / 100},
                                 {"声望", node->prestige * disposition->prestigePercent / 100},
                                 {"灵粮", node->supplies * disposition->suppliesPercent / 100}},
                                "+");
    }
    if (gains.empty()) gains.emplace_back("无");
    std::string text = fmt::format("{}\n即时收益：{}\n后续：下回合产出 {}%", disposition->description,
                                   fmt::join(gains, "　"), disposition->nextTurnYieldPercent);
    if (disposition->defensePercent > 0) text += fmt::format("　驻防 +{}%", disposition->defensePercent);
    if (disposition->recoveryPercent > 0) text += fmt::format("　恢复 +{}%", disposition->recoveryPercent);
    return text;
}

// Unknown ids and repeats do not use up one of the three places. A single valid option is returned
// alone; the standard set steps in only when there is none.
std::vector<std::string> OfferedDispositions(const SectState& sect, const SectConfigs& configs) {
    std::vector<std::string> ids;
    for (const std::string& id : sect.sectBattleSession.dispositionOptions)
        if (ids.size() < 3 && configs.Disposition(id)) AddUnique(ids, id);
    return ids.empty() ? SectBattleService::DispositionIds() : ids;
}

}  // namespace SectWorldTexts
