#pragma once

#include "sect/rules/sect_common.h"

// Three brakes that keep the campaign from running away in either direction.

/// Limits how strong rivals grow and how often they press the player.
namespace SectCampaignPacing {

/// The most power that the rival's hall and territory carry; 0 without territory.
int PowerCapacity(const SectState& sect, const SectConfigs& configs, const SectFactionState& faction);
/// Whether another hostile intent against the player may be announced for `turn`.
bool CanPressurePlayer(const SectState& sect, const SectConfigs& configs, int turn);

}  // namespace SectCampaignPacing

/// Strengthens the rivals for a while after a quick series of conquests.
namespace SectConquestPressure {

int Percent(const SectState& sect, const SectConfigs& configs);
void RecordFirstConquest(SectState& sect, const SectConfigs& configs);

}  // namespace SectConquestPressure

/// Strengthens the first six regions once the player's realm has outgrown them.
namespace SectRealmEnemyBoost {

int Percent(const GameState& state, const SectConfigs& configs, int regionIndex);
/// Raises every unit that is not on the player's side; a wounded one keeps its share of health.
void ApplyPercent(BattleUnits& enemies, int percent);

}  // namespace SectRealmEnemyBoost
