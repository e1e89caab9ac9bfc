/*
 * Works out the figures that hold the campaign in balance: a ceiling for a faction's power, a gate
 * for hostile intents and two percentages that strengthen enemies. The percentages are computed on
 * demand, and a caller adds them up before applying them to the enemy units. Conquest pressure is
 * the one value here that is stored in the sect. It is written when a conquest is recorded, and
 * its decay is derived from the turn stamps at each reading, so no step is needed at the end of a
 * turn.
 */
#include "sect/world/sect_campaign_pacing.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_world_terms.h"

using namespace SectMath;

namespace {

int NonNegativeSetting(const SectConfigs& configs, std::string_view key, int fallback) {
    return std::max(0, configs.Setting(key, fallback));
}

// Keeps the cap within 0 to 100, so that pressure alone can at most double the enemies' stats.
int PressureCap(const SectConfigs& configs) { return Clamp(configs.Setting("sectConquestPressureCap", 50), 0, 100); }

}  // namespace

// Scales the strongest figure among the faction's start power and its nodes. With a start power of
// 1000, a best node of 1500, hall level 2 and three nodes, the percentage is 100 + 24 + 24 = 148,
// which gives 2220.
int SectCampaignPacing::PowerCapacity(const SectState& sect, const SectConfigs& configs,
                                      const SectFactionState& faction) {
    const auto nodes = SectService::OwnedNodeRows(sect, configs, faction.id);
    if (nodes.empty()) return 0;
    const auto* row = configs.Faction(faction.id);
    int peak = std::max(1, row ? row->startPower : 1);
    for (const auto* node : nodes) RaiseTo(peak, node->power);
    return PercentOf(peak, 100 + 12 * faction.hallLevel + 8 * Count(nodes));
}

bool SectCampaignPacing::CanPressurePlayer(const SectState& sect, const SectConfigs& configs, int turn) {
    // Any intent counts as hostile if it aims at a node of the player and is neither a build nor
    // an expansion, whatever its status.
    const auto hostile = Select(sect.factionIntents, [&](const auto& intent) {
        return intent.type != SectIntentType::kBuild && intent.type != SectIntentType::kExpand &&
               SectService::Owns(sect, intent.targetNodeId);
    });
    const int maxPending = std::max(1, configs.Setting("sectPlayerPressureMaxPending", 1));
    const int interval = std::max(1, configs.Setting("sectPlayerPressureInterval", 3));
    const auto recent = [&](const auto* intent) {
        // With an interval of 3, an intent created in turn 10 blocks turns 10 to 12 and frees turn
        // 13. Without the first test, one created after `turn` would give a negative difference
        // and count as recent.
        return intent->createdTurn <= turn && turn - intent->createdTurn < interval;
    };
    // The limit counts intents that are still announced, while the interval also counts those
    // already settled or cancelled.
    return CountIf(hostile, &SectFactionIntentState::Announced) < maxPending && !AnyOf(hostile, recent);
}

// Decay starts after the later of the last recording and the end of the grace turns. With the
// fallback settings, a pressure of 20 recorded in turn 10 holds through turn 12 and stands at 10
// in turn 14.
int SectConquestPressure::Percent(const SectState& sect, const SectConfigs& configs) {
    const int64_t graceEnd =
        int64_t{sect.lastConquestTurn} + NonNegativeSetting(configs, "sectConquestPressureGraceTurns", 2);
    // The floor of 0 matters during the grace turns, where the difference is negative and would
    // otherwise raise the pressure.
    const int64_t decayTurns = Saturate(sect.turnNumber - std::max<int64_t>(sect.conquestPressureTurn, graceEnd));
    return Saturate(std::min(PressureCap(configs), sect.conquestPressure) -
                    decayTurns * NonNegativeSetting(configs, "sectConquestPressureDecay", 5));
}

void SectConquestPressure::RecordFirstConquest(SectState& sect, const SectConfigs& configs) {
    const int turn = sect.turnNumber;
    const int window = std::max(1, configs.Setting("sectConquestPressureWindow", 5));
    // Read before the turn stamps below change, so that the decay up to now is settled into the
    // new value.
    int pressure = Percent(sect, configs);
    // A window of 5 keeps turns 6 to 10 when it is turn 10. Turns later than the present one are
    // dropped too.
    std::erase_if(sect.recentConquestTurns, [&](int past) { return past <= turn - window || past > turn; });
    sect.recentConquestTurns.push_back(turn);
    // The present conquest is already in the list, so with an allowance of 2 the third one within
    // the window is the first to add pressure.
    if (Count(sect.recentConquestTurns) > NonNegativeSetting(configs, "sectConquestPressureAllowance", 2)) {
        pressure = SafeAdd(pressure, configs.Setting("sectConquestPressureGain", 5));
    }
    sect.conquestPressure = std::min(PressureCap(configs), pressure);
    sect.conquestPressureTurn = sect.lastConquestTurn = turn;
}

// With the fallback settings, realm index 7 gives 50 + 2 * 10 = 70, and region index 1 weighs 80%,
// so the boost is 56.
int SectRealmEnemyBoost::Percent(const GameState& state, const SectConfigs& configs, int regionIndex) {
    constexpr int kFirstBoostedRealm = 5;
    constexpr int kRegionWeights[] = {100, 80, 60, 40, 20, 10};
    // Has to come before the table is read, since the region index may lie outside it.
    if (!InRange(kRegionWeights, regionIndex) || state.realmIndex < kFirstBoostedRealm) return 0;
    const int64_t furtherRealms = state.realmIndex - kFirstBoostedRealm;
    const int boost = SafeAdd(configs.Setting("sectRealmEnemyBoostStart", 50),
                              furtherRealms * configs.Setting("sectRealmEnemyBoostPerRealm", 10));
    const int cap = Clamp(configs.Setting("sectRealmEnemyBoostCap", 80), 0, 90);
    // The setting's name counts regions from 1, and the table supplies the fallback.
    const int weight =
        configs.Setting(fmt::format("sectRealmEnemyBoostRegion{}", regionIndex + 1), kRegionWeights[regionIndex]);
    // The weight stops at 100, so that a setting cannot lift a region above the cap.
    return PercentOf(std::min(cap, boost), std::min(100, weight));
}

void SectRealmEnemyBoost::ApplyPercent(BattleUnits& enemies, int percent) {
    if (percent <= 0) return;
    for (auto& unit : enemies) {
        if (unit.playerSide) continue;
        // Kept before the loop overwrites the maximum, because the share of health below needs the
        // old one.
        const int oldMaxHp = std::max(1, unit.maxHp);
        for (int* stat : {&unit.maxHp, &unit.attack, &unit.defense, &unit.speed, &unit.spellPower,
                          &unit.skillExpectedValue, &unit.mechanicExpectedValue}) {
            *stat = PercentOf(*stat, 100 + percent);
        }
        // A unit at 50 of 100 health that gains 50% ends at 75 of 150. A standing unit keeps at
        // least 1, and a fallen one stays at 0.
        const int64_t share = std::min<int64_t>(unit.maxHp, int64_t{unit.hp} * unit.maxHp / oldMaxHp);
        unit.hp = unit.Stands() ? Saturate(share, 1) : 0;
    }
}
