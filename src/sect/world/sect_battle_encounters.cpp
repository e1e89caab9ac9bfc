/*
 * Decides what enemy stands on a node and with which line-up, power and tactic. A node's challenge
 * kind picks a row of a fixed table, while land held by a rival gets the full line-up of five
 * under that faction's name. Both ways go through SizedEncounter, so the base stats are equal and
 * the power makes the difference. The builders return nothing for a node without a row, and
 * callers must check for that.
 */
#include "sect/world/sect_battle_encounters.h"

#include "base/lists.h"
#include "base/text.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_combat_power_service.h"
#include "sect/world/sect_world_conflict_service.h"

namespace SectBattleService {
namespace {

constexpr char kDefaultArt[] = "enc_01_fox";
constexpr char kBeastFormation[] = "守卫|输出|控制";
constexpr char kGateMechanic[] = "关隘以完整五人敌阵守住路线。";

struct Challenge {
    std::string_view kind;
    std::string_view label;
    std::string_view formation;
    std::string_view difficulty;
    std::string_view artId;
    std::string_view mechanic;
    bool boss = false;
};

// The formation strings are split at "|" and counted by role to find the tactic, so their role
// words must match the ones compared there.
constexpr Challenge kChallenges[] = {
    {"beast", "野外妖兽", kBeastFormation, "普通", "enc_03_serpent", "妖兽以高血量和控制守护资源。"},
    {"bandit", "流寇据点", "输出|输出|控制|治疗", "精英", "enc_05_witch", "流寇偏高速突袭后排。"},
    {"gate", "敌阵关隘", kFullEnemyFormation, "首领", kDefaultArt, kGateMechanic, true},
};
// Stands in for any kind not in the table, the empty one included, so ChallengeOf always has a row
// to return.
constexpr Challenge kOtherChallenge = {"", "宗门遭遇", kBeastFormation, "普通", kDefaultArt, kGateMechanic};

const Challenge& ChallengeOf(std::string_view kind) {
    const auto* challenge = FindBy(kChallenges, &Challenge::kind, kind);
    return challenge ? *challenge : kOtherChallenge;
}

/// The three stats only give the enemies their proportions; the power sets their size.
EncounterConfig SizedEncounter(std::string id, int regionIndex, int power) {
    // Region index 2 gives day 3. Day and power are both kept at 1 or more, even for negative
    // input.
    return {.id = std::move(id),
            .day = std::max(1, regionIndex + 1),
            .power = std::max(1, power),
            .hp = 100,
            .attack = 18,
            .defense = 6};
}

}  // namespace

bool HasActiveSession(const SectState& sect) { return sect.sectBattleSession.active; }

// The two flags are separate: after a won battle the session may be inactive and still wait for a
// disposition.
bool HasPendingDecision(const SectState& sect) {
    return HasActiveSession(sect) || sect.sectBattleSession.postBattlePending;
}

// A node without a challenge kind is not replayable, although BuildNodeEncounter would still give
// it the default challenge.
bool IsReplayableNode(const SectNodeConfig& row, const SectWorldNodeState& node) {
    return node.PlayerOwned() && node.firstClearClaimed && !SectConfigs::ChallengeKind(row).empty();
}

std::optional<EncounterConfig> BuildNodeEncounter(const SectConfigs& configs, std::string_view nodeId) {
    const auto* row = configs.Node(nodeId);
    if (!row) return std::nullopt;
    const Challenge& challenge = ChallengeOf(SectConfigs::ChallengeKind(*row));
    // The row's power is raised to the minimum for the chosen formation: a row of 5 with a minimum
    // of 12 fights at 12.
    const int power = std::max(row->power, SectCombatPowerService::MinimumEnemyFormationPower(challenge.formation));
    EncounterConfig encounter = SizedEncounter("sect_node_" + row->id, row->regionIndex, power);
    encounter.name = fmt::format("{} · {}", row->name, challenge.label);
    encounter.description = row->description;
    encounter.difficulty = challenge.difficulty;
    encounter.formation = challenge.formation;
    encounter.bossMechanic = challenge.mechanic;
    encounter.artId = challenge.artId;
    encounter.isBoss = challenge.boss;
    return encounter;
}

// The caller's power is used as given, with a floor of 1 and no formation minimum. A faction
// without a name is shown by its id.
std::optional<EncounterConfig> BuildFactionEncounter(const SectConfigs& configs, std::string_view nodeId,
                                                     std::string_view factionId, int targetPower) {
    const auto* row = configs.Node(nodeId);
    if (!row) return std::nullopt;
    EncounterConfig encounter =
        RivalForce(fmt::format("sect_faction_{}_{}", factionId, nodeId), row->regionIndex, targetPower);
    encounter.name = configs.FactionName(factionId, factionId) + " · 守军";
    encounter.description = "其他宗门驻守节点的独立战斗快照。";
    encounter.bossMechanic = "敌宗守军按节点与势力状态稳定生成。";
    // This faction replaces the standard line-up with one that has two "输出", which makes its
    // tactic "raid".
    if (factionId == "blackwater") encounter.formation = "输出|输出|守卫|控制|治疗";
    return encounter;
}

// Leaves name, description and mechanic for the caller to fill in.
EncounterConfig RivalForce(std::string id, int regionIndex, int power) {
    EncounterConfig encounter = SizedEncounter(std::move(id), regionIndex, power);
    encounter.difficulty = "首领";
    encounter.formation = kFullEnemyFormation;
    encounter.artId = kDefaultArt;
    encounter.isBoss = true;
    return encounter;
}

std::string FormationForNode(std::string_view challengeKind) {
    return std::string(ChallengeOf(challengeKind).formation);
}

// Two or more "输出" give "raid" and are tested first; then two or more "控制" give "break". The full
// line-up has one of each, so it is "steady", and so is an empty formation.
std::string EnemyTacticForFormation(std::string_view formation) {
    const auto roles = Split(formation, "|");
    if (std::ranges::count(roles, "输出") > 1) return "raid";
    return std::ranges::count(roles, "控制") > 1 ? "break" : "steady";
}

std::string EnemyTacticId(const SectConfigs& configs, const SectState& sect, std::string_view nodeId) {
    const auto* node = sect.Node(nodeId);
    // A rival without a faction row is treated like neutral land and gets the node's own
    // encounter.
    const bool rivalHeld = node && SectService::IsRival(node->ownerId) && configs.Faction(node->ownerId);
    const auto encounter =
        rivalHeld ? BuildFactionEncounter(configs, nodeId, node->ownerId, 1) : BuildNodeEncounter(configs, nodeId);
    // Only the formation is read, so the power of 1 passed above has no effect on the tactic. An
    // unknown node yields an empty formation and thus "steady".
    return EnemyTacticForFormation(encounter ? encounter->formation : "");
}

int StableSeed(std::string_view text, int turn, int power) {
    return SectWorldConflictService::StableSeed(0, text, turn, power);
}

}  // namespace SectBattleService
