/*
 * Fills the config structs for the story, daily goals, guide and mortal journey from parsed CSV
 * rows, one row per struct. Every reader hands its fields to CsvRow::Read, which looks the column
 * up by name and treats the field's present value as the fallback. Readers keep no state and do
 * not look at other rows or tables, so links such as storyId or flagId are copied without being
 * resolved. Column order in the CSV is free, with one exception: the parser drops a row whose
 * first cell is blank or begins with "#", so the first column should be one that is always filled.
 */
#include "core/tables/columns/columns.h"

// The two choices are flat columns with an A or B suffix, and a choice's text and flag are tied
// together only by that letter.
void ReadColumns(const CsvRow& row, StoryConfig& config) {
    row.Read("id", config.id);
    row.Read("title", config.title);
    row.Read("body", config.body);
    row.Read("choiceA", config.choiceA);
    row.Read("choiceB", config.choiceB);
    row.Read("flagA", config.flagA);
    row.Read("flagB", config.flagB);
    row.Read("day", config.day);
    row.Read("chapter", config.chapter);
}

// The plain condition is a column of its own beside conditionA and conditionB, so a cell under one
// of these names never fills another. Each side has five columns: condition, event, target, reward
// and result.
void ReadColumns(const CsvRow& row, StoryEventConfig& config) {
    row.Read("storyId", config.storyId);
    row.Read("condition", config.condition);
    row.Read("conditionA", config.conditionA);
    row.Read("eventA", config.eventA);
    row.Read("targetA", config.targetA);
    row.Read("rewardA", config.rewardA);
    row.Read("resultA", config.resultA);
    row.Read("conditionB", config.conditionB);
    row.Read("eventB", config.eventB);
    row.Read("targetB", config.targetB);
    row.Read("rewardB", config.rewardB);
    row.Read("resultB", config.resultB);
}

// Dialogue often holds commas, and such a cell must be quoted in the CSV. Otherwise the text is
// cut at the comma and the cells after it shift one column to the right.
void ReadColumns(const CsvRow& row, StoryBeatConfig& config) {
    row.Read("storyId", config.storyId);
    row.Read("scene", config.scene);
    row.Read("speaker", config.speaker);
    row.Read("dialogue", config.dialogue);
    row.Read("companionId", config.companionId);
    row.Read("companionLine", config.companionLine);
    row.Read("flagId", config.flagId);
    row.Read("flagLine", config.flagLine);
    row.Read("review", config.review);
}

// One pack can carry several kinds of reward, each in its own column. The amounts itemAmount and
// fellowShards are separate from the ids they go with, so filling in an id does not set its
// amount.
void ReadColumns(const CsvRow& row, RewardPackConfig& config) {
    row.Read("id", config.id);
    row.Read("rewards", config.rewards);
    row.Read("itemId", config.itemId);
    row.Read("fellowId", config.fellowId);
    row.Read("skillId", config.skillId);
    row.Read("flag", config.flag);
    row.Read("description", config.description);
    row.Read("itemAmount", config.itemAmount);
    row.Read("fellowShards", config.fellowShards);
}

// A task's text, reward and target share a number: task2 goes with reward2 and target2. Rows serve
// login days by their position, and skipped rows take no position, so putting "#" before the third
// data row makes the fourth one the third, whatever its day cell says.
void ReadColumns(const CsvRow& row, DailyConfig& config) {
    row.Read("title", config.title);
    row.Read("blessing", config.blessing);
    row.Read("task1", config.task1);
    row.Read("reward1", config.reward1);
    row.Read("task2", config.task2);
    row.Read("reward2", config.reward2);
    row.Read("task3", config.task3);
    row.Read("reward3", config.reward3);
    row.Read("day", config.day);
    row.Read("target1", config.target1);
    row.Read("target2", config.target2);
    row.Read("target3", config.target3);
}

void ReadColumns(const CsvRow& row, DailyActivityConfig& config) {
    row.Read("title", config.title);
    row.Read("reward", config.reward);
    row.Read("target", config.target);
    // The bit counts modulo 32, so two chests with bits 1 and 33 would share one claim mark. A row
    // without a usable number keeps 0, and several such rows would share bit 0.
    row.Read("bit", config.bit);
}

void ReadColumns(const CsvRow& row, ProgressionConfig& config) {
    row.Read("id", config.id);
    row.Read("group", config.group);
    row.Read("category", config.category);
    row.Read("title", config.title);
    row.Read("description", config.description);
    row.Read("metric", config.metric);
    row.Read("reward", config.reward);
    row.Read("target", config.target);
    // Weekly goals and achievements draw on the same mask, so the bit must be unique across both
    // groups after taking it modulo 32. A weekly goal with 5 and an achievement with 37 would
    // collide, since 37 - 32 = 5.
    row.Read("bit", config.bit);
}

// Income and spending are read as separate figures and no balance is worked out here. Tokens have
// an income column but no spending column.
void ReadColumns(const CsvRow& row, EconomyDayConfig& config) {
    row.Read("expectedRealm", config.expectedRealm);
    row.Read("day", config.day);
    row.Read("cultivationIncome", config.cultivationIncome);
    row.Read("stoneIncome", config.stoneIncome);
    row.Read("stoneSpend", config.stoneSpend);
    row.Read("staminaIncome", config.staminaIncome);
    row.Read("staminaSpend", config.staminaSpend);
    row.Read("essenceIncome", config.essenceIncome);
    row.Read("essenceSpend", config.essenceSpend);
    row.Read("tokenIncome", config.tokenIncome);
    row.Read("oreIncome", config.oreIncome);
    row.Read("oreSpend", config.oreSpend);
}

// A guide step names its place in two columns, target and targetPath, and both are copied as they
// stand. A header that has only one of them leaves the other field at its present value.
void ReadColumns(const CsvRow& row, GuideConfig& config) {
    row.Read("title", config.title);
    row.Read("body", config.body);
    row.Read("target", config.target);
    row.Read("module", config.module);
    row.Read("targetPath", config.targetPath);
    row.Read("condition", config.condition);
    row.Read("mode", config.mode);
    row.Read("advance", config.advance);
    row.Read("scope", config.scope);
    row.Read("step", config.step);
}

void ReadColumns(const CsvRow& row, ModuleHelpConfig& config) {
    row.Read("id", config.id);
    row.Read("title", config.title);
    row.Read("description", config.description);
}

void ReadColumns(const CsvRow& row, MortalIdentityConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("title", config.title);
    row.Read("description", config.description);
    row.Read("initialFlags", config.initialFlags);
    row.Read("unlockClears", config.unlockClears);
    row.Read("physique", config.physique);
    row.Read("wisdom", config.wisdom);
    row.Read("reputation", config.reputation);
    row.Read("wealth", config.wealth);
    row.Read("karma", config.karma);
    row.Read("mind", config.mind);
    row.Read("affinity", config.affinity);
}

// Each of the three choices takes five columns with the same suffix: choice, condition, effect,
// next and result. The condition without a suffix belongs to the event as a whole. A further
// choice would need five more fields and five more reads.
void ReadColumns(const CsvRow& row, MortalEventConfig& config) {
    row.Read("id", config.id);
    row.Read("phase", config.phase);
    row.Read("category", config.category);
    row.Read("title", config.title);
    row.Read("body", config.body);
    row.Read("identity", config.identity);
    row.Read("condition", config.condition);
    row.Read("choiceA", config.choiceA);
    row.Read("conditionA", config.conditionA);
    row.Read("effectA", config.effectA);
    row.Read("nextA", config.nextA);
    row.Read("resultA", config.resultA);
    row.Read("choiceB", config.choiceB);
    row.Read("conditionB", config.conditionB);
    row.Read("effectB", config.effectB);
    row.Read("nextB", config.nextB);
    row.Read("resultB", config.resultB);
    row.Read("choiceC", config.choiceC);
    row.Read("conditionC", config.conditionC);
    row.Read("effectC", config.effectC);
    row.Read("nextC", config.nextC);
    row.Read("resultC", config.resultC);
    row.Read("weight", config.weight);
}

// The priority is only copied. Rows stay in table order, and this reader neither sorts the endings
// nor compares them.
void ReadColumns(const CsvRow& row, MortalEndingConfig& config) {
    row.Read("id", config.id);
    row.Read("title", config.title);
    row.Read("tier", config.tier);
    row.Read("condition", config.condition);
    row.Read("description", config.description);
    row.Read("epilogue", config.epilogue);
    row.Read("reward", config.reward);
    row.Read("priority", config.priority);
    row.Read("rewardPercent", config.rewardPercent);
    row.Read("hidden", config.hidden);
}

void ReadColumns(const CsvRow& row, MortalAchievementConfig& config) {
    row.Read("id", config.id);
    row.Read("title", config.title);
    row.Read("description", config.description);
    row.Read("metric", config.metric);
    row.Read("condition", config.condition);
    row.Read("reward", config.reward);
    row.Read("target", config.target);
    row.Read("hidden", config.hidden);
}

void ReadColumns(const CsvRow& row, MortalFlagConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    row.Read("description", config.description);
}

// The stone and cultivation amounts each come as a base and a per-realm part, which are stored
// apart and not combined here.
void ReadColumns(const CsvRow& row, MortalJourneySettingsConfig& config) {
    row.Read("eventSteps", config.eventSteps);
    row.Read("identityChoices", config.identityChoices);
    row.Read("baseStone", config.baseStone);
    row.Read("stonePerRealm", config.stonePerRealm);
    row.Read("baseCultivation", config.baseCultivation);
    row.Read("cultivationPerRealm", config.cultivationPerRealm);
}
