/*
 * Checks the rules for placing fellows in the five-slot formation, the bonds and resonance a
 * formation earns, and the texts that report them, down to their exact wording. Each FormationTest
 * starts from a fresh state and a table to which three acquired fellows, a, b and c, are assigned;
 * a test then arranges slots or bonds directly and asks the services. Battle effects are read from
 * one probe unit sent through ApplyFormationBonds. Destiny nodes and skill texts work on
 * hand-built configs, so their results can be computed from the figures beside them.
 */
#include <gmock/gmock.h>

#include "battle/battle_records.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_progression_service.h"
#include "companions/rules/fellow_texts.h"
#include "companions/rules/formation_service.h"
#include "support/refusal.h"
#include "support/running_game.h"

namespace {

using namespace FellowProgressionService;
using namespace FormationService;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Pointee;

// Matches by display name through a pointer, because the card lists hold pointers to fellow
// configs.
auto Named(const char* name) { return Pointee(Field(&FellowConfig::name, name)); }

class FormationTest : public testing::Test {
protected:
    FormationTest() {
        // 甲 has the highest stats but the lowest quality, while 乙 and 丙 share a quality, so
        // sorting by quality and then power gives a different list from sorting by power alone.
        configs.Fellows = {{.id = "a", .name = "甲", .type = "灵兽", .quality = "玄阶", .hp = 900, .attack = 90},
                           {.id = "b", .name = "乙", .type = "同行", .quality = "天阶", .hp = 100, .attack = 10},
                           {.id = "c", .name = "丙", .type = "契灵", .quality = "天阶", .hp = 200, .attack = 20}};
        state.fellows = {{"a", true}, {"b", true}, {"c", true}};
    }

    void AddBond(const char* name, const char* members, const char* effect, int value) {
        configs.FellowFormationBonds.push_back({.name = name, .members = members, .effect = effect, .value = value});
    }

    // The unit is built afresh on each call, so calling this twice in one expectation doesn't
    // stack the bonds. Attack 101 makes rounding visible: 30% more is 131.3, which must come out
    // as 131.
    BattleUnitSnapshot Bonded() const {
        BattleUnits allies = {{.maxHp = 1000, .hp = 1000, .attack = 101, .defense = 100, .speed = 100}};
        ApplyFormationBonds(state.formation, configs, allies);
        return allies[0];
    }

    GameConfigs configs = SmallConfigs();
    GameState state = NewState();
};

// Slots count from 0 in the calls and from 1 in the messages, so slot 3 is reported as 4号 and slot
// 5 is out of range. The player starts in slot 0, in the back row; once removed, there is nobody
// there whose row could be changed.
TEST_F(FormationTest, UnitsAreDeployedMovedAndRemoved) {
    EXPECT_EQ(Deploy(state, configs, 3, "a").message, "甲已上阵至4号阵位");
    EXPECT_REFUSED(state, Deploy(state, configs, 1, "a"), "该契灵已经上阵");
    EXPECT_REFUSED(state, Deploy(state, configs, 5, "b"), "");
    EXPECT_EQ(ToggleFirstSlotRow(state, configs, "无名").message, "无名已调整至前排");
    EXPECT_TRUE(IsFrontRow(state, 0));
    EXPECT_EQ(RemoveAt(state, configs, 0).message, "主角已卸下");
    EXPECT_REFUSED(state, ToggleFirstSlotRow(state, configs, "无名"), "");
    EXPECT_THAT(state.formation, ElementsAre("", "", "", "a", ""));
}

// The player still stands in slot 0 and a is not deployed yet, so it is the active run that
// refuses these calls, each with its own message.
TEST_F(FormationTest, AnExpeditionLocksTheFormation) {
    state.secretRealmRun.active = true;
    EXPECT_REFUSED(state, Deploy(state, configs, 1, "a"), "秘境探索期间阵容已经锁定，不能更换契灵");
    EXPECT_REFUSED(state, RemoveAt(state, configs, 0), "秘境探索期间阵容已经锁定，不能卸下契灵");
    EXPECT_REFUSED(state, ToggleFirstSlotRow(state, configs, "无名"), "秘境探索期间不能调整阵位前后排");
}

TEST_F(FormationTest, TheRosterIsOrderedByQualityThenPower) {
    EXPECT_THAT(RosterCards(state, configs, "全部"), ElementsAre(Named("丙"), Named("乙"), Named("甲")));
    Deploy(state, configs, 1, "c");
    // 丙 is left out because it is now deployed, and 甲 because it is a 灵兽. 乙 has the type 同行, which
    // the filter counts as 异人.
    EXPECT_THAT(AvailableCards(state, configs, "异人"), ElementsAre(Named("乙")));
}

TEST_F(FormationTest, BondsResonateAndAreClampedAtSixtyPercent) {
    state.formation = {"a", "b", "c", "", ""};
    // Neither of the first two bonds may count: one has a single member once the empty part is
    // dropped, the other needs d, who is not deployed. The empty part in "a||b" is ignored,
    // leaving a valid pair, so attack rises by 30% alone, and one active bond brings no resonance.
    AddBond("独", "a|", "attack_pct", 50);
    AddBond("缺", "a|d", "attack_pct", 50);
    AddBond("一", "a||b", "attack_pct", 30);
    EXPECT_EQ(std::tuple(Bonded().attack, Bonded().maxHp), std::tuple(131, 1000));
    // Two active bonds add the first resonance, 8% on health, attack and defense. Attack would
    // gain 30 + 30 + 8 = 68%, is held at 60%, and 161.6 becomes 161; health gets the plain 8%.
    AddBond("二", "b|c", "attack_pct", 30);
    EXPECT_EQ(std::tuple(Bonded().attack, Bonded().hp, Bonded().speed), std::tuple(161, 1080, 100));
    // The third bond brings the second resonance: speed up 10%, and 15% on skill damage and
    // healing. Healing sums to 50 + 15 = 65 and is held at 60 as well.
    AddBond("三", "a|b|c", "heal_power", 50);
    const auto unit = Bonded();
    EXPECT_EQ(std::tuple(unit.speed, unit.skillDamageBonusPercent, unit.skillHealBonusPercent),
              std::tuple(110, 15, 60));
    EXPECT_THAT(CompanionService::Synergy(state, configs),
                HasSubstr("\n阵缘：一、二、三\n共鸣：3组 · 三才归一 ｜ 御器 0/6"));
}

// The summary names the synergies in their fixed order, and says so when neither a synergy nor a bond is active.
TEST_F(FormationTest, TheSynergySummaryNamesWhatIsActiveOrThatNothingIs) {
    state.formation = {"", "", "", "", ""};
    EXPECT_EQ(CompanionService::Synergy(state, configs),
              "阵势：未激活\n阵缘：未激活指定组合\n共鸣：0组 · 未形成连锁 ｜ 御器 0/6");
    // A fellow must be in both the config table and the state before it can be deployed as an
    // acquired one.
    configs.Fellows.push_back({.id = "d", .name = "丁", .type = "器灵", .element = "水"});
    state.fellows.emplace_back("d", true);
    state.formation = {"d", "a", "", "", ""};
    EXPECT_TRUE(CompanionService::Synergy(state, configs).starts_with("阵势：灵契、器鸣"))
        << CompanionService::Synergy(state, configs);
}

// A load the capacity just bears is not marked; one unit more is.
TEST_F(FormationTest, TheSynergySummaryMarksALoadOnlyWhenItExceedsTheCapacity) {
    configs.Items = {{.id = "bell", .type = "artifact", .load = 3}, {.id = "mirror", .type = "artifact", .load = 3}};
    state.inventory = {{"bell", 1, "gear_bell"}, {"mirror", 1, "gear_mirror"}};
    state.equippedArtifactInstanceId = "gear_bell";
    state.fellows[0].artifactInstanceId = "gear_mirror";
    state.formation = {"player", "a", "", "", ""};
    // The load is the last part of the summary, so everything from its separator on is compared.
    // The summary is rebuilt on each call and therefore sees the changed load.
    const auto loadLine = [&] {
        const std::string summary = CompanionService::Synergy(state, configs);
        return summary.substr(summary.find(" ｜ "));
    };
    EXPECT_EQ(loadLine(), " ｜ 御器 6/6");
    configs.Items[1].load = 4;
    EXPECT_EQ(loadLine(), " ｜ 御器 7/6 · 已超载");
}

// With a and b deployed, one of the two bonds that include 甲 is active, so the resonances are one
// and two bonds away. 丙 is named from its config, while d has none here and appears by its bare
// id.
TEST_F(FormationTest, TheBondPageNamesWhoIsMissing) {
    AddBond("同路", "a|b", "hit", 5);
    AddBond("旧识", "a|c|d", "hp_pct", 8);
    state.formation = {"a", "b", "", "", ""};
    EXPECT_EQ(FormationBondDescription(state, configs, configs.Fellows[0]),
              "该契灵阵缘  已激活 1 / 2\n指定契灵同时上阵后，主效果自动作用于我方全队。\n阵缘共鸣  当前 1 组\n"
              "两仪共鸣（2组）：全队气血、攻击、防御提高8%（还差 1 组）\n"
              "三才归一（3组）：再提高速度10%，绝技伤害、治疗与护盾15%（还差 2 组）\n"
              "同一属性由阵缘与共鸣带来的总增幅最多60%。\n"
              "\n● 同路｜甲＋乙\n全队命中提高5（生效中）\n\n○ 旧识｜甲＋丙＋d\n全队气血提高8%（缺少 丙、d）");
}

// The nodes are listed out of star order. At three stars those for stars 2 and 3 are open and the
// one for star 4 is shut, so attack stays at 100. One crit node raises both the physical and the
// spell rate. The description sorts by star and marks open nodes with a filled dot.
TEST_F(FormationTest, DestinyNodesOpenStarByStar) {
    configs.FellowDestinies = {{"a", "丑", "combo", "连击额外提高4", 3, 4},
                               {"a", "子", "crit", "会心提高5", 2, 5},
                               {"a", "寅", "attack_pct", "攻击提高9%", 4, 9}};
    state.fellows[0].stars = 3;
    BattleUnitSnapshot unit{.attack = 100};
    ApplyProgression(configs, configs.Fellows[0], state.fellows[0], unit);
    EXPECT_EQ(unit, (BattleUnitSnapshot{
                        .attack = 100, .comboRate = 4, .comboCount = 2, .physicalCritRate = 5, .spellCritRate = 5}));
    EXPECT_EQ(SecondaryPower(configs, configs.Fellows[0], state.fellows[0]), 100 + 3 * 9);
    EXPECT_EQ(CompactDestinyDescription(configs, configs.Fellows[0], state.fellows[0]),
              "●2星·子：会心+5\n●3星·丑：连击+4\n○4星·寅：攻击+9%");
}

TEST(FellowSkillTextsTest, OnlyTheNumbersThatTheSkillHasAreShown) {
    const FellowSkillConfig skill{.name = "焰",
                                  .target = "ally_fastest",
                                  .effects = "slow|burn",
                                  .description = "说明",
                                  .shieldPercent = 8,
                                  .shieldGrowth = 1,
                                  .effectValue = 10,
                                  .effectGrowth = 2};
    // Growth counts from level 1, so level 2 has one step: shield 8 + 1 = 9 and effect 10 + 2 =
    // 12. Burn is printed before slow although the config lists them the other way round, and no
    // healing figure appears.
    EXPECT_EQ(SkillDetail(&skill, 2),
              "说明\n释放：每3回合    目标：最高速度友方\n伤害倍率 105%    护盾 9%\n"
              "灼烧强度 12%法强    速度削减 12    额外法强 +4");
    EXPECT_EQ(SkillUpgradePreview(&skill, 1),
              "本命绝技  「焰」\n绝技等级      1级  →  2级\n额外法强      +0  →  +4\n伤害倍率      100%  →  105%\n"
              "护盾比例      8%  →  9%\n附加效果\n灼烧强度 10%法强    速度削减 10  →  灼烧强度 12%法强    速度削减 "
              "12\n\n说明");
    // A level beyond the highest is treated as 10, where there is no next level to compare with.
    EXPECT_EQ(SkillUpgradePreview(&skill, 99), "绝技已达最高境界 10级\n\n" + SkillDetail(&skill, 10));
}

}  // namespace
