/*
 * Founds a sect over the shipped tables and plays it through the sect's own rule services. Some
 * helpers write straight into the state or the map, then evaluate or normalize what depends on it;
 * others go through turns and battles as play does. A step that has to succeed is wrapped in
 * Expect, which throws, while an Outcome that is returned leaves the judgement to the caller.
 */
#include "support/sect_game.h"

#include <stdexcept>

#include "base/json.h"
#include "base/lists.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "core/save/state_json.h"
#include "sect/rules/sect_progression_service.h"
#include "sect/world/sect_conflict_response_service.h"
#include "sect/world/sect_supply_line_service.h"

namespace {

// Loaded at the first call and kept for the rest of the process, so later games do not read the
// tables again.
const GameConfigs& ShippedTables() {
    static const GameConfigs kTables = GameConfigs::Load();
    return kTables;
}

// Copies table by table and leaves the settings out, so that Setting falls back on the default its
// caller gives. A table that is not copied here stays empty in such a game.
SectConfigs WithoutSettings(const SectConfigs& shipped) {
    SectConfigs rows;
    rows.Buildings = shipped.Buildings;
    rows.Missions = shipped.Missions;
    rows.Factions = shipped.Factions;
    rows.Nodes = shipped.Nodes;
    rows.Regions = shipped.Regions;
    rows.Names = shipped.Names;
    rows.Tactics = shipped.Tactics;
    rows.Supplies = shipped.Supplies;
    rows.Dispositions = shipped.Dispositions;
    rows.WorldIntents = shipped.WorldIntents;
    rows.WorldEvents = shipped.WorldEvents;
    rows.Policies = shipped.Policies;
    rows.SectNames = shipped.SectNames;
    return rows;
}

void Expect(const Outcome& outcome) {
    if (!outcome) throw std::runtime_error(outcome.message);
}

/// Takes the weakest node at the front, if it can.
bool Advance(SectGame& game) {
    // Holds pointers into configs.Nodes, which must not be resized before the conquest is done.
    // Only the weakest node is tried: if that attack fails, the answer is false even when others
    // are in reach.
    auto front = Select(game.configs.Nodes, [&](const auto& row) {
        return SectSupplyLineService::IsFrontierReachable(game.sect, game.configs, row.id);
    });
    SortBy(front, &SectNodeConfig::power);
    return !front.empty() && game.Conquer(front.front()->id).ok;
}

}  // namespace

SectGame::SectGame(Settings settings, int seed) : host("", seed), gameConfigs(ShippedTables()) {
    ResetProcessWide();
    configs = settings == Settings::Shipped ? SectConfigs::Load() : WithoutSettings(SectConfigs::Load());
    state.Normalize();
    state.realmIndex = configs.Setting("unlockRealm", 2);
    // The seed counts as extra clears: with the default of 8, a seed of 3 gives 11. Both unlock
    // values have to be in place before Found is called.
    state.mainStageClears = configs.Setting("unlockMainClears", 8) + seed;
    Expect(SectService::Found(state, gameConfigs, configs, "青岚宗", "剑行天下", host.utc));
}

// Takes pairs such as "a-b b-c", parted by spaces, so an id can hold neither a space nor a hyphen.
// Each pair links both ways: here b ends up with the neighbours "|a|c". The old rows are dropped,
// so references taken from Row earlier no longer hold.
void SectGame::DrawMap(std::string_view links) {
    configs.Nodes.clear();
    configs.SetSetting("sectWorldConflictEventInterval", kIntMax);
    const auto link = [&](const std::string& from, const std::string& to) {
        // A node gets its row at its first mention; later mentions only add neighbours. Unless a
        // link names kSectHomeNodeId, no node starts as the player's.
        if (!configs.Node(from)) {
            configs.Nodes.push_back({.id = from,
                                     .name = from,
                                     .type = "灵田",
                                     .cooldownTurns = 1,
                                     .initialOwner = from == kSectHomeNodeId ? SectOwner::kPlayer : SectOwner::kNeutral,
                                     .power = 1000,
                                     .funds = 100,
                                     .materials = 50,
                                     .prestige = 5,
                                     .supplies = 40});
        }
        Row(from).adjacent += "|" + to;
    };
    for (const std::string& pair : Split(links, " ")) {
        const auto ends = Split(pair, "-");
        link(ends[0], ends[1]);
        link(ends[1], ends[0]);
    }
    // The world is built from the rows, so they have to be complete by now.
    SectService::InitializeWorld(sect, configs);
    for (auto& node : sect.nodes) node.discovered = true;
    // With no nodes to hand over, this only evaluates the supply lines and normalizes the state.
    Give({});
}

// The id must be in the table, as the result is dereferenced unchecked; the same goes for Node
// below.
SectNodeConfig& SectGame::Row(std::string_view nodeId) { return *FindBy(configs.Nodes, &SectNodeConfig::id, nodeId); }

SectWorldNodeState& SectGame::Node(std::string_view nodeId) { return *sect.Node(nodeId); }

void SectGame::Give(std::initializer_list<std::string_view> nodeIds, std::string_view ownerId) {
    for (const auto id : nodeIds) {
        Node(id).ownerId = ownerId;
        Node(id).discovered = true;
    }
    // Once, after all the owners have changed, since supply lines depend on who holds which node.
    SectSupplyLineService::Evaluate(sect, configs);
    state.Normalize();
}

void SectGame::SetStocks(int amount) { sect.funds = sect.materials = sect.prestige = sect.supplies = amount; }

void SectGame::SetBuildingLevel(std::string_view buildingId, int level) {
    auto& building = *sect.Building(buildingId);
    building.level = building.targetLevel = level;
}

// The serial is padded in the id only: 7 gives "disciple_0007" but the name "弟子7". The id is
// returned as a copy, which stays good when the list of disciples grows.
std::string SectGame::AddDisciple() {
    const int serial = sect.nextDiscipleSerial++;
    sect.disciples.push_back(
        {.id = fmt::format("disciple_{:04}", serial), .name = fmt::format("弟子{}", serial), .trait = "平常"});
    SectService::RecalculateDisciple(sect.disciples.back());
    return sect.disciples.back().id;
}

void SectGame::FillFormation(int index) {
    for (auto& seat : sect.formations[index].members) {
        // `seat` lies in the formations, so it stays valid while AddDisciple grows the separate
        // list of disciples.
        if (seat.Free()) seat = {SectMemberKind::kDisciple, AddDisciple()};
    }
    state.Normalize();
}

// Works on the first formation and leaves seat 0 alone. Seat n takes row n of the fellows' table,
// which therefore needs at least kSectSeatCount rows. Health is ten times the attack: 500 gives
// 5,000.
void SectGame::FieldFellows(int level, int leaderAttack) {
    state.attack = leaderAttack;
    state.maxHp = leaderAttack * 10;
    for (int seat = 1; seat < kSectSeatCount; ++seat) {
        const std::string& id = gameConfigs.Fellows[seat].id;
        if (!state.FindFellow(id)) state.fellows.emplace_back(id, true);
        // Set apart from the adding above, as a fellow may be in the state already without being
        // acquired.
        state.FindFellow(id)->acquired = true;
        state.FindFellow(id)->level = level;
        sect.formations[0].members[seat] = {SectMemberKind::kFellow, id};
    }
    state.Normalize();
}

Outcome SectGame::EndTurn() { return SectService::EndTurn(state, gameConfigs, configs, host.utc); }

std::string SectGame::NextTurn() {
    Expect(EndTurn());
    // Where ending a turn has already begun the next, the clock stays put; otherwise half a day
    // passes before one is started.
    if (!sect.turnInProgress) {
        host.Advance(Hours(12));
        Expect(SectService::StartTurn(sect, configs, host.utc));
    }
    return sect.lastReport;
}

// A rival's node is fought over as a faction conflict, any other is scouted first. An unknown id
// takes the second way too, and what Begin makes of it is in the battle's outcome.
SectBattleService::BegunBattle SectGame::Attack(std::string_view nodeId) {
    using namespace SectBattleService;
    const auto* node = sect.Node(nodeId);
    if (node && SectService::IsRival(node->ownerId)) {
        return BeginFactionConflict(state, gameConfigs, configs, nodeId, "steady", "standard");
    }
    Scout(sect, gameConfigs, configs, nodeId);
    return Begin(state, gameConfigs, configs, nodeId, "steady", "standard");
}

// A battle that cannot begin is returned as a failure, but one that cannot be resolved throws. A
// lost battle is resolved as well, and the caller then gets what ChooseDisposition says to it.
Outcome SectGame::Conquer(std::string_view nodeId) {
    const auto battle = Attack(nodeId);
    if (!battle.outcome) return battle.outcome;
    Expect(SectBattleService::Resolve(sect, configs, battle.sessionId, battle.result.win));
    return SectBattleService::ChooseDisposition(sect, configs, battle.sessionId, "pacify");
}

// Goes through the JSON of a save, so a field that the JSON leaves out does not survive.
// References into the old state's lists must not be used afterwards.
void SectGame::Reload() {
    state = StateFromJson(JsonDocument(StateToJson(state)).Root());
    state.Normalize();
}

// Refused responses are passed over. The loops walk the live lists, so committing a response must
// not add or remove entries.
void AnswerThreats(SectGame& game) {
    const auto answer = [&](std::string_view kind, const std::string& id, std::string_view type) {
        SectConflictResponseService::CommitResponse(game.state, game.gameConfigs, game.configs, kind, id, type);
    };
    for (const auto& intent : game.sect.factionIntents) answer("intent", intent.intentId, "fortify");
    for (const auto& event : game.sect.nodeEvents) answer("event", event.eventId, "patrol");
}

// The goal is looked at between turns only: a sect that meets it already plays none, and one that
// meets it midway still finishes its turn. Upgrades that are refused are skipped, and attacks go
// on until Advance fails.
void PlaySectCampaign(SectGame& game, int turns) {
    for (; turns > 0 && !SectProgressionService::MeetsHumanRealmChapterGoal(game.sect, game.configs); --turns) {
        AnswerThreats(game);
        for (const char* id : {"estate", "gate", "hall"}) SectService::UpgradeBuilding(game.sect, game.configs, id);
        while (Advance(game)) {
        }
        game.NextTurn();
    }
}
