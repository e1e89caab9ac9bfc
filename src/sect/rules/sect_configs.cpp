/*
 * Reads the sect tables into one SectConfigs, validates it and keeps it for the rest of the
 * process. Load drives this: ReadTables fills the lists through one Read overload per row type,
 * and the result is cached only after Validate accepts it. The remaining methods answer questions
 * from the loaded rows: lookups that return pointers into the lists, settings with fallbacks,
 * challenge kinds, and map positions computed from settings and node coordinates.
 */
#include "sect/rules/sect_configs.h"

#include <optional>

#include "base/lists.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "core/tables/csv_table.h"

namespace {

// Empty until the first successful Load.
ProcessWide<std::optional<SectConfigs>> cached;

// The prefix is added to every name: "nodes" loads sect_nodes, "names" loads sect_names with the
// disciple names, and "sect_names" loads sect_sect_names with the names for sects.
CsvTable Table(std::string_view name) { return CsvTable::Load(fmt::format("Veyrhold/Configs/sect_{}", name)); }

// Each Read overload pairs column headers with fields of one row type. A field added to a struct
// keeps its initial value until it also gets a line here, and renaming a header means changing the
// string.
void Read(const CsvRow& row, SectBuildingConfig& building) {
    row.Read("id", building.id);
    row.Read("name", building.name);
    row.Read("description", building.description);
    row.Read("maxLevel", building.maxLevel);
    row.Read("baseFunds", building.baseFunds);
    row.Read("baseMaterials", building.baseMaterials);
    row.Read("costGrowthPercent", building.costGrowthPercent);
    row.Read("baseTurns", building.baseTurns);
    row.Read("outputType", building.outputType);
    row.Read("baseOutput", building.baseOutput);
    row.Read("outputGrowth", building.outputGrowth);
    row.Read("roleTags", building.roleTags);
    row.Read("unlockHall", building.unlockHall);
}

void Read(const CsvRow& row, SectMissionConfig& mission) {
    row.Read("id", mission.id);
    row.Read("name", mission.name);
    row.Read("category", mission.category);
    row.Read("description", mission.description);
    row.Read("duration", mission.duration);
    row.Read("requiredPower", mission.requiredPower);
    row.Read("risk", mission.risk);
    row.Read("reward", mission.reward);
    row.Read("roleTags", mission.roleTags);
    row.Read("weight", mission.weight);
    row.Read("unlockHall", mission.unlockHall);
    row.Read("minRegion", mission.minRegion);
    row.Read("nodeTypes", mission.nodeTypes);
}

void Read(const CsvRow& row, SectFactionConfig& faction) {
    row.Read("id", faction.id);
    row.Read("name", faction.name);
    row.Read("color", faction.color);
    row.Read("personality", faction.personality);
    row.Read("description", faction.description);
    row.Read("startNode", faction.startNode);
    row.Read("startPower", faction.startPower);
}

// The adjacent column is stored as written and split on each AdjacentIds call, and the links are
// checked only once all nodes are loaded. Rows may therefore name neighbours that come later in
// the table.
void Read(const CsvRow& row, SectNodeConfig& node) {
    row.Read("id", node.id);
    row.Read("name", node.name);
    row.Read("regionIndex", node.regionIndex);
    row.Read("type", node.type);
    row.Read("description", node.description);
    row.Read("x", node.x);
    row.Read("y", node.y);
    row.Read("adjacent", node.adjacent);
    row.Read("battleKind", node.battleKind);
    row.Read("firstReward", node.firstReward);
    row.Read("repeatReward", node.repeatReward);
    row.Read("cooldownTurns", node.cooldownTurns);
    row.Read("specialMaterial", node.specialMaterial);
    row.Read("initialOwner", node.initialOwner);
    row.Read("power", node.power);
    row.Read("funds", node.funds);
    row.Read("materials", node.materials);
    row.Read("prestige", node.prestige);
    row.Read("supplies", node.supplies);
}

void Read(const CsvRow& row, SectRegionConfig& region) {
    row.Read("index", region.index);
    row.Read("id", region.id);
    row.Read("name", region.name);
    row.Read("stageName", region.stageName);
    row.Read("entryNodeId", region.entryNodeId);
    row.Read("keyNodeId", region.keyNodeId);
    row.Read("description", region.description);
}

void Read(const CsvRow& row, SectNameConfig& name) {
    row.Read("surname", name.surname);
    row.Read("given", name.given);
    row.Read("root", name.root);
    row.Read("trait", name.trait);
}

void Read(const CsvRow& row, SectTacticConfig& tactic) {
    row.Read("id", tactic.id);
    row.Read("name", tactic.name);
    row.Read("description", tactic.description);
    row.Read("counter", tactic.counter);
    row.Read("allyAttackPercent", tactic.allyAttackPercent);
    row.Read("allyDefensePercent", tactic.allyDefensePercent);
    row.Read("allySpeedPercent", tactic.allySpeedPercent);
    row.Read("enemyDefensePercent", tactic.enemyDefensePercent);
    row.Read("enemySpeedPercent", tactic.enemySpeedPercent);
    row.Read("damageTakenPercent", tactic.damageTakenPercent);
}

void Read(const CsvRow& row, SectSupplyConfig& supply) {
    row.Read("id", supply.id);
    row.Read("name", supply.name);
    row.Read("description", supply.description);
    row.Read("extraCost", supply.extraCost);
    row.Read("maxHpPercent", supply.maxHpPercent);
    row.Read("speedBonus", supply.speedBonus);
    row.Read("damageTakenPercent", supply.damageTakenPercent);
}

void Read(const CsvRow& row, SectDispositionConfig& disposition) {
    row.Read("id", disposition.id);
    row.Read("name", disposition.name);
    row.Read("description", disposition.description);
    row.Read("fundsPercent", disposition.fundsPercent);
    row.Read("materialsPercent", disposition.materialsPercent);
    row.Read("prestigePercent", disposition.prestigePercent);
    row.Read("suppliesPercent", disposition.suppliesPercent);
    row.Read("nextTurnYieldPercent", disposition.nextTurnYieldPercent);
    row.Read("defensePercent", disposition.defensePercent);
    row.Read("recoveryPercent", disposition.recoveryPercent);
}

void Read(const CsvRow& row, SectWorldIntentConfig& intent) {
    row.Read("id", intent.id);
    row.Read("type", intent.type);
    row.Read("description", intent.description);
    row.Read("weight", intent.weight);
    row.Read("resolveDelay", intent.resolveDelay);
    row.Read("cooldown", intent.cooldown);
    row.Read("costFunds", intent.costFunds);
    row.Read("costMaterials", intent.costMaterials);
    row.Read("costSupplies", intent.costSupplies);
    row.Read("powerGain", intent.powerGain);
    row.Read("hallGain", intent.hallGain);
    row.Read("yieldPenaltyPercent", intent.yieldPenaltyPercent);
    row.Read("penaltyDuration", intent.penaltyDuration);
}

void Read(const CsvRow& row, SectWorldEventConfig& event) {
    row.Read("id", event.id);
    row.Read("type", event.type);
    row.Read("description", event.description);
    row.Read("eventKind", event.eventKind);
    row.Read("grantReward", event.grantReward);
    row.Read("weight", event.weight);
    row.Read("resolveDelay", event.resolveDelay);
    row.Read("cooldown", event.cooldown);
    row.Read("resourceLossPercent", event.resourceLossPercent);
    row.Read("yieldPenaltyPercent", event.yieldPenaltyPercent);
    row.Read("duration", event.duration);
    row.Read("maxSeverity", event.maxSeverity);
}

void Read(const CsvRow& row, SectPolicyConfig& policy) {
    row.Read("id", policy.id);
    row.Read("name", policy.name);
    row.Read("description", policy.description);
    row.Read("fundsIncomePercent", policy.fundsIncomePercent);
    row.Read("materialsIncomePercent", policy.materialsIncomePercent);
    row.Read("suppliesIncomePercent", policy.suppliesIncomePercent);
    row.Read("battleAttackPercent", policy.battleAttackPercent);
    row.Read("battleDefensePercent", policy.battleDefensePercent);
    row.Read("nodeDefensePercent", policy.nodeDefensePercent);
    row.Read("eventMitigationPercent", policy.eventMitigationPercent);
    row.Read("battleSupplyCostPercent", policy.battleSupplyCostPercent);
}

// Unlike the other overloads, this one is applied to a single row and not through ReadRows.
void Read(const CsvRow& row, SectCombatBalanceConfig& balance) {
    row.Read("playerBase", balance.playerBase);
    row.Read("playerStagePower", balance.playerStagePower);
    row.Read("fellowBase", balance.fellowBase);
    row.Read("fellowLevelPower", balance.fellowLevelPower);
    row.Read("fellowStarPower", balance.fellowStarPower);
    row.Read("fellowQualityPower", balance.fellowQualityPower);
    row.Read("fellowBreakthroughPower", balance.fellowBreakthroughPower);
    row.Read("discipleBase", balance.discipleBase);
    row.Read("discipleLevelPower", balance.discipleLevelPower);
    row.Read("discipleAptitudePower", balance.discipleAptitudePower);
    row.Read("disciplePotentialPower", balance.disciplePotentialPower);
    row.Read("discipleQualityPower", balance.discipleQualityPower);
}

// The list's element type selects the Read overload. Each row is read into a freshly
// default-constructed element, so a value cannot leak over from the row before. The table is
// declared in the loop header to stay alive while its rows are visited.
void ReadRows(std::string_view name, auto& list) {
    for (const CsvTable table = Table(name); const CsvRow& row : table.Rows()) Read(row, list.emplace_back());
}

SectConfigs ReadTables() {
    SectConfigs configs;
    // Goes through SetSetting so that keys are stored in lower case. If a key occurs twice, the
    // later row wins.
    for (const CsvTable table = Table("settings"); const CsvRow& row : table.Rows()) {
        configs.SetSetting(row.Str("key"), row.Int("value"));
    }
    ReadRows("buildings", configs.Buildings);
    ReadRows("missions", configs.Missions);
    ReadRows("factions", configs.Factions);
    ReadRows("nodes", configs.Nodes);
    ReadRows("regions", configs.Regions);
    ReadRows("names", configs.Names);
    for (const CsvTable table = Table("sect_names"); const CsvRow& row : table.Rows()) {
        // Names are stored trimmed, and blank ones are dropped, so they do not count towards the
        // minimum that Validate demands.
        if (std::string name = Trim(row.Str("name")); !name.empty()) configs.SectNames.push_back(std::move(name));
    }
    ReadRows("tactics", configs.Tactics);
    ReadRows("supplies", configs.Supplies);
    ReadRows("dispositions", configs.Dispositions);
    ReadRows("world_intents", configs.WorldIntents);
    ReadRows("world_events", configs.WorldEvents);
    ReadRows("policies", configs.Policies);
    // Only the first row is used. With an empty table the weights keep the initial values of the
    // struct.
    if (const CsvTable table = Table("combat_balance"); !table.Rows().empty()) {
        Read(table.Rows().front(), configs.CombatBalance);
    }
    return configs;
}

// An empty cell means no entries at all, so loops over the result do nothing. "a|b" gives "a" and
// "b".
std::vector<std::string> Pieces(const std::string& list) {
    return list.empty() ? std::vector<std::string>{} : Split(list, "|");
}

template <class Row>
const Row* ById(const std::vector<Row>& rows, std::string_view id) {
    return FindBy(rows, &Row::id, id);
}

template <class Row>
const Row* ByIdOr(const std::vector<Row>& rows, std::string_view id, std::string_view fallbackId) {
    const Row* row = ById(rows, id);
    return row ? row : ById(rows, fallbackId);
}

template <class Row>
const Row* ByTypeOrId(const std::vector<Row>& rows, std::string_view type) {
    const Row* row = FindBy(rows, &Row::type, type);
    return row ? row : ById(rows, type);
}

std::string NameOr(const auto* row, std::string_view fallback) { return row ? row->name : std::string(fallback); }

}  // namespace

std::vector<std::string> SectMissionConfig::NodeTypeList() const { return Pieces(nodeTypes); }
std::vector<std::string> SectNodeConfig::AdjacentIds() const { return Pieces(adjacent); }
// Any word other than "positive" counts as not positive, in whatever case it is written.
bool SectWorldEventConfig::IsPositive() const { return EqualsIgnoreCase(eventKind, "positive"); }

// The tables are read into a local first. If reading or validation throws, the cache stays empty
// and the next call starts again from the files. After a success, later calls return the same
// object without reading anything.
const SectConfigs& SectConfigs::Load() {
    if (!cached->has_value()) {
        SectConfigs configs = ReadTables();
        configs.Validate();
        *cached = std::move(configs);
    }
    return **cached;
}

// Lookup and storage both lower the key, so settings match in any case. The fallback serves only
// for an absent key; a stored 0 is returned as 0.
int SectConfigs::Setting(std::string_view key, int fallback) const {
    const auto found = settings.find(ToLower(key));
    return found == settings.end() ? fallback : found->second;
}

void SectConfigs::SetSetting(std::string_view key, int value) { settings[ToLower(key)] = value; }

const SectBuildingConfig* SectConfigs::Building(std::string_view id) const { return ById(Buildings, id); }
const SectMissionConfig* SectConfigs::Mission(std::string_view id) const { return ById(Missions, id); }
const SectFactionConfig* SectConfigs::Faction(std::string_view id) const { return ById(Factions, id); }
const SectNodeConfig* SectConfigs::Node(std::string_view id) const { return ById(Nodes, id); }
const SectDispositionConfig* SectConfigs::Disposition(std::string_view id) const { return ById(Dispositions, id); }
const SectPolicyConfig* SectConfigs::Policy(std::string_view id) const { return ById(Policies, id); }
// Searches by the index column and not by position, so the order of rows in the table does not
// matter.
const SectRegionConfig* SectConfigs::Region(int index) const {
    return FindBy(Regions, &SectRegionConfig::index, index);
}
// An unknown id falls back to the "steady" row.
const SectTacticConfig* SectConfigs::Tactic(std::string_view id) const { return ByIdOr(Tactics, id, "steady"); }
const SectSupplyConfig* SectConfigs::Supply(std::string_view id) const { return ByIdOr(Supplies, id, "standard"); }

// Accepts either the type or the row id, as does WorldEvent below.
const SectWorldIntentConfig* SectConfigs::WorldIntent(std::string_view type) const {
    return ByTypeOrId(WorldIntents, type);
}

const SectWorldEventConfig* SectConfigs::WorldEvent(std::string_view type) const {
    return ByTypeOrId(WorldEvents, type);
}

// The fallback covers an unknown id only; a row with an empty name returns that empty name.
std::string SectConfigs::NodeName(std::string_view id, std::string_view fallback) const {
    return NameOr(Node(id), fallback);
}

std::string SectConfigs::FactionName(std::string_view id, std::string_view fallback) const {
    return NameOr(Faction(id), fallback);
}

// A written battleKind overrides the type. A "矿脉" node is "beast" by default, but "gate" if
// battleKind says so. An empty result means that the node cannot be challenged, and validation
// then asks it for neither rewards nor a cooldown.
std::string SectConfigs::ChallengeKind(const SectNodeConfig& node) {
    static constexpr std::string_view kBanditTypes[] = {"城镇", "驿站", "渡口", "云台"};
    static constexpr std::string_view kBeastTypes[] = {"灵田", "矿脉", "药圃", "药潭", "遗址", "冰谷", "火台"};
    if (!node.battleKind.empty()) return node.battleKind;
    if (node.type == "关隘") return "gate";
    if (Has(kBanditTypes, node.type)) return "bandit";
    return Has(kBeastTypes, node.type) ? "beast" : "";
}

// The setting is a percent held between 25 and 100: the default 58 gives 0.58, and 10 would give
// 0.25.
float SectConfigs::WorldMapScale() const {
    return static_cast<float>(Clamp(Setting("sectWorldMapScalePercent", 58), 25, 100)) / 100.0f;
}

float SectConfigs::WorldMapX(const SectNodeConfig& node) const {
    // The margin is not scaled, and its radius part is at least 180. With the default settings it
    // is 90 + 320 = 410.
    const int margin =
        std::max(0, Setting("sectWorldLeftWaterPadding", 90)) + std::max(180, Setting("sectWorldCellRadius", 320));
    // Positions are measured from the leftmost node, which lands exactly on the margin. By
    // default, a node 100 units to its right is drawn at 410 + 58 = 468. The scan covers all nodes
    // on every call.
    const int leftmost = Nodes.empty() ? 0 : std::ranges::min_element(Nodes, {}, &SectNodeConfig::x)->x;
    return static_cast<float>(margin) + WorldMapScale() * static_cast<float>(node.x - leftmost);
}

// No margin and no shift to the topmost node, unlike X: at the default scale a y of 100 becomes
// 58.
float SectConfigs::WorldMapY(const SectNodeConfig& node) const { return WorldMapScale() * static_cast<float>(node.y); }

// Each piece must be a known key, a colon and a whole number of at least 0.
// "funds:300|prestige:20" passes; "funds", "gold:5" and "funds:-5" fail. Repeated keys are
// accepted.
bool SectConfigs::ValidResourceBundle(std::string_view text) {
    static constexpr std::string_view kKeys[] = {"funds", "materials", "prestige", "supplies"};
    return std::ranges::all_of(Split(text, "|"), [](const std::string& piece) {
        const auto parts = Split(piece, ":");
        // A number that cannot be parsed becomes -1 and so fails the same test as a negative one.
        return parts.size() == 2 && Has(kKeys, parts[0]) && ParseInt(parts[1]).value_or(-1) >= 0;
    });
}
