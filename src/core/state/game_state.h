#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/fellow_state.h"
#include "core/state/item_records.h"
#include "core/state/secret_realm_run_states.h"
#include "core/state/trade_story_records.h"
#include "core/state/treasure_map_run_state.h"
#include "core/state/weekly_guard_run_state.h"
#include "sect/rules/sect_state.h"

namespace MeditationBonusService {
inline constexpr int RoundCycleCap = 5760;
inline constexpr int DailyCycleCap = 5760;
}  // namespace MeditationBonusService

/// Everything that is saved about one player. The field names are the keys of the save file, so they never change.
/// Instants are UTC ticks, 0 meaning unset; dates are China-time days as "yyyy-MM-dd", empty meaning never.
/// A new game is a default GameState after one Normalize.
struct GameState {
    static constexpr int kCurrentSaveVersion = 75;
    static constexpr int kInitialRecruitRngState = static_cast<int>(0xA341316Cu);
    static constexpr int kFormationSlots = 5;
    static constexpr int kTechniqueSlots = 3;

    // Identity
    int saveVersion = kCurrentSaveVersion;
    std::string playerName = "无名";
    std::string playerSkin = "default";
    int loginDay = 1;  ///< Day of the seven-day sign-in.
    std::string lastLoginDate;

    // Clocks and the device-clock guard
    int64_t lastExitUtcTicks = 0;
    int64_t lastCultivationUtcTicks = 0;  ///< Start of the cycle in progress.
    int64_t lastStaminaUtcTicks = 0;      ///< Start of the recovery interval in progress.
    int64_t fieldLastCollectUtcTicks = 0;
    int64_t stoneLastCollectUtcTicks = 0;
    int64_t fateTokenLastCollectUtcTicks = 0;
    int64_t lastTrustedUtcTicks = 0;
    int64_t timeGuardUptimeMilliseconds = 0;  ///< The uptime paired with `lastTrustedUtcTicks`.
    /// The boot of the device on which that uptime was read. Older saves lack it and are taken to come from another
    /// boot, unless the device names none.
    std::string timeGuardBootId;
    /// The reckoning of that boot: its first trusted reading, or the last that believed the device clock as a restart
    /// does, and the uptime then. The trusted time keeps within the tolerance of this instant carried on by the uptime
    /// since. 0: none yet.
    int64_t timeGuardBootUtcTicks = 0;
    int64_t timeGuardBootUptimeMilliseconds = 0;
    bool timeAnomalyDetected = false;
    /// The open anomaly held the trusted time at a start, so that it lags the real time by the time the device was off.
    bool timeAnomalyHeldAtStart = false;
    int timeAnomalyDirection = 0;  ///< -1 when the device clock is behind, 1 when ahead.
    int64_t timeAnomalySystemUtcTicks = 0;
    int timeAnomalyCount = 0;

    // Cultivation, attributes and resources
    int breathingCycles = 0;  ///< Cultivation cycles completed.
    int realmIndex = 0;
    int realmStage = 0;
    int64_t cultivation = 0;
    int64_t spiritStones = 500;
    int stamina = 24;
    int maxStamina = 24;  ///< Caps recovery, not rewards.
    int maxHp = 120;
    int hp = 120;
    int attack = 24;
    int defense = 8;
    int insight = 5;
    int luck = 5;
    int body = 5;
    int soul = 5;
    int daoHeart = 5;
    int meridian = 1;
    std::string bodyBranch = "金刚道";
    std::string meridianBranch = "周天脉";
    int herbs = 8;
    int ore = 5;
    int artifactSand = 0;
    int pills = 0;  ///< Only in saves before version 15.
    int fateTokens = 1;
    int companionEssence = 30;
    int breakthroughJade = 1;

    // Recruitment and the sect
    int recruitPity = 0;
    int recruitImmortalPity = 0;
    int recruitDivinePity = 0;
    int recruitCount = 0;
    int recruitRngState = kInitialRecruitRngState;  ///< Never 0.
    int sectContribution = 0;
    SectState sect;

    // The retired spirit beast, and pills
    int beastLevel = 1;
    int beastExp = 0;
    std::vector<PillUsageState> pillUsages;

    // Story and mainline
    int storyChapter = 0;
    int storyClues = 0;
    std::string lastStoryEcho;
    std::vector<StoryHistoryEntry> storyHistory;
    int adventureWins = 0;  ///< Battles won in every mode.
    int mainStageClears = 0;
    int repeatBattleWins = 0;
    int sweepCount = 0;
    int sweepRewardCountToday = 0;
    int dailyPracticeWins = 0;
    std::string tianjiDate;  ///< The day of the divination counter.
    int tianjiUsesToday = 0;
    int worldProgress = 0;  ///< Also seeds several modes.
    int currentRegion = 0;

    // Cave dwelling and guide
    int caveLevel = 1;
    int spiritFieldLevel = 1;
    int furnaceLevel = 1;
    int arrayLevel = 1;
    int guideStep = 0;
    std::vector<std::string> guideActions;  ///< Also holds the sect tutorial's marks.

    // Daily and weekly counters
    int dailyQuestProgress = 0;
    bool dailyRewardClaimed = false;
    int dailyCultivationProgress = 0;
    int dailyAdventureProgress = 0;
    int dailyGrowthProgress = 0;
    int dailyClaimMask = 0;
    int dailyActivityClaimMask = 0;
    std::string douyinSidebarRewardDate;
    bool douyinSidebarRewardClaimed = false;
    std::string weeklyKey;  ///< The Monday of the current week.
    int weeklyCultivation = 0;
    int weeklyBattles = 0;
    int weeklyGrowth = 0;
    int progressionClaimMask = 0;
    int signClaimMask = 0;
    int missedSignDays = 0;
    bool dailySigned = false;
    bool weeklyMakeupUsed = false;
    std::string dailyKey;  ///< The day of the daily counters.

    // Rewarded videos
    int adViewsToday = 0;
    std::string adDate;

    // Offline pools of saves before version 45
    int64_t pendingOfflineCultivationBonus = 0;
    int pendingOfflineStaminaBonus = 0;
    std::string meditationBonusDate;
    int meditationBonusCyclesToday = 0;
    int meditationBonusClaimedCyclesToday = 0;
    int64_t pendingCaveStoneBonus = 0;
    int pendingCaveHerbBonus = 0;
    int pendingCaveTokenBonus = 0;

    // Offline rewards: the base pool
    int64_t pendingOfflineSeconds = 0;
    int pendingOfflineCultivationCycles = 0;
    int64_t pendingOfflineCultivationReward = 0;
    int pendingOfflineStaminaReward = 0;
    int64_t pendingOfflineStoneReward = 0;
    int pendingOfflineHerbReward = 0;
    int pendingOfflineTokenReward = 0;

    // Offline rewards: the video pool
    int64_t pendingOfflineBonusSeconds = 0;
    int64_t pendingOfflineCultivationAdBonus = 0;
    int pendingOfflineStaminaAdBonus = 0;
    int64_t pendingOfflineStoneAdBonus = 0;
    int pendingOfflineHerbAdBonus = 0;
    int pendingOfflineTokenAdBonus = 0;

    // Preferences and redeemed codes
    int battleSpeedPreference = 1;  ///< 1, 2 or 4.
    bool musicEnabled = true;
    bool summonFlipEnabled = false;
    bool soundEnabled = true;
    std::vector<std::string> redeemedCodes;
    std::vector<std::string> redeemedGroups;

    // Market and auction
    std::string marketDate;
    int marketRefreshCount = 0;
    int marketPurchaseMask = 0;
    int ghostPurchaseMask = 0;
    int marketBountyMask = 0;
    int marketBountyWins = 0;
    std::vector<MarketDailyPurchaseState> marketDailyPurchases;
    int64_t auctionCycle = -1;  ///< -1 before the first auction.
    std::string auctionFeed;
    std::string auctionResult;
    int auctionWins = 0;
    int auctionBargains = 0;
    std::vector<AuctionLotState> auctionLots;

    // The character's equipment
    std::string equippedWeapon = "eq_wood_sword";
    std::string equippedArmor = "armor_cloth";
    std::string equippedWeaponInstanceId;
    std::string equippedArmorInstanceId;
    std::string equippedArtifact;
    std::string equippedArtifactInstanceId;
    SlotGrowthState slotGrowth;
    int nextEquipmentInstanceId = 1;

    // Techniques
    std::vector<std::string> learnedSkills = {"skill_basic_sword"};
    std::string equippedTechnique = "skill_basic_sword";                          ///< Always the first slot.
    std::vector<std::string> equippedTechniques = {"skill_basic_sword", "", ""};  ///< Three slots.
    std::string playerBattleRow = "后排";                                         ///< "前排" or "后排".
    std::vector<TechniqueProgressState> techniqueProgress;

    // Items, fellows and formation
    std::vector<InventoryEntry> inventory;
    std::vector<EquipmentRollState> equipmentRolls;
    std::vector<std::string> flags;
    std::vector<FellowState> fellows;
    std::vector<std::string> unlockedInnerCores;
    std::vector<std::string> formation = {"player", "", "", "", ""};  ///< Five slots.
    std::vector<std::string> completedEncounters;
    std::vector<std::string> completedSmallWorldEncounters;

    // Secret realms, weekly guard and tower
    int secretRealmClears = 0;
    std::vector<std::string> claimedSecretRealmSoulRewards;
    int secretRealmBestDepth = 0;
    SecretRealmRunState secretRealmRun;
    SecretRogueRunState secretRogueRun;
    EndlessSecretRealmRunState endlessSecretRealmRun;
    WeeklyGuardRunState weeklyGuardRun;
    int towerHighestFloor = 0;
    int towerWins = 0;
    std::string towerDailyRewardDate;

    // Mortal journey
    MortalJourneyRunState mortalJourneyRun;
    int mortalJourneyRuns = 0;
    int mortalJourneyChoices = 0;
    int mortalJourneyRareEndings = 0;
    int mortalJourneyHiddenEndings = 0;
    int mortalJourneyDailyRewards = 0;
    int mortalJourneyRewardedRun = 0;
    std::string mortalJourneyRewardDate;
    int mortalJourneyRewardClaimsToday = 0;
    std::vector<std::string> mortalUnlockedEndings;
    std::vector<std::string> mortalSeenEvents;
    std::vector<std::string> mortalUsedIdentities;
    std::vector<std::string> mortalUnlockedAchievements;
    std::vector<std::string> mortalClaimedAchievements;

    // Treasure map
    TreasureMapRunState treasureMapRun;
    int mapFragments = 0;
    int treasureTierUnlocked = 0;
    int treasureMapAttemptSerial = 0;  ///< Seeds the grid.
    std::vector<std::string> relicCodex;

    bool HasFlag(std::string_view id) const;
    /// Adds a flag once; the empty text is no flag.
    void AddFlag(std::string_view id);

    /// The record of a fellow, owned or only in shards, or null. The pointer dies when `fellows` changes.
    FellowState* FindFellow(std::string_view id);
    const FellowState* FindFellow(std::string_view id) const;

    /// Clamps every counter, drops invalid and repeated list entries, sizes the slot lists and gives an empty
    /// inventory the starter kit. Runs after every change and before every save; a second run changes nothing.
    void Normalize();
    /// The first amount of the player's or the sect's that is held below nothing, as "灵石 -40"; empty when none is.
    /// Normalize floors them silently, which suits a damaged save but would hide a rule that spent more than it had.
    std::string Overdraft() const;

    static void Fields(auto& self, auto& field) {
        field("saveVersion", self.saveVersion);
        field("playerName", self.playerName);
        field("playerSkin", self.playerSkin);
        field("loginDay", self.loginDay);
        field("lastLoginDate", self.lastLoginDate);
        field("lastExitUtcTicks", self.lastExitUtcTicks);
        field("lastCultivationUtcTicks", self.lastCultivationUtcTicks);
        field("lastStaminaUtcTicks", self.lastStaminaUtcTicks);
        field("fieldLastCollectUtcTicks", self.fieldLastCollectUtcTicks);
        field("stoneLastCollectUtcTicks", self.stoneLastCollectUtcTicks);
        field("fateTokenLastCollectUtcTicks", self.fateTokenLastCollectUtcTicks);
        field("lastTrustedUtcTicks", self.lastTrustedUtcTicks);
        field("timeGuardUptimeMilliseconds", self.timeGuardUptimeMilliseconds);
        field("timeGuardBootId", self.timeGuardBootId);
        field("timeGuardBootUtcTicks", self.timeGuardBootUtcTicks);
        field("timeGuardBootUptimeMilliseconds", self.timeGuardBootUptimeMilliseconds);
        field("timeAnomalyDetected", self.timeAnomalyDetected);
        field("timeAnomalyHeldAtStart", self.timeAnomalyHeldAtStart);
        field("timeAnomalyDirection", self.timeAnomalyDirection);
        field("timeAnomalySystemUtcTicks", self.timeAnomalySystemUtcTicks);
        field("timeAnomalyCount", self.timeAnomalyCount);
        field("breathingCycles", self.breathingCycles);
        field("realmIndex", self.realmIndex);
        field("realmStage", self.realmStage);
        field("cultivation", self.cultivation);
        field("spiritStones", self.spiritStones);
        field("stamina", self.stamina);
        field("maxStamina", self.maxStamina);
        field("maxHp", self.maxHp);
        field("hp", self.hp);
        field("attack", self.attack);
        field("defense", self.defense);
        field("insight", self.insight);
        field("luck", self.luck);
        field("body", self.body);
        field("soul", self.soul);
        field("daoHeart", self.daoHeart);
        field("meridian", self.meridian);
        field("bodyBranch", self.bodyBranch);
        field("meridianBranch", self.meridianBranch);
        field("herbs", self.herbs);
        field("ore", self.ore);
        field("artifactSand", self.artifactSand);
        field("pills", self.pills);
        field("fateTokens", self.fateTokens);
        field("companionEssence", self.companionEssence);
        field("breakthroughJade", self.breakthroughJade);
        field("recruitPity", self.recruitPity);
        field("recruitImmortalPity", self.recruitImmortalPity);
        field("recruitDivinePity", self.recruitDivinePity);
        field("recruitCount", self.recruitCount);
        field("recruitRngState", self.recruitRngState);
        field("sectContribution", self.sectContribution);
        field("sect", self.sect);
        field("beastLevel", self.beastLevel);
        field("beastExp", self.beastExp);
        field("pillUsages", self.pillUsages);
        field("storyChapter", self.storyChapter);
        field("storyClues", self.storyClues);
        field("lastStoryEcho", self.lastStoryEcho);
        field("storyHistory", self.storyHistory);
        field("adventureWins", self.adventureWins);
        field("mainStageClears", self.mainStageClears);
        field("repeatBattleWins", self.repeatBattleWins);
        field("sweepCount", self.sweepCount);
        field("sweepRewardCountToday", self.sweepRewardCountToday);
        field("dailyPracticeWins", self.dailyPracticeWins);
        field("tianjiDate", self.tianjiDate);
        field("tianjiUsesToday", self.tianjiUsesToday);
        field("worldProgress", self.worldProgress);
        field("currentRegion", self.currentRegion);
        field("caveLevel", self.caveLevel);
        field("spiritFieldLevel", self.spiritFieldLevel);
        field("furnaceLevel", self.furnaceLevel);
        field("arrayLevel", self.arrayLevel);
        field("guideStep", self.guideStep);
        field("guideActions", self.guideActions);
        field("dailyQuestProgress", self.dailyQuestProgress);
        field("dailyRewardClaimed", self.dailyRewardClaimed);
        field("dailyCultivationProgress", self.dailyCultivationProgress);
        field("dailyAdventureProgress", self.dailyAdventureProgress);
        field("dailyGrowthProgress", self.dailyGrowthProgress);
        field("dailyClaimMask", self.dailyClaimMask);
        field("dailyActivityClaimMask", self.dailyActivityClaimMask);
        field("douyinSidebarRewardDate", self.douyinSidebarRewardDate);
        field("douyinSidebarRewardClaimed", self.douyinSidebarRewardClaimed);
        field("weeklyKey", self.weeklyKey);
        field("weeklyCultivation", self.weeklyCultivation);
        field("weeklyBattles", self.weeklyBattles);
        field("weeklyGrowth", self.weeklyGrowth);
        field("progressionClaimMask", self.progressionClaimMask);
        field("signClaimMask", self.signClaimMask);
        field("missedSignDays", self.missedSignDays);
        field("dailySigned", self.dailySigned);
        field("weeklyMakeupUsed", self.weeklyMakeupUsed);
        field("dailyKey", self.dailyKey);
        field("adViewsToday", self.adViewsToday);
        field("adDate", self.adDate);
        field("pendingOfflineCultivationBonus", self.pendingOfflineCultivationBonus);
        field("pendingOfflineStaminaBonus", self.pendingOfflineStaminaBonus);
        field("meditationBonusDate", self.meditationBonusDate);
        field("meditationBonusCyclesToday", self.meditationBonusCyclesToday);
        field("meditationBonusClaimedCyclesToday", self.meditationBonusClaimedCyclesToday);
        field("pendingCaveStoneBonus", self.pendingCaveStoneBonus);
        field("pendingCaveHerbBonus", self.pendingCaveHerbBonus);
        field("pendingCaveTokenBonus", self.pendingCaveTokenBonus);
        field("pendingOfflineSeconds", self.pendingOfflineSeconds);
        field("pendingOfflineCultivationCycles", self.pendingOfflineCultivationCycles);
        field("pendingOfflineCultivationReward", self.pendingOfflineCultivationReward);
        field("pendingOfflineStaminaReward", self.pendingOfflineStaminaReward);
        field("pendingOfflineStoneReward", self.pendingOfflineStoneReward);
        field("pendingOfflineHerbReward", self.pendingOfflineHerbReward);
        field("pendingOfflineTokenReward", self.pendingOfflineTokenReward);
        field("pendingOfflineBonusSeconds", self.pendingOfflineBonusSeconds);
        field("pendingOfflineCultivationAdBonus", self.pendingOfflineCultivationAdBonus);
        field("pendingOfflineStaminaAdBonus", self.pendingOfflineStaminaAdBonus);
        field("pendingOfflineStoneAdBonus", self.pendingOfflineStoneAdBonus);
        field("pendingOfflineHerbAdBonus", self.pendingOfflineHerbAdBonus);
        field("pendingOfflineTokenAdBonus", self.pendingOfflineTokenAdBonus);
        field("battleSpeedPreference", self.battleSpeedPreference);
        field("musicEnabled", self.musicEnabled);
        field("summonFlipEnabled", self.summonFlipEnabled);
        field("soundEnabled", self.soundEnabled);
        field("redeemedCodes", self.redeemedCodes);
        field("redeemedGroups", self.redeemedGroups);
        field("marketDate", self.marketDate);
        field("marketRefreshCount", self.marketRefreshCount);
        field("marketPurchaseMask", self.marketPurchaseMask);
        field("ghostPurchaseMask", self.ghostPurchaseMask);
        field("marketBountyMask", self.marketBountyMask);
        field("marketBountyWins", self.marketBountyWins);
        field("marketDailyPurchases", self.marketDailyPurchases);
        field("auctionCycle", self.auctionCycle);
        field("auctionFeed", self.auctionFeed);
        field("auctionResult", self.auctionResult);
        field("auctionWins", self.auctionWins);
        field("auctionBargains", self.auctionBargains);
        field("auctionLots", self.auctionLots);
        field("equippedWeapon", self.equippedWeapon);
        field("equippedArmor", self.equippedArmor);
        field("equippedWeaponInstanceId", self.equippedWeaponInstanceId);
        field("equippedArmorInstanceId", self.equippedArmorInstanceId);
        field("equippedArtifact", self.equippedArtifact);
        field("equippedArtifactInstanceId", self.equippedArtifactInstanceId);
        SlotGrowthState::Fields(self.slotGrowth, field);
        field("nextEquipmentInstanceId", self.nextEquipmentInstanceId);
        field("learnedSkills", self.learnedSkills);
        field("equippedTechnique", self.equippedTechnique);
        field("equippedTechniques", self.equippedTechniques);
        field("playerBattleRow", self.playerBattleRow);
        field("techniqueProgress", self.techniqueProgress);
        field("inventory", self.inventory);
        field("equipmentRolls", self.equipmentRolls);
        field("flags", self.flags);
        field("fellows", self.fellows);
        field("unlockedInnerCores", self.unlockedInnerCores);
        field("formation", self.formation);
        field("completedEncounters", self.completedEncounters);
        field("completedSmallWorldEncounters", self.completedSmallWorldEncounters);
        field("secretRealmClears", self.secretRealmClears);
        field("claimedSecretRealmSoulRewards", self.claimedSecretRealmSoulRewards);
        field("secretRealmBestDepth", self.secretRealmBestDepth);
        field("secretRealmRun", self.secretRealmRun);
        field("secretRogueRun", self.secretRogueRun);
        field("endlessSecretRealmRun", self.endlessSecretRealmRun);
        field("weeklyGuardRun", self.weeklyGuardRun);
        field("towerHighestFloor", self.towerHighestFloor);
        field("towerWins", self.towerWins);
        field("towerDailyRewardDate", self.towerDailyRewardDate);
        field("mortalJourneyRun", self.mortalJourneyRun);
        field("mortalJourneyRuns", self.mortalJourneyRuns);
        field("mortalJourneyChoices", self.mortalJourneyChoices);
        field("mortalJourneyRareEndings", self.mortalJourneyRareEndings);
        field("mortalJourneyHiddenEndings", self.mortalJourneyHiddenEndings);
        field("mortalJourneyDailyRewards", self.mortalJourneyDailyRewards);
        field("mortalJourneyRewardedRun", self.mortalJourneyRewardedRun);
        field("mortalJourneyRewardDate", self.mortalJourneyRewardDate);
        field("mortalJourneyRewardClaimsToday", self.mortalJourneyRewardClaimsToday);
        field("mortalUnlockedEndings", self.mortalUnlockedEndings);
        field("mortalSeenEvents", self.mortalSeenEvents);
        field("mortalUsedIdentities", self.mortalUsedIdentities);
        field("mortalUnlockedAchievements", self.mortalUnlockedAchievements);
        field("mortalClaimedAchievements", self.mortalClaimedAchievements);
        field("treasureMapRun", self.treasureMapRun);
        field("mapFragments", self.mapFragments);
        field("treasureTierUnlocked", self.treasureTierUnlocked);
        field("treasureMapAttemptSerial", self.treasureMapAttemptSerial);
        field("relicCodex", self.relicCodex);
    }
};
