/*
 * Checks the loaded sect tables against the rules that the game relies on and throws a TableError
 * at the first one broken. Validate runs the groups in turn, each a function that reads the
 * configs and reports through Require. Within a group, order matters: existence is proved first,
 * and later checks then dereference the lookups without testing them again. Nothing is repaired or
 * changed here.
 */
#include "sect/rules/sect_configs.h"

#include <set>

#include "base/lists.h"
#include "base/text.h"
#include "core/tables/csv_table.h"
#include "sect/world/sect_realm_gate_service.h"

namespace {

constexpr int kRegionCount = 12;
// One minimum per region index. They add up to 72, the same as kMinimumNodes, so the two should be
// changed together.
constexpr int kMinimumRegionNodes[kRegionCount] = {5, 4, 6, 5, 5, 5, 7, 7, 7, 7, 7, 7};
constexpr int kMinimumNodes = 72;
/// Regions up to this index may be linked directly; the later ones only through realm gates.
constexpr int kLastOpenRegion = 2;
constexpr std::string_view kChallengeKinds[] = {"beast", "bandit", "gate"};

// The arguments are evaluated before the call even when the rule holds, so an expression passed
// for the message must be valid on the good path too. The format string is checked against the
// argument types at compile time.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> rule, Args&&... args) {
    if (!holds) throw TableError("[宗门配置] " + fmt::format(rule, std::forward<Args>(args)...));
}

constexpr bool Within(int value, int low, int high) { return value >= low && value <= high; }

// Counts different keys after lowering their case, so "Guard" and "guard" count as one. The key
// may be a member pointer or a callable, since it goes through std::invoke.
int DistinctIgnoringCase(const auto& rows, auto key) {
    std::set<std::string> values;
    for (const auto& row : rows) values.insert(ToLower(std::invoke(key, row)));
    return Count(values);
}

void ValidateMissions(const SectConfigs& configs) {
    Require(Count(configs.Missions) >= 18, "宗门事务不足，至少需要十八种。");
    Require(CountIf(configs.Missions, [](const auto& mission) { return mission.unlockHall < 2; }) >= 9,
            "大殿一级即可接取的宗门事务至少需要九种，避免开宗初期无事可做。");
    for (const auto& mission : configs.Missions) {
        Require(!IsBlank(mission.id), "宗门事务 id 不能为空。");
        Require(Within(mission.unlockHall, 1, 8), "宗门事务 {} 的解锁大殿等级必须在1至8之间。", mission.id);
        Require(mission.minRegion >= 0, "宗门事务 {} 的区域解锁条件不能为负。", mission.id);
        // A mission without node types gives an empty list and passes.
        for (const auto& type : mission.NodeTypeList()) {
            Require(FindBy(configs.Nodes, &SectNodeConfig::type, type), "宗门事务 {} 要求了不存在的节点类型 {}。",
                    mission.id, type);
        }
    }
}

void ValidateRegions(const SectConfigs& configs) {
    for (int index = 0; index < kRegionCount; ++index) {
        // Exactly twelve rows with each index from 0 to 11 found means that no index is missing or
        // repeated. The region names used in the messages further down depend on this.
        Require(Count(configs.Regions) == kRegionCount && configs.Region(index), "人界宗门篇必须完整配置十二域。");
    }
    for (const auto& region : configs.Regions) {
        Require(!IsBlank(region.id) && !IsBlank(region.name) && !IsBlank(region.stageName) &&
                    configs.Node(region.entryNodeId) && configs.Node(region.keyNodeId),
                "十二域存在空名称或无效的入口、关键节点。");
    }
    // A second loop, because the one above has to prove that both nodes exist before their
    // regionIndex is read.
    for (const auto& region : configs.Regions) {
        Require(configs.Node(region.entryNodeId)->regionIndex == region.index &&
                    configs.Node(region.keyNodeId)->regionIndex == region.index,
                "十二域入口或关键节点不属于对应地域。");
    }
    Require(Count(configs.Nodes) >= kMinimumNodes, "人界十二域地图至少需要七十二个节点。");
    for (int index = 0; index < kRegionCount; ++index) {
        const int nodes = CountIf(configs.Nodes, [&](const auto& node) { return node.regionIndex == index; });
        Require(nodes >= kMinimumRegionNodes[index], "第{}域“{}”节点不足。", index + 1, configs.Region(index)->name);
    }
}

void ValidateGates(const SectConfigs& configs) {
    const auto gates = SectRealmGateService::Gates();
    const auto tokenNodes = Select(configs.Nodes, [](const auto& node) { return !node.specialMaterial.empty(); });
    std::set<std::string_view> tokens;
    for (const auto* node : tokenNodes) tokens.insert(node->specialMaterial);
    // Three token nodes per gate, and as many different tokens as token nodes, so no token is
    // offered twice anywhere on the map.
    Require(Count(tokenNodes) == 3 * Count(gates) && tokens.size() == tokenNodes.size(),
            "第三至十一域必须为九道界门配置二十七件不重复信物。");

    for (const auto& gate : gates) {
        const auto* source = configs.Node(gate.sourceNodeId);
        const auto* target = configs.Node(gate.targetNodeId);
        const int stage = gate.targetStage;
        // Stages count from 1 and region indices from 0. A gate to stage 4 must lead from a node
        // in region index 2 to one in region index 3. The null tests come first so that the
        // comparisons can dereference.
        Require(source && target && stage == source->regionIndex + 2 && stage == target->regionIndex + 1,
                "第{}域门禁节点配置无效。", stage);
        std::vector<std::string_view> offered;
        for (const auto* node : tokenNodes) {
            if (node->regionIndex == source->regionIndex) offered.push_back(node->specialMaterial);
        }
        // The order of the tokens is free, but the source region must offer exactly the gate's
        // required ones, with none missing or extra.
        Require(std::ranges::is_permutation(offered, gate.requiredMaterials),
                "第{}域必须配置对应的三件不重复界门信物。", stage - 1);
        // Adjacency is listed per node and may be written on one side only, so both ends are
        // checked.
        Require(!Has(source->AdjacentIds(), target->id) && !Has(target->AdjacentIds(), source->id),
                "第{}域至第{}域不得配置绕过信物的静态通路。", stage - 1, stage);
    }
}

void ValidateFactions(const SectConfigs& configs) {
    // Everyone but the neutral faction, the player included. Neutral is therefore exempt from the
    // start node check below.
    const auto powers = Select(configs.Factions, [](const auto& faction) { return faction.id != SectOwner::kNeutral; });
    Require(Count(configs.Factions) >= 13 && Count(powers) >= 12, "十二域必须包含玩家、十一支其他宗门势力和中立势力。");
    Require(DistinctIgnoringCase(configs.Factions, &SectFactionConfig::id) == Count(configs.Factions) &&
                configs.Faction(SectOwner::kPlayer) && configs.Faction(SectOwner::kNeutral),
            "势力ID重复或缺少玩家、中立势力。");
    for (const auto* faction : powers) {
        Require(configs.Node(faction->startNode), "势力 {} 缺少有效起始驻点。", faction->id);
    }
    for (const auto& node : configs.Nodes) {
        Require(configs.Faction(node.initialOwner), "驻点 {} 配置了不存在的初始势力 {}。", node.id, node.initialOwner);
    }
}

void ValidateChoices(const SectConfigs& configs) {
    Require(Count(configs.SectNames) >= 20, "随机宗门名称至少需要二十个。");
    // Ids are counted without regard to case, so a repeated row does not help to reach these
    // minimums.
    Require(DistinctIgnoringCase(configs.Tactics, &SectTacticConfig::id) >= 4, "宗门战术至少需要四种互有取舍的配置。");
    Require(DistinctIgnoringCase(configs.Supplies, &SectSupplyConfig::id) >= 3, "宗门补给至少需要三档配置。");
    Require(DistinctIgnoringCase(configs.Dispositions, &SectDispositionConfig::id) >= 3, "战后处置至少需要三种配置。");
}

void ValidateConflicts(const SectConfigs& configs) {
    Require(DistinctIgnoringCase(configs.WorldIntents, &SectWorldIntentConfig::type) >= 3,
            "其他宗门意图至少需要建设、扩张、袭扰三种配置。");
    Require(DistinctIgnoringCase(configs.WorldEvents, &SectWorldEventConfig::type) >= 6,
            "节点事件至少需要六种，且必须包含正向事件。");
    Require(CountIf(configs.WorldEvents, &SectWorldEventConfig::IsPositive) >= 3, "节点事件至少需要三种正向事件。");
    for (const auto& event : configs.WorldEvents) {
        Require(!IsBlank(event.type), "节点事件类型不能为空。");
        if (!event.IsPositive()) continue;
        Require(SectConfigs::ValidResourceBundle(event.grantReward), "正向节点事件 {} 必须配置合法的奖励资源。",
                event.type);
        // Duration must be zero or less as well. The field starts at 1, so a positive event has to
        // state its duration in the table.
        Require(event.resourceLossPercent <= 0 && event.yieldPenaltyPercent <= 0 && event.duration <= 0,
                "正向节点事件 {} 不得同时配置损失或减产。", event.type);
    }
    for (const auto& intent : configs.WorldIntents) {
        Require(!IsBlank(intent.type), "其他宗门意图类型不能为空。");
        Require(Within(intent.yieldPenaltyPercent, 0, 90), "意图 {} 的减产比例必须在0至90之间。", intent.type);
        Require(Within(intent.penaltyDuration, 0, 10), "意图 {} 的减产持续回合必须在0至10之间。", intent.type);
    }
}

void ValidateChallenges(const SectConfigs& configs) {
    for (const auto kind : kChallengeKinds) {
        // Uses the derived kind, so a node with an empty battleKind can still cover a kind through
        // its type.
        Require(FindBy(configs.Nodes, SectConfigs::ChallengeKind, kind),
                "可挑战节点必须覆盖妖兽、流寇、关隘三类敌阵。");
    }
    for (const auto& node : configs.Nodes) {
        if (SectConfigs::ChallengeKind(node).empty()) continue;
        Require(node.cooldownTurns >= 1 && SectConfigs::ValidResourceBundle(node.firstReward) &&
                    SectConfigs::ValidResourceBundle(node.repeatReward),
                "可挑战节点必须配置正数冷却及合法的首通、重打奖励：{}", node.id);
    }
    for (const auto& node : configs.Nodes) {
        // ChallengeKind passes a written battleKind through unchecked, so an unknown word is
        // caught here. Nodes that cannot be challenged may have a cooldown of 0.
        Require(node.cooldownTurns >= 0 && (node.battleKind.empty() || Has(kChallengeKinds, node.battleKind)),
                "节点战斗类别或冷却配置无效。");
    }
}

void ValidatePolicies(const SectConfigs& configs) {
    for (const char* id : {"balanced", "expedition", "farming", "guard"}) {
        // Four rows in total and four different ids found leave no room for a duplicate or a fifth
        // policy.
        Require(Count(configs.Policies) == 4 && configs.Policy(id),
                "每回合令策必须包含 balanced、expedition、farming、guard 四类且不能重复。");
    }
    for (const auto& policy : configs.Policies) {
        Require(!IsBlank(policy.name), "令策名称不能为空。");
        // The extremes of all eight percents are enough for the checks below. A new percent field
        // must be added to this list, or it escapes them.
        const auto [lowest, highest] =
            std::minmax({policy.fundsIncomePercent, policy.materialsIncomePercent, policy.suppliesIncomePercent,
                         policy.battleAttackPercent, policy.battleDefensePercent, policy.nodeDefensePercent,
                         policy.eventMitigationPercent, policy.battleSupplyCostPercent});
        Require(lowest >= -90 && highest <= 200, "令策百分比必须在 -90 至 200 之间。");
        if (policy.id == "balanced") {
            Require(lowest == 0 && highest == 0, "均衡令策必须保持零修正。");
        } else {
            // Only signs are compared: 20 and -10 among zeros pass, while 20 alone fails because
            // the lowest is then 0.
            Require(lowest < 0 && highest > 0, "非均衡令策必须同时包含收益与代价。");
        }
    }
}

void ValidateLinks(const SectConfigs& configs) {
    for (const auto& node : configs.Nodes) {
        for (const auto& id : node.AdjacentIds()) {
            const auto* neighbour = configs.Node(id);
            Require(neighbour, "节点 {} 指向不存在的相邻节点 {}。", node.id, id);
            // A link may cross regions only when both ends have index 2 or less: 0 to 2 passes, 2
            // to 3 fails. The neighbour was proved to exist just above.
            Require(neighbour->regionIndex == node.regionIndex ||
                        std::max(neighbour->regionIndex, node.regionIndex) <= kLastOpenRegion,
                    "第四至十二域之间不得存在绕过界门的静态跨域邻接：{} -> {}。", node.id, id);
        }
    }
}

}  // namespace

// Throws on the first failure, so a table with several mistakes reveals them one load at a time.
void SectConfigs::Validate() const {
    Require(Count(Buildings) == 6, "阶段一必须配置六种基础建筑。");
    ValidateMissions(*this);
    ValidateRegions(*this);
    ValidateGates(*this);
    ValidateFactions(*this);
    ValidateChoices(*this);
    ValidateConflicts(*this);
    ValidateChallenges(*this);
    ValidatePolicies(*this);
    Require(CombatBalance.playerBase > 0 && CombatBalance.fellowBase > 0 && CombatBalance.discipleBase > 0,
            "宗门成员基础战力必须大于零。");
    ValidateLinks(*this);
    Require(!Names.empty(), "弟子姓名至少需要一行配置。");
}
