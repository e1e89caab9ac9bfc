/*
 * Copies the cells of one parsed CSV row into the config structs for realms, items, skills, pills,
 * inner cores, fellows and recruitment. The struct type selects the ReadColumns overload, and each
 * field's type then selects the CsvRow::Read overload. A missing column leaves the field as it
 * was, so a struct's own defaults survive only if the caller passes a freshly constructed config.
 * A cell that is present replaces a string field even when it is empty, but changes a number field
 * only when it parses. The reads do not depend on each other, so their order is free.
 */
#include "core/tables/columns/columns.h"

// The quoted names must match the table's header apart from letter case. A misspelt name counts as
// a missing column: it raises no error, and the field silently keeps its value.
void ReadColumns(const CsvRow& row, RealmConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("description", config.description);
    row.Read("need", config.need);
    row.Read("hp", config.hp);
    row.Read("attack", config.attack);
    row.Read("defense", config.defense);
}

// Each branch is spread over three columns, such as branchA, branchAEffect and branchAValue, which
// are read in two places below. Renaming or adding a branch means touching all three.
void ReadColumns(const CsvRow& row, ItemConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("type", config.type);
    row.Read("description", config.description);
    row.Read("effect", config.effect);
    row.Read("branchA", config.branchA);
    row.Read("branchAEffect", config.branchAEffect);
    row.Read("branchB", config.branchB);
    row.Read("branchBEffect", config.branchBEffect);
    row.Read("setId", config.setId);
    row.Read("affix1", config.affix1);
    row.Read("affix2", config.affix2);
    row.Read("tier", config.tier);
    row.Read("attack", config.attack);
    row.Read("defense", config.defense);
    row.Read("cost", config.cost);
    row.Read("stoneCost", config.stoneCost);
    row.Read("rareCost", config.rareCost);
    row.Read("load", config.load);
    row.Read("effectValue", config.effectValue);
    row.Read("branchAValue", config.branchAValue);
    row.Read("branchBValue", config.branchBValue);
}

void ReadColumns(const CsvRow& row, SkillConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("element", config.element);
    row.Read("target", config.target);
    row.Read("description", config.description);
    row.Read("unlockDay", config.unlockDay);
    row.Read("power", config.power);
    row.Read("interval", config.interval);
}

void ReadColumns(const CsvRow& row, PillConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("effect", config.effect);
    row.Read("description", config.description);
    row.Read("category", config.category);
    row.Read("unlockDay", config.unlockDay);
    row.Read("herbCost", config.herbCost);
    row.Read("stoneCost", config.stoneCost);
    row.Read("cultivation", config.cultivation);
    row.Read("effectValue", config.effectValue);
    row.Read("realmLimit", config.realmLimit);
    row.Read("fullUses", config.fullUses);
    row.Read("cultivationDecay", config.cultivationDecay);
    row.Read("minCultivationRate", config.minCultivationRate);
    row.Read("dailyCap", config.dailyCap);
}

// The branch texts come from columns ending in "Description", where the item table uses "Effect".
// A header copied from the item table would therefore leave these two fields at their defaults.
void ReadColumns(const CsvRow& row, InnerCoreConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("category", config.category);
    row.Read("description", config.description);
    row.Read("effect", config.effect);
    row.Read("branchA", config.branchA);
    row.Read("branchADescription", config.branchADescription);
    row.Read("branchB", config.branchB);
    row.Read("branchBDescription", config.branchBDescription);
    row.Read("icon", config.icon);
    row.Read("pillId", config.pillId);
    row.Read("unlockFurnace", config.unlockFurnace);
    row.Read("unlockCount", config.unlockCount);
    row.Read("baseValue", config.baseValue);
    row.Read("growthValue", config.growthValue);
    row.Read("fullValue", config.fullValue);
}

// The recruitment pool table has an unlockWins column too. This reader fills only the fellow's own
// value, and choosing between the two is left to the code that uses the configs.
void ReadColumns(const CsvRow& row, FellowConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("type", config.type);
    row.Read("quality", config.quality);
    row.Read("element", config.element);
    row.Read("skill", config.skill);
    row.Read("description", config.description);
    row.Read("biography", config.biography);
    row.Read("unlockWins", config.unlockWins);
    row.Read("hp", config.hp);
    row.Read("attack", config.attack);
    row.Read("defense", config.defense);
    row.Read("speed", config.speed);
}

void ReadColumns(const CsvRow& row, FellowRoleConfig& config) {
    row.Read("fellowId", config.fellowId);
    row.Read("role", config.role);
    row.Read("restraint", config.restraint);
    row.Read("shardSource", config.shardSource);
}

// The struct's defaults are not neutral, so leaving a column out has an effect. Without damageRate
// and damageGrowth a skill still gets 100 and 5, which makes 100 + 9 * 5 = 145 at level 10. A
// skill that must not grow needs an explicit 0.
void ReadColumns(const CsvRow& row, FellowSkillConfig& config) {
    row.Read("fellowId", config.fellowId);
    row.Read("name", config.name);
    // Leaving the column out keeps "enemy_front", but an empty cell replaces it with an empty
    // string.
    row.Read("target", config.target);
    row.Read("effects", config.effects);
    row.Read("description", config.description);
    row.Read("interval", config.interval);
    row.Read("maxLevel", config.maxLevel);
    row.Read("baseCost", config.baseCost);
    row.Read("costGrowth", config.costGrowth);
    row.Read("powerBase", config.powerBase);
    row.Read("powerGrowth", config.powerGrowth);
    row.Read("damageRate", config.damageRate);
    row.Read("damageGrowth", config.damageGrowth);
    row.Read("healPercent", config.healPercent);
    row.Read("healGrowth", config.healGrowth);
    row.Read("shieldPercent", config.shieldPercent);
    row.Read("shieldGrowth", config.shieldGrowth);
    row.Read("effectValue", config.effectValue);
    row.Read("effectGrowth", config.effectGrowth);
}

void ReadColumns(const CsvRow& row, FellowDestinyConfig& config) {
    row.Read("fellowId", config.fellowId);
    row.Read("name", config.name);
    row.Read("effect", config.effect);
    row.Read("description", config.description);
    row.Read("star", config.star);
    row.Read("value", config.value);
}

void ReadColumns(const CsvRow& row, FellowFormationBondConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    // The ids stay one string here. They are joined by "|" and not by a comma, so the cell needs
    // no quotation marks in the CSV.
    row.Read("members", config.members);
    row.Read("effect", config.effect);
    row.Read("description", config.description);
    row.Read("value", config.value);
}

void ReadColumns(const CsvRow& row, DaoSealConfig& config) {
    row.Read("fellowId", config.fellowId);
    row.Read("type", config.type);
    row.Read("name", config.name);
    row.Read("description", config.description);
    // The field starts at 1, so a seal is switched off only by a cell that holds 0. A missing
    // column or a cell that does not parse leaves it on.
    row.Read("enabled", config.enabled);
}

void ReadColumns(const CsvRow& row, RecruitmentPoolConfig& config) {
    row.Read("fellowId", config.fellowId);
    row.Read("unlockWins", config.unlockWins);
    row.Read("newbiePool", config.newbiePool);
    row.Read("enabled", config.enabled);
    row.Read("releaseWave", config.releaseWave);
}

// Each setting falls back on its own, so a table that gives only some weights mixes them with the
// defaults. The five default grade weights add up to 1002 (550 + 300 + 120 + 30 + 2), so a weight
// is a share of the sum and not an exact per-mille figure.
void ReadColumns(const CsvRow& row, RecruitmentSettingsConfig& config) {
    row.Read("singleCost", config.singleCost);
    row.Read("tenCost", config.tenCost);
    row.Read("highPity", config.highPity);
    row.Read("immortalPity", config.immortalPity);
    row.Read("divinePity", config.divinePity);
    row.Read("xuanWeight", config.xuanWeight);
    row.Read("diWeight", config.diWeight);
    row.Read("tianWeight", config.tianWeight);
    row.Read("xianWeight", config.xianWeight);
    row.Read("shenWeight", config.shenWeight);
    row.Read("highPityTianWeight", config.highPityTianWeight);
    row.Read("highPityXianWeight", config.highPityXianWeight);
}
