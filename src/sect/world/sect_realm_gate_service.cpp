/*
 * Works out which gates are open from the tokens that the sect holds, and adds each open gate to
 * the map as a link between its two ends. Nothing records that a gate is open: every query
 * compares `realmGateMaterials` with the gate's three tokens again. Tokens enter that list through
 * `GrantForFirstClear` when a node is cleared, or through `SynchronizeLegacyFirstClears` for nodes
 * already marked as cleared. `AdjacentIds` then shows the result to whoever walks the map, so a
 * granted token can change routes at once.
 */
#include "sect/world/sect_realm_gate_service.h"

#include <unordered_set>

#include "base/lists.h"
#include "base/text.h"

namespace SectRealmGateService {
namespace {

// Each target and each token occurs in one row only. `GateForTarget` and `GrantForFirstClear` stop
// at the first match and rely on this.
constexpr GateDefinition kGates[] = {
    {"node_workshop", "node_celestial_gate", 4, {"void_compass", "frost_marrow", "tide_star_sand"}},
    {"node_cloudreef", "node_thunder_pass", 5, {"star_tide_beacon", "moon_mirror_key", "azure_pass"}},
    {"node_meteor_forge", "node_void_harbor", 6, {"thunder_seed", "dragon_marrow_jade", "mirage_orb"}},
    {"node_heavenly_ruin", "node_southern_gate", 7, {"polar_star_chart", "solar_gold_seal", "taiyi_fragment"}},
    {"node_southern_vein", "node_northern_gate", 8, {"beast_king_horn", "southern_vein_core", "miasma_pearl"}},
    {"node_snow_court", "node_east_sea_port", 9, {"ice_soul_crystal", "snowfield_banner", "northern_star_key"}},
    {"node_tide_palace", "node_west_desert_gate", 10, {"sea_dragon_scale", "tide_chart", "island_heart"}},
    {"node_buddha_capital", "node_central_gate", 11, {"bodhi_seed", "desert_glass", "buddha_seal"}},
    {"node_divine_capital", "node_abyss_frontier", 12, {"divine_edict", "central_tripod", "imperial_vein_seal"}},
};

struct Token {
    std::string_view id;
    std::string_view name;
};

// Names every token that `kGates` asks for. A token added there without a row here is shown to the
// player by its bare id.
constexpr Token kTokens[] = {
    {"void_compass", "虚空罗盘"},     {"frost_marrow", "玄霜界髓"},       {"tide_star_sand", "潮汐星砂"},
    {"star_tide_beacon", "星潮航标"}, {"moon_mirror_key", "月华镜钥"},    {"azure_pass", "青冥通牒"},
    {"thunder_seed", "雷纹天种"},     {"dragon_marrow_jade", "潜龙髓玉"}, {"mirage_orb", "蜃海界珠"},
    {"polar_star_chart", "北辰星图"}, {"solar_gold_seal", "曜金火印"},    {"taiyi_fragment", "太一残璧"},
    {"beast_king_horn", "万兽王角"},  {"southern_vein_core", "南荒脉核"}, {"miasma_pearl", "瘴海灵珠"},
    {"ice_soul_crystal", "冰魄玄晶"}, {"snowfield_banner", "雪原王旗"},   {"northern_star_key", "北境寒钥"},
    {"sea_dragon_scale", "沧龙逆鳞"}, {"tide_chart", "万潮海图"},         {"island_heart", "东海岛心"},
    {"bodhi_seed", "菩提古种"},       {"desert_glass", "西漠琉璃"},       {"buddha_seal", "佛国法印"},
    {"divine_edict", "神京天诏"},     {"central_tripod", "中州鼎铭"},     {"imperial_vein_seal", "皇脉玉玺"},
};

// Counts over the gate's own list, not over the tokens held, so a token stored twice still counts
// once and the result stays within 0 to 3.
int HeldTokens(const SectState& sect, const GateDefinition& gate) {
    return CountIf(gate.requiredMaterials, [&](auto token) { return Has(sect.realmGateMaterials, token); });
}

bool IsOpen(const SectState& sect, const GateDefinition& gate) {
    return HeldTokens(sect, gate) == Count(gate.requiredMaterials);
}

// False both when the node has no token and when the token is already held; callers can't tell the
// two apart.
bool AddToken(SectState& sect, const SectNodeConfig& node) {
    return !node.specialMaterial.empty() && AddUnique(sect.realmGateMaterials, node.specialMaterial);
}

}  // namespace

std::span<const GateDefinition> Gates() { return kGates; }

const GateDefinition* GateForTarget(std::string_view targetNodeId) {
    return FindBy(kGates, &GateDefinition::targetNodeId, targetNodeId);
}

bool IsUnlocked(const SectState& sect, std::string_view targetNodeId) {
    const auto* gate = GateForTarget(targetNodeId);
    return gate && IsOpen(sect, *gate);
}

int CollectedCount(const SectState& sect, std::string_view targetNodeId) {
    const auto* gate = GateForTarget(targetNodeId);
    return gate ? HeldTokens(sect, *gate) : 0;
}

// Not the plain opposite of `IsUnlocked`: for a node that no gate leads into, both return false.
// Ask this one whether a gate stands in the way.
bool IsLockedGatewayTarget(const SectState& sect, std::string_view nodeId) {
    return GateForTarget(nodeId) && !IsUnlocked(sect, nodeId);
}

std::string ProgressText(const SectState& sect, std::string_view targetNodeId) {
    const auto* gate = GateForTarget(targetNodeId);
    if (!gate) return "此处没有阶段门禁。";
    if (IsOpen(sect, *gate)) return fmt::format("三件界门信物已齐，第{}域通路已经贯通。", gate->targetStage);
    std::vector<std::string> missing;
    for (const auto token : gate->requiredMaterials) {
        // Listed in the order of the gate's row, not in the order of collection.
        if (!Has(sect.realmGateMaterials, token)) missing.push_back(MaterialName(token));
    }
    return fmt::format("第{}域信物 {}/3　尚缺：{}", gate->targetStage, HeldTokens(sect, *gate), Join(missing, "、"));
}

std::string ExplainUnreachable(const SectState& sect, std::string_view nodeId, std::string_view otherwise) {
    return IsLockedGatewayTarget(sect, nodeId) ? ProgressText(sect, nodeId) : std::string(otherwise);
}

std::string MaterialName(std::string_view id) {
    if (id.empty()) return "未知信物";
    const auto* token = FindBy(kTokens, &Token::id, id);
    return std::string(token ? token->name : id);
}

std::vector<std::string_view> AdjacentIds(const SectState& sect, const SectConfigs& configs, std::string_view nodeId) {
    std::vector<std::string_view> ids;
    const auto* row = configs.Node(nodeId);
    if (!row) return ids;
    // Cut by hand: every walk of the map passes through here, and views spare it the copies.
    for (std::string_view rest = row->adjacent; !rest.empty();) {
        // For "a||b" the rounds give "a", an empty id that is skipped, and "b". Without a further
        // bar `find` returns npos and `substr` takes all that is left.
        const auto id = rest.substr(0, rest.find('|'));
        if (!id.empty()) AddUnique(ids, id);
        // Drops the id and its bar. The last id has no bar after it, and `remove_prefix` must not
        // go past the end, hence the `min`.
        rest.remove_prefix(std::min(rest.size(), id.size() + 1));
    }
    for (const auto& gate : kGates) {
        // A gate counts from both ends, so an open one can be walked back as well.
        if ((nodeId != gate.sourceNodeId && nodeId != gate.targetNodeId) || !IsOpen(sect, gate)) continue;
        AddUnique(ids, nodeId == gate.sourceNodeId ? gate.targetNodeId : gate.sourceNodeId);
    }
    return ids;
}

bool AreAdjacent(const SectState& sect, const SectConfigs& configs, std::string_view leftId, std::string_view rightId) {
    // The table may list a link on one side only, so both directions are asked. A node is not its
    // own neighbour, even if its row says so.
    return leftId != rightId &&
           (Has(AdjacentIds(sect, configs, leftId), rightId) || Has(AdjacentIds(sect, configs, rightId), leftId));
}

std::string GrantForFirstClear(SectState& sect, const SectNodeConfig& node) {
    // Stops a repeated clear here, so neither the token nor the opening of its gate is announced
    // twice.
    if (!AddToken(sect, node)) return "";
    std::string news = fmt::format("获得界门信物「{}」。", MaterialName(node.specialMaterial));
    const auto* gate =
        FindIf(kGates, [&](const auto& each) { return Has(each.requiredMaterials, node.specialMaterial); });
    // Must come after `AddToken`: the token just granted may be the third, and `IsOpen` has to see
    // it.
    if (gate && IsOpen(sect, *gate)) news += fmt::format(" 三件信物已齐，第{}域通路已经贯通。", gate->targetStage);
    return news;
}

bool SynchronizeLegacyFirstClears(SectState& sect, const SectConfigs& configs) {
    // The tokens held are looked up by value, so that a save padded with many thousands of nodes and tokens is not
    // sorted out by comparing each node's token with all the tokens.
    std::unordered_set<std::string> held(sect.realmGateMaterials.begin(), sect.realmGateMaterials.end());
    bool added = false;
    for (const auto& node : sect.nodes) {
        // A cleared node that the tables no longer know grants nothing.
        const auto* row = node.firstClearClaimed ? configs.Node(node.id) : nullptr;
        // `insert` reports whether the token was new, which also stops a second node with the same
        // token from adding it again in this loop.
        if (!row || row->specialMaterial.empty() || !held.insert(row->specialMaterial).second) continue;
        sect.realmGateMaterials.push_back(row->specialMaterial);
        added = true;
    }
    return added;
}

}  // namespace SectRealmGateService
