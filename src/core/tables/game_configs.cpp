/*
 * Answers queries against the loaded design tables without changing them. Lookups by position go
 * through RowAt and always yield a reference, while lookups by key yield a pointer that can be
 * null. Some key lookups try a second row before giving up, and the list lookups gather pointers
 * to all matching rows. Apart from RowAt's blank row, results point into the vectors of the
 * GameConfigs object itself, so they must not outlive that object or a change to those vectors.
 */
#include "core/tables/game_configs.h"

#include "base/lists.h"
#include "base/text.h"

namespace {

// Small-world encounters are filed by day, with domain 0 at this day: domain 2 is found under day
// 15.
constexpr int kFirstSmallWorldDay = 13;

// Callers get a reference for any position, negative or past the end included, and so need no null
// check.
template <class Config>
const Config& RowAt(const std::vector<Config>& rows, int position) {
    // There is one blank row per Config type, and it lasts until the program ends, so a reference
    // to it can be returned. It holds the default member values of Config.
    static const Config kBlank;
    // The empty check comes first because clamping needs at least one row to land on. With 5 rows,
    // position -2 gives row 0 and position 9 gives row 4.
    return rows.empty() ? kBlank : AtClamped(rows, position);
}

}  // namespace

const RealmConfig& GameConfigs::Realm(int index) const { return RowAt(Realms, index); }

// The index is a position in the table; the index field of RegionConfig plays no part here, so
// reordering the rows changes the result.
const RegionConfig& GameConfigs::Region(int index) const { return RowAt(Regions, index); }

// Raising the day to 1 before subtracting sends day 0 and negative days to the first row. With 7
// rows, day 3 reads position 2 and day 30 stays on position 6.
const DailyConfig& GameConfigs::Daily(int loginDay) const { return RowAt(Dailies, std::max(1, loginDay) - 1); }

const ItemConfig* GameConfigs::Item(std::string_view id) const { return FindBy(Items, &ItemConfig::id, id); }

const PillConfig* GameConfigs::Pill(std::string_view id) const { return FindBy(Pills, &PillConfig::id, id); }

const InnerCoreConfig* GameConfigs::InnerCore(std::string_view id) const {
    return FindBy(InnerCores, &InnerCoreConfig::id, id);
}

const SkillConfig* GameConfigs::Skill(std::string_view id) const { return FindBy(Skills, &SkillConfig::id, id); }

const FellowConfig* GameConfigs::Fellow(std::string_view id) const { return FindBy(Fellows, &FellowConfig::id, id); }

const FellowRoleConfig* GameConfigs::FellowRole(std::string_view fellowId) const {
    return FindBy(FellowRoles, &FellowRoleConfig::fellowId, fellowId);
}

const FellowSkillConfig* GameConfigs::FellowSkill(std::string_view fellowId) const {
    return FindBy(FellowSkills, &FellowSkillConfig::fellowId, fellowId);
}

const RecruitmentPoolConfig* GameConfigs::RecruitmentPool(std::string_view fellowId) const {
    return FindBy(RecruitmentPoolEntries, &RecruitmentPoolConfig::fellowId, fellowId);
}

const ModuleHelpConfig* GameConfigs::ModuleHelp(std::string_view title) const {
    return FindBy(ModuleHelps, &ModuleHelpConfig::title, title);
}

const EncounterConfig* GameConfigs::Encounter(std::string_view id) const {
    return FindBy(Encounters, &EncounterConfig::id, id);
}

const TowerFloorConfig* GameConfigs::TowerFloor(int floor) const {
    return FindBy(TowerFloors, &TowerFloorConfig::floor, floor);
}

const EnemyArtPoolConfig* GameConfigs::EnemyArtPool(int day) const {
    return FindBy(EnemyArtPools, &EnemyArtPoolConfig::day, day);
}

const BattleVfxPresetConfig* GameConfigs::BattleVfx(std::string_view id) const {
    return FindBy(BattleVfxPresets, &BattleVfxPresetConfig::id, id);
}

const TreasureRelicConfig* GameConfigs::TreasureRelic(std::string_view id) const {
    return FindBy(TreasureRelics, &TreasureRelicConfig::id, id);
}

const RewardPackConfig* GameConfigs::RewardPack(std::string_view id) const {
    return FindBy(RewardPacks, &RewardPackConfig::id, id);
}

const StoryEventConfig* GameConfigs::StoryEvent(std::string_view storyId) const {
    return FindBy(StoryEvents, &StoryEventConfig::storyId, storyId);
}

const StoryBeatConfig* GameConfigs::StoryBeat(std::string_view storyId) const {
    return FindBy(StoryBeats, &StoryBeatConfig::storyId, storyId);
}

// Compares the regionIndex field of each row, unlike Region, so row order does not matter and an
// unknown region gives null instead of the nearest row.
const SecretRealmConfig* GameConfigs::SecretRealm(int regionIndex) const {
    return FindBy(SecretRealms, &SecretRealmConfig::regionIndex, regionIndex);
}

const LootTableConfig* GameConfigs::LootTable(int regionIndex) const {
    return FindBy(LootTables, &LootTableConfig::regionIndex, regionIndex);
}

const SecretModifierConfig* GameConfigs::SecretModifier(std::string_view id) const {
    return FindBy(SecretModifiers, &SecretModifierConfig::id, id);
}

const SecretRogueTierConfig* GameConfigs::SecretRogueTier(int tier) const {
    return FindBy(SecretRogueTiers, &SecretRogueTierConfig::tier, tier);
}

const SecretRogueBuffConfig* GameConfigs::SecretRogueBuff(std::string_view id) const {
    return FindBy(SecretRogueBuffs, &SecretRogueBuffConfig::id, id);
}

const AuctionLotConfig* GameConfigs::AuctionLot(std::string_view id) const {
    return FindBy(AuctionLots, &AuctionLotConfig::id, id);
}

const MortalIdentityConfig* GameConfigs::MortalIdentity(std::string_view id) const {
    return FindBy(MortalIdentities, &MortalIdentityConfig::id, id);
}

const MortalEventConfig* GameConfigs::MortalEvent(std::string_view id) const {
    return FindBy(MortalEvents, &MortalEventConfig::id, id);
}

const MortalEndingConfig* GameConfigs::MortalEnding(std::string_view id) const {
    return FindBy(MortalEndings, &MortalEndingConfig::id, id);
}

const MortalFlagConfig* GameConfigs::MortalFlag(std::string_view id) const {
    return FindBy(MortalFlags, &MortalFlagConfig::id, id);
}

const WeeklyGuardStageConfig* GameConfigs::WeeklyGuardStage(int domain, int stage) const {
    // Both parts must match in the same row, since a stage number can recur in several domains.
    return FindIf(WeeklyGuardStages, [&](const auto& row) { return row.domain == domain && row.stage == stage; });
}

const DaoSealConfig* GameConfigs::DaoSeal(std::string_view fellowId) const {
    // The enabled test is part of the search, so a disabled row does not hide a later enabled row
    // of the same fellow.
    return FindIf(DaoSeals, [&](const auto& row) { return row.enabled != 0 && row.fellowId == fellowId; });
}

const FellowSkillVfxConfig* GameConfigs::SkillVfx(std::string_view actionSkillName) const {
    // Skips rows without a name, because an empty text occurs in every skill name and would match
    // any action. Table order decides between overlapping names: with "Slash" listed before "Slash
    // Wave", the action "Slash Wave II" takes the "Slash" row.
    const FellowSkillConfig* skill =
        FindIf(FellowSkills, [&](const auto& row) { return !row.name.empty() && Contains(actionSkillName, row.name); });
    // Goes from the skill to its look through fellowId. Only the first matching skill is followed,
    // so the result is null when its fellow has no look, even if a later skill would match too.
    return skill ? FindBy(FellowSkillVfx, &FellowSkillVfxConfig::fellowId, skill->fellowId) : nullptr;
}

const BattleProfileConfig* GameConfigs::BattleProfile(std::string_view unitType) const {
    const auto* row = FindBy(BattleProfiles, &BattleProfileConfig::unitType, unitType);
    // The fallback is found by key, not by position, so it works wherever the "敌" row stands in
    // the table.
    return row ? row : FindBy(BattleProfiles, &BattleProfileConfig::unitType, "敌");
}

const EnemyProfileConfig* GameConfigs::EnemyProfile(std::string_view role) const {
    const auto* row = FindBy(EnemyProfiles, &EnemyProfileConfig::role, role);
    return row ? row : FindBy(EnemyProfiles, &EnemyProfileConfig::role, "输出");
}

const TreasureMapConfig* GameConfigs::TreasureMap(int tier) const {
    const auto* row = FindBy(TreasureMaps, &TreasureMapConfig::tier, tier);
    // Falls back by position, which makes the first row the default for unknown tiers; moving
    // another row to the top changes that default.
    return row ? row : At(TreasureMaps, 0);
}

const TreasureTileConfig* GameConfigs::TreasureTile(int type) const {
    const auto* row = FindBy(TreasureTiles, &TreasureTileConfig::type, type);
    return row ? row : At(TreasureTiles, 0);
}

const SmallWorldDomainConfig* GameConfigs::SmallWorldDomain(int index) const {
    // Must precede the clamped access below, which has no row to point to in an empty table.
    if (SmallWorldDomains.empty()) return nullptr;
    const auto* row = FindBy(SmallWorldDomains, &SmallWorldDomainConfig::index, index);
    // The same number is first tried as a key and then as a position. With three rows keyed 0 to
    // 2, index 9 matches no key and gives the last row.
    return row ? row : &AtClamped(SmallWorldDomains, index);
}

std::vector<const FellowDestinyConfig*> GameConfigs::FellowDestinyNodes(std::string_view fellowId) const {
    return Select(FellowDestinies, [&](const auto& row) { return row.fellowId == fellowId; });
}

std::vector<const FellowFormationBondConfig*> GameConfigs::FellowFormationBondNodes(std::string_view fellowId) const {
    // Splitting first compares whole ids: fellow "f1" is found in "f1|f7" but not in "f10|f7",
    // which a plain text search would accept.
    return Select(FellowFormationBonds, [&](const auto& row) { return Has(Split(row.members, "|"), fellowId); });
}

std::vector<const EncounterConfig*> GameConfigs::SmallWorldStages(int domainIndex) const {
    // Turns the domain index into a day before comparing; a domain without stages gives an empty
    // list.
    return Select(SmallWorldEncounters, [&](const auto& row) { return row.day == domainIndex + kFirstSmallWorldDay; });
}

std::vector<const SecretEventConfig*> GameConfigs::SecretEventPool(int regionIndex) const {
    return Select(SecretEvents, [&](const auto& row) { return row.regionIndex == regionIndex; });
}
