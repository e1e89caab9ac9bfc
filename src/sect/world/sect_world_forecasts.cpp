/*
 * Plans a turn's conflicts: which rivals announce an intent against which node, and which event
 * falls on a node of the player. GenerateForecasts handles a turn once, on normalized state,
 * intents first and then the event. A RivalPlanner only reads the sect, gathers weighted
 * candidates from one rival's border and returns one; AnnounceIntent then writes it to the state.
 * Choices hash sect.rngState with the turn and a salt, so the same state gives the same forecast.
 */
#include "sect/world/sect_world_conflict_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_campaign_pacing.h"
#include "sect/world/sect_map_walk.h"
#include "sect/world/sect_realm_gate_service.h"
#include "sect/world/sect_society_service.h"
#include "sect/world/sect_world_terms.h"

using namespace SectIntentType;
using SectRealmGateService::AdjacentIds;

namespace SectWorldConflictService {
namespace {

// The salts keep the hashes apart; without them the order of the rivals and a rival's choice of
// intent would come from the same number.
constexpr int kRivalOrderSalt = 71;
constexpr int kIntentSalt = 17;
constexpr int kTargetSalt = 47;
constexpr int kBlockadeSalt = 53;
constexpr int kEventSalt = 41;
constexpr int kEventNodeSalt = 43;
// Added to the weight of a siege that would retake the node lost last. Against 90 for the other
// candidates, a siege of 30 goes from 30 in 120 to 270 in 360.
constexpr int kRetakeWeight = 240;

using Nodes = std::vector<const SectWorldNodeState*>;

struct IntentCandidate {
    const SectWorldIntentConfig* config = nullptr;
    std::string targetNodeId;
    int weight = 0;
};

struct Leaning {
    std::string_view personality;
    std::string_view type;
    int weight;
};

constexpr Leaning kLeanings[] = {
    {"扩张", kBuild, -8}, {"扩张", kExpand, 28}, {"扩张", kRaid, 12}, {"扩张", kBlockade, 12},
    {"扩张", kSiege, 12}, {"守序", kBuild, 22},  {"守序", kRaid, -6}, {"守序", kSiege, 18},
};

int IntentWeight(const SectWorldIntentConfig& row, const SectFactionConfig* faction) {
    const auto* leaning = FindIf(kLeanings, [&](const Leaning& each) {
        return faction && each.personality == faction->personality && each.type == row.type;
    });
    // The inner floor lifts an unset weight to 1 before the leaning is added, the outer one keeps
    // a negative leaning from ruling the intent out: 5 with -8 gives -3, so 1.
    return std::max(1, std::max(1, row.weight) + (leaning ? leaning->weight : 0));
}

// The cast keeps the result at 0 or more for a negative seed, which a signed remainder would not:
// -1 with divisor 10 gives 4294967295 % 10 = 5. The divisor must be positive.
int UnsignedMod(int seed, int divisor) { return static_cast<int>(static_cast<uint32_t>(seed) % divisor); }

/// Null when there are no items. Without any weight all are equally likely.
auto* WeightedPick(const auto& items, auto weightOf, int seed) {
    std::vector<int> weights;
    for (const auto& item : items) weights.push_back(std::invoke(weightOf, item));
    if (const int total = SectMath::Sum(weights); total > 0) {
        return At(items, SectMath::WeightedIndex(weights, UnsignedMod(seed, total)));
    }
    return At(items, items.empty() ? -1 : UnsignedMod(seed, Count(items)));
}

/// The id of the node with the highest score, ties broken by a hash; empty without nodes.
std::string Best(const SectState& sect, const Nodes& nodes, int turn, int salt, auto score) {
    std::string best;
    std::pair<int64_t, int> bestRank;
    for (const auto* node : nodes) {
        // The smaller pair wins, so the score is negated and the lower hash settles a tie. It
        // needs 64 bits, as negating kIntMin would overflow an int.
        const std::pair<int64_t, int> rank(-int64_t{score(*node)}, StableSeed(sect.rngState, node->id, turn, salt));
        if (!best.empty() && rank >= bestRank) continue;
        best = node->id;
        bestRank = rank;
    }
    return best;
}

/// Any status counts, so a cancelled plan still holds its type back.
bool CoolsDown(const auto& record, const auto& row, int turn) {
    // With resolveTurn 5 and a cooldown of 2 the type is held back through turn 7 and free in turn
    // 8. The records are the only memory of this, so a cooldown lasts no longer than its record
    // stays in the list.
    return record.type == row.type &&
           std::max(record.createdTurn, record.resolveTurn) + std::max(0, row.cooldown) >= turn;
}

// The turn of creation counts as the first: created in 5 with delay 3 resolves in 7, and a delay
// of 0 or 1 resolves in 5 itself.
int ForecastResolveTurn(int createdTurn, int resolveDelay) { return createdTurn + std::max(0, resolveDelay - 1); }

/// How many of the player's nodes a blockade of this one would cut off from home, itself included.
int SupplyCutScore(const SectState& sect, const SectConfigs& configs, std::string_view blockedId) {
    const int held = SectService::OwnedNodeCount(sect);
    // Without home, or with home itself blocked, all held nodes count as cut off. Otherwise the
    // walk from home passes only through the player's other nodes: in a chain home, A, B a
    // blockade of A scores 3 - 1 = 2.
    if (!SectService::Owns(sect, kSectHomeNodeId) || blockedId == kSectHomeNodeId) return held;
    const SectMapWalk walk(sect, configs, kSectHomeNodeId,
                           [&](std::string_view id) { return id != blockedId && SectService::Owns(sect, id); });
    return held - Count(walk.Steps());
}

/// What one rival could announce for a turn.
class RivalPlanner {
public:
    RivalPlanner(const SectState& sect, const SectConfigs& configs, const SectFactionState& rival, int turn)
        : sect(sect), configs(configs), rival(rival), turn(turn), border(BorderNodes(sect, configs, rival.id)) {}

    // Appends to a member, so a planner serves one call. Build, expansion and raid are offered
    // without a look at the rival's stores; whether it can pay for them is tested when they come
    // due.
    std::optional<IntentCandidate> ChooseIntent() {
        const Nodes playerTargets = Border([&](const auto& node) { return node.PlayerOwned() && MayAttack(node); });
        const std::string raidTarget = BestTarget(playerTargets);
        const std::string siegeTarget = BestTarget(Border([&](const auto& node) {
            return node.ownerId != SectOwner::kNeutral && node.id != kSectHomeNodeId && MayAttack(node);
        }));

        if (rival.hallLevel < 8) Offer(kBuild, "");
        Offer(kExpand, BestTarget(Border([&](const auto& node) { return CanSettle(node); })));
        // An empty target can equal an empty lastLostNodeId and earn the extra weight, but Offer
        // drops a siege without a target.
        if (CanAfford(kSiege)) Offer(kSiege, siegeTarget, siegeTarget == rival.lastLostNodeId ? kRetakeWeight : 0);
        Offer(kRaid, raidTarget);
        if (CanAfford(kProbe)) Offer(kProbe, raidTarget);
        if (CanAfford(kBlockade)) Offer(kBlockade, BestBlockadeTarget(playerTargets));

        const int seed = StableSeed(sect.rngState, rival.id, turn, kIntentSalt);
        const auto* chosen = WeightedPick(candidates, &IntentCandidate::weight, seed);
        return chosen ? std::optional(*chosen) : std::nullopt;
    }

private:
    Nodes Border(auto test) const {
        Nodes nodes = border;
        std::erase_if(nodes, [&](const auto* node) { return !test(*node); });
        return nodes;
    }

    bool MayAttack(const SectWorldNodeState& node) const {
        return SectSocietyService::CanAttack(sect, rival.id, node.ownerId);
    }

    /// The first region is left to the player.
    bool CanSettle(const SectWorldNodeState& node) const {
        const auto* row = configs.Node(node.id);
        return node.ownerId == SectOwner::kNeutral && row && row->regionIndex > 0 && row->power <= rival.power;
    }

    bool CanAfford(std::string_view type) const {
        const auto* row = configs.WorldIntent(type);
        return row && rival.supplies >= row->costSupplies;
    }

    void Offer(std::string_view type, std::string target, int extraWeight = 0) {
        const auto* row = configs.WorldIntent(type);
        if (!row || (target.empty() && type != kBuild)) return;
        const bool cooling = AnyOf(sect.factionIntents, [&](const auto& intent) {
            return intent.factionId == rival.id && CoolsDown(intent, *row, turn);
        });
        if (cooling) return;
        candidates.push_back({row, std::move(target), IntentWeight(*row, configs.Faction(rival.id)) + extraWeight});
    }

    int TargetScore(const SectWorldNodeState& node) const {
        const auto* row = configs.Node(node.id);
        if (!row) return kIntMin;
        // Prestige 10, funds 20, materials 5, supplies 5 and 3 neighbours give 40 + 30 + 105 =
        // 175; as the war goal the node reaches 395.
        int64_t score = int64_t{4} * row->prestige + row->funds + row->materials + row->supplies +
                        int64_t{35} * Count(AdjacentIds(sect, configs, node.id));
        if (node.id == rival.warGoalNodeId) score += 220;
        if (node.id == rival.lastTargetNodeId) score += 80;
        if (node.id == rival.lastLostNodeId) score += 420;
        if (IsProbedBy(node, rival.id, sect.turnNumber)) score += 140;
        return SaturateToInt(score);
    }

    std::string BestTarget(const Nodes& nodes) const {
        return Best(sect, nodes, turn, kTargetSalt, [&](const auto& node) { return TargetScore(node); });
    }

    std::string BestBlockadeTarget(const Nodes& nodes) const {
        // Each node cut off counts 120, so a junction that severs 4 nodes (480) beats an end node
        // (120) whose own score is up to 359 higher.
        return Best(sect, nodes, turn, kBlockadeSalt, [&](const auto& node) {
            return TargetScore(node) + int64_t{120} * SupplyCutScore(sect, configs, node.id);
        });
    }

    const SectState& sect;
    const SectConfigs& configs;
    const SectFactionState& rival;
    int turn;
    Nodes border;
    std::vector<IntentCandidate> candidates;
};

std::string AnnounceIntent(SectState& sect, const SectConfigs& configs, SectFactionState& rival,
                           const IntentCandidate& plan, int turn) {
    const int serial = sect.nextWorldConflictSerial++;
    sect.factionIntents.push_back({.intentId = fmt::format("sect_intent_{}", serial),
                                   .factionId = rival.id,
                                   .type = plan.config->type,
                                   .targetNodeId = plan.targetNodeId,
                                   .createdTurn = turn,
                                   .resolveTurn = ForecastResolveTurn(turn, plan.config->resolveDelay),
                                   .seed = StableSeed(sect.rngState, rival.id, turn, serial)});
    // A build has no target and leaves the earlier goals in place. Any other intent gives its node
    // 80 + 220 in later target scores, which draws the rival back to it.
    if (!plan.targetNodeId.empty()) {
        rival.lastTargetNodeId = rival.warGoalNodeId = plan.targetNodeId;
        SectMath::RaiseTo(rival.strategyUntilTurn, turn + 3);
    }
    return fmt::format("{}预告：{}（第{}回合）", configs.FactionName(rival.id, "其他宗门"),
                       IntentText(plan.config->type, plan.targetNodeId, configs), turn);
}

void ForecastIntents(SectState& sect, const SectConfigs& configs, int turn, SectReport& report) {
    const int limit = std::max(1, configs.Setting("sectWorldConflictMaxIntents", 2));
    auto rivals = Select(sect.factions, [](const auto& faction) { return SectService::IsRival(faction.id); });
    // The hashed order changes with the turn, so the limit does not favour the rivals at the front
    // of the list. Announcing appends to factionIntents, not to factions, so these pointers stay
    // valid.
    SortBy(rivals, [&](const auto* rival) { return StableSeed(sect.rngState, rival->id, turn, kRivalOrderSalt); });
    for (auto* rival : rivals) {
        if (AnnouncedIntentCount(sect) >= limit) return;
        const bool busy = AnyOf(sect.factionIntents, [&](const auto& intent) {
            return intent.Announced() && intent.factionId == rival->id;
        });
        if (busy || SectService::OwnedNodeCount(sect, rival->id) == 0) continue;
        const auto plan = RivalPlanner(sect, configs, *rival, turn).ChooseIntent();
        if (!plan) continue;
        // The rival sits this turn out rather than choose again. Nothing was recorded for the
        // dropped plan, so no cooldown starts and its goals stay as they were.
        if (SectService::Owns(sect, plan->targetNodeId) &&
            !SectCampaignPacing::CanPressurePlayer(sect, configs, turn)) {
            continue;
        }
        SectService::LogAndReport(sect, SectCategory::kWorld, AnnounceIntent(sect, configs, *rival, *plan, turn),
                                  report);
    }
}

const SectWorldEventConfig* ChooseEvent(const SectState& sect, const SectConfigs& configs, int turn) {
    // An event type cools down for the whole map, not per node, and events that grew out of raids
    // count as well.
    const auto rows = Select(configs.WorldEvents, [&](const auto& row) {
        return !AnyOf(sect.nodeEvents, [&](const auto& event) { return CoolsDown(event, row, turn); });
    });
    const int seed = StableSeed(sect.rngState, "event", turn, kEventSalt);
    const auto* chosen = WeightedPick(rows, &SectWorldEventConfig::weight, seed);
    return chosen ? *chosen : nullptr;
}

/// Rich nodes, border nodes and nodes without supply attract events.
int64_t EventTargetScore(const SectState& sect, const SectConfigs& configs, const SectWorldNodeState& node) {
    const auto* row = configs.Node(node.id);
    if (!row) return 0;
    // Neutral neighbours count as foreign too. Resources of 50 in sum, 2 such neighbours and no
    // supply give 50 + 200 + 120 = 370.
    const int foreignNeighbours = CountIf(AdjacentIds(sect, configs, node.id),
                                          [&](auto id) { return sect.Node(id) && !SectService::Owns(sect, id); });
    return int64_t{row->funds} + row->materials + row->supplies + int64_t{100} * foreignNeighbours +
           (node.supplyConnected ? 0 : 120);
}

void ForecastEvent(SectState& sect, const SectConfigs& configs, int turn, SectReport& report) {
    if (turn % std::max(1, configs.Setting("sectWorldConflictEventInterval", 2)) != 0 ||
        AnnouncedEventCount(sect) >= std::max(1, configs.Setting("sectWorldConflictMaxEvents", 6))) {
        return;
    }
    const auto* row = ChooseEvent(sect, configs, turn);
    const Nodes held =
        Select(std::as_const(sect.nodes), [](const auto& node) { return node.discovered && node.PlayerOwned(); });
    const std::string nodeId =
        Best(sect, held, turn, kEventNodeSalt, [&](const auto& node) { return EventTargetScore(sect, configs, node); });
    // When the best node already has a pending event, the turn passes without a new one; the
    // second best is not tried.
    if (!row || nodeId.empty() || HasPendingEvent(sect, nodeId)) return;

    auto& event = AnnounceEvent(sect, *row, nodeId, sect.rngState, turn);
    event.resolveTurn = ForecastResolveTurn(turn, row->resolveDelay);
    // Maps the seed to 1 up to maxSeverity: with 3, a remainder of 0, 1 or 2 gives 1, 2 or 3. A
    // maximum of 0 counts as 1.
    event.severity = UnsignedMod(event.seed, std::max(1, row->maxSeverity)) + 1;
    SectService::LogAndReport(sect, SectCategory::kWorld,
                              fmt::format("节点预告：{}，目标为{}（第{}回合）", WithoutClosingMarks(row->description),
                                          configs.NodeName(nodeId, nodeId), turn),
                              report);
}

}  // namespace

bool GenerateForecasts(SectState& sect, const SectConfigs& configs, int targetTurn, SectReport& report) {
    sect.Normalize();
    const int turn = std::max(1, targetTurn);
    // A turn is marked as done even when nothing was announced, so calling again cannot add
    // further intents. Turns before the last one handled are refused as well.
    if (sect.lastGeneratedWorldTurn >= turn) return false;
    const size_t linesBefore = report.size();
    ForecastIntents(sect, configs, turn, report);
    ForecastEvent(sect, configs, turn, report);
    Cleanup(sect, configs, turn);
    sect.lastGeneratedWorldTurn = turn;
    return report.size() > linesBefore;
}

}  // namespace SectWorldConflictService
