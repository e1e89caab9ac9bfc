/*
 * Copies one table row into a record for battles, regions, the tower, the weekly guard, secret
 * realms or treasure maps. The type of the record picks the overload, and nearly all the lines
 * pair a column with a member through Read, which keeps the record's default when the column is
 * missing. Three assignments depart from that: an encounter's difficulty and art id have fallbacks
 * of their own, and a rogue tier is shifted by one. Each call sees a single row, so links between
 * tables are not resolved here.
 */
#include "core/tables/columns/columns.h"

void ReadColumns(const CsvRow& row, EncounterConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("description", config.description);
    row.Read("reward", config.reward);
    // The fallback is given here instead of coming from the record, so an encounter without the
    // column becomes 普通 whatever EncounterConfig declares.
    config.difficulty = row.Str("difficulty", "普通");
    row.Read("formation", config.formation);
    row.Read("bossMechanic", config.bossMechanic);
    // Needs the id read above: an encounter with the id wolf and no artId column gets wolf as its
    // art id. Moving this line before that read would copy the record's default id instead.
    config.artId = row.Str("artId", config.id);
    row.Read("battleMechanics", config.battleMechanics);
    row.Read("day", config.day);
    row.Read("power", config.power);
    row.Read("hp", config.hp);
    row.Read("attack", config.attack);
    row.Read("defense", config.defense);
    row.Read("isBoss", config.isBoss);
}

void ReadColumns(const CsvRow& row, SmallWorldDomainConfig& config) {
    row.Read("index", config.index);
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("climate", config.climate);
    row.Read("description", config.description);
}

void ReadColumns(const CsvRow& row, RegionConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("climate", config.climate);
    row.Read("description", config.description);
    row.Read("faction", config.faction);
    row.Read("index", config.index);
    row.Read("unlockWins", config.unlockWins);
    row.Read("recommendedPower", config.recommendedPower);
}

void ReadColumns(const CsvRow& row, TowerFloorConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("description", config.description);
    // Unlike the encounter reader, this one has no fallback of its own, so a missing column leaves
    // the default of TowerFloorConfig.
    row.Read("difficulty", config.difficulty);
    row.Read("formation", config.formation);
    row.Read("bossMechanic", config.bossMechanic);
    row.Read("firstReward", config.firstReward);
    row.Read("mechanics", config.mechanics);
    row.Read("floor", config.floor);
    row.Read("unlockWins", config.unlockWins);
    row.Read("artDay", config.artDay);
    row.Read("power", config.power);
    row.Read("hp", config.hp);
    row.Read("attack", config.attack);
    row.Read("defense", config.defense);
    row.Read("isBoss", config.isBoss);
}

void ReadColumns(const CsvRow& row, WeeklyGuardStageConfig& config) {
    row.Read("title", config.title);
    row.Read("description", config.description);
    row.Read("reward", config.reward);
    row.Read("domain", config.domain);
    // Stored exactly as written. WeeklyGuardRunState counts its stages from 1 to 30, and no shift
    // is applied here.
    row.Read("stage", config.stage);
    row.Read("monsterCount", config.monsterCount);
    row.Read("fellowCount", config.fellowCount);
    row.Read("elite", config.elite);
    row.Read("boss", config.boss);
    row.Read("daoSealRank", config.daoSealRank);
}

// The numeric members start at 0 in BattleProfileConfig, so a missing rate column means 0 percent
// and not some middle value.
void ReadColumns(const CsvRow& row, BattleProfileConfig& config) {
    row.Read("unitType", config.unitType);
    row.Read("hitRate", config.hitRate);
    row.Read("dodgeRate", config.dodgeRate);
    row.Read("comboRate", config.comboRate);
    row.Read("comboCount", config.comboCount);
    row.Read("counterRate", config.counterRate);
    row.Read("physicalCritRate", config.physicalCritRate);
    row.Read("spellPowerRate", config.spellPowerRate);
    row.Read("spellHitRate", config.spellHitRate);
    row.Read("spellCritRate", config.spellCritRate);
    row.Read("spellPenetration", config.spellPenetration);
    row.Read("spellResistance", config.spellResistance);
}

void ReadColumns(const CsvRow& row, EnemyProfileConfig& config) {
    row.Read("role", config.role);
    row.Read("nameSuffix", config.nameSuffix);
    row.Read("battleProfile", config.battleProfile);
    row.Read("skillName", config.skillName);
    // A missing column leaves inherit, the value that hands the choice of element to the enemy
    // builder.
    row.Read("element", config.element);
    row.Read("targetMode", config.targetMode);
    // The record's defaults matter for sparse rows: without their columns, hpRate and attackRate
    // stay at 50, defenseRate at 100 and skillInterval at 3.
    row.Read("hpRate", config.hpRate);
    row.Read("attackRate", config.attackRate);
    row.Read("defenseRate", config.defenseRate);
    row.Read("speedBonus", config.speedBonus);
    row.Read("skillInterval", config.skillInterval);
}

void ReadColumns(const CsvRow& row, EnemyArtPoolConfig& config) {
    row.Read("day", config.day);
    row.Read("guardArt", config.guardArt);
    // Worth filling even where a row names the other portraits, because it also serves the roles
    // without a column of their own.
    row.Read("damageArt", config.damageArt);
    row.Read("healArt", config.healArt);
    row.Read("controlArt", config.controlArt);
}

void ReadColumns(const CsvRow& row, BattleVfxPresetConfig& config) {
    row.Read("id", config.id);
    // Kept as text; the default FFFFFF shows the form, six digits without a leading sign.
    row.Read("color", config.color);
    row.Read("count", config.count);
    // This and the three members below are floats, so their columns may hold fractions such as
    // 0.4; count is an int.
    row.Read("duration", config.duration);
    row.Read("speed", config.speed);
    row.Read("size", config.size);
    row.Read("spread", config.spread);
}

void ReadColumns(const CsvRow& row, FellowSkillVfxConfig& config) {
    row.Read("fellowId", config.fellowId);
    // Holds the id of a particle preset. Whether that preset exists is not checked here, and a
    // missing column leaves ultimate.
    row.Read("preset", config.preset);
    row.Read("style", config.style);
    row.Read("color", config.color);
    row.Read("intensity", config.intensity);
}

void ReadColumns(const CsvRow& row, SecretRealmConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("description", config.description);
    row.Read("bossName", config.bossName);
    row.Read("bossMechanic", config.bossMechanic);
    row.Read("hiddenCondition", config.hiddenCondition);
    row.Read("regionIndex", config.regionIndex);
    row.Read("unlockWins", config.unlockWins);
    row.Read("entryCost", config.entryCost);
    row.Read("baseDepth", config.baseDepth);
    row.Read("basePower", config.basePower);
    row.Read("lootMultiplier", config.lootMultiplier);
}

void ReadColumns(const CsvRow& row, LootTableConfig& config) {
    row.Read("itemId", config.itemId);
    row.Read("fellowId", config.fellowId);
    row.Read("regionIndex", config.regionIndex);
    // Each Min and Max pair is read as two separate columns, and nothing here puts them in order,
    // so the table has to keep Min at or below Max.
    row.Read("stoneMin", config.stoneMin);
    row.Read("stoneMax", config.stoneMax);
    row.Read("herbMin", config.herbMin);
    row.Read("herbMax", config.herbMax);
    row.Read("oreMin", config.oreMin);
    row.Read("oreMax", config.oreMax);
    row.Read("itemChance", config.itemChance);
    row.Read("tokenChance", config.tokenChance);
    row.Read("essenceMin", config.essenceMin);
    row.Read("essenceMax", config.essenceMax);
    row.Read("sandChance", config.sandChance);
}

void ReadColumns(const CsvRow& row, SecretModifierConfig& config) {
    row.Read("id", config.id);
    row.Read("type", config.type);
    row.Read("name", config.name);
    row.Read("description", config.description);
    row.Read("attackPercent", config.attackPercent);
    row.Read("defensePercent", config.defensePercent);
    row.Read("hpPercent", config.hpPercent);
    row.Read("lootPercent", config.lootPercent);
    row.Read("threatDelta", config.threatDelta);
}

void ReadColumns(const CsvRow& row, SecretEventConfig& config) {
    row.Read("id", config.id);
    row.Read("type", config.type);
    row.Read("title", config.title);
    row.Read("description", config.description);
    // Stored without looking the modifier up, so this reader does not need the modifiers to be
    // loaded first.
    row.Read("modifierId", config.modifierId);
    row.Read("regionIndex", config.regionIndex);
    row.Read("risk", config.risk);
    row.Read("weight", config.weight);
    row.Read("keyDelta", config.keyDelta);
    row.Read("lootScale", config.lootScale);
    row.Read("healPercent", config.healPercent);
}

void ReadColumns(const CsvRow& row, SecretRogueTierConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("description", config.description);
    // The table's number is lowered by one, so a cell of 1 becomes 0 and 3 becomes 2. A plain Read
    // would store the number unshifted. The record's default tier is overwritten in each case,
    // even when the column is missing.
    config.tier = row.Int("tier") - 1;
    row.Read("stageCount", config.stageCount);
    row.Read("powerPercent", config.powerPercent);
    row.Read("staminaCost", config.staminaCost);
    row.Read("stoneReward", config.stoneReward);
    row.Read("sandReward", config.sandReward);
    row.Read("essenceReward", config.essenceReward);
    row.Read("cultivationReward", config.cultivationReward);
}

void ReadColumns(const CsvRow& row, SecretRogueBuffConfig& config) {
    row.Read("id", config.id);
    row.Read("type", config.type);
    row.Read("name", config.name);
    row.Read("description", config.description);
    row.Read("counterMechanic", config.counterMechanic);
    row.Read("attackPercent", config.attackPercent);
    row.Read("defensePercent", config.defensePercent);
    row.Read("hpPercent", config.hpPercent);
    row.Read("rewardPercent", config.rewardPercent);
}

void ReadColumns(const CsvRow& row, TreasureMapConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("description", config.description);
    row.Read("reward", config.reward);
    // Stored without the shift that SecretRogueTierConfig gets: a cell of 1 stays 1.
    row.Read("tier", config.tier);
    // TreasureMapRunState::Normalize discards an active hunt whose size is not 5, 6 or 7, so a map
    // meant for such a hunt has to stay in that range. Size 6 gives 36 cells.
    row.Read("size", config.size);
    row.Read("unlockRealm", config.unlockRealm);
    row.Read("unlockPower", config.unlockPower);
    row.Read("fragmentsNeeded", config.fragmentsNeeded);
    row.Read("trueYuanCost", config.trueYuanCost);
    row.Read("stepBudget", config.stepBudget);
    row.Read("beastCount", config.beastCount);
    row.Read("trapCount", config.trapCount);
    row.Read("chestCount", config.chestCount);
    row.Read("veinCount", config.veinCount);
    row.Read("clueCount", config.clueCount);
    row.Read("fortuneCount", config.fortuneCount);
    row.Read("coreSeals", config.coreSeals);
    row.Read("arrayEyePower", config.arrayEyePower);
    row.Read("fragmentsReward", config.fragmentsReward);
    row.Read("sandChance", config.sandChance);
    row.Read("sandAmount", config.sandAmount);
}

void ReadColumns(const CsvRow& row, TreasureTileConfig& config) {
    row.Read("name", config.name);
    row.Read("description", config.description);
    row.Read("reward", config.reward);
    row.Read("encounter", config.encounter);
    row.Read("relic", config.relic);
    // No id is read for a tile. The run state keeps its cell types as ints, with 4 for a beast
    // cell.
    row.Read("type", config.type);
    row.Read("isDanger", config.isDanger);
}

// A repeated id goes unnoticed, since the reader sees one row at a time; that holds for the other
// readers here too.
void ReadColumns(const CsvRow& row, TreasureRelicConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("description", config.description);
    row.Read("effect", config.effect);
    row.Read("element", config.element);
    row.Read("rarity", config.rarity);
}
