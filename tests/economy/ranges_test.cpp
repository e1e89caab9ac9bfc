// The largest numbers of the last realm, with everything raised to its cap, against the strongest enemies: 32-bit
// arithmetic wraps without a word, so each has to stay well inside its type.

#include <gmock/gmock.h>

#include <iostream>
#include <limits>

#include "base/lists.h"
#include "base/test_host.h"
#include "battle/auto_battle_engine.h"
#include "battle/damage.h"
#include "battle/dao_seal_service.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_dan_service.h"
#include "core/state/economy_value_service.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slot_growth_service.h"
#include "modes/adventure/rules/tower_service.h"
#include "modes/realms/rules/endless_floors.h"
#include "modes/realms/rules/realm_domains.h"
#include "support/running_game.h"

namespace {

using AutoBattleEngine::kMaxBattleAmount;

constexpr int kIntMax = std::numeric_limits<int>::max();
// Battles fought per encounter and side. A seed fixes the battle, so a failure can be repeated.
constexpr int kSeeds = 25;

std::string BestPiece(GameState& state, const GameConfigs& configs, std::string_view type) {
    const ItemConfig* best = nullptr;
    for (const auto& item : configs.Items) {
        // Ranks by attack and defence together; on a tie the earlier row stays. The tables need at
        // least one item of the type, since the result is dereferenced below.
        if (item.type == type && (!best || item.attack + item.defense > best->attack + best->defense)) best = &item;
    }
    const std::string piece = EquipmentBuildService::Create(state, *best, state.worldProgress);
    EquipmentBuildService::EnsureRoll(state, *best, state.worldProgress, piece).rarity = 4;
    return piece;
}

// A template, so that the same levels go to the character and to the fellows, which both have a
// slotGrowth.
void RaiseSlots(auto& owner) {
    owner.slotGrowth.weaponSlotRefineLevel = owner.slotGrowth.armorSlotRefineLevel = 1000;
    owner.slotGrowth.artifactSlotLevel = 20;
    owner.slotGrowth.artifactSlotBreakthrough = 4;
    owner.slotGrowth.artifactSlotTemperLevel = 100;
}

/// The last realm with every cap reached, and the character's own numbers three times what half a year of play
/// leaves them at, which the realm's limits do not allow.
GameState Ceiling(const GameConfigs& configs) {
    GameState state = NewState();
    state.realmIndex = Count(configs.Realms) - 1;
    state.realmStage = 99;
    state.attack = 12'000;
    state.maxHp = state.hp = 120'000;
    state.defense = 6'000;
    state.insight = state.luck = state.body = state.soul = state.daoHeart = 120;
    state.meridian = 36;
    RaiseSlots(state);
    for (const auto& skill : configs.Skills) {
        state.techniqueProgress.push_back({.skillId = skill.id, .level = 100, .breakthrough = 10, .branch = "A"});
    }
    // The strongest come first, so the slots below take the techniques with the highest power. The
    // tables need at least as many skills as there are slots.
    SortByDescending(state.techniqueProgress, [&](const auto& entry) { return configs.Skill(entry.skillId)->power; });
    for (int slot = 0; slot < GameState::kTechniqueSlots; ++slot) {
        state.equippedTechniques[slot] = state.techniqueProgress[slot].skillId;
    }
    // Each call creates a new piece, so the character and the fellows wear their own and do not
    // share an instance.
    state.equippedWeaponInstanceId = BestPiece(state, configs, "weapon");
    state.equippedArmorInstanceId = BestPiece(state, configs, "armor");
    state.equippedArtifactInstanceId = BestPiece(state, configs, "artifact");

    std::vector<const FellowConfig*> strongest;
    for (const auto& row : configs.Fellows) strongest.push_back(&row);
    // Weighs attack against health in whole numbers: attack 1,000 and health 3,000 score 5,000 +
    // 1,000 = 6,000.
    SortByDescending(strongest, [](const FellowConfig* row) { return row->attack * 5 + row->hp / 3; });
    // Seat 0 is left as NewState made it. Seat 1 takes the strongest fellow, and so on down the
    // list.
    for (int seat = 1; seat < GameState::kFormationSlots; ++seat) {
        FellowState& fellow = state.fellows.emplace_back(strongest[seat - 1]->id, true);
        fellow.stars = CompanionService::kMaxStars;
        // Stars and breakthrough are set before the caps are asked for, because LevelCap and
        // SoulTransmutationCap work from the fellow as it stands at that moment.
        fellow.breakthrough = 100;
        fellow.level = CompanionService::LevelCap(state, fellow);
        // A fellow without a skill row gets level 10.
        fellow.skillLevel = configs.FellowSkill(fellow.id) ? configs.FellowSkill(fellow.id)->maxLevel : 10;
        fellow.soulTransmutationLevel = CompanionService::SoulTransmutationCap(fellow);
        fellow.daoSealRank = DaoSealService::kMaxRank;
        fellow.weaponInstanceId = BestPiece(state, configs, "weapon");
        fellow.armorInstanceId = BestPiece(state, configs, "armor");
        fellow.artifactInstanceId = BestPiece(state, configs, "artifact");
        RaiseSlots(fellow);
        FellowDanService::Normalize(fellow);
        for (int slot = 0; slot < FellowDanService::kSlotCount; ++slot) {
            // A different core for each slot, so the table needs at least as many cores as there
            // are slots.
            fellow.danSlots[slot] = {configs.InnerCores[slot].id, "a", 10'000'000, FellowDanService::kMaxBreakthrough};
        }
        state.formation[seat] = fellow.id;
    }
    // Runs last, after all fields are set, so that the tests work with a state that has been
    // through the game's own normalising.
    state.Normalize();
    EquipmentSlotGrowthService::NormalizeFellowLevels(state, configs);
    return state;
}

/// The strongest enemies of the tables, and the endless realm's last domain on the first floor rated ten times the
/// formation, which it can never pass. The endless floors grow without end, but clamp at the battle's cap.
std::vector<EncounterConfig> StrongestEncounters(GameState& state, const GameConfigs& configs) {
    // Takes the last three rows, which relies on the table being ordered towards the strongest and
    // having at least three.
    std::vector<EncounterConfig> encounters(configs.Encounters.end() - 3, configs.Encounters.end());
    encounters.push_back(TowerService::Encounter(configs.TowerFloors.back()));

    // A reference into the caller's state: the active run, its domain and its floor stay set after
    // this returns, and BuildEncounter reads them from there.
    auto& run = state.endlessSecretRealmRun;
    run.active = true;
    run.bracket = RealmDomains::kCount - 1;
    const int hardest = EndlessSecretRealmService::kRouteCount - 1;
    // An int, so the formation's power has to stay below a tenth of the type's maximum; the first
    // test holds it to a hundredth. With a power of 500,000 the search stops at the first floor
    // that targets 5,000,000 or more.
    const int wall = 10 * CompanionService::FormationPower(state, configs);
    while (EndlessSecretRealmService::TargetPower(run.bracket, run.currentFloor, hardest) < wall) ++run.currentFloor;
    encounters.push_back(EndlessSecretRealmService::BuildEncounter(state, configs, hardest).value());
    return encounters;
}

struct Largest {
    int64_t hit = 0;
    int64_t heal = 0;
    int64_t shield = 0;
    int64_t stat = 0;
    int64_t total = 0;
    int64_t lowest = 0;  ///< Below 0 only when something wrapped.

    // One call serves both checks: it raises the chosen maximum and lowers the shared minimum. The
    // values arrive widened to 64 bits, but one that wrapped earlier is already negative:
    // 2,147,483,647 + 1 comes in as -2,147,483,648.
    void See(int64_t value, int64_t& largest) {
        largest = std::max(largest, value);
        lowest = std::min(lowest, value);
    }
};

Largest Measure(const GameState& state, const GameConfigs& configs, const EncounterConfig& encounter, bool allySide) {
    Largest largest;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const AutoBattleResult result = AutoBattleEngine::Resolve(state, configs, encounter, seed);
        for (const BattleAction& action : result.actions) {
            // Taken before the side is looked at, so a wrapped value is noticed whichever side
            // acted.
            largest.lowest = std::min<int64_t>({largest.lowest, action.targetHpAfter, action.absorbed});
            if (action.actorPlayerSide != allySide) continue;
            // An action goes into one group: a heal first, then a shield, and what is neither
            // counts as a hit.
            largest.See(action.amount, action.heal ? largest.heal : action.shield ? largest.shield : largest.hit);
        }
        for (const auto& unit : allySide ? result.allies : result.enemies) {
            for (const int stat : {unit.maxHp, unit.attack, unit.defense, unit.spellPower, unit.shield}) {
                largest.See(stat, largest.stat);
            }
        }
        // The totals of both sides are counted whichever side is being measured, so the
        // formation's stricter limit applies to the enemies' damage as well.
        for (const int total : {result.allyDamage, result.enemyDamage, result.allyHealing})
            largest.See(total, largest.total);
    }
    return largest;
}

class Ranges : public testing::Test {
protected:
    const TestHost host;
    const GameConfigs configs = GameConfigs::Load();
    // Built from the member above it, so the order of these three matters. Each test gets its own
    // copy, which matters because StrongestEncounters changes it.
    GameState state = Ceiling(configs);
};

TEST_F(Ranges, TheCeilingFormationIsRatedFarBelowTheLimit) {
    const int power = CompanionService::FormationPower(state, configs);
    std::cout << fmt::format("formation power {}\n", power);
    // The lower bound keeps the test honest: a ceiling that came out weak would pass the upper
    // limits without showing anything.
    EXPECT_GT(power, 447'656) << "weaker than half a year of play";
    // A hundredth of the type is 21,474,836, which leaves room for arithmetic that multiplies the
    // power, such as the tenfold wall above.
    EXPECT_LT(power, kIntMax / 100);
    for (const auto& id : state.formation) EXPECT_LT(CompanionService::DetailPower(state, configs, id), kIntMax / 100);
}

TEST_F(Ranges, HitsHealsShieldsAndTotalsStayWellInsideTheirType) {
    for (const EncounterConfig& encounter : StrongestEncounters(state, configs)) {
        SCOPED_TRACE(encounter.id);
        for (const bool allySide : {true, false}) {
            const Largest largest = Measure(state, configs, encounter, allySide);
            std::cout << fmt::format("{} {}: hits {}, heals {}, shields {}, stats {}, totals {}\n", encounter.id,
                                     allySide ? "formation" : "enemies", largest.hit, largest.heal, largest.shield,
                                     largest.stat, largest.total);
            EXPECT_GE(largest.lowest, 0) << "a wrapped value";
            for (const int64_t value : {largest.hit, largest.heal, largest.shield, largest.stat}) {
                // Reaching the cap is allowed here, since the endless floors clamp at it. Totals
                // are left out because they add up many amounts; they are held to the type's own
                // limit instead.
                EXPECT_LE(value, kMaxBattleAmount);
            }
            EXPECT_LT(largest.total, kIntMax);
            if (allySide) {
                // The formation's own numbers do not come near the battle's cap, whatever it fights.
                for (const int64_t value : {largest.hit, largest.heal, largest.shield, largest.stat, largest.total}) {
                    // Coming near the cap would mean that clamping had started to decide the
                    // formation's battles.
                    EXPECT_LT(value, kMaxBattleAmount / 50);
                }
            }
        }
    }
}

TEST(HeldAmounts, StopAtTheirTypesMaximumInsteadOfWrapping) {
    // The sum would pass the maximum by 995. The second case does the same in 64 bits, where the
    // operand needs its int64_t because an int cannot be shifted by 40.
    EXPECT_EQ(EconomyValueService::Add(kIntMax - 5, 1'000), kIntMax);
    EXPECT_EQ(EconomyValueService::Add(std::numeric_limits<int64_t>::max() - 1, int64_t{1} << 40),
              std::numeric_limits<int64_t>::max());
    EXPECT_EQ(EconomyValueService::ScalePositive(kIntMax, 300), kIntMax);
}

}  // namespace
