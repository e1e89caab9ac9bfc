/*
 * Holds the design tables as plain vectors and single settings structs, with lookup methods that
 * return references or pointers to the rows. Load fills an object once, and after that the const
 * methods only read it. Row order carries meaning: it is the key for the lookups by position, it
 * picks the winner among duplicate keys, and it names the fallback row of some tables. Copying the
 * object copies the rows, so pointers taken from one copy do not refer to the other.
 */
#pragma once

#include <string_view>
#include <vector>

#include "core/tables/app_configs.h"
#include "core/tables/battle_configs.h"
#include "core/tables/daily_configs.h"
#include "core/tables/encounter_config.h"
#include "core/tables/fellow_configs.h"
#include "core/tables/growth_configs.h"
#include "core/tables/guide_configs.h"
#include "core/tables/market_configs.h"
#include "core/tables/mortal_configs.h"
#include "core/tables/secret_realm_configs.h"
#include "core/tables/stage_configs.h"
#include "core/tables/story_configs.h"
#include "core/tables/treasure_configs.h"

/// Every design table but the sect's, in file order. Read-only once loaded, so pointers to rows stay good.
struct GameConfigs {
    // Realm reads this by position, so inserting or reordering rows changes which realm an
    // existing index means.
    std::vector<RealmConfig> Realms;
    // Encounter searches this table alone; an id that exists only in SmallWorldEncounters is not
    // found.
    std::vector<EncounterConfig> Encounters;
    std::vector<SmallWorldDomainConfig> SmallWorldDomains;
    // Same row type as Encounters, but Load empties battleMechanics in each of these rows. They
    // are selected by day through SmallWorldStages.
    std::vector<EncounterConfig> SmallWorldEncounters;
    std::vector<ItemConfig> Items;
    std::vector<SkillConfig> Skills;
    std::vector<PillConfig> Pills;
    std::vector<InnerCoreConfig> InnerCores;
    std::vector<StoryConfig> Stories;
    // One row per login day in order, the first row being day 1. Days past the end keep getting
    // the last row.
    std::vector<DailyConfig> Dailies;
    std::vector<ProgressionConfig> Progressions;
    std::vector<DailyActivityConfig> DailyActivities;
    std::vector<GuideConfig> Guides;
    // Looked up by title rather than id, so changing a displayed title also changes the key that
    // callers must pass.
    std::vector<ModuleHelpConfig> ModuleHelps;
    std::vector<RedeemCodeConfig> RedeemCodes;
    // A single struct, not a list: it keeps its default values when its table has no rows.
    RecruitmentSettingsConfig RecruitmentSettings;
    std::vector<RecruitmentPoolConfig> RecruitmentPoolEntries;
    std::vector<FellowConfig> Fellows;
    std::vector<FellowRoleConfig> FellowRoles;
    // Serves two lookups: FellowSkill by fellow id, and SkillVfx by skill name. For the second,
    // row order settles which of several contained names wins.
    std::vector<FellowSkillConfig> FellowSkills;
    // A fellow can own several rows; FellowDestinyNodes returns them in this order.
    std::vector<FellowDestinyConfig> FellowDestinies;
    // Each row lists its fellows in members, joined by "|", so one row can be returned for several
    // fellows.
    std::vector<FellowFormationBondConfig> FellowFormationBonds;
    // Disabled rows stay in the vector, so code that walks it directly must test enabled itself;
    // DaoSeal already does.
    std::vector<DaoSealConfig> DaoSeals;
    // Keyed by domain and stage together; neither is unique alone.
    std::vector<WeeklyGuardStageConfig> WeeklyGuardStages;
    std::vector<RegionConfig> Regions;
    // Needs a "敌" row, or BattleProfile gives null for unit types that have no row of their own.
    std::vector<BattleProfileConfig> BattleProfiles;
    std::vector<BattleVfxPresetConfig> BattleVfxPresets;
    std::vector<FellowSkillVfxConfig> FellowSkillVfx;
    // Needs an "输出" row, which stands in for each role without a profile.
    std::vector<EnemyProfileConfig> EnemyProfiles;
    std::vector<EnemyArtPoolConfig> EnemyArtPools;
    std::vector<RewardPackConfig> RewardPacks;
    std::vector<StoryEventConfig> StoryEvents;
    std::vector<StoryBeatConfig> StoryBeats;
    std::vector<SecretRealmConfig> SecretRealms;
    std::vector<LootTableConfig> LootTables;
    std::vector<SecretModifierConfig> SecretModifiers;
    std::vector<SecretEventConfig> SecretEvents;
    std::vector<SecretRogueTierConfig> SecretRogueTiers;
    std::vector<SecretRogueBuffConfig> SecretRogueBuffs;
    std::vector<TowerFloorConfig> TowerFloors;
    std::vector<EconomyDayConfig> EconomyDays;
    std::vector<MarketOfferConfig> MarketOffers;
    std::vector<MarketBountyConfig> MarketBounties;
    std::vector<AuctionLotConfig> AuctionLots;
    std::vector<AuctionNpcConfig> AuctionNpcs;
    std::vector<MortalIdentityConfig> MortalIdentities;
    std::vector<MortalEventConfig> MortalEvents;
    std::vector<MortalEndingConfig> MortalEndings;
    std::vector<MortalAchievementConfig> MortalAchievements;
    std::vector<MortalFlagConfig> MortalFlags;
    MortalJourneySettingsConfig MortalJourneySettings;
    MarketSettingsConfig MarketSettings;
    AppSettingsConfig AppSettings;
    std::vector<ThirdPartySdkConfig> ThirdPartySdks;
    // The first row doubles as the default for tiers that are not listed.
    std::vector<TreasureMapConfig> TreasureMaps;
    // The first row doubles as the default for unlisted tile types.
    std::vector<TreasureTileConfig> TreasureTiles;
    std::vector<TreasureRelicConfig> TreasureRelics;

    /// Reads every table from "Veyrhold/Configs/". Throws TableError for the first that is missing or not UTF-8.
    static GameConfigs Load();

    // A compile-time constant, so it can guard code in "if constexpr". It does not affect the
    // tables: Load still reads both small-world tables, and SmallWorldDomain and SmallWorldStages
    // answer without asking it.
    static constexpr bool SmallWorldEnabled() { return false; }

    // By position, clamped to the table. An empty table gives a blank row.
    const RealmConfig& Realm(int index) const;
    // The reference is to a row of this object or to a shared blank row, so a blank result can
    // only be told by its contents, such as an empty id.
    const RegionConfig& Region(int index) const;
    const DailyConfig& Daily(int loginDay) const;  ///< The first login day is 1.

    // The first row with exactly that key, or null.
    const ItemConfig* Item(std::string_view id) const;
    const PillConfig* Pill(std::string_view id) const;
    const InnerCoreConfig* InnerCore(std::string_view id) const;
    const SkillConfig* Skill(std::string_view id) const;
    const FellowConfig* Fellow(std::string_view id) const;
    const FellowRoleConfig* FellowRole(std::string_view fellowId) const;
    const FellowSkillConfig* FellowSkill(std::string_view fellowId) const;
    const RecruitmentPoolConfig* RecruitmentPool(std::string_view fellowId) const;
    const ModuleHelpConfig* ModuleHelp(std::string_view title) const;
    const EncounterConfig* Encounter(std::string_view id) const;
    const TowerFloorConfig* TowerFloor(int floor) const;
    const EnemyArtPoolConfig* EnemyArtPool(int day) const;
    const BattleVfxPresetConfig* BattleVfx(std::string_view id) const;
    const TreasureRelicConfig* TreasureRelic(std::string_view id) const;
    const RewardPackConfig* RewardPack(std::string_view id) const;
    const StoryEventConfig* StoryEvent(std::string_view storyId) const;
    const StoryBeatConfig* StoryBeat(std::string_view storyId) const;
    const SecretRealmConfig* SecretRealm(int regionIndex) const;
    const LootTableConfig* LootTable(int regionIndex) const;
    const SecretModifierConfig* SecretModifier(std::string_view id) const;
    const SecretRogueTierConfig* SecretRogueTier(int tier) const;
    const SecretRogueBuffConfig* SecretRogueBuff(std::string_view id) const;
    const AuctionLotConfig* AuctionLot(std::string_view id) const;
    const MortalIdentityConfig* MortalIdentity(std::string_view id) const;
    const MortalEventConfig* MortalEvent(std::string_view id) const;
    const MortalEndingConfig* MortalEnding(std::string_view id) const;
    const MortalFlagConfig* MortalFlag(std::string_view id) const;
    const WeeklyGuardStageConfig* WeeklyGuardStage(int domain, int stage) const;
    // Null covers two cases alike: no row for the fellow, and only disabled ones.
    const DaoSealConfig* DaoSeal(std::string_view fellowId) const;  ///< Enabled rows only.
    /// The look of the first fellow skill whose name occurs in a battle action's skill name.
    const FellowSkillVfxConfig* SkillVfx(std::string_view actionSkillName) const;

    // The first row with that key, else a fallback row; null when that is missing too.
    const BattleProfileConfig* BattleProfile(std::string_view unitType) const;  ///< Else the "敌" row.
    // Null is possible only when both the role and the fallback row are absent, as in an empty
    // table.
    const EnemyProfileConfig* EnemyProfile(std::string_view role) const;        ///< Else the "输出" row.
    const TreasureMapConfig* TreasureMap(int tier) const;                       ///< Else the first row.
    const TreasureTileConfig* TreasureTile(int type) const;                     ///< Else the first row.
    // Null only for an empty table; otherwise an unknown index still gives some domain, so callers
    // can't use the result to test whether a domain exists.
    const SmallWorldDomainConfig* SmallWorldDomain(int index) const;            ///< Else by clamped position.

    // Every matching row, in table order.
    std::vector<const FellowDestinyConfig*> FellowDestinyNodes(std::string_view fellowId) const;
    // The vector belongs to the caller, but the rows it points to belong to this object. It is
    // empty when no bond lists the fellow.
    std::vector<const FellowFormationBondConfig*> FellowFormationBondNodes(std::string_view fellowId) const;
    std::vector<const EncounterConfig*> SmallWorldStages(int domainIndex) const;
    std::vector<const SecretEventConfig*> SecretEventPool(int regionIndex) const;
};
