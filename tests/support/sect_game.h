#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/test_host.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "sect/rules/sect_service.h"
#include "sect/world/sect_battle_service.h"

/// A player who has just founded a sect, over a copy of the shipped tables that a test may change.
struct SectGame {
    enum class Settings { BuiltIn, Shipped };

    explicit SectGame(Settings settings = Settings::BuiltIn, int seed = 1);

    /// Replaces the world by one without events. `links` reads "node_home-a a-b"; every node but home is a discovered
    /// neutral beast node of power 1000 that yields 100 funds, 50 materials, 5 prestige and 40 supplies.
    void DrawMap(std::string_view links);
    SectNodeConfig& Row(std::string_view nodeId);
    SectWorldNodeState& Node(std::string_view nodeId);
    void Give(std::initializer_list<std::string_view> nodeIds, std::string_view ownerId = SectOwner::kPlayer);

    void SetStocks(int amount);
    void SetBuildingLevel(std::string_view buildingId, int level);
    /// A plain level-1 disciple of aptitude 60 and power 1520; returns its id.
    std::string AddDisciple();
    /// Seats new disciples in the free seats of a formation.
    void FillFormation(int index = 0);
    /// Seats fellows of that level beside a leader of that attack.
    void FieldFellows(int level, int leaderAttack);

    Outcome EndTurn();
    /// Ends the turn and waits until the next is open; returns the report.
    std::string NextTurn();
    /// Begins the battle that the node's owner calls for, scouting first if need be.
    SectBattleService::BegunBattle Attack(std::string_view nodeId);
    /// Attacks, settles with the real result and pacifies what was won.
    Outcome Conquer(std::string_view nodeId);
    /// Writes the state out and reads it back, as a restart does.
    void Reload();

    TestHost host;
    const GameConfigs& gameConfigs;
    SectConfigs configs;
    GameState state;
    SectState& sect = state.sect;
};

/// Plays a sensible campaign, answering every threat, until the chapter's goal is met or `turns` have passed.
void PlaySectCampaign(SectGame& game, int turns);
/// Answers every announced threat against the sect that can be answered.
void AnswerThreats(SectGame& game);
