/*
 * Turns what a save holds into a record that the rules can work on, and reports amounts that have
 * fallen below zero. Normalize passes the one GameState through local helpers that mend groups of
 * fields in place, while the sect, fellows, auction lots and mode runs mend themselves. Overdraft
 * only reads: it walks two tables that pair a display name with a reader. It has to run before
 * Normalize, because flooring wipes out the negative amounts it looks for.
 */
#include "core/state/game_state.h"

#include <fmt/core.h>

#include <unordered_set>

#include "base/lists.h"
#include "core/state/repairs.h"
#include "equipment/rules/equipment_build_service.h"
#include "growth/rules/realm_progression_service.h"
#include "modes/adventure/rules/cave_economy.h"

using namespace repairs;

namespace {

void RepairCharacter(GameState& s) {
    if (s.playerSkin.empty()) s.playerSkin = "default";
    FloorAt(0, s.realmIndex, s.stamina, s.breathingCycles);
    // The realm index must be floored first, because the stage is clamped against it.
    s.realmStage = RealmProgressionService::ClampStage(s.realmIndex, s.realmStage);
    ClampTo(s.meridian, 0, 36);
    FloorAt(10, s.maxStamina);
    FloorAt(1, s.maxHp);
    // Runs after the floor on maxHp, so the range is never empty: a saved maxHp of 0 with hp 120
    // gives 1 and 1. A saved hp of 0 comes back as 1.
    ClampTo(s.hp, 1, s.maxHp);
    // Each growth attribute starts at a few points and only ever rises; a count below nothing would show and be priced.
    FloorAt(0, s.attack, s.defense, s.insight, s.luck, s.body, s.soul, s.daoHeart);
    RepairEquipmentSlots(s.slotGrowth, 100);
    if (s.playerBattleRow != "前排") s.playerBattleRow = "后排";
    // A speed in between, such as 3, falls back to 1; a clamp to 1..4 would let it through.
    if (s.battleSpeedPreference != 2 && s.battleSpeedPreference != 4) s.battleSpeedPreference = 1;
}

void RepairResources(GameState& s) {
    FloorAt(0, s.cultivation, s.spiritStones, s.herbs, s.ore, s.artifactSand, s.fateTokens, s.companionEssence,
            s.breakthroughJade, s.sectContribution, s.storyClues, s.mapFragments);
    FloorAt(0, s.recruitPity, s.recruitImmortalPity, s.recruitDivinePity, s.recruitCount);
    FloorAt(0, s.pills, s.beastExp);
    FloorAt(1, s.beastLevel);
    // Only 0 is replaced. A floor would be wrong here, since negative states are valid: the
    // initial value 0xA341316C is itself negative as a 32-bit int.
    if (s.recruitRngState == 0) s.recruitRngState = GameState::kInitialRecruitRngState;
}

void RepairTechniques(GameState& s) {
    // Sizing the list first guarantees that a front slot exists. That slot wins over the single
    // field: front "a" with equippedTechnique "b" leaves "a" in both, and "b" is used only when
    // the front is empty.
    s.equippedTechniques.resize(GameState::kTechniqueSlots);
    auto& main = s.equippedTechniques.front();
    if (main.empty()) main = s.equippedTechnique.empty() ? "skill_basic_sword" : s.equippedTechnique;
    s.equippedTechnique = main;

    auto& progress = s.techniqueProgress;
    std::erase_if(progress, [](const TechniqueProgressState& entry) { return entry.skillId.empty(); });
    RemoveRepeats(progress, &TechniqueProgressState::skillId);
    for (auto& entry : progress) {
        ClampTo(entry.level, 1, 100);
        // Relies on the level clamped just before: level 37 allows a breakthrough of up to 3,
        // level 100 up to 10, and a level below 10 none.
        ClampTo(entry.breakthrough, 0, entry.level / 10);
        KeepBranch(entry.branch, "A", "B");
        KeepBranch(entry.advancedBranch, "A", "B");
    }
    std::unordered_set<std::string> tracked;
    for (const auto& entry : progress) tracked.insert(entry.skillId);
    for (const auto& id : s.learnedSkills) {
        // The insert succeeds once per id, so a skill learned twice adds one entry and a tracked
        // skill adds none. New entries keep their default values.
        if (!id.empty() && tracked.insert(id).second) progress.emplace_back().skillId = id;
    }
}

/// What the player holds of each kind, and how each piece of equipment was rolled.
void RepairItems(GameState& s) {
    for (auto& entry : s.inventory) FloorAt(0, entry.amount);
    for (auto& usage : s.pillUsages) FloorAt(0, usage.realmIndex, usage.count, usage.totalCount, usage.dayCount);
    for (auto& roll : s.equipmentRolls) {
        ClampTo(roll.rarity, 1, EquipmentBuildService::kMaxRarity);
        // Only the first or the second affix can be kept; anything else keeps none, as the recast's own choice does.
        if (roll.lockedAffix != 0 && roll.lockedAffix != 1) roll.lockedAffix = -1;
        FloorAt(0, roll.rerolls);
    }
    FloorAt(1, s.nextEquipmentInstanceId);
}

void RepairCave(GameState& s) {
    for (int* level : {&s.caveLevel, &s.spiritFieldLevel, &s.furnaceLevel, &s.arrayLevel}) {
        ClampTo(*level, 1, CaveEconomy::kMaxLevel);
    }
}

void RepairModes(GameState& s) {
    ClampTo(s.currentRegion, 0, 29);
    FloorAt(0, s.mainStageClears, s.repeatBattleWins, s.sweepCount, s.towerHighestFloor, s.towerWins);
    FloorAt(0, s.adventureWins, s.worldProgress, s.storyChapter, s.secretRealmClears, s.secretRealmBestDepth);
    s.mortalJourneyRun.Normalize();
    FloorAt(0, s.mortalJourneyRuns, s.mortalJourneyChoices, s.mortalJourneyRareEndings, s.mortalJourneyHiddenEndings,
            s.mortalJourneyDailyRewards, s.mortalJourneyRewardedRun);
    s.treasureMapRun.Normalize();
    ClampTo(s.treasureTierUnlocked, 0, 2);
    FloorAt(0, s.treasureMapAttemptSerial);
    s.secretRealmRun.Normalize();
    RemoveBlanksAndRepeats(s.claimedSecretRealmSoulRewards);
    s.secretRogueRun.Normalize();
    s.endlessSecretRealmRun.Normalize();
    s.weeklyGuardRun.Normalize();
}

void RepairTrade(GameState& s) {
    ClampTo(s.marketRefreshCount, 0, 500);
    FloorAt(0, s.marketPurchaseMask, s.ghostPurchaseMask, s.marketBountyMask, s.marketBountyWins);
    std::erase_if(s.marketDailyPurchases, [](const auto& purchase) { return purchase.offerId.empty(); });
    for (auto& purchase : s.marketDailyPurchases) FloorAt(0, purchase.count);
    FloorAt(0, s.auctionWins, s.auctionBargains);
    FloorAt(-1, s.auctionCycle);
    for (auto& lot : s.auctionLots) lot.Normalize();
}

// Only the ranges are mended. The dates stored beside these counters are not read, so a counter
// left over from an earlier day passes unchanged if it is in range.
void RepairDailyCounters(GameState& s) {
    FloorAt(1, s.loginDay);
    FloorAt(0, s.guideStep);
    FloorAt(0, s.dailyCultivationProgress, s.dailyAdventureProgress, s.dailyGrowthProgress, s.sweepRewardCountToday,
            s.dailyPracticeWins, s.dailyQuestProgress, s.mortalJourneyRewardClaimsToday);
    FloorAt(0, s.weeklyCultivation, s.weeklyBattles, s.weeklyGrowth, s.missedSignDays);
    // The caps 7 and 15 have the lowest three and four bits set. A value past the cap becomes the
    // full mask, so 9 turns into 7, all three claimed; a negative one becomes 0, none claimed.
    ClampTo(s.dailyClaimMask, 0, 7);
    ClampTo(s.dailyActivityClaimMask, 0, 15);
    ClampTo(s.tianjiUsesToday, 0, 10);
    ClampTo(s.adViewsToday, 0, 10);
    ClampTo(s.meditationBonusCyclesToday, 0, MeditationBonusService::RoundCycleCap);
    ClampTo(s.meditationBonusClaimedCyclesToday, 0, MeditationBonusService::DailyCycleCap);
}

void RepairClocks(GameState& s) {
    FloorAt(0, s.lastTrustedUtcTicks, s.timeGuardUptimeMilliseconds, s.timeAnomalySystemUtcTicks, s.timeAnomalyCount,
            s.fateTokenLastCollectUtcTicks, s.timeGuardBootUtcTicks, s.timeGuardBootUptimeMilliseconds);
    ClampTo(s.timeAnomalyDirection, -1, 1);
}

void RepairOfflinePools(GameState& s) {
    FloorAt(0, s.pendingOfflineCultivationBonus, s.pendingOfflineStaminaBonus, s.pendingCaveStoneBonus,
            s.pendingCaveHerbBonus, s.pendingCaveTokenBonus);
    FloorAt(0, s.pendingOfflineSeconds, s.pendingOfflineCultivationCycles, s.pendingOfflineCultivationReward,
            s.pendingOfflineStaminaReward, s.pendingOfflineStoneReward, s.pendingOfflineHerbReward,
            s.pendingOfflineTokenReward);
    FloorAt(0, s.pendingOfflineBonusSeconds, s.pendingOfflineCultivationAdBonus, s.pendingOfflineStaminaAdBonus,
            s.pendingOfflineStoneAdBonus, s.pendingOfflineHerbAdBonus, s.pendingOfflineTokenAdBonus);
}

void RepairFormation(std::vector<std::string>& formation) {
    // Only an empty list gets the player put in; five blank slots stay blank.
    if (formation.empty()) formation.emplace_back("player");
    formation.resize(GameState::kFormationSlots);
    for (auto slot = formation.begin(); slot != formation.end(); ++slot) {
        // Searches just the slots before this one, so the first holder keeps its place and a later
        // repeat is blanked without shifting the others: player, a, a becomes player, a, blank.
        if (std::find(formation.begin(), slot, *slot) != slot) slot->clear();
    }
}

void GiveStarterKit(GameState& s) {
    s.inventory = {
        {"eq_wood_sword", 1, "gear_1"},
        {"armor_cloth", 1, "gear_2"},
        {"pill_gather_qi", 2},
        {"pill_beast", 1},
    };
    // These ids must match the two inventory entries above, and the counter moves past the numbers
    // they use.
    s.equippedWeaponInstanceId = "gear_1";
    s.equippedArmorInstanceId = "gear_2";
    s.nextEquipmentInstanceId = 3;
}

/// What the player and the sect hold, by the names the player knows them by.
template <class Record>
struct HeldAmount {
    std::string_view name;
    int64_t (*read)(const Record&);
};

// Wraps a member pointer in a plain function, so that int and int64_t fields fit the same `read`
// pointer type; the value is widened on return.
template <auto Member>
int64_t Read(const auto& record) {
    return record.*Member;
}

// The order decides which amount is reported when several are negative. A player resource left out
// of this table is not checked.
constexpr HeldAmount<GameState> kPlayerHoldings[] = {
    {"修为", Read<&GameState::cultivation>},
    {"灵石", Read<&GameState::spiritStones>},
    {"真元", Read<&GameState::stamina>},
    {"灵草", Read<&GameState::herbs>},
    {"玄铁", Read<&GameState::ore>},
    {"太初灵砂", Read<&GameState::artifactSand>},
    {"契缘符", Read<&GameState::fateTokens>},
    {"契灵精魄", Read<&GameState::companionEssence>},
    {"破境玉", Read<&GameState::breakthroughJade>},
    {"四海声望", Read<&GameState::sectContribution>},
    {"尘缘线索", Read<&GameState::storyClues>},
    {"残图碎片", Read<&GameState::mapFragments>},
};

constexpr HeldAmount<SectState> kSectHoldings[] = {
    {"宗门灵资", Read<&SectState::funds>},         {"宗门灵材", Read<&SectState::materials>},
    {"宗门声望", Read<&SectState::prestige>},      {"宗门灵粮", Read<&SectState::supplies>},
    {"宗门贡献", Read<&SectState::contribution>},  {"行动点", Read<&SectState::actionPoints>},
    {"宗令储备", Read<&SectState::actionReserve>},
};

template <class Record, size_t Count>
std::string FirstBelowNothing(const Record& record, const HeldAmount<Record> (&holdings)[Count]) {
    for (const auto& held : holdings) {
        if (const int64_t value = held.read(record); value < 0) return fmt::format("{} {}", held.name, value);
    }
    return {};
}

}  // namespace

std::string GameState::Overdraft() const {
    // The sect is looked at only when the player's listed amounts are all at 0 or above.
    std::string found = FirstBelowNothing(*this, kPlayerHoldings);
    return found.empty() ? FirstBelowNothing(sect, kSectHoldings) : found;
}

bool GameState::HasFlag(std::string_view id) const { return Has(flags, id); }

void GameState::AddFlag(std::string_view id) {
    if (!id.empty()) AddUnique(flags, id);
}

const FellowState* GameState::FindFellow(std::string_view id) const { return FindBy(fellows, &FellowState::id, id); }

FellowState* GameState::FindFellow(std::string_view id) { return FindBy(fellows, &FellowState::id, id); }

void GameState::Normalize() {
    RepairCharacter(*this);
    RepairResources(*this);
    sect.Normalize();
    for (auto& fellow : fellows) fellow.Normalize();
    RepairTechniques(*this);
    RepairItems(*this);
    RepairCave(*this);
    RepairModes(*this);
    RepairTrade(*this);
    RepairDailyCounters(*this);
    RepairClocks(*this);
    RepairOfflinePools(*this);
    RepairFormation(formation);
    // An entry with amount 0 still counts as inventory, so it keeps the kit away. The kit itself
    // fills the list, which makes a second run skip this step.
    if (inventory.empty()) GiveStarterKit(*this);
}
