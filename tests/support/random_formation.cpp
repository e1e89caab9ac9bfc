/*
 * Builds random fighters and encounters from the game's tables. Every choice is drawn from the
 * caller's SeededRandom, so adding, dropping or moving a draw shifts all that come after it. Gear
 * is forged into the state itself, and units hold only the instance ids that Forge gives back.
 */
#include "support/random_formation.h"

#include "equipment/rules/equipment_build_service.h"

namespace {

constexpr int kSparePieces = 40;

// The tables need at least one item of `type`, as Pick indexes its list without asking whether it
// is empty.
std::string Forge(GameState& state, const GameConfigs& configs, SeededRandom& random, std::string_view type) {
    const auto items = Select(configs.Items, [type](const ItemConfig& item) { return item.type == type; });
    return EquipmentBuildService::Create(state, *Pick(items, random), random.Next());
}

void EquipPlayer(GameState& state, const GameConfigs& configs, SeededRandom& random, int level) {
    state.maxHp *= level;
    state.attack *= level;
    for (auto& technique : state.equippedTechniques) technique = Pick(configs.Skills, random).id;
    state.equippedTechnique = state.equippedTechniques[0];
    state.equippedWeaponInstanceId = Forge(state, configs, random, "weapon");
    state.equippedArmorInstanceId = Forge(state, configs, random, "armor");
    state.equippedArtifactInstanceId = Forge(state, configs, random, "artifact");
}

void Grow(GameState& state, FellowState& fellow, const GameConfigs& configs, SeededRandom& random, int level) {
    constexpr const char* kBranches[] = {"", "a", "b"};
    fellow.level = level;
    fellow.stars = random.Next(1, 9);
    fellow.skillLevel = random.Next(1, 11);
    fellow.daoSealRank = random.Next(21);
    fellow.weaponInstanceId = Forge(state, configs, random, "weapon");
    fellow.armorInstanceId = Forge(state, configs, random, "armor");
    fellow.artifactInstanceId = Forge(state, configs, random, "artifact");
    fellow.danSlots.resize(3);
    for (auto& slot : fellow.danSlots) {
        // Braced values are evaluated left to right, so these four draws come in a fixed order.
        slot = {Pick(configs.InnerCores, random).id, Pick(kBranches, random), random.Next(88'000), random.Next(5)};
    }
}

}  // namespace

GameState RandomFormation(const GameConfigs& configs, SeededRandom& random, int level) {
    GameState state;
    state.realmIndex = 8;
    state.fellows.clear();
    for (const auto& row : configs.Fellows) state.fellows.emplace_back(row.id, true);
    for (int i = 0; i < kSparePieces; ++i) Forge(state, configs, random, "weapon");
    EquipPlayer(state, configs, random, level);
    // Slot 0 stays as the new state has it. `slot` moves on only when a fellow not yet fielded is
    // drawn, so nobody is fielded or grown twice; the roster needs as many different fellows as
    // there are slots to fill, or the loop would not end.
    for (int slot = 1; slot < Count(state.formation);) {
        auto& fellow = state.fellows[random.Next(Count(state.fellows))];
        if (Has(state.formation, fellow.id)) continue;
        Grow(state, fellow, configs, random, level);
        state.formation[slot++] = fellow.id;
    }
    return state;
}

EncounterConfig RandomEncounter(const GameConfigs& configs, SeededRandom& random, int formationPower) {
    constexpr const char* kIds[] = {"enc_even",      "weekly_guard_1", "tower_rogue_2",  "tower_endless_secret_27_1",
                                    "tower_130_121", "tower_x",        "sect_node_boss", "secret_1",
                                    "market_1"};
    EncounterConfig encounter = Pick(configs.Encounters, random);
    // About one encounter in ten is a table row just as it stands.
    if (random.Next(10) == 0) return encounter;
    encounter.id = Pick(kIds, random);
    // Divides first, dropping what is below a hundred: a power of 12,345 at a draw of 150 gives
    // 123 * 150 = 18,450.
    encounter.power = formationPower / 100 * random.Next(30, 250);
    encounter.towerMechanics =
        Pick(configs.TowerFloors, random).mechanics + ";" + Pick(configs.TowerFloors, random).mechanics;
    // Appended to the row's own mechanics, hence the leading semicolon; the tower mechanics above
    // are replaced instead.
    encounter.battleMechanics +=
        fmt::format(";rogue_enemy_hp_{};rogue_enemy_all_{}", random.Next(-90, 300), random.Next(2));
    if (random.Next(3) == 0) {
        encounter.formation.clear();
        // Each id is followed by a bar, the last one too, and the same fellow may come up more
        // than once.
        for (int i = random.Next(1, 6); i > 0; --i) encounter.formation += Pick(configs.Fellows, random).id + "|";
    }
    return encounter;
}
