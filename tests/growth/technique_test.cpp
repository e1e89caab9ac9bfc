/*
 * Holds techniques to their costs, refusals and wording, then fights with each configured one to
 * see that the wording is true. The progression tests work on a GameState, where upgrades,
 * breakthroughs and branch choices change a technique's record and draw on one purse. The number
 * tests pass bare records to the rate and interval functions. The last test puts the same record
 * into a battle and into the description, and compares the logged cast with the text.
 */
#include <gmock/gmock.h>

#include "base/lists.h"
#include "base/text.h"
#include "battle/auto_battle_engine.h"
#include "growth/rules/technique_progression_service.h"
#include "growth/rules/technique_texts.h"
#include "support/refusal.h"
#include "support/running_game.h"

namespace {

using namespace TechniqueProgressionService;
using Cost = TechniqueUpgradeCost;
using Record = TechniqueProgressState;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char kSword[] = "skill_basic_sword";

SkillConfig Skill(const char* id, int interval, const char* element = "无") {
    SkillConfig skill{.id = id, .element = element};
    skill.power = 20;
    skill.interval = interval;
    return skill;
}

class TechniqueTest : public testing::Test {
protected:
    // Enough for all ten stages, whose sand comes to 769, so a shortage arises only where a test
    // lowers an amount.
    TechniqueTest() {
        state.cultivation = state.spiritStones = 10'000'000'000;
        state.artifactSand = 1000;
    }

    // Replaces the whole record, so a branch chosen before is forgotten too.
    void Reach(int level, int breakthrough) { Ensure(state, kSword) = {kSword, level, breakthrough}; }

    GameState state = NewState();
};

TEST_F(TechniqueTest, CostsClimbWithTheLevel) {
    // Cultivation, spirit stones, sand. The upgrade values fit 120 * (level + 1)^2 cultivation and
    // half as many stones, doubled at level 20: 120 * 441 * 2 = 105,840.
    EXPECT_EQ(UpgradeCost(1), (Cost{480, 240, 0}));
    EXPECT_EQ(UpgradeCost(19), (Cost{48'000, 24'000, 0}));
    EXPECT_EQ(UpgradeCost(20), (Cost{105'840, 52'920, 0}));
    EXPECT_EQ(UpgradeCost(99), (Cost{19'200'000, 9'600'000, 0}));
    EXPECT_EQ(BreakthroughCost(30), (Cost{900'000, 450'000, 18}));
    EXPECT_EQ(BranchCost(65), (Cost{0, 225'000, 3}));
    EXPECT_EQ(AdvancedBranchCost(65), (Cost{0, 1'200'000, 14}));
}

TEST_F(TechniqueTest, TenBreakthroughsLeadToPerfection) {
    state.realmIndex = 7;
    Outcome last;
    // Each turn upgrades until refused at the next multiple of ten, then breaks through, without
    // which the next turn could not climb.
    for (int level = 10; level <= 100; level += 10) {
        while (TryUpgrade(state, kSword)) continue;
        ASSERT_EQ(Level(state, kSword), level);
        last = TryBreakthrough(state, kSword);
    }
    EXPECT_EQ(last.message, "功法圆满，最终特性已经生效");
    EXPECT_EQ(state.artifactSand, 1000 - (1 + 8 + 18 + 32 + 50 + 72 + 98 + 128 + 162 + 200));
    EXPECT_REFUSED(state, TryUpgrade(state, kSword), "该功法已臻圆满");
}

TEST_F(TechniqueTest, RealmBottleneckAndPurseHoldALevel) {
    Reach(20, 1);
    EXPECT_EQ(TryBreakthrough(state, kSword).message, "突破成功，可继续提升至30级");
    EXPECT_REFUSED(state, TryBreakthrough(state, kSword), "当前阶段已经突破");
    // The breakthrough at 20 is done, yet the realm still holds the level: the two limits are
    // separate.
    EXPECT_REFUSED(state, TryUpgrade(state, kSword), "当前境界仅开放功法至20级，请先提升主角境界");

    state.realmIndex = 2;
    Reach(45, 4);
    EXPECT_REFUSED(state, TryUpgrade(state, kSword), "当前功法已超过境界上限，暂不可继续提升（已保留旧档进度）");
    EXPECT_REFUSED(state, TryBreakthrough(state, kSword), "每10级才可突破");
    Reach(30, 2);
    EXPECT_REFUSED(state, TryUpgrade(state, kSword), "已到30级瓶颈，请先完成突破");
    state.artifactSand = 17;
    EXPECT_REFUSED(state, TryBreakthrough(state, kSword), "突破需要修为 90万、灵石 45万、太初灵砂 18");
    // One stone short of the price at level 1, where a technique without a record starts.
    state.spiritStones = 239;
    EXPECT_REFUSED(state, TryUpgrade(state, "skill_new"), "升级需要修为 480、灵石 240");
}

TEST_F(TechniqueTest, TheFirstChoiceIsFreeAndAChangeIsNot) {
    EXPECT_REFUSED(state, TryChooseBranch(state, kSword, "A"), "功法达到20级后开放流派选择");
    Reach(25, 2);
    state.spiritStones = 25'000;
    // Lower-case b selects the same branch as A, as the next refusal shows. Being free, it leaves
    // the 25,000 stones that the change to B then uses up, so changing back cannot be paid.
    EXPECT_EQ(TryChooseBranch(state, kSword, "b").message, "已经选择「破阵」");
    EXPECT_REFUSED(state, TryChooseBranch(state, kSword, "A"), "当前已经选择该流派");
    EXPECT_EQ(TryChooseBranch(state, kSword, "B").message, "已经重悟为「飞剑」");
    EXPECT_REFUSED(state, TryChooseBranch(state, kSword, "A"), "重悟流派需要灵石 2.5万");
    EXPECT_REFUSED(state, TryChooseAdvancedBranch(state, kSword, "A"), "功法达到60级后开放第二构筑节点");

    // The branch is forgotten and the stones are spent, so this first advanced choice needs
    // neither.
    Reach(60, 5);
    EXPECT_EQ(TryChooseAdvancedBranch(state, kSword, "B").message, "已经选择高阶特性「剑随心动」");
    EXPECT_REFUSED(state, TryChooseAdvancedBranch(state, kSword, "A"), "重悟高阶特性需要灵石 120万、太初灵砂 14");
}

TEST(TechniqueNumbersTest, BranchesTradeDamageForSpeed) {
    struct Case {
        int interval;
        Record record;
        int rate, every, effect;
    };
    // Branch B casts one round sooner, but not below 2, and pays in damage: 101% every 2 rounds is
    // 50.5% a round, against A's 152% every 3, or 50.7%. At interval 2 it gains no speed and keeps
    // 149%. The last two rows differ only in the tenth breakthrough.
    const Case cases[] = {
        {3, {"", 1}, 120, 3, 6},
        {3, {"", 20, 1, "A"}, 152, 3, 13},
        {3, {"", 20, 1, "B"}, 101, 2, 10},
        {2, {"", 20, 1, "B"}, 149, 2, 10},
        {3, {"", 60, 5, "A", "A"}, 234, 3, 30},
        {3, {"", 60, 5, "B", "B"}, 157, 2, 22},
        {4, {"", 100, 9, "A", "A"}, 304, 4, 44},
        {4, {"", 100, 10, "A", "A"}, 329, 4, 54},
    };
    for (const auto& c : cases) {
        const auto skill = Skill(kSword, c.interval);
        EXPECT_EQ(std::tuple(DamageRate(&skill, &c.record), Interval(&skill, &c.record), EffectValue(&c.record)),
                  std::tuple(c.rate, c.every, c.effect));
    }
}

TEST(TechniqueTextsTest, EachKindDescribesItsOwnRate) {
    // These skills differ only in id, so the target and the share of damage follow from it: 84%
    // for a strike on all is 0.7 of 120%.
    const std::pair<const char*, const char*> cases[] = {
        {kSword, "每3回合攻击前排：伤害 120%"},
        {"skill_ice", "每3回合攻击后排：伤害 120%"},
        {"skill_tide", "每3回合攻击全体：每名敌人受到 84%伤害"},
        {"skill_fate", "每3回合攻击前排：伤害 100%，降低目标4点速度"},
        {"skill_bone", "每3回合攻击前排：伤害 90%，获得 6%气血护盾"},
        {"skill_moon", "每3回合治疗气血最低队友：恢复 91%"},
    };
    for (const auto& [id, text] : cases) EXPECT_EQ(SimpleActiveDescription(Skill(id, 3), nullptr), text);
    EXPECT_EQ(ActiveDescription(Skill("skill_soul", 3, "火"), nullptr),
              "每3回合：攻击前排敌人，造成法术威力100%的伤害，震慑目标1回合。");
}

TEST(TechniqueTextsTest, PassivePercentsKeepOneDecimal) {
    // Rounded to one decimal, which is dropped when zero: 12.96 becomes 13.0 and shows as 13%.
    for (const auto& [hundredths, text] : {std::pair{1234, "12.3%"}, {1250, "12.5%"}, {1296, "13%"}, {1203, "12%"}}) {
        EXPECT_EQ(FormatPassivePercent(hundredths), text);
    }
    const auto wind = Skill(kSword, 3, "风");
    const Record record{kSword, 80, 7};
    EXPECT_EQ(PassiveDescription(&wind, &record), "速度 +9.6%；辅助特性强化");
}

TEST_F(TechniqueTest, ASwiftStrikeIsDescribedAsHittingTheBackRow) {
    const auto skill = Skill(kSword, 3, "金");
    Ensure(state, kSword) = {kSword, 20, 1, "B"};
    EXPECT_EQ(GrowthSummary(state, skill),
              "20级 · 单体｜攻坚\n当前路线：迅捷 + 未选择\n主动：每2回合攻击后排：伤害 101%\n额外：法术命中 +6\n"
              "辅助位：攻击 +3.6%\n成长：20级选流派 · 60级选特性 · 100级圆满");
    EXPECT_THAT(GrowthRules(state, skill), HasSubstr("优先攻击后排敌人，造成法术威力101%的伤害并削减目标防御3点。"));
    EXPECT_THAT(GrowthRules(state, skill), EndsWith("成长状态\n已到当前境界上限"));
}

/// A fight against a harmless front and back row, in which a cast deals or heals ten times its percent.
AutoBattleResult Spar(const GameState& state, const GameConfigs& configs) {
    auto player = AutoBattleEngine::CreatePlayerSnapshot(state, configs);
    // Half health leaves room for a heal to show, full hit rate without crits keeps chance out of
    // the amount, and a power of 1000 turns 152% into 1520.
    player.maxHp = 1'000'000;
    player.hp = player.maxHp / 2;
    player.spellPower = 1000;
    player.spellHitRate = 100;
    player.spellCritRate = 0;
    const auto dummy = [](const char* row) {
        return BattleUnitSnapshot{.id = row, .name = row, .maxHp = 1'000'000, .hp = 1'000'000, .speed = 10, .row = row};
    };
    return AutoBattleEngine::Resolve(state, configs, {}, 1, BattleUnits{player},
                                     BattleUnits{dummy("前排"), dummy("后排")});
}

std::vector<BattleAction> FirstCast(std::vector<BattleAction> log, const SkillConfig& skill) {
    std::erase_if(log, [&](const auto& action) { return !action.skill || !Contains(action.skillName, skill.name); });
    // The round is copied first, because erasing shifts elements and may overwrite log[0].
    if (!log.empty()) std::erase_if(log, [round = log[0].round](const auto& action) { return action.round != round; });
    return log;
}

TEST_F(TechniqueTest, EveryShippedTechniqueDoesInBattleWhatItsTextSays) {
    const TestHost host;
    const auto configs = GameConfigs::Load();
    for (const auto& skill : configs.Skills) {
        for (const Record& record : {Record{skill.id}, {skill.id, 60, 5, "A", "A"}, {skill.id, 60, 5, "B", "B"}}) {
            state.equippedTechnique = state.equippedTechniques[0] = skill.id;
            Ensure(state, skill.id) = record;
            const std::string text = ActiveDescription(skill, &record);
            SCOPED_TRACE(skill.id + ": " + text);
            const auto result = Spar(state, configs);
            const auto cast = FirstCast(result.actions, skill);
            ASSERT_FALSE(cast.empty());

            // The first cast falls in the round equal to the interval, so a technique of every 3
            // rounds first shows in round 3.
            EXPECT_THAT(text, StartsWith(fmt::format("每{}回合", cast[0].round)));
            // Adding 5 before dividing rounds to the nearest percent: 1526 gives 153.
            EXPECT_THAT(text, HasSubstr(fmt::format("法术威力{}%", (cast[0].amount + 5) / 10)));
            const auto hits = [&](const char* name) {
                // The dummies are named after their rows, so a target's name tells which row was
                // hit.
                return FindBy(cast, &BattleAction::targetName, name) != nullptr;
            };
            EXPECT_EQ(hits("前排"), Contains(text, "前排") || Contains(text, "全体"));
            EXPECT_EQ(hits("后排"), Contains(text, "后排") || Contains(text, "全体"));
            EXPECT_EQ(Contains(cast[0].statusAdds, "burn"), Contains(text, "灼烧"));
            EXPECT_EQ(Contains(cast[0].statusAdds, "stun"), Contains(text, "震慑"));
            // Both dummies start at speed 10, so a sum below 20 means that at least one was
            // slowed.
            EXPECT_EQ(result.finalEnemies[0].speed + result.finalEnemies[1].speed < 20, Contains(text, "速度"));
            EXPECT_EQ(cast[0].heal, Contains(text, "治疗"));
            EXPECT_EQ(AnyOf(cast, &BattleAction::shield), Contains(text, "获得最大气血"));
        }
    }
}

}  // namespace
