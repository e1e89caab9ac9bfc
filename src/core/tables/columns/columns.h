/*
 * Declares one ReadColumns overload for each kind of design record, so that loading code can call
 * the same name for any of them and let the record type choose. The row is only read and the
 * record is filled in place, so the caller has to create it first, with its defaults. Nothing is
 * returned, so this interface has no result that reports a missing column or a bad number. A new
 * record needs a declaration here and one definition in a source file, or calls for it fail to
 * compile or link.
 */
#pragma once

#include "core/tables/csv_table.h"
#include "core/tables/game_configs.h"

// Which column fills which field, for every design record. A column that the file lacks, or a number that does not
// parse, leaves the field at the default that its record declares.

// growth_columns.cpp
void ReadColumns(const CsvRow& row, RealmConfig& config);
// config is a non-const reference that gets written to, so a temporary record cannot be passed.
void ReadColumns(const CsvRow& row, ItemConfig& config);
void ReadColumns(const CsvRow& row, SkillConfig& config);
void ReadColumns(const CsvRow& row, PillConfig& config);
void ReadColumns(const CsvRow& row, InnerCoreConfig& config);
void ReadColumns(const CsvRow& row, FellowConfig& config);
void ReadColumns(const CsvRow& row, FellowRoleConfig& config);
void ReadColumns(const CsvRow& row, FellowSkillConfig& config);
void ReadColumns(const CsvRow& row, FellowDestinyConfig& config);
void ReadColumns(const CsvRow& row, FellowFormationBondConfig& config);
void ReadColumns(const CsvRow& row, DaoSealConfig& config);
void ReadColumns(const CsvRow& row, RecruitmentPoolConfig& config);
void ReadColumns(const CsvRow& row, RecruitmentSettingsConfig& config);

// battle_columns.cpp
void ReadColumns(const CsvRow& row, EncounterConfig& config);
void ReadColumns(const CsvRow& row, SmallWorldDomainConfig& config);
void ReadColumns(const CsvRow& row, RegionConfig& config);
void ReadColumns(const CsvRow& row, TowerFloorConfig& config);
void ReadColumns(const CsvRow& row, WeeklyGuardStageConfig& config);
void ReadColumns(const CsvRow& row, BattleProfileConfig& config);
void ReadColumns(const CsvRow& row, EnemyProfileConfig& config);
void ReadColumns(const CsvRow& row, EnemyArtPoolConfig& config);
void ReadColumns(const CsvRow& row, BattleVfxPresetConfig& config);
void ReadColumns(const CsvRow& row, FellowSkillVfxConfig& config);
void ReadColumns(const CsvRow& row, SecretRealmConfig& config);
void ReadColumns(const CsvRow& row, LootTableConfig& config);
void ReadColumns(const CsvRow& row, SecretModifierConfig& config);
void ReadColumns(const CsvRow& row, SecretEventConfig& config);
// An exception to the rule on defaults: tier is always assigned, as the table's number less one,
// so the record's own default for it does not survive.
void ReadColumns(const CsvRow& row, SecretRogueTierConfig& config);
void ReadColumns(const CsvRow& row, SecretRogueBuffConfig& config);
void ReadColumns(const CsvRow& row, TreasureMapConfig& config);
void ReadColumns(const CsvRow& row, TreasureTileConfig& config);
void ReadColumns(const CsvRow& row, TreasureRelicConfig& config);

// story_columns.cpp
void ReadColumns(const CsvRow& row, StoryConfig& config);
// The overloads differ in the second parameter alone. Two records must therefore be distinct
// types, not aliases of one, or their declarations would name the same function.
void ReadColumns(const CsvRow& row, StoryEventConfig& config);
void ReadColumns(const CsvRow& row, StoryBeatConfig& config);
void ReadColumns(const CsvRow& row, RewardPackConfig& config);
void ReadColumns(const CsvRow& row, DailyConfig& config);
void ReadColumns(const CsvRow& row, DailyActivityConfig& config);
void ReadColumns(const CsvRow& row, ProgressionConfig& config);
void ReadColumns(const CsvRow& row, EconomyDayConfig& config);
void ReadColumns(const CsvRow& row, GuideConfig& config);
void ReadColumns(const CsvRow& row, ModuleHelpConfig& config);
void ReadColumns(const CsvRow& row, MortalIdentityConfig& config);
void ReadColumns(const CsvRow& row, MortalEventConfig& config);
void ReadColumns(const CsvRow& row, MortalEndingConfig& config);
void ReadColumns(const CsvRow& row, MortalAchievementConfig& config);
void ReadColumns(const CsvRow& row, MortalFlagConfig& config);
void ReadColumns(const CsvRow& row, MortalJourneySettingsConfig& config);

// trade_columns.cpp
void ReadColumns(const CsvRow& row, MarketOfferConfig& config);
// A definition whose parameter types differ from these would be a further overload and leave the
// declared one unresolved at link time.
void ReadColumns(const CsvRow& row, MarketBountyConfig& config);
void ReadColumns(const CsvRow& row, AuctionLotConfig& config);
void ReadColumns(const CsvRow& row, AuctionNpcConfig& config);
void ReadColumns(const CsvRow& row, MarketSettingsConfig& config);

// app_columns.cpp
void ReadColumns(const CsvRow& row, AppSettingsConfig& config);
// Its operatorName member is filled from a column called operator.
void ReadColumns(const CsvRow& row, ThirdPartySdkConfig& config);
void ReadColumns(const CsvRow& row, RedeemCodeConfig& config);
