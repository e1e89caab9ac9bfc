/*
 * Checks, prices and starts sect battles, and makes the scouting reports that fights for neutral
 * nodes need. Both public ways to begin lead into BeginCore, which runs the checks, plans a
 * session with costs and seeds, computes the whole fight and only then charges the sect and stores
 * the session. A scouting report keeps the seed of its enemies, and the later battle builds its
 * lineup from that same seed. The previews share their power and cost functions with the real
 * start, so a change to one changes both. The shared state is in SectState: the recon list, the
 * single session and the turn-stamped count of rival battles.
 */
#include "sect/world/sect_battle_sessions.h"

#include "base/lists.h"
#include "base/log.h"
#include "base/text.h"
#include "battle/auto_battle_engine.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_policy_service.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_battle_encounters.h"
#include "sect/world/sect_battle_health.h"
#include "sect/world/sect_battle_units.h"
#include "sect/world/sect_combat_power_service.h"
#include "sect/world/sect_realm_gate_service.h"
#include "sect/world/sect_society_service.h"
#include "sect/world/sect_supply_line_service.h"
#include "sect/world/sect_world_conflict_service.h"

using namespace SectMath;
using SectService::ActiveFormation;
using SectSupplyLineService::IsFrontierReachable;

namespace SectBattleService {
namespace {

constexpr char kNoSuchNode[] = "目标节点不存在。";
constexpr char kNotARival[] = "目标不是可挑战的其他宗门节点。";
constexpr char kBeyondTheFront[] = "目标未与补给畅通的己方疆域接壤。";
constexpr char kAllied[] = "当前与该宗门处于盟约期，需先在外交中宣战。";
constexpr char kNoRivalBattlesLeft[] = "本回合敌宗关隘挑战次数已用尽。";

// The ids are owned copies of the caller's views. Begin leaves out the last field and relies on
// its default of false.
struct BattleRequest {
    std::string nodeId;
    std::string tacticId;
    std::string supplyId;
    bool againstRival = false;
};

std::vector<std::string> EnemyDetails(const BattleUnits& enemies) {
    std::vector<std::string> lines;
    for (const auto& unit : enemies) {
        lines.push_back(Join({unit.name, unit.enemyRole, unit.element, unit.skill, unit.row}, "｜"));
    }
    return lines;
}

// A node needs both a config row and a saved state, so each is looked up and tested on its own. A
// formation that is retreating or reorganizing is refused before the target is looked at.
Outcome CanScout(const SectState& sect, const SectConfigs& configs, std::string_view nodeId) {
    if (ActiveFormation(sect).Retreating()) return Failure("当前编队正在败退途中，抵达安全节点前不能侦察。");
    if (ActiveFormation(sect).Reorganizing()) return Failure("当前编队正在远程整编，下回合完成前不能侦察。");
    if (!configs.Node(nodeId)) return Failure(kNoSuchNode);
    const auto* node = sect.Node(nodeId);
    if (!node || !node->discovered || node->ownerId != SectOwner::kNeutral)
        return Failure("只能侦察已发现的中立节点。");
    if (IsFrontierReachable(sect, configs, nodeId)) return Success();
    return Failure(
        SectRealmGateService::ExplainUnreachable(sect, nodeId, "只能侦察与补给畅通的己方疆域接壤的中立节点。"));
}

// The encounter is dereferenced unchecked, so the node must have a config row. Scout ensures that
// by calling CanScout first.
SectReconState Reconnoitre(const GameConfigs& gameConfigs, const SectConfigs& configs, std::string_view nodeId,
                           int turn) {
    const EncounterConfig encounter = *BuildNodeEncounter(configs, nodeId);
    // Node, turn and power fix the seed, so it can be stored in the report and used again: by
    // EnsureReconDetails to rebuild the lines, and by PlanSession to field the scouted enemies.
    const int seed = StableSeed(nodeId, turn, encounter.power);
    const auto enemies = AutoBattleEngine::BuildEnemies(encounter, gameConfigs, seed);
    return {.nodeId = std::string(nodeId),
            .summary = fmt::format("威胁约{}，敌阵倾向{}", encounter.power,
                                   TacticName(configs, EnemyTacticForFormation(encounter.formation))),
            .formation = encounter.formation,
            .suggestedPoint = FindBy(enemies, &BattleUnitSnapshot::row, kSectBackRow) ? "建议突袭后排" : "建议稳守前排",
            .turnNumber = turn,
            .seed = seed,
            .enemyDetails = EnemyDetails(enemies)};
}

// The count is valid only together with its turn stamp, so nothing has to reset it when a turn
// ends. A count of 2 stamped on turn 7 reads as 0 on turn 8.
int RivalBattlesThisTurn(const SectState& sect) {
    return sect.factionBattleTurn == sect.turnNumber ? sect.factionBattleCount : 0;
}

/// The node's cooldown, and the turn's limit of battles against rivals.
Outcome CanFightThisTurn(const SectState& sect, const SectConfigs& configs, const SectWorldNodeState& node,
                         bool againstRival) {
    // The stored turn is the first on which fighting is allowed again. With a value of 9, turn 7
    // reports a wait of 2 and turn 9 passes.
    if (const int wait = node.battleCooldownUntilTurn - sect.turnNumber; wait > 0) {
        return Failure(fmt::format("该节点仍在冷却中，还需等待{}回合。", wait));
    }
    // A setting of zero or less still leaves one rival battle per turn.
    const int limit = std::max(1, configs.Setting("sectFactionBattleMaxPerTurn", 1));
    return againstRival && RivalBattlesThisTurn(sect) >= limit ? Failure(kNoRivalBattlesLeft) : Success();
}

// Serves the preview. The caller must already know that the node is discovered and held by a
// rival, since neither is tested here.
Outcome CanAttackRival(const SectState& sect, const SectConfigs& configs, const SectWorldNodeState& node) {
    if (ActiveFormation(sect).Retreating()) return Failure("当前编队正在败退途中。");
    if (ActiveFormation(sect).Reorganizing()) return Failure("当前编队正在远程整编。");
    if (SectSocietyService::Allied(sect, SectOwner::kPlayer, node.ownerId)) return Failure(kAllied);
    if (!IsFrontierReachable(sect, configs, node.id)) return Failure(kBeyondTheFront);
    return CanFightThisTurn(sect, configs, node, true);
}

// The checks that do not depend on the target. The pending test comes first because the sect has
// one session slot, which PayAndOpen overwrites.
Outcome CanStartAnyBattle(const SectState& sect) {
    if (HasPendingDecision(sect)) return Failure("当前已有宗门战斗或待处置胜局。");
    if (ActiveFormation(sect).Retreating()) return Failure("当前编队正在败退途中，抵达安全节点前不能挑战。");
    if (ActiveFormation(sect).Reorganizing()) return Failure("当前编队正在远程整编，下回合完成前不能挑战。");
    return SectService::CanManage(sect);
}

// Decides by owner what the target requires. A rival's node must be free of a pact and border the
// front, a neutral node also needs this turn's scouting report, and a node of the player's own
// must be replayable with the active formation standing on it.
Outcome CanChallenge(const SectState& sect, const SectConfigs& configs, const BattleRequest& request) {
    const auto* row = configs.Node(request.nodeId);
    const auto* node = sect.Node(request.nodeId);
    if (!row) return Failure(kNoSuchNode);
    if (!node || !node->discovered) return Failure("该区域仍在迷雾之中。");
    if (request.againstRival) {
        if (!SectService::IsRival(node->ownerId)) return Failure(kNotARival);
        if (SectSocietyService::Allied(sect, SectOwner::kPlayer, node->ownerId)) return Failure(kAllied);
    } else if (node->ownerId != SectOwner::kNeutral && !IsReplayableNode(*row, *node)) {
        return Failure("当前节点不可挑战。");
    }
    if (auto allowed = CanFightThisTurn(sect, configs, *node, request.againstRival); !allowed) return allowed;
    // An owned node is settled here, so the tests for the front and for a scouting report below do
    // not apply to it.
    if (node->PlayerOwned()) {
        return ActiveFormation(sect).nodeId == node->id ? Success() : Failure("驻地清剿必须由驻守该节点的编队发起。");
    }
    if (!IsFrontierReachable(sect, configs, node->id)) {
        return Failure(SectRealmGateService::ExplainUnreachable(sect, node->id, kBeyondTheFront));
    }
    // PlanSession reads the seed of the current report without a null check, so this test has to
    // hold for a neutral target.
    return request.againstRival || CurrentRecon(sect, node->id) ? Success() : Failure("请先完成本回合侦察。");
}

// The order matters: CanChallenge proves that the node exists before its owner is read below.
// EncounterFor, PlanSession and Fight dereference their lookups on the strength of these checks.
Outcome CanBegin(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                 const BattleRequest& request) {
    const SectState& sect = state.sect;
    if (auto allowed = CanStartAnyBattle(sect); !allowed) return allowed;
    if (auto allowed = CanChallenge(sect, configs, request); !allowed) return allowed;
    const std::string unfit =
        SectService::FormationUnavailableReason(state, gameConfigs, configs, sect.activeFormationIndex);
    if (!unfit.empty()) return Failure("暂不能挑战：" + unfit);
    // PlanSession and Fight dereference both rows, so an unknown id has to be stopped here.
    if (!configs.Tactic(request.tacticId) || !configs.Supply(request.supplyId))
        return Failure("战术或补给配置不存在。");
    if (request.againstRival && !sect.Faction(sect.Node(request.nodeId)->ownerId)) {
        return Failure("目标宗门势力数据不存在。");
    }
    return Success();
}

// A rival's strength is worked out from the faction as it stands now, while other battles take the
// encounter configured for the node. Call it only after CanBegin has passed.
EncounterConfig EncounterFor(const SectState& sect, const SectConfigs& configs, const BattleRequest& request) {
    if (!request.againstRival) return *BuildNodeEncounter(configs, request.nodeId);
    const auto& rival = *sect.Faction(sect.Node(request.nodeId)->ownerId);
    const int power = FactionTargetPower(sect, configs, *configs.Node(request.nodeId), rival);
    return *BuildFactionEncounter(configs, request.nodeId, rival.id, power);
}

/// The session of an allowed battle, with its kind, its costs and the seed of its enemies.
SectBattleSessionState PlanSession(const SectState& sect, const SectConfigs& configs, const BattleRequest& request,
                                   int power) {
    const auto& node = *sect.Node(request.nodeId);
    const auto& supply = *configs.Supply(request.supplyId);
    // The serial is only read here and PayAndOpen advances it, so a battle that fails to start
    // uses up no number.
    SectBattleSessionState session{
        .sessionId = fmt::format("sect_battle_{}", sect.nextSectBattleSerial),
        .nodeId = node.id,
        .originalOwnerId = node.ownerId,
        .serial = sect.nextSectBattleSerial,
        .actionCost = BattleActionCost(configs, request.againstRival),
        .supplyCost = PreviewSupplyCost(sect, configs, power, request.againstRival, supply.id),
        .tacticId = configs.Tactic(request.tacticId)->id,
        .supplyTier = supply.id,
        .extraSupplyCost = std::max(0, supply.extraCost),
        .memberKeys = SectService::SeatKeys(ActiveFormation(sect).members)};
    if (request.againstRival) {
        session.battleKind = kFactionConflict;
        session.conflictId = fmt::format("conflict_{}_{}_{}", node.ownerId, node.id, sect.turnNumber);
        session.encounterSeed = StableSeed(node.id + "|" + node.ownerId, sect.turnNumber, power);
    } else if (node.PlayerOwned()) {
        // The number of the coming clearance is part of the key, so a win changes the input of the
        // next seed even within the same turn.
        session.battleKind = kRepeat;
        session.encounterSeed =
            StableSeed(fmt::format("{}|{}", node.id, node.repeatBattleWins + 1), sect.turnNumber, power);
    } else {
        // The enemies must be the ones that were scouted, so the report's seed is taken over. The
        // battle kind keeps its default.
        session.encounterSeed = CurrentRecon(sect, node.id)->seed;
    }
    return session;
}

// Works on lineups of its own and leaves the game state unchanged. The handler covers the whole
// body, so a standard exception from building or resolving becomes a failed outcome before
// anything is paid.
BegunBattle Fight(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                  const SectBattleSessionState& session, const EncounterConfig& encounter) try {
    auto allies = BuildAllies(state, gameConfigs, configs);
    if (Count(allies) != kSectSeatCount) return {Failure("宗门战斗快照生成失败，请重新编队。")};
    auto enemies = AutoBattleEngine::BuildEnemies(encounter, gameConfigs, session.encounterSeed);
    // Tactic and supply must be applied before the lineups are moved into the resolver. The
    // enemy's tactic follows from the formation of its encounter.
    ApplyTacticAndSupply(state.sect, configs, allies, enemies, *configs.Tactic(session.tacticId),
                         *configs.Supply(session.supplyTier), EnemyTacticForFormation(encounter.formation));
    return {Success(fmt::format("已发起宗门挑战，消耗宗令{}、灵粮{}。", session.actionCost, session.supplyCost)),
            session.sessionId, encounter,
            ResolveWithSectFormation(state, gameConfigs, configs, encounter, session.battleSeed, std::move(allies),
                                     std::move(enemies))};
} catch (const std::exception& error) {
    Log::Error(fmt::format("[宗门] 战斗预计算失败：{}", error.what()));
    return {Failure("宗门战斗预计算失败，未扣除任何资源。")};
}

// Charges without checking, so the caller must have compared both costs with the stocks. The
// session is moved in last, because the lines before still read its fields.
void PayAndOpen(SectState& sect, SectBattleSessionState session) {
    session.active = session.paid = true;
    ++sect.nextSectBattleSerial;
    sect.actionPoints -= session.actionCost;
    sect.supplies -= session.supplyCost;
    sect.selectedNodeId = session.nodeId;
    if (session.battleKind == kFactionConflict) {
        // The count must be set before the turn stamp, because the helper compares the old stamp.
        // With 2 battles stamped on turn 7, the first on turn 8 gives 0 + 1 = 1, while stamping
        // first would give 3.
        sect.factionBattleCount = RivalBattlesThisTurn(sect) + 1;
        sect.factionBattleTurn = sect.turnNumber;
    }
    sect.sectBattleSession = std::move(session);
}

// Normalizing the sect is the one change that remains after a refusal. The session stays a local
// value until PayAndOpen, so each earlier return leaves points, supplies and serial as they were.
BegunBattle BeginCore(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                      const BattleRequest& request) {
    SectState& sect = state.sect;
    if (!sect.founded) return {Failure(SectService::kNotFounded)};
    sect.Normalize();
    if (auto allowed = CanBegin(state, gameConfigs, configs, request); !allowed) return {allowed};
    const EncounterConfig encounter = EncounterFor(sect, configs, request);
    SectBattleSessionState session = PlanSession(sect, configs, request, encounter.power);
    // The costs can be tested only now, since the supply cost depends on the power of the
    // encounter.
    if (sect.actionPoints < session.actionCost)
        return {Failure(fmt::format("宗令不足，需要{}点。", session.actionCost))};
    if (sect.supplies < session.supplyCost) return {Failure(fmt::format("灵粮不足，需要{}。", session.supplyCost))};

    // This seed is for the course of the fight. The lineup comes from the encounter seed, which
    // the plan has already fixed.
    session.battleSeed = AutoBattleEngine::CreateBattleSeed();
    BegunBattle battle = Fight(state, gameConfigs, configs, session, encounter);
    if (!battle.outcome) return battle;
    // The health is stored in the session because settlement comes later and is given only a win
    // or a loss, not the battle result.
    session.memberHealth = SectBattleHealth::Capture(session.memberKeys, battle.result);
    PayAndOpen(sect, std::move(session));
    return battle;
}

}  // namespace

int ScoutActionCost(const SectConfigs& configs) { return std::max(1, configs.Setting("sectScoutActionCost", 1)); }

int ScoutSupplyCost(const SectConfigs& configs) { return std::max(1, configs.Setting("sectScoutSupplyCost", 30)); }

// A second scouting in the same turn returns before the cost checks, so it works even with no
// points left. It also fills in missing enemy lines.
Outcome Scout(SectState& sect, const GameConfigs& gameConfigs, const SectConfigs& configs, std::string_view nodeId) {
    if (!sect.founded) return Failure(SectService::kNotFounded);
    if (auto allowed = CanScout(sect, configs, nodeId); !allowed) return allowed;
    if (CurrentRecon(sect, nodeId)) {
        // CurrentRecon gives a const pointer, so the report is looked up again for writing. The
        // node id is enough, because scouting leaves one report per node.
        EnsureReconDetails(*FindBy(sect.reconStates, &SectReconState::nodeId, nodeId), gameConfigs, configs);
        return Success("本回合已经侦察过该节点，情报保持稳定。");
    }
    if (sect.actionPoints < ScoutActionCost(configs)) return Failure("宗令不足。");
    if (sect.supplies < ScoutSupplyCost(configs)) return Failure("灵粮不足。");

    // The report is built before anything is charged, so an exception while building it costs the
    // sect nothing.
    SectReconState recon = Reconnoitre(gameConfigs, configs, nodeId, sect.turnNumber);
    sect.actionPoints -= ScoutActionCost(configs);
    sect.supplies -= ScoutSupplyCost(configs);
    sect.Node(nodeId)->scouted = true;
    // Drops the node's reports from earlier turns, which keeps lookups by node id alone
    // unambiguous.
    std::erase_if(sect.reconStates, [&](const auto& older) { return older.nodeId == recon.nodeId; });
    return Success(fmt::format("侦察完成：{}。", sect.reconStates.emplace_back(std::move(recon)).summary));
}

// Reports of earlier turns may stay in the list, but they do not count as current.
const SectReconState* CurrentRecon(const SectState& sect, std::string_view nodeId) {
    return FindIf(sect.reconStates,
                  [&](const auto& recon) { return recon.nodeId == nodeId && recon.turnNumber == sect.turnNumber; });
}

// Rebuilds the lines from the stored seed, not a new one, so they fit the report. If the node
// yields no encounter, they stay empty.
void EnsureReconDetails(SectReconState& recon, const GameConfigs& gameConfigs, const SectConfigs& configs) {
    if (!recon.enemyDetails.empty()) return;
    if (const auto encounter = BuildNodeEncounter(configs, recon.nodeId)) {
        recon.enemyDetails = EnemyDetails(AutoBattleEngine::BuildEnemies(*encounter, gameConfigs, recon.seed));
    }
}

// Adds territory, faction might and hall level to the node's base, then clamps the sum. With the
// default settings, a base of 1000, 4 owned nodes, a faction power of 2000 and hall level 3 give
// 1000 + 200 + 400 + 105 = 1705, which the ceiling of 135 percent cuts to 1350, provided the
// minimum formation power is no higher.
int FactionTargetPower(const SectState& sect, const SectConfigs& configs, const SectNodeConfig& row,
                       const SectFactionState& faction) {
    const int64_t base = std::max(1, row.power);
    const int64_t territory = configs.Setting("sectFactionBattleOwnedNodePercent", 5) * base *
                              SectService::OwnedNodeCount(sect, faction.id) / 100;
    const int64_t might = PercentOf(faction.power, configs.Setting("sectFactionBattleFactionPowerPercent", 20));
    // Despite its key, this setting is not a share of the base: each hall level adds that many
    // points of power.
    const int64_t hall =
        int64_t{std::max(0, faction.hallLevel)} * configs.Setting("sectFactionBattleHallPowerPercent", 35);
    const auto bound = [&](std::string_view key, int percent) {
        return base * std::max(1, configs.Setting(key, percent)) / 100;
    };
    const int64_t low = std::max<int64_t>(SectCombatPowerService::MinimumEnemyFormationPower(kFullEnemyFormation),
                                          bound("sectFactionBattleNodePowerMinPercent", 70));
    // The ceiling is never below the floor. If a weak node's 135 percent falls short of the
    // minimum formation power, both bounds equal that minimum.
    const int64_t high = std::max(low, bound("sectFactionBattleNodePowerMaxPercent", 135));
    return SaturateToInt(Clamp(base + territory + might + hall, low, high));
}

int BattleActionCost(const SectConfigs& configs, bool factionBattle) {
    return std::max(1, configs.Setting(factionBattle ? "sectFactionBattleActionCost" : "sectBattleActionCost", 1));
}

// PlanSession charges what this returns, so preview and price agree for the same inputs. With the
// defaults, a power of 1350 gives 80 + 135 = 215, and a supply with an extra cost of 20 makes it
// 235 before the policy scales it.
int PreviewSupplyCost(const SectState& sect, const SectConfigs& configs, int targetPower, bool factionBattle,
                      std::string_view supplyId) {
    const int base = configs.Setting(factionBattle ? "sectFactionBattleSupplyBase" : "sectBattleSupplyBase", 80);
    const int divisor =
        configs.Setting(factionBattle ? "sectFactionBattleSupplyPowerDivisor" : "sectBattleSupplyPowerDivisor", 10);
    const auto* supply = configs.Supply(supplyId);
    const int cost = Saturate(int64_t{base} + targetPower / std::max(1, divisor), 1);
    // An unknown supply id adds no extra cost here, whereas CanBegin refuses it.
    return SectPolicyService::ScaleBattleSupplyCost(SafeAdd(cost, supply ? supply->extraCost : 0), sect, configs);
}

int PreviewNodeSupplyCost(const SectState& sect, const SectConfigs& configs, std::string_view nodeId,
                          std::string_view supplyId) {
    const auto encounter = BuildNodeEncounter(configs, nodeId);
    return encounter ? PreviewSupplyCost(sect, configs, encounter->power, false, supplyId) : 0;
}

// Once the node can be rated, power and costs are filled in even if the attack is refused, with
// the refusal in `reason`. An undiscovered node, or an owner without a faction record, counts as
// not a rival.
SectConflictPreview ConflictPreview(const SectState& sect, const SectConfigs& configs, std::string_view nodeId,
                                    std::string_view supplyId) {
    const auto* row = configs.Node(nodeId);
    const auto* node = sect.Node(nodeId);
    const auto* rival =
        node && node->discovered && SectService::IsRival(node->ownerId) ? sect.Faction(node->ownerId) : nullptr;
    if (!row || !rival) return {.reason = row ? kNotARival : kNoSuchNode, .nodeId = std::string(nodeId)};

    const Outcome allowed = CanAttackRival(sect, configs, *node);
    const int power = FactionTargetPower(sect, configs, *row, *rival);
    // Only chooses the raid text and has no influence on whether the battle can begin.
    const bool raided = SectWorldConflictService::HasPendingEvent(sect, nodeId);
    return {.valid = true,
            .canBegin = allowed.ok,
            .reason = allowed.message,
            .nodeId = node->id,
            .factionId = rival->id,
            .factionName = configs.FactionName(rival->id, rival->id),
            .raidSummary = raided ? "该节点有已预告的袭扰风险。" : "当前无已预告袭扰。",
            .targetPower = power,
            .actionCost = BattleActionCost(configs, true),
            .supplyCost = PreviewSupplyCost(sect, configs, power, true, supplyId)};
}

BegunBattle Begin(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, std::string_view nodeId,
                  std::string_view tacticId, std::string_view supplyId) {
    return BeginCore(state, gameConfigs, configs, {std::string(nodeId), std::string(tacticId), std::string(supplyId)});
}

BegunBattle BeginFactionConflict(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                 std::string_view nodeId, std::string_view tacticId, std::string_view supplyId) {
    return BeginCore(state, gameConfigs, configs,
                     {std::string(nodeId), std::string(tacticId), std::string(supplyId), true});
}

Outcome CancelInterrupted(SectState& sect, std::string_view sessionId) {
    auto& session = sect.sectBattleSession;
    // A won battle that awaits its disposition is no longer active, so it cannot be refunded here.
    if (!session.active || (!sessionId.empty() && sessionId != session.sessionId)) return Failure(kNoSuchSession);
    if (session.paid) {
        sect.actionPoints += session.actionCost;
        sect.supplies = SafeAdd(sect.supplies, session.supplyCost);
        // The count is lowered only if its stamp is from this turn. A battle begun in an earlier
        // turn no longer weighs on the present limit.
        if (session.battleKind == kFactionConflict && RivalBattlesThisTurn(sect) > 0) --sect.factionBattleCount;
    }
    // Only the id the caller named is echoed: the sect's own sweep names none and gets the plain line.
    const std::string which = sessionId.empty() ? "" : fmt::format("（{}）", sessionId);
    // The text above has to be built first, because `sessionId` may be a view of this session's
    // own id, which the reset clears.
    session = {};
    return Success("宗门战斗中断，已退回本次消耗。" + which);
}

}  // namespace SectBattleService
