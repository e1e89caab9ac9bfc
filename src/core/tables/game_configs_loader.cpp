/*
 * Builds a GameConfigs by reading one config file per table. Load walks a fixed list of names, and
 * the type of the target field picks the LoadTable overload: a vector gets one element per row,
 * while a settings struct takes a single row. Both overloads fetch the file through ReadTable and
 * pass rows to ReadColumns. Load also hands the chapters to EventRuleService, so loading reaches
 * beyond the object it returns.
 */
#include "base/text.h"
#include "core/rewards/event_rule_service.h"
#include "core/tables/columns/columns.h"

namespace {

// The name goes into the path unchanged, with no extension added: "realms" becomes
// "Veyrhold/Configs/realms".
CsvTable ReadTable(std::string_view name) { return CsvTable::Load(fmt::format("Veyrhold/Configs/{}", name)); }

// Chosen over the settings overload for vectors because it is the more specialised template. Rows
// are appended, so the list has to start empty.
template <class Config>
void LoadTable(std::string_view name, std::vector<Config>& list) {
    const CsvTable table = ReadTable(name);
    list.reserve(table.Rows().size());
    // Each element starts with its Config's default values and is then filled in place. File order
    // becomes vector order, which the lookups by position and the first-row fallbacks rely on.
    for (const CsvRow& row : table.Rows()) ReadColumns(row, list.emplace_back());
}

/// A settings table counts by its first row alone.
template <class Config>
void LoadTable(std::string_view name, Config& settings) {
    const CsvTable table = ReadTable(name);
    // Without rows the settings keep their member defaults, for example 30 auction cycle minutes
    // in MarketSettings.
    if (!table.Rows().empty()) ReadColumns(table.Rows().front(), settings);
}

}  // namespace

// The result is built in a local object, so a table that throws leaves the caller with no
// half-filled GameConfigs.
GameConfigs GameConfigs::Load() {
    GameConfigs configs;
    LoadTable("realms", configs.Realms);
    LoadTable("encounters", configs.Encounters);
    LoadTable("small_world_domains", configs.SmallWorldDomains);
    LoadTable("small_world_encounters", configs.SmallWorldEncounters);
    // Has to follow the load above, which fills these rows. The rows of Encounters keep their
    // battleMechanics.
    for (EncounterConfig& stage : configs.SmallWorldEncounters) stage.battleMechanics.clear();
    LoadTable("items", configs.Items);
    LoadTable("skills", configs.Skills);
    LoadTable("pills", configs.Pills);
    LoadTable("inner_cores", configs.InnerCores);
    LoadTable("story", configs.Stories);
    // Has to run after "story" is loaded, since before that the list is empty.
    EventRuleService::ConfigureFlagNames(configs.Stories);
    LoadTable("daily", configs.Dailies);
    LoadTable("progression", configs.Progressions);
    LoadTable("daily_activity", configs.DailyActivities);
    LoadTable("guide", configs.Guides);
    LoadTable("module_help", configs.ModuleHelps);
    LoadTable("redeem_codes", configs.RedeemCodes);
    // RecruitmentSettings is a plain struct, so this call takes the single-row overload, as do the
    // three other settings tables below.
    LoadTable("recruitment_settings", configs.RecruitmentSettings);
    LoadTable("recruitment_pool", configs.RecruitmentPoolEntries);
    LoadTable("fellows", configs.Fellows);
    LoadTable("fellow_roles", configs.FellowRoles);
    LoadTable("fellow_skills", configs.FellowSkills);
    LoadTable("fellow_destinies", configs.FellowDestinies);
    LoadTable("fellow_formation_bonds", configs.FellowFormationBonds);
    LoadTable("fellow_dao_seals", configs.DaoSeals);
    LoadTable("weekly_guard_stages", configs.WeeklyGuardStages);
    LoadTable("regions", configs.Regions);
    LoadTable("battle_profiles", configs.BattleProfiles);
    LoadTable("battle_vfx", configs.BattleVfxPresets);
    LoadTable("fellow_skill_vfx", configs.FellowSkillVfx);
    LoadTable("enemy_profiles", configs.EnemyProfiles);
    LoadTable("enemy_art_pools", configs.EnemyArtPools);
    LoadTable("reward_packs", configs.RewardPacks);
    LoadTable("story_events", configs.StoryEvents);
    LoadTable("story_beats", configs.StoryBeats);
    LoadTable("secret_realms", configs.SecretRealms);
    LoadTable("loot_tables", configs.LootTables);
    LoadTable("secret_modifiers", configs.SecretModifiers);
    LoadTable("secret_events", configs.SecretEvents);
    LoadTable("secret_rogue_tiers", configs.SecretRogueTiers);
    LoadTable("secret_rogue_buffs", configs.SecretRogueBuffs);
    LoadTable("tower_floors", configs.TowerFloors);
    LoadTable("economy_seven_day", configs.EconomyDays);
    LoadTable("market_offers", configs.MarketOffers);
    LoadTable("market_bounties", configs.MarketBounties);
    LoadTable("auction_lots", configs.AuctionLots);
    LoadTable("auction_npcs", configs.AuctionNpcs);
    LoadTable("mortal_identities", configs.MortalIdentities);
    LoadTable("mortal_events", configs.MortalEvents);
    LoadTable("mortal_endings", configs.MortalEndings);
    LoadTable("mortal_achievements", configs.MortalAchievements);
    LoadTable("mortal_flags", configs.MortalFlags);
    LoadTable("mortal_settings", configs.MortalJourneySettings);
    LoadTable("market_settings", configs.MarketSettings);
    LoadTable("app_settings", configs.AppSettings);
    LoadTable("third_party_sdks", configs.ThirdPartySdks);
    LoadTable("treasure_maps", configs.TreasureMaps);
    LoadTable("treasure_tiles", configs.TreasureTiles);
    LoadTable("treasure_relics", configs.TreasureRelics);
    // Returning the local moves or elides it, so the vectors keep their row storage and no table
    // is copied.
    return configs;
}
