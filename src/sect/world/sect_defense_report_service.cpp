/*
 * Fights a siege of a player's node automatically and keeps the outcome as a report. Resolve picks
 * the defenders, has Fight run the battle and settle its effects on the members, and has Abandon
 * release the posts of a fallen node; then it logs the summary and stores the report. The report
 * takes the intent's id, which keeps a stored siege from being fought again. When nobody can fight
 * there is no battle, and the summary says the node fell.
 */
#include "sect/world/sect_defense_report_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle/auto_battle_engine.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_history_service.h"
#include "sect/rules/sect_training_service.h"
#include "sect/world/sect_battle_encounters.h"
#include "sect/world/sect_battle_health.h"
#include "sect/world/sect_battle_units.h"
#include "sect/world/sect_campaign_pacing.h"
#include "sect/world/sect_garrison_service.h"
#include "sect/world/sect_supply_line_service.h"
#include "sect/world/sect_world_conflict_service.h"
#include "sect/world/sect_world_terms.h"

namespace SectDefenseReportService {
namespace {

constexpr int kKeptReplays = 3;

// The formation and the units built from it, kept together. The index is a place in
// `sect.formations`, or -1 for the garrison and for nobody.
struct Defenders {
    SectFormationState formation;
    BattleUnits units;
    int formationIndex = -1;
};

/// The garrison when any of it can fight; else the strongest formation on the node. No units: nobody.
Defenders ChooseDefenders(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                          std::string_view nodeId) {
    Defenders chosen{SectGarrisonService::Formation(state.sect, nodeId).value_or(SectFormationState{})};
    chosen.units = SectBattleService::BuildAllies(state, gameConfigs, configs, chosen.formation);
    if (!chosen.units.empty()) return chosen;
    for (int index = 0; index < Count(state.sect.formations); ++index) {
        const auto& formation = state.sect.formations[index];
        if (formation.nodeId != nodeId || formation.Retreating() || formation.Reorganizing()) continue;
        auto units = SectBattleService::BuildAllies(state, gameConfigs, configs, formation);
        // Strictly greater, so of equal formations the first is kept: powers of 900, 1200 and 1200
        // choose the second.
        if (AutoBattleEngine::TotalPower(units) > AutoBattleEngine::TotalPower(chosen.units)) {
            chosen = {formation, std::move(units), index};
        }
    }
    return chosen;
}

/// The defenders' seats, with those of members who cannot fight left free.
SectSeats FightingSeats(const Defenders& defenders) {
    SectSeats seats = defenders.formation.members;
    for (auto& seat : seats) {
        // The seat is emptied in place, so the other members keep their positions.
        if (!FindBy(defenders.units, &BattleUnitSnapshot::id, seat.memberId)) seat = {};
    }
    return seats;
}

// Works on a copy of the defenders' units, so the caller can still count those who went in. The
// result and the encounter are left in the report, while experience and health go to the members
// at once.
void Fight(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
           const SectFactionIntentState& siege, const Defenders& defenders, SectDefenseReport& report) {
    SectState& sect = state.sect;
    const auto* row = configs.Node(report.nodeId);
    const int region = row ? row->regionIndex : 0;
    const int threat = SectWorldConflictService::IntentThreatPower(sect, configs, siege, false);
    // Built inside the report and changed through the reference, so the stored encounter is the
    // very one that was fought, name included.
    auto& encounter =
        report.encounter.emplace(SectBattleService::RivalForce("sect_defense_" + report.id, region, threat));
    encounter.name = configs.NodeName(report.nodeId, "驻地") + " · 守城战";

    auto enemies = AutoBattleEngine::BuildEnemies(encounter, gameConfigs, siege.seed);
    // The two percentages are summed and applied once: 20 and 10 make 30, where two raises in turn
    // would compound to 32.
    SectRealmEnemyBoost::ApplyPercent(
        enemies, SectRealmEnemyBoost::Percent(state, configs, region) + SectConquestPressure::Percent(sect, configs));
    // The node's other defenders and its supply take part as the strength of those who fight.
    BattleUnits allies = defenders.units;
    // At least 1, so the target stays positive when the node has no defense power.
    AutoBattleEngine::ScaleFormationToPower(
        allies, std::max(1, SectSupplyLineService::NodeDefensePower(state, gameConfigs, configs, report.nodeId)));

    // The synergy, the experience and the health changes all go by these seats, so a member who is
    // posted but unfit has no part in them.
    const SectSeats seats = FightingSeats(defenders);
    const auto synergy = BattleSynergyService::Evaluate(state, gameConfigs, SectBattleService::FormationIds(seats));
    report.result = AutoBattleEngine::Resolve(state, gameConfigs, encounter, siege.seed, std::move(allies),
                                              std::move(enemies), synergy, true);
    report.win = report.result->win;
    const auto keys = SectService::SeatKeys(seats);
    SectTrainingService::GrantBattleExperience(sect, configs, keys, report.win);
    SectBattleHealth::Apply(sect, keys, SectBattleHealth::Capture(keys, *report.result), report.win);
}

std::string BattleSummary(const Defenders& defenders, const AutoBattleResult& result) {
    std::vector<std::string> wounded;
    for (const auto& unit : result.finalAllies) {
        // Listed at a quarter of full health or less: with a maximum of 1000, 250 is listed and
        // 251 is not. The line gives one turn to a unit still standing and two to one that is
        // down.
        if (unit.hp <= unit.maxHp / 4) wounded.push_back(fmt::format("{}养伤{}回合", unit.name, unit.Stands() ? 1 : 2));
    }
    return fmt::format("{}。由{}出战{}人，其他驻军及补给按守备加成支援；参战伤疲已结算。{}",
                       result.win ? "守城获胜，领地保全" : "守城战败，领地失守", defenders.formation.name,
                       Count(defenders.units),
                       wounded.empty() ? " 无新增养伤成员。" : " 伤势：" + Join(wounded, "、") + "。");
}

// Marks every formation on the node, retreating ones included, and frees the garrison's seats. The
// node's owner is not changed here.
void Abandon(SectState& sect, const std::string& nodeId) {
    for (auto& formation : sect.formations) {
        if (formation.nodeId == nodeId) formation.defenseHealthSettledNodeId = nodeId;
    }
    SectGarrisonService::ReleaseLostNode(sect, nodeId);
}

}  // namespace

// The returned reference points into `sect.defenseReports`, so it must not be held across later
// changes to that list.
const SectDefenseReport& Resolve(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                 const SectFactionIntentState& siege, int turn) {
    SectState& sect = state.sect;
    // Leaves before anything is fought, so a repeated call grants no second experience and does no
    // second harm.
    if (const auto* fought = FindBy(sect.defenseReports, &SectDefenseReport::id, siege.intentId)) return *fought;

    const Defenders defenders = ChooseDefenders(state, gameConfigs, configs, siege.targetNodeId);
    SectDefenseReport report{
        .id = siege.intentId, .nodeId = siege.targetNodeId, .turn = turn, .formationIndex = defenders.formationIndex};
    // Without a battle `report.result` stays empty, and that is what selects the summary's last
    // wording below.
    if (!defenders.units.empty()) Fight(state, gameConfigs, configs, siege, defenders, report);
    report.summary = fmt::format("{}遭{}进攻，{}", configs.NodeName(report.nodeId, "驻地"),
                                 configs.FactionName(siege.factionId, "敌宗"),
                                 report.result ? BattleSummary(defenders, *report.result) : "无可战驻军，驻地失守。");
    if (!report.win) Abandon(sect, report.nodeId);

    // The history line comes before the move into the list, which leaves the local report's text
    // unusable.
    SectHistoryService::Add(sect, SectCategory::kBattle, report.summary, turn);
    sect.defenseReports.push_back(std::move(report));
    TrimDetails(sect);
    return sect.defenseReports.back();
}

void TrimDetails(SectState& sect) {
    int replays = 0;
    for (auto report = sect.defenseReports.rbegin(); report != sect.defenseReports.rend(); ++report) {
        // Goes from the back, where new reports are added. A report without a replay does not use
        // up the count: of five replayable ones, the oldest two lose their battle, however many
        // others lie between.
        if (report->HasReplay() && ++replays <= kKeptReplays) continue;
        report->result.reset();
        report->encounter.reset();
    }
}

// An unknown id changes nothing.
void MarkRead(SectState& sect, std::string_view reportId) {
    if (auto* report = FindBy(sect.defenseReports, &SectDefenseReport::id, reportId)) report->read = true;
}

}  // namespace SectDefenseReportService
