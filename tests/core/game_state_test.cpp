/*
 * Exercises the game state as data: the arithmetic its amounts are counted with, its JSON form,
 * and the repair that brings stored values back within the rules. The main path runs from JSON
 * text to a state, through the repair and back to text, and compares the text, so a field lost on
 * the way or a repair that needs two passes shows up. The tests for deep nesting and for a report
 * without its battle leave the repair out, to see reader and writer alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/save/state_json.h"
#include "core/state/economy_value_service.h"
#include "support/running_game.h"

using testing::ElementsAre;

namespace {

// Fields that the text leaves out start at their defaults, so a case can give just the ones it is
// about.
GameState Normalized(std::string_view json) {
    GameState state = StateFromJson(JsonDocument(json).Root());
    state.Normalize();
    return state;
}

TEST(EconomyValue, SaturatesAndNeverGoesNegative) {
    using namespace EconomyValueService;
    // A negative operand counts as nothing, so neither side can take from the other. A sum past
    // the type's end stays at its maximum, as 2'147'483'000 + 1'000 would pass 2'147'483'647.
    EXPECT_EQ(Add(-5, 3), 3);
    EXPECT_EQ(Add(7, -2), 7);
    EXPECT_EQ(Add(-7, -2), 0);
    EXPECT_EQ(Add(2'147'483'000, 1'000), kIntMax);
    EXPECT_EQ(Add(kInt64Max - 1, 5), kInt64Max);
    // Scales by a percentage and rounds down: 199 * 50 / 100 is 99.5, giving 99, and 3 at 33
    // percent gives 0. Two negatives give 0 too, though their product is positive.
    EXPECT_EQ(ScalePositive(199, 50), 99);
    EXPECT_EQ(ScalePositive(2'000'000'000, 200), kIntMax);
    EXPECT_EQ(ScalePositive(3, 33), 0);
    EXPECT_EQ(ScalePositive(-100, -100), 0);
}

TEST(GameState, FlagsAreKeptOnceAndMatchExactly) {
    GameState state;
    state.AddFlag("tribulation_core");
    state.AddFlag("tribulation_core");
    state.AddFlag("");
    EXPECT_THAT(state.flags, ElementsAre("tribulation_core"));
    EXPECT_TRUE(state.HasFlag("tribulation_core"));
    EXPECT_FALSE(state.HasFlag("Tribulation_core"));
}

TEST(GameState, ANewGameHasTheStarterKit) {
    const GameState state = NewState();
    // Gear gets an instance id of its own, while pills are stacked by amount and have none. gear_1
    // and gear_2 are taken, so the next number is 3.
    EXPECT_EQ(ToJson(state.inventory), R"([{"id":"eq_wood_sword","instanceId":"gear_1","amount":1},)"
                                       R"({"id":"armor_cloth","instanceId":"gear_2","amount":1},)"
                                       R"({"id":"pill_gather_qi","instanceId":"","amount":2},)"
                                       R"({"id":"pill_beast","instanceId":"","amount":1}])");
    EXPECT_EQ(state.equippedArmorInstanceId, "gear_2");
    EXPECT_EQ(state.nextEquipmentInstanceId, 3);
    EXPECT_THAT(state.formation, ElementsAre("player", "", "", "", ""));
    // One stored item is enough for the inventory to be left as it is, with no starter kit added.
    EXPECT_EQ(Normalized(R"({"inventory":[{"id":"x"}]})").inventory.size(), 1u);
}

TEST(GameState, JsonKeepsOrderWidthsAndDefaults) {
    // The tick count is beyond 2^53, where a double can no longer tell neighbouring whole numbers
    // apart, so its last 1 survives only in a 64-bit integer. A null reads like an absent field,
    // leaving herbs at 8, and the unknown x is passed over.
    GameState state = Normalized(R"({"lastExitUtcTicks":639031824000000001,"herbs":null,"learnedSkills":["a"],"x":1})");
    const std::string json = StateToJson(state);
    EXPECT_TRUE(json.starts_with(R"({"saveVersion":75,"playerName":"无名","playerSkin":"default","loginDay":1,)"));
    EXPECT_TRUE(Contains(json, R"("lastExitUtcTicks":639031824000000001,)"));
    EXPECT_TRUE(Contains(json, R"("recruitRngState":-1556008596,)"));
    EXPECT_EQ(state.herbs, 8);
    EXPECT_THAT(state.learnedSkills, ElementsAre("a"));
    EXPECT_EQ(StateToJson(Normalized(json)), json);
}

/// Gives every list one element and every optional a value, all the way down, which nests the text as deep as a
/// state can.
template <class T>
void FillAllTheWayDown(T& value) {
    if constexpr (json_detail::kIsOptional<T>) {
        FillAllTheWayDown(value.emplace());
    } else if constexpr (json_detail::kIsList<T>) {
        value.resize(1);
        // Only class elements have anything further to fill; numbers stay at their default. A type
        // that held a list of itself would never finish here.
        if constexpr (std::is_class_v<typename T::value_type>) FillAllTheWayDown(value.front());
    } else if constexpr (std::is_class_v<T> && !std::same_as<T, std::string>) {
        auto field = [](std::string_view, auto& member) { FillAllTheWayDown(member); };
        T::Fields(value, field);
    }
}

TEST(GameState, AStateNestedAsDeepAsItCanBeReadsBack) {
    // Where a defence report keeps its battle's units, and the like: nothing that the game writes is too deep to read.
    GameState state;
    FillAllTheWayDown(state);
    // Without this check a state that was never filled would pass too.
    ASSERT_FALSE(state.sect.defenseReports.empty());
    const std::string json = StateToJson(state, JsonLayout::Pretty);
    // Normalize is left out, since it drops blank entries and the filling is made of them.
    EXPECT_EQ(StateToJson(StateFromJson(JsonDocument(json).Root()), JsonLayout::Pretty), json);
}

TEST(GameState, ADefenceReportWithoutItsBattleStaysWithout) {
    const JsonDocument saved(StateToJson(StateFromJson(JsonDocument(R"({"sect":{"defenseReports":[{}]}})").Root())));
    // The report itself must be there, or the two absences below would prove nothing.
    ASSERT_TRUE(saved.Find("sect.defenseReports.0"));
    EXPECT_FALSE(saved.Find("sect.defenseReports.0.encounter"));
    EXPECT_FALSE(saved.Find("sect.defenseReports.0.result"));
}

// Many numbers are clamped, and a limit can hang on another field: realmStage ends at 3 in realm 3
// but at 39 in realm 4. The claim masks are clamped as numbers, not cut to their valid bits: 8
// becomes 7, where masking with 7 would give 0. lockedAffix falls back instead: 2 becomes -1,
// while 1 stays. Stamina may exceed its maximum: 48 is kept while a maxStamina of 3 only rises to
// 10.
TEST(GameState, NormalizeRepairsInOnePass) {
    // Lists of claimed stages lose repeated and invalid entries: 3, -1, 3, 12 leaves 3. The
    // formation differs, as its places matter: a repeated name leaves an empty seat, so a, a,
    // player, b, a, c becomes a, empty, player, b, empty, cut at five. An empty list gets the
    // player in front, but a stored list with a blank in it does not.
    const struct {
        // Some repairs follow other fields. A learned technique without a progress entry gets one
        // at level 1. The weekly guard's current stage becomes the one after the highest, 12
        // giving 13, but no more than 30. A bid cap counts only while something is in escrow. Star
        // effects match in exact case, so "Speed" is blanked along with its value, while "speed"
        // is kept and cut from 9 to 4.
        std::string_view stored, field, repaired;
    } cases[] = {
        {R"({"maxHp":0,"hp":-5})", "hp", "1"},
        {R"({"stamina":48,"maxStamina":3})", "stamina", "48"},
        {R"({"maxStamina":3})", "maxStamina", "10"},
        {R"({"realmIndex":3,"realmStage":9})", "realmStage", "3"},
        {R"({"realmIndex":4,"realmStage":99})", "realmStage", "39"},
        {R"({"battleSpeedPreference":3})", "battleSpeedPreference", "1"},
        {R"({"timeAnomalyDirection":-7})", "timeAnomalyDirection", "-1"},
        {R"({"recruitRngState":0})", "recruitRngState", "-1556008596"},
        {R"({"weaponSlotRefineLevel":200})", "weaponSlotRefineLevel", "100"},
        {R"({"meridian":37})", "meridian", "36"},
        {R"({"currentRegion":30})", "currentRegion", "29"},
        {R"({"dailyClaimMask":8})", "dailyClaimMask", "7"},
        {R"({"dailyActivityClaimMask":16})", "dailyActivityClaimMask", "15"},
        {R"({"adViewsToday":11})", "adViewsToday", "10"},
        {R"({"equippedTechnique":"a","equippedTechniques":["","b"]})", "equippedTechniques", R"(["a","b",""])"},
        {R"({"equippedTechnique":"","equippedTechniques":[]})", "equippedTechnique", R"("skill_basic_sword")"},
        {R"({"formation":["a","a","player","b","a","c"]})", "formation", R"(["a","","player","b",""])"},
        {R"({"formation":[]})", "formation", R"(["player","","","",""])"},
        {R"({"formation":[""]})", "formation", R"(["","","","",""])"},
        {R"({"learnedSkills":["a"],"techniqueProgress":[{},{"skillId":"a","level":35,"breakthrough":9,"branch":"a"},
            {"skillId":"a"}]})",
         "techniqueProgress", R"([{"skillId":"a","level":35,"breakthrough":3,"branch":"","advancedBranch":""}])"},
        {R"({"learnedSkills":["b","","a","b"],"techniqueProgress":[{"skillId":"a","level":3}]})", "techniqueProgress",
         R"([{"skillId":"a","level":3,"breakthrough":0,"branch":"","advancedBranch":""},)"
         R"({"skillId":"b","level":1,"breakthrough":0,"branch":"","advancedBranch":""}])"},
        {R"({"fellows":[{"weaponSlotRefineLevel":200}]})", "fellows.0.weaponSlotRefineLevel", "120"},
        {R"({"fellows":[{"stars":0}]})", "fellows.0.stars", "1"},
        {R"({"fellows":[{"stars":9,"soulTransmutationLevel":51}]})", "fellows.0.soulTransmutationLevel", "50"},
        {R"({"fellows":[{"stars":9}]})", "fellows.0.stars", "8"},
        {R"({"fellows":[{"daoSealPoints":201}]})", "fellows.0.daoSealPoints", "200"},
        {R"({"fellows":[{"daoSealRank":21}]})", "fellows.0.daoSealRank", "20"},
        {R"({"fellows":[{"daoSealWeekPoints":31}]})", "fellows.0.daoSealWeekPoints", "30"},
        {R"({"fellows":[{"danSlots":[{"totalEssence":99999}]}]})", "fellows.0.danSlots.0.totalEssence", "88000"},
        {R"({"fellows":[{"danQueue":[{"slotIndex":3,"pillId":"p","count":1}]}]})", "fellows.0.danQueue", "[]"},
        {R"({"fellows":[{"soulStarEffects":[{"effect":"Speed","value":2},{"effect":"speed","value":9},{}]}]})",
         "fellows.0.soulStarEffects", R"([{"effect":"","value":0},{"effect":"speed","value":4}])"},
        {R"({"fellows":[{"pendingSoulStarEffectCount":1}]})", "fellows.0.pendingSoulStarEffects.1.value", "0"},
        {R"({"fellows":[{"pendingSoulStarEffectCount":3}]})", "fellows.0.pendingSoulStarEffectCount", "2"},
        {R"({"fellows":[{"soulStarEffects":[{"effect":"skill_damage","value":99},{"effect":"hit","value":-3}]}]})",
         "fellows.0.soulStarEffects", R"([{"effect":"skill_damage","value":8},{"effect":"hit","value":0}])"},
        {R"({"fellows":[{"soulStarEffects":[{"effect":"attack_pct","value":9},{"effect":"spell_penetration",
            "value":9}]}]})",
         "fellows.0.soulStarEffects",
         R"([{"effect":"attack_pct","value":6},{"effect":"spell_penetration","value":5}])"},
        {R"({"fellows":[{"pendingSoulStarEffectCount":2,"pendingSoulStarEffects":[{"effect":"heal_power","value":9},
            {"effect":"shield_power","value":8}]}]})",
         "fellows.0.pendingSoulStarEffects",
         R"([{"effect":"heal_power","value":8},{"effect":"shield_power","value":8}])"},
        {R"({"auctionLots":[{"playerBidCap":9}]})", "auctionLots.0.playerBidCap", "0"},
        {R"({"auctionLots":[{"playerBidCap":9,"playerEscrow":1}]})", "auctionLots.0.playerBidCap", "9"},
        {R"({"claimedSecretRealmSoulRewards":["b"," ","a","b"]})", "claimedSecretRealmSoulRewards", R"(["b","a"])"},
        {R"({"secretRealmRun":{"unitVitals":[{},{"unitId":"a","hpPercent":0,"lastHp":5},{"unitId":"a"}]}})",
         "secretRealmRun.unitVitals", R"([{"unitId":"a","hpPercent":0,"lastHp":0,"lastMaxHp":0,"defeated":true}])"},
        {R"({"secretRogueRun":{"selectedTier":0,"rewardedStages":[3,-1,3,12]}})", "secretRogueRun.rewardedStages",
         "[3]"},
        {R"({"secretRogueRun":{"active":true}})", "secretRogueRun.active", "false"},
        {R"({"endlessSecretRealmRun":{"active":true,"difficultyVersion":2,"selectedDomain":7,"bracket":3}})",
         "endlessSecretRealmRun.bracket", "7"},
        {R"({"endlessSecretRealmRun":{"rewardedCheckpoints":[4,5,12,30,35]}})",
         "endlessSecretRealmRun.rewardedCheckpoints", "[5,30]"},
        {R"({"weeklyGuardRun":{"highestStage":12,"currentStage":3}})", "weeklyGuardRun.currentStage", "13"},
        {R"({"weeklyGuardRun":{"highestStage":45}})", "weeklyGuardRun.currentStage", "30"},
        {R"({"weeklyGuardRun":{"claimedChoiceStages":[3,4,8,3]}})", "weeklyGuardRun.claimedChoiceStages", "[3,8]"},
        {R"({"mortalJourneyRun":{"karma":-35}})", "mortalJourneyRun.karma", "-20"},
        // What the Parts leave unbounded but a player sees, prices or indexes by: a level within what the upgrades
        // reach, a count at nothing or more.
        {R"({"spiritFieldLevel":-1})", "spiritFieldLevel", "1"},
        {R"({"caveLevel":-2147483648})", "caveLevel", "1"},
        {R"({"furnaceLevel":2147483647})", "furnaceLevel", "25"},
        {R"({"arrayLevel":26})", "arrayLevel", "25"},
        {R"({"arrayLevel":25})", "arrayLevel", "25"},
        {R"({"insight":-2147483648})", "insight", "0"},
        {R"({"daoHeart":-1})", "daoHeart", "0"},
        {R"({"insight":2147483647})", "insight", "2147483647"},
        {R"({"storyChapter":-3})", "storyChapter", "0"},
        {R"({"weeklyBattles":-1})", "weeklyBattles", "0"},
        {R"({"auctionCycle":-9})", "auctionCycle", "-1"},
        {R"({"nextEquipmentInstanceId":-4,"inventory":[{"id":"x"}]})", "nextEquipmentInstanceId", "1"},
        {R"({"inventory":[{"id":"x","amount":-7}]})", "inventory.0.amount", "0"},
        {R"({"equipmentRolls":[{"instanceId":"gear_1","rarity":9}]})", "equipmentRolls.0.rarity", "4"},
        {R"({"equipmentRolls":[{"instanceId":"gear_1","rarity":-2147483648}]})", "equipmentRolls.0.rarity", "1"},
        {R"({"equipmentRolls":[{"instanceId":"gear_1","lockedAffix":2}]})", "equipmentRolls.0.lockedAffix", "-1"},
        {R"({"equipmentRolls":[{"instanceId":"gear_1","lockedAffix":1}]})", "equipmentRolls.0.lockedAffix", "1"},
        {R"({"fellows":[{"level":-2147483648}]})", "fellows.0.level", "1"},
        {R"({"fellows":[{"breakthrough":-1,"shards":-5}]})", "fellows.0.breakthrough", "0"},
        {R"({"secretRealmRun":{"wounds":9}})", "secretRealmRun.wounds", "5"},
        {R"({"secretRealmRun":{"depth":-2147483648}})", "secretRealmRun.depth", "0"},
        {R"({"secretRealmRun":{"temporaryStones":-40,"temporaryOre":-1}})", "secretRealmRun.temporaryStones", "0"},
        {R"({"secretRealmRun":{"temporaryFellowShards":-2147483648}})", "secretRealmRun.temporaryFellowShards", "0"},
        {R"({"treasureMapRun":{"keysFound":-1,"wardCharges":-3}})", "treasureMapRun.wardCharges", "0"},
        {R"({"treasureMapRun":{"keysFound":-1}})", "treasureMapRun.keysFound", "0"},
        {R"({"guideStep":-2147483648})", "guideStep", "0"},
        {R"({"sect":{"conquestPressure":250}})", "sect.conquestPressure", "100"},
        {R"({"sect":{"lastAutonomyTurn":-9}})", "sect.lastAutonomyTurn", "-1"},
    };
    for (const auto& [stored, field, repaired] : cases) {
        SCOPED_TRACE(stored);
        const std::string json = StateToJson(Normalized(stored));
        // The value is compared as raw JSON, so strings in the table carry their quotes. A number
        // within a path picks a list element.
        EXPECT_EQ(JsonDocument(json).Find(field).value().Text(), repaired);
        // A second pass over the repaired text must change nothing, or a save would drift with
        // each load.
        EXPECT_EQ(StateToJson(Normalized(json)), json);
    }
}

TEST(GameState, ATreasureHuntIsPaddedWhenSoundAndDiscardedWhenNot) {
    TreasureMapRunState sound{.active = true, .rulesVersion = 3, .size = 6, .currentIndex = 20};
    // A size of 6 makes 6 * 6 = 36 cells. Only cellType is filled, so revealed has to be padded to
    // the same length.
    sound.cellType.resize(36);
    // Copies taken before any repair, each wrong in one respect: an older rules version, and
    // position 36 where the last cell is 35. Such a run is ended rather than corrected.
    auto outdated = sound, offGrid = sound;
    outdated.rulesVersion = 2;
    offGrid.currentIndex = 36;
    for (auto* run : {&sound, &outdated, &offGrid}) run->Normalize();
    EXPECT_TRUE(sound.active);
    EXPECT_EQ(sound.revealed.size(), 36u);
    EXPECT_FALSE(outdated.active);
    EXPECT_FALSE(offGrid.active);
}

}  // namespace
