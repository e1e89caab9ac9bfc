/*
 * Holds the shared groundwork for conflicts between factions on the map: queries on announced
 * intents and events, the nodes at a faction's border, display texts, and the making and clearing
 * of records. `AnnounceEvent` adds an event with a serial and a seed of its own, the queries count
 * it while it is announced, and `Cleanup` drops it some turns after it was resolved or cancelled.
 * The functions keep no state; everything lives in the `SectState` passed in.
 */
#include "sect/world/sect_world_conflict_service.h"

#include "base/hash.h"
#include "base/lists.h"
#include "base/text.h"
#include "sect/rules/sect_math.h"
#include "sect/world/sect_realm_gate_service.h"
#include "sect/world/sect_world_terms.h"

namespace SectWorldConflictService {

bool HasPendingEvent(const SectState& sect, std::string_view nodeId) {
    return AnyOf(sect.nodeEvents, [&](const auto& event) { return event.Announced() && event.nodeId == nodeId; });
}

int AnnouncedIntentCount(const SectState& sect) {
    return CountIf(sect.factionIntents, &SectFactionIntentState::Announced);
}

int AnnouncedEventCount(const SectState& sect) { return CountIf(sect.nodeEvents, &SectNodeEventState::Announced); }

// The last turn is included, as with the other "until" turns.
bool IsProbedBy(const SectWorldNodeState& node, std::string_view factionId, int turn) {
    return node.enemyScoutFactionId == factionId && node.enemyScoutedUntilTurn >= turn;
}

std::vector<const SectWorldNodeState*> BorderNodes(const SectState& sect, const SectConfigs& configs,
                                                   std::string_view factionId) {
    std::vector<const SectWorldNodeState*> border;
    for (const auto& node : sect.nodes) {
        if (node.ownerId != factionId) continue;
        for (const auto id : SectRealmGateService::AdjacentIds(sect, configs, node.id)) {
            // There is no test of the neighbour's owner, so two adjacent nodes of the faction both
            // appear in its own border. Callers that want foreign nodes must filter. Ids without a
            // node in the state are skipped.
            if (const auto* neighbour = sect.Node(id)) AddUnique(border, neighbour);
        }
    }
    return border;
}

std::string IntentTypeText(std::string_view type) {
    using namespace SectIntentType;
    static constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
        {kBuild, "整顿建设"}, {kExpand, "路线扩张"},   {kRaid, "节点袭扰"},
        {kProbe, "前线试探"}, {kBlockade, "道路封锁"}, {kSiege, "据点进攻"}};
    // An unknown type gets a general text instead of failing.
    const auto* entry = FindIf(kTexts, [&](const auto& each) { return each.first == type; });
    return std::string(entry ? entry->second : "势力行动");
}

std::string IntentText(std::string_view type, std::string_view targetNodeId, const SectConfigs& configs) {
    return IntentTypeText(type) + (targetNodeId.empty() ? "" : "目标：" + configs.NodeName(targetNodeId, targetNodeId));
}

std::string FactionName(const SectConfigs& configs, std::string_view factionId) {
    return configs.FactionName(factionId, "其他势力");
}

int StableSeed(int base, std::string_view text, int turn, int salt) {
    // Depends on the arguments alone, so the same input gives the same seed again. A base of 0 is
    // replaced by 17 for the hash, and a result of 0 by 1, so 0 is never returned.
    const int seed = salt + turn * 31 + Hash31(text, base == 0 ? 17 : base) * 961;
    return seed == 0 ? 1 : seed;
}

SectNodeEventState& AnnounceEvent(SectState& sect, const SectWorldEventConfig& row, std::string_view nodeId,
                                  int seedBase, int turn) {
    // Used for the id and as the salt, so two events on the same node in the same turn still
    // differ in both.
    const int serial = sect.nextWorldConflictSerial++;
    sect.nodeEvents.push_back({.eventId = fmt::format("sect_event_{}", serial),
                               .nodeId = std::string(nodeId),
                               .type = row.type,
                               .createdTurn = turn,
                               .seed = StableSeed(seedBase, nodeId, turn, serial)});
    // The reference is good only until `nodeEvents` is next added to or cleaned up.
    return sect.nodeEvents.back();
}

void Cleanup(SectState& sect, const SectConfigs& configs, int turn) {
    // With a limit of 30 in turn 50, entries resolved in turn 19 go and those of turn 20 stay.
    // Settings below 10 count as 10.
    const int oldestKept = turn - std::max(10, configs.Setting("sectWorldConflictHistoryLimit", 30));
    const auto stale = [&](const auto& entry) {
        // Age alone removes nothing: an entry in any other status stays, however old it is.
        return (entry.status == SectStatus::kResolved || entry.status == SectStatus::kCancelled) &&
               entry.resolveTurn < oldestKept;
    };
    std::erase_if(sect.factionIntents, stale);
    std::erase_if(sect.nodeEvents, stale);
}

}  // namespace SectWorldConflictService
