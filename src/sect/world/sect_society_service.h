#pragma once

#include <span>

#include "sect/rules/sect_common.h"

struct SectShopItem {
    std::string id;
    std::string name;
    std::string description;
    std::string reward;  ///< Empty for goods that go to the sect itself.
    int cost = 0;
    int limit = 0;         ///< Purchases a season.
    int unlockRegion = 0;  ///< Counted from 0.
};

/// The sects among themselves: diplomacy, the tournament and the contribution shop.
namespace SectSocietyService {

/// The highest region index in which the player owns a node.
int MaxReachedRegion(const SectState& sect, const SectConfigs& configs);
bool DiplomacyUnlocked(const SectState& sect, const SectConfigs& configs);

/// Gives every pair of factions a relation and drops those of unknown factions; true when a pair was added or dropped.
bool Synchronize(SectState& sect, const SectConfigs& configs);
/// The pair's record, in either order; null when there is none.
const SectDiplomacyState* Relation(const SectState& sect, std::string_view left, std::string_view right);
bool Allied(const SectState& sect, std::string_view left, std::string_view right);
bool CanAttack(const SectState& sect, std::string_view attacker, std::string_view owner);
/// What the faction's allies add to its attack on that owner.
int AlliedAttackBonusPercent(const SectState& sect, std::string_view factionId, std::string_view targetOwner);

Outcome SendGift(SectState& sect, const SectConfigs& configs, std::string_view factionId);
Outcome FormAlliance(SectState& sect, const SectConfigs& configs, std::string_view factionId);
Outcome DeclareWar(SectState& sect, const SectConfigs& configs, std::string_view factionId);
/// End of turn: treaties run out, and the rivals drift together or apart.
void ResolveTurn(SectState& sect, const SectConfigs& configs, int turn, SectReport& report);

Outcome RegisterTournament(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs);
/// The score of "player" or of a rival.
int TournamentScore(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                    std::string_view factionId);
/// End of turn: ranks the season when it is due, and opens the next.
void ResolveTournament(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, int turn,
                       SectReport& report);

std::span<const SectShopItem> ShopItems();
int BoughtThisSeason(const SectState& sect, std::string_view itemId);
Outcome Buy(GameState& state, const SectConfigs& configs, std::string_view itemId);

}  // namespace SectSocietyService
