/*
 * Checks how pieces of equipment are rolled, forged, recast, worn, dismantled and migrated from
 * old stacks. The fixture tests call one rule after another on a plain state and compare messages
 * and counters, so later lines often rest on what earlier ones spent. Pieces are told apart by
 * instance ids, where gear_1 and gear_2 are the weapon and armour of the starting kit. The last
 * test plays random actions on a running game and compares the state after each step with an
 * account kept apart from it.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/lists.h"
#include "base/random.h"
#include "companions/rules/companion_service.h"
#include "equipment/armoury.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slots.h"
#include "equipment/rules/forge_service.h"
#include "equipment/rules/item_quality_service.h"
#include "support/refusal.h"
#include "support/run_length.h"

namespace {

using namespace EquipmentBuildService;
using ForgeService::Forge;
using testing::EndsWith;

// Both members are ready before the constructor body runs, so the stock goes over a finished
// state. Stocking replaces fellows and currencies but not the inventory, which leaves the starting
// kit worn.
class EquipmentTest : public testing::Test {
protected:
    EquipmentTest() { StockArmoury(state); }

    // Adds one piece and returns its instance id. The item must be in the table, as the pointer is
    // dereferenced unchecked.
    std::string Make(const char* itemId) { return Create(state, *configs.Item(itemId), 0); }

    GameConfigs configs = ArmouryConfigs();
    GameState state = NewState();
};

TEST(ItemQualityTest, APieceIsAsGoodAsItsTierOrItsRarity) {
    using namespace ItemQualityService;
    // Each row is tier, rarity and rank. The better of the two counts, up to 5: tier 2 ranks 2 by
    // itself, rarity 4 lifts it to 4, and rarity 9 stops at 5.
    for (const auto [tier, rarity, rank] :
         {std::array{0, 1, 1}, {2, 1, 2}, {2, 4, 4}, {2, 9, 5}, {5, 1, 3}, {6, 1, 4}, {12, 1, 5}}) {
        EXPECT_EQ(Rank(ItemConfig{.tier = tier}, rarity), rank);
    }
    EXPECT_EQ(RichName("剑", 3) + RichName("", 3) + RichName("刀", 7),
              "<color=#8F45C2>剑</color><color=#D12E1F>刀</color>");
}

TEST_F(EquipmentTest, RollsFollowFromItemInstanceAndSeed) {
    struct Case {
        const char *item, *instance;
        int seed, rarity;
        const char *affix1, *affix2;
    };
    // The rows pin exact outcomes, so a change to the hash or to the order of the draws shows
    // here. Moving only the seed from 0 to 7 turns the sword's rarity from 1 to 2 and changes both
    // affixes.
    const Case cases[] = {{"sword", "gear_4", 0, 1, "spell", "crit"},
                          {"sword", "gear_4", 7, 2, "vital", "sharp"},
                          {"sword", "gear_4", 13, 1, "counter", "crit"},  // 71 of 100 is not yet lucky,
                          {"sword", "gear_4", 84, 2, "sharp", "vital"},   // and 72 is.
                          {"blade", "gear_12", 3, 3, "guard", "crit"},
                          {"mail", "gear_123", 40, 2, "dodge", "sharp"},  // These two hash below zero.
                          {"bell", "gear_9", 1, 1, "sharp", "vital"},
                          {"crown", "gear_4", 0, 4, "haste", "sharp"},   // Tier 9 is already the best,
                          {"crown", "gear_4", 1, 4, "guard", "haste"}};  // and luck cannot pass it.
    configs.Items.push_back({.id = "crown", .type = "artifact", .tier = 9});
    for (const auto& c : cases) {
        // The roll reads its seed from the state, so this has to come first.
        state.worldProgress = c.seed;
        const auto roll = RollOf(state, *configs.Item(c.item), c.instance);
        EXPECT_EQ(std::tuple(roll.rarity, roll.affix1, roll.affix2), std::tuple(c.rarity, c.affix1, c.affix2));
    }
}

TEST_F(EquipmentTest, InstanceIdsAreNeverGivenTwice) {
    // The counter is put back behind gear_1 and gear_2, which the starting kit holds, so the first
    // free id is gear_3.
    state.nextEquipmentInstanceId = 0;
    EXPECT_EQ(Make("sword"), "gear_3");
    EXPECT_EQ(Make("sword"), "gear_4");
}

TEST_F(EquipmentTest, ForgingNeedsMasteryAndMaterials) {
    const auto& bell = *configs.Item("bell");
    // There is a million ore at this point, so only the missing mastery can refuse.
    EXPECT_REFUSED(state, Forge(state, configs, bell), "炼器图纸尚未参透，需要炼器造诣 2");
    state.arrayLevel = 3;
    // Ore and stones suffice, and one sand against a price of 2 is what refuses. The message gives
    // the whole price, not the shortfall.
    state.ore = 28;
    state.artifactSand = 1;
    EXPECT_REFUSED(state, Forge(state, configs, bell), "打造法宝需要玄铁 20、灵石 300、太初灵砂 2");
    state.artifactSand = 2;
    EXPECT_EQ(Forge(state, configs, bell).message, "打造成功：「<color=#2E6ED1>钟</color>」已放入纳戒");
    // 28 ore less 20 leaves 8, which is one too few for the sword's 9 in the refusal below.
    EXPECT_EQ(std::tuple(state.ore, state.spiritStones, state.artifactSand, state.dailyGrowthProgress),
              std::tuple(8, 99'999'700, 0, 1));
    EXPECT_EQ(Owned(state, configs, "bell"), 1);
    EXPECT_REFUSED(state, Forge(state, configs, *configs.Item("sword")), "打造需要玄铁 9");
    // An artifact that takes no sand does not ask for any.
    ItemConfig sandless = bell;
    sandless.rareCost = 0;
    EXPECT_REFUSED(state, Forge(state, configs, sandless), "打造法宝需要玄铁 20、灵石 300");
}

// Every piece takes at least one ore; only an artifact takes spirit stones and sand, whatever the other rows hold.
TEST_F(EquipmentTest, OnlyAnArtifactTakesStonesAndSandAndEveryPieceAtLeastOneOre) {
    struct Case {
        const char* type;
        int cost, stoneCost, rareCost;
        int ore, stones, sand;
    };
    // A weapon priced at 0 still takes 1 ore and ignores its stones and sand. The artifact with
    // -3, -5 and -1 comes to 1, 0 and 0, so a negative price never pays out.
    for (const auto& c :
         {Case{"weapon", 0, 300, 2, 1, 0, 0}, Case{"weapon", 1, 0, 0, 1, 0, 0}, Case{"armor", 6, 50, 1, 6, 0, 0},
          Case{"artifact", 20, 300, 2, 20, 300, 2}, Case{"artifact", -3, -5, -1, 1, 0, 0}}) {
        const ItemConfig item{
            .type = c.type, .tier = 1, .cost = c.cost, .stoneCost = c.stoneCost, .rareCost = c.rareCost};
        EXPECT_EQ(std::tuple(ForgeService::ForgeCost(item), ForgeService::ForgeStoneCost(item),
                             ForgeService::ForgeRareCost(item)),
                  std::tuple(c.ore, c.stones, c.sand))
            << c.type << " " << c.cost;
    }
    state.ore = 1;
    state.spiritStones = state.artifactSand = 0;
    EXPECT_TRUE(ForgeService::CanForgeEquipment(state, ItemConfig{.type = "weapon", .tier = 1, .stoneCost = 300}));
}

TEST_F(EquipmentTest, EveryFifthRecastRaisesTheRarity) {
    // The id gear_4 and the seed 6 fix what the recasts draw, so the affixes can be written out.
    state.nextEquipmentInstanceId = 4;
    const auto id = Make("sword");
    state.worldProgress = 6;
    // Exactly five recasts' worth, 1500 in all: the price starts at 180 and climbs by 60. The
    // sixth costs 480 and finds nothing left.
    state.spiritStones = 180 + 240 + 300 + 360 + 420;
    for (const char* affixes : {"通玄·反震", "生息·锋锐", "无踪·凝神", "反震·锋锐"}) {
        EXPECT_THAT(Recast(state, configs, id).message, EndsWith("重铸完成"));
        EXPECT_EQ(AffixSummary(state, configs, id), affixes);
    }
    // The index counts from 0, so 1 holds the second affix.
    EXPECT_EQ(SetLockedAffix(state, configs, id, 1).message, "本次重铸将保留第2条器纹");
    EXPECT_EQ(Recast(state, configs, id).message, "「<color=#2E6ED1>剑</color>」重铸完成，稀有度提升");
    // The fifth draw is 锋锐 again, which the lock already holds.
    EXPECT_EQ(Description(state, configs, id),
              "稀有度：精良\n固守：防御 +10%（稀有增幅 +2%）\n锋锐：攻击 +8%（稀有增幅 +2%）（已锁定）\n"
              "重铸进度：0/5（满5次升稀有度）");
    EXPECT_REFUSED(state, Recast(state, configs, id), "重铸需要灵石 480、玄铁 3");

    state.spiritStones = 1000;
    state.equipmentRolls.back().rarity = 4;
    // Nine recasts make the next one the tenth, when a rise would be due. Rarity 4 is the top, so
    // the message must end without one.
    state.equipmentRolls.back().rerolls = 9;
    EXPECT_THAT(Recast(state, configs, id).message, EndsWith("重铸完成"));
}

TEST_F(EquipmentTest, OnlyThePlayersWeaponAndArmourMoveStats) {
    const auto sword = Make("sword");
    EXPECT_EQ(EquipPlayer(state, configs, sword).message, "已穿戴「剑」");
    EXPECT_TRUE(EquipPlayer(state, configs, Make("bell")));
    // The monk can take gear_1 only because the sword has just replaced it on the player.
    EXPECT_TRUE(EquipFellow(state, configs, "monk", "gear_1"));
    // A base attack of 20 and the sword's 10 make 30. The bell's 5 and 5 and the monk's weapon add
    // nothing.
    EXPECT_EQ(std::tuple(state.attack, state.defense), std::tuple(30, 9));
    EXPECT_EQ(EquippedOwner(state, configs, "gear_1"), "僧");

    EXPECT_REFUSED(state, EquipPlayer(state, configs, sword), "该装备当前正在佩戴");
    EXPECT_REFUSED(state, EquipPlayer(state, configs, "gear_1"), "该件装备已被其他角色穿戴");
    EXPECT_REFUSED(state, EquipFellow(state, configs, "fox", sword), "该件装备已被其他角色穿戴，请先从原角色卸下");

    // Taking 10 from an attack of 3 would give -7, so it has to stop at 0. Defence loses the
    // sword's 1.
    state.attack = 3;
    EXPECT_EQ(UnequipPlayer(state, configs, "weapon").message, "已卸下「剑」");
    EXPECT_EQ(std::tuple(state.attack, state.defense), std::tuple(0, 8));
    EXPECT_REFUSED(state, UnequipPlayer(state, configs, "weapon"), "当前槽位为空");
    state.equippedWeaponInstanceId = "gear_99";
    EXPECT_EQ(UnequipPlayer(state, configs, "weapon").message, "已清理失效装备");
}

TEST_F(EquipmentTest, DismantlingSparesWhatIsLockedWornOrTooGood) {
    const auto locked = Make("sword");
    const auto plain = Make("sword");
    const auto mail = Make("mail");
    const auto blade = Make("blade");
    SetRecycleLocked(state, configs, locked, true);
    EXPECT_REFUSED(state, Recycle(state, configs, locked), "已锁定的装备不能分解，请先解锁");
    EXPECT_REFUSED(state, Recycle(state, configs, "gear_1"), "已穿戴的装备不能分解，请先从角色详情卸下");
    // The ore yields here agree with a third of the forging price, rounded down: 9 gives 3, 6
    // gives 2 and the blade's 1 gives 0.
    EXPECT_EQ(RecycleYield(state, configs, blade).ore, 0);

    state.ore = state.spiritStones = 0;
    const Salvage promised = RecycleYield(state, configs, plain);
    // The plain sword is of the first quality, the highest that the batch takes.
    EXPECT_EQ(BatchRecycleYield(state, configs, "weapon", 1), promised);
    // The locked sword, the worn gear_1 and the blade of tier 4 are passed over, which leaves the
    // plain sword alone.
    EXPECT_EQ(BatchRecycle(state, configs, "weapon", 1), promised);
    EXPECT_EQ(std::tuple(state.ore, state.spiritStones), std::tuple(3, promised.stones));
    EXPECT_EQ(Recycle(state, configs, mail).message, "分解「<color=#2E6ED1>甲</color>」成功，获得玄铁 2、灵石 30");
    EXPECT_REFUSED(state, Recycle(state, configs, mail), "装备不存在或已经分解");
    // The starting kit, the locked sword and the blade remain. Only the last two have stored
    // rolls, so the rolls of dismantled pieces must go with them.
    EXPECT_EQ(std::tuple(Instances(state, configs).size(), state.equipmentRolls.size()), std::tuple(4u, 2u));
}

TEST_F(EquipmentTest, OldStacksBecomePiecesAndEveryWearerGetsTheirOwn) {
    // Lines without an instance id are stacks. The three swords become three pieces, the pills
    // stay one line and the blade of count 0 disappears.
    state.inventory = {{"sword", 3}, {"pill", 7}, {"blade", 0}};
    // This roll names an item but no instance; the pieces split from the stack inherit it, as
    // gear_3 shows.
    state.equipmentRolls = {{.itemId = "sword", .affix1 = "sharp", .affix2 = "vital", .rarity = 3}};
    state.nextEquipmentInstanceId = 1;
    state.equippedWeapon = state.fellows[0].equippedWeaponId = "sword";
    state.equippedWeaponInstanceId = state.equippedArmorInstanceId = "";
    MigrateToInstances(state, configs);

    EXPECT_EQ(std::tuple(state.equippedWeaponInstanceId, state.fellows[0].weaponInstanceId),
              std::tuple("gear_1", "gear_2"));
    EXPECT_EQ(AffixSummary(state, configs, "gear_3"), "锋锐·生息");
    EXPECT_EQ(DisplayName(state, configs, state.equippedArmorInstanceId), "布衣");
    // Three swords, the cloth armour and the pills make five lines; the pills have no roll, which
    // leaves four.
    EXPECT_EQ(std::tuple(state.inventory.size(), state.equipmentRolls.size()), std::tuple(5u, 4u));
}

TEST_F(EquipmentTest, PiecesSplitFromAStackPassOverTheIdsAlreadyTaken) {
    // Two swords and the second mail need ids while gear_2 and gear_4 are taken, so they must get
    // gear_1, gear_3 and gear_5.
    state.inventory = {{"sword", 2}, {"blade", 1, "gear_2"}, {"mail", 2, "gear_4"}};
    state.equipmentRolls.clear();
    state.nextEquipmentInstanceId = 1;
    MigrateToInstances(state, configs);

    std::vector<std::string> ids;
    for (const auto& line : state.inventory) ids.push_back(line.instanceId);
    EXPECT_THAT(ids, testing::IsSupersetOf({"gear_1", "gear_3", "gear_2", "gear_4", "gear_5"}));
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
}

TEST(StarterKitTest, ItsRollsAreFixedFromTheFirstStart) {
    RunningGame game(ArmouryConfigs());
    const std::string before = Description(game.State(), game.Configs(), "gear_1");
    // The seed changes after the start, so an unchanged description means that the rolls were
    // stored and not worked out anew.
    game.Root().Change([](GameState& state) { ++state.worldProgress; });
    EXPECT_EQ(Description(game.State(), game.Configs(), "gear_1"), before);
}

/// Plays at random with the equipment while keeping its own account of what there should be.
class RandomArmourer {
public:
    RandomArmourer() {
        game.Root().Change([](GameState& state) {
            StockArmoury(state);
            // With this level and the large stock no forging should be refused, and Act asserts as
            // much.
            state.arrayLevel = 25;
        });
    }

    void Step() {
        // About one step in a hundred restarts the game. The account stays as it is, so whatever
        // the restart loses or doubles shows in the next check.
        if (random.Next(100) == 0) return game.Restart();
        game.Root().Change([&](GameState& state) { Act(state, game.Configs()); }, false);
    }

    void ExpectNothingLostDoubledOrShared() {
        const GameState& state = game.State();
        std::map<std::string, bool> found;
        for (const auto& piece : Instances(state, game.Configs())) {
            ASSERT_TRUE(found.emplace(piece.instanceId, IsRecycleLocked(state, piece.instanceId)).second);
        }
        ASSERT_EQ(found, lockByPiece);
        // Erasing uses the map up: a roll without a piece, or a second roll for one piece, finds
        // nothing to erase. The comparison of the whole map must therefore come before.
        for (const auto& roll : state.equipmentRolls)
            ASSERT_TRUE(found.erase(roll.instanceId) && roll.affix1 != roll.affix2);

        const auto worn = Worn(state);
        for (const auto& id : worn) ASSERT_TRUE(worn.count(id) == 1 && lockByPiece.contains(id)) << id;
        const ItemConfig* weapon = Item(state, game.Configs(), state.equippedWeaponInstanceId);
        ASSERT_EQ(state.attack, 20 + (weapon ? weapon->attack : 0));
    }

private:
    // Collects the ids in the slots of the player and the fellows. A multiset keeps repeats, so a
    // piece worn twice counts 2; a set would hide it.
    static std::multiset<std::string> Worn(const GameState& state) {
        std::multiset<std::string> worn;
        for (const auto& slot : kEquipmentSlots) {
            worn.insert(state.*slot.playerInstance);
            for (const auto& fellow : state.fellows) worn.insert(fellow.*slot.fellowInstance);
        }
        worn.erase("");
        return worn;
    }

    auto& Pick(auto& list) { return list[random.Next(Count(list))]; }

    // Takes one random action and enters in the account what should follow. With the counter at 3,
    // the id's number runs from 2 down to -9, so ids that no piece has are tried too.
    void Act(GameState& state, const GameConfigs& configs) {
        // Now and then the id of a piece that is gone.
        const std::string id = fmt::format("gear_{}", state.nextEquipmentInstanceId - 1 - random.Next(12));
        // Taken before the action, because a piece is judged by whether it was worn when the
        // action began.
        const auto worn = Worn(state);
        const auto isFree = [&](const auto& piece) { return !piece.second && !worn.contains(piece.first); };
        switch (random.Next(12)) {
            case 0: EquipPlayer(state, configs, id); break;
            case 1: EquipFellow(state, configs, Pick(state.fellows).id, id); break;
            case 2: UnequipPlayer(state, configs, Pick(kEquipmentSlots).type); break;
            case 3: CompanionService::ResetRefund(state, configs, Pick(state.fellows)); break;
            case 4: SetLockedAffix(state, configs, id, random.Next(-1, 2)); break;
            case 5: Recast(state, configs, id); break;
            case 6: ToggleLock(state, configs, id); break;
            case 7:
                // The result is ignored on purpose of the check: the account drops the piece by
                // its own rule, so a wrong refusal and a wrong consent both make the two differ.
                Recycle(state, configs, id);
                std::erase_if(lockByPiece, [&](const auto& piece) { return piece.first == id && isFree(piece); });
                break;
            case 8:
                // Let through one time in eight, since a batch removes every unlocked piece that
                // nobody wears.
                if (random.Next(8) != 0) break;
                BatchRecycle(state, configs, "", 5);
                std::erase_if(lockByPiece, isFree);
                break;
            default:
                ASSERT_TRUE(Forge(state, configs, Pick(configs.Items)));
                ASSERT_TRUE(lockByPiece.emplace(state.inventory.back().instanceId, false).second);
        }
    }

    void ToggleLock(GameState& state, const GameConfigs& configs, const std::string& id) {
        const bool locked = !IsRecycleLocked(state, id);
        // The account follows only an accepted change. For an id it does not hold, at() throws, so
        // a lock granted to a vanished piece fails the test.
        if (SetRecycleLocked(state, configs, id, locked)) lockByPiece.at(id) = locked;
    }

    RunningGame game{ArmouryConfigs()};
    SeededRandom random{11};
    std::map<std::string, bool> lockByPiece = {{"gear_1", false}, {"gear_2", false}};
};

TEST(EquipmentRandomTest, NoPieceIsLostDoubledOrWornTwice) {
    RandomArmourer armourer;
    for (int step = RunLength(1000, 10'000); step > 0; --step) {
        armourer.Step();
        // An ASSERT leaves only the function it stands in; this wrapper ends the run at the first
        // step whose check fails.
        ASSERT_NO_FATAL_FAILURE(armourer.ExpectNothingLostDoubledOrShared());
    }
}

}  // namespace
