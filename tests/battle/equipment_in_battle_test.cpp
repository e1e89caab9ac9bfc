/*
 * Checks how worn gear and artifacts change a unit's battle numbers and the texts that describe
 * them. The fixture holds a small item table and a game state; a test creates owned pieces, puts
 * their instance ids into the player's or the fellow's slots, and then builds snapshots or
 * descriptions from that state. The last test skips the state and runs prepared units through a
 * whole battle.
 */
#include "battle_fixtures.h"
#include "equipment/rules/artifact_build_service.h"
#include "equipment/rules/equipment_bonuses.h"

class WornEquipment : public testing::Test {
protected:
    WornEquipment() {
        configs.Items = {
            {.id = "blade", .type = "weapon", .setId = "void", .attack = 100, .defense = 5},
            {.id = "mail", .type = "armor", .setId = "void", .defense = 40},
            {.id = "robe", .type = "armor", .setId = "star", .attack = 3, .defense = 25},
            {.id = "bell",
             .name = "钟",
             .type = "artifact",
             .effect = "hp_pct",
             .branchA = "护",
             .branchAEffect = "opening_shield",
             .load = 4,
             .effectValue = 20,
             .branchAValue = 10},
        };
        configs.Fellows = {{.id = "f", .hp = 1000}};
        state.fellows = {{"f", true}};
        state.formation = {"player", "f"};
    }

    // Puts a piece into the inventory together with its roll, tied by one instance id, and returns
    // that id for a slot. The id comes from the inventory size before the insertion (gear_0, then
    // gear_1), so pieces stay distinct as long as none is removed.
    std::string Own(const char* item, const char* affix = "", int rarity = 1) {
        const auto id = fmt::format("gear_{}", state.inventory.size());
        state.inventory.emplace_back(item, 1, id);
        state.equipmentRolls.push_back({.instanceId = id, .itemId = item, .affix1 = affix, .rarity = rarity});
        return id;
    }

    FellowState& Fellow() { return state.fellows[0]; }

    GameConfigs configs;
    GameState state;
};

TEST_F(WornEquipment, AddsBaseRefineAffixesAndSetInThatOrder) {
    // One instance goes to both the fellow and the player, so the differing results below come
    // from the two Apply calls and not from the gear.
    Fellow().weaponInstanceId = state.equippedWeaponInstanceId = Own("blade", "sharp", 4);
    Fellow().armorInstanceId = state.equippedArmorInstanceId = Own("mail", "guard");
    Fellow().slotGrowth.weaponSlotRefineLevel = state.slotGrowth.weaponSlotRefineLevel = 20;

    BattleUnitSnapshot fellow{.attack = 90, .speed = 100};
    EquipmentBuildService::ApplyFellow(state, configs, Fellow(), false, fellow);
    // Both pieces belong to the void set, whose 8% turns a speed of 100 into 108.
    EXPECT_EQ(std::tuple(fellow.attack, fellow.defense, fellow.speed, fellow.spellPower),
              std::tuple(262, 57, 108, 110));

    BattleUnitSnapshot player{.attack = 90};
    EquipmentBuildService::ApplyPlayer(state, configs, false, player);
    EXPECT_EQ(std::pair(player.attack, player.spellPower), std::pair(131, 10));
    EXPECT_EQ(EquipmentBuildService::RefineBonus(25, 10), 2);
}

TEST_F(WornEquipment, DescribesSetsAndComparesPieces) {
    state.equippedWeaponInstanceId = Own("blade");
    const auto mail = state.equippedArmorInstanceId = Own("mail");
    EXPECT_EQ(EquipmentBuildService::CurrentSet(state, configs),
              "【无隙套装·已激活】\n生效：攻击 +15%，防御 +15%，速度 +8%");
    const auto robe = state.equippedArmorInstanceId = Own("robe");
    EXPECT_EQ(EquipmentBuildService::CurrentSet(state, configs),
              "【无隙套装·1/2】未激活\n两件效果：攻击 +15%，防御 +15%，速度 "
              "+8%\n【星罗套装·1/2】未激活\n两件效果：攻击 +10%，法术威力 +18%");
    EXPECT_EQ(EquipmentBuildService::CurrentSet(state, &Fellow(), configs), "当前装备没有可激活的两件套");
    // The first piece is the candidate and the second the one worn: attack 0 - 3 = -3, defence 40
    // - 25 = +15. The blade is still worn, so the mail would complete its pair.
    EXPECT_EQ(EquipmentBuildService::EquipCompare(state, configs, mail, robe, "void"),
              "对比当前  攻击 <color=#a32d2d>-3</color>  防御 <color=#3b6d11>+15</color>\n<color=#3b6d11>★ "
              "将激活「无隙」套装</color>");
}

TEST_F(WornEquipment, AnArtifactGrowsWithItsSlotAndOverloadSwitchesItOff) {
    Fellow().artifactInstanceId = Own("bell", "dodge");
    Fellow().slotGrowth.artifactSlotLevel = 20;
    Fellow().slotGrowth.artifactSlotBreakthrough = 4;
    Fellow().slotGrowth.artifactSlotTemperLevel = 100;
    Fellow().slotGrowth.artifactSlotBranch = "a";
    EXPECT_EQ(ArtifactBuildService::Detail(state, "f", configs.Item("bell")),
              "钟 · 负载4\n法宝位 20级 · 突破4/4 · "
              "淬灵100/100\n气血提高55%\n觉醒「护」：开战获得自身气血18%的护盾\n淬灵加成：法宝全部效果 +15%");
    auto unit = *AutoBattleEngine::BuildAllySnapshot(state, configs, "f");
    // Health grows first and the shield is taken from the result: 1000 x 1.55 = 1550, and 18% of
    // that is 279.
    EXPECT_EQ(std::tuple(unit.hp, unit.shield, unit.dodgeRate), std::tuple(1550, 279, 8));

    // A second bell brings the load to 4 + 4 = 8 against a capacity of 6, which also removes the
    // dodge given by the affix.
    state.equippedArtifactInstanceId = Own("bell");
    unit = *AutoBattleEngine::BuildAllySnapshot(state, configs, "f");
    EXPECT_EQ(std::tuple(unit.hp, unit.shield, unit.dodgeRate), std::tuple(1000, 0, 0));
    // The fellow now stands in the formation twice, yet its load is counted once.
    state.formation.push_back("f");
    EXPECT_EQ(ArtifactBuildService::LoadStatus(state, configs), "御器负载 8 / 6（超载：全队法宝暂不生效）");
    state.arrayLevel = 6;
    EXPECT_EQ(ArtifactBuildService::LoadStatus(state, configs), "御器负载 8 / 8（法宝正常运转）")
        << "a load that the capacity just bears";
}

TEST(Artifacts, ActEveryThirdRoundOnlyWithThePersonalMechanics) {
    const BattleUnits allies = {
        Unit({.id = "a",
              .artifactName = "灯",
              .artifactEffect = "round_burn",
              .attack = 20,
              .spellPower = 190,
              .artifactValue = 50}),
        Unit({.id = "b", .artifactName = "瓶", .artifactEffect = "round_heal", .hp = 500, .artifactValue = 10})};
    const BattleUnits enemies = {Unit({.id = "e", .maxHp = 300})};
    // The final argument turns the personal mechanics on; Fight leaves it at its default, and the
    // same units then log no artifact line. The heal is 10% of 1000: b has lost 2 health by round
    // 3 and goes from 498 to 598.
    const auto result = AutoBattleEngine::Resolve({}, {}, {}, 1, allies, enemies, {}, true);
    EXPECT_THAT(Script(result, "·"), ElementsAre("3 a>e 灯·离火 100 hp158", "3 b>b 瓶·回春 100 hp598",
                                                 "6 a>e 灯·离火 45 hp0", "6 b>b 瓶·回春 100 hp695"));
    EXPECT_THAT(Script(Fight({}, allies, enemies), "·"), IsEmpty());
}
