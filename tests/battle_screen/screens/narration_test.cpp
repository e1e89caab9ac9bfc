/*
 * Compares the sentences BattleNarration builds from a BattleAction, and the way NextBattleStep
 * cuts a list of actions into steps. The narration tests mostly pass actions through Named, which
 * gives them the same two names, and then match the whole sentence, so one changed comma fails.
 * One test feeds in the mechanics from the shipped tables instead of fixed text. The step test
 * needs no names for its fighters, since grouping there rests on sides, indices, rounds and skill
 * names.
 */
#include <gtest/gtest.h>

#include "base/test_host.h"
#include "base/text.h"
#include "battle_screen/battle_narration.h"
#include "battle_screen/battle_steps.h"
#include "core/tables/csv_table.h"

namespace {

using namespace BattleNarration;
using Kind = BattleStep::Kind;

// The skill name given here replaces one already set in the action, so a skill belongs in the
// second argument and not in the braces.
BattleAction Named(BattleAction action, std::string skillName = "") {
    action.actorName = "甲";
    action.targetName = "乙";
    action.skillName = std::move(skillName);
    return action;
}

TEST(Narration, TellsBlowsAndSpells) {
    EXPECT_EQ(Physical(Named({.amount = 9, .absorbed = 3, .critical = true, .combo = true})),
              "甲打出第2段连击命中乙，劲力直透护体灵光，造成 9 点会心物理伤害，其护体灵盾抵消了 3 点伤害");
    EXPECT_EQ(Physical(Named({.dodge = true, .counter = true})), "甲抓住破绽发动反击，乙踏罡移形，身化残影避开锋芒");
    // The critical prefix is dropped and the part after the spaced dot becomes the added status.
    // The sentence keeps ·贰, while GroupSkillName cuts it as well and leaves 离火.
    EXPECT_EQ(Spell(Named({.amount = 7}, "法术会心·离火·贰 · 灼烧")),
              "甲施展《离火·贰》，灵光轰击乙，造成 7 点法术伤害，并附加灼烧");
    EXPECT_EQ(GroupSkillName("会心·离火·贰 · 灼烧"), "离火");
    EXPECT_EQ(MainSkillName(""), "无名术式");
}

TEST(Narration, AStatusEntryIsOnlyAStunOrAWoundWhenItIsOne) {
    EXPECT_EQ(Status(Named({}, "震慑，无法行动")), "乙神魂受震，气机一滞，本回合无法出手");
    EXPECT_EQ(Status(Named({.amount = 5}, "中毒")), "乙体内受《中毒》侵蚀，气血损失 5 点");
    EXPECT_EQ(Status(Named({}, "净化")), "乙：净化");
    EXPECT_EQ(Status(Named({.amount = 5, .heal = true}, "回元")),
              "甲施展《回元》，以温润灵息护住乙经脉，恢复 5 点生命");
    // The shield flag outranks the wording: 毒障 contains 毒, yet no poison line comes out.
    EXPECT_EQ(Status(Named({.amount = 5, .shield = true}, "毒障")), "甲施展《毒障》，为乙凝聚 5 点护盾");
}

TEST(Narration, AHealOnItselfReadsSelfAndPhasesAndFallsHaveTheirLines) {
    BattleAction self = Named({.amount = 6, .heal = true}, "回春");
    self.targetName = "甲";
    EXPECT_EQ(Status(self), "甲施展《回春》，以温润灵息护住自身经脉，恢复 6 点生命");
    self.heal = false;
    EXPECT_EQ(Spell(self), "甲施展《回春》，灵光轰击甲，造成 6 点法术伤害");
    EXPECT_EQ(Phase(Named({.phase = true}, "血月当空")), "甲引动天地异象：血月当空，敌阵威压骤然攀升");
    EXPECT_EQ(Phase(Named({.phase = true, .revive = true}, "残魂归位")), "甲引动后手：残魂归位，重新返回战阵");
    EXPECT_EQ(Defeat("乙"), "乙护体灵光破碎，气息溃散，退出战阵");
}

// A boss's mechanic is a table's sentence with its own full stop; the line that announces it goes on with its own
// comma, and reads as one sentence. So it does for every boss of the shipped tables.
TEST(Narration, ABossMechanicFromTheTablesReadsAsOneSentence) {
    EXPECT_EQ(Phase(Named({.phase = true}, "守塔人两度复起，道势无穷，须倾尽全力。")),
              "甲引动天地异象：守塔人两度复起，道势无穷，须倾尽全力，敌阵威压骤然攀升");
    EXPECT_EQ(Phase(Named({.phase = true, .revive = true}, "残魂归位！")), "甲引动后手：残魂归位，重新返回战阵");
    const TestHost host;
    for (const char* table : {"tower_floors", "encounters", "secret_realms"}) {
        // Counted so that a table without a single mechanic cannot pass for want of anything to
        // check.
        int bosses = 0;
        const CsvTable rows = CsvTable::Load(std::string("Veyrhold/Configs/") + table);
        for (const CsvRow& row : rows.Rows()) {
            const std::string mechanic = row.Str("bossMechanic");
            if (mechanic.empty()) continue;
            ++bosses;
            const std::string line = Phase(Named({.phase = true}, mechanic));
            for (const char* doubled : {"。，", "！，", "？，", "，，", "；，"})
                EXPECT_FALSE(Contains(line, doubled)) << table << ": " << line;
        }
        EXPECT_GT(bosses, 0) << table;
    }
}

TEST(Narration, AGroupCountsOnlyThoseItStrikes) {
    // Damage is 10 + 20 + 1 = 31 on two targets, as index 1 is hit twice but counted once. The
    // heal of 4 enters neither figure. The names come from the first entry, the only one that has
    // them.
    const BattleAction group[] = {Named({.amount = 4, .targetPlayerSide = true, .heal = true}, "潮生"),
                                  {.amount = 10},
                                  {.targetIndex = 1, .amount = 20},
                                  {.targetIndex = 1, .amount = 1}};
    EXPECT_EQ(SkillGroup(group), "甲施展《潮生》，灵光席卷2个目标，共造成 31 点法术伤害，为己方恢复 4 点生命");
}

TEST(BattleSteps, GroupWhatBelongsToOneMovement) {
    const BattleAction blow{.actorPlayerSide = true, .physical = true};
    const BattleAction combo{.actorPlayerSide = true, .physical = true, .combo = true};
    const BattleAction counter{.targetPlayerSide = true, .physical = true, .counter = true};
    // Aimed at index 1 while the blow came from the default index, so it answers another attacker
    // and stays out of the step.
    const BattleAction strayCounter{.targetIndex = 1, .targetPlayerSide = true, .physical = true, .counter = true};
    const BattleAction cast{.skill = true, .skillName = "离火"};
    const BattleAction criticalCast{.targetIndex = 1, .skill = true, .skillName = "法术会心·离火 · 灼烧"};
    // The length is how many actions from the front form the first step. In the first case that is
    // a blow, two combos and one counter; the second counter is left over. A combo without a blow
    // before it opens no sequence, and a change of round ends a skill group.
    const struct {
        std::vector<BattleAction> actions;
        Kind kind;
        size_t length;
    } cases[] = {
        {{blow, combo, combo, counter, counter}, Kind::PhysicalSequence, 4},
        {{blow, combo, strayCounter}, Kind::PhysicalSequence, 2},
        {{blow, blow}, Kind::Single, 1},
        {{combo, combo}, Kind::Single, 1},
        {{cast, criticalCast, {.skill = true, .skillName = "坎水"}}, Kind::SkillGroup, 2},
        {{cast, {.round = 1, .skill = true, .skillName = "离火"}}, Kind::Single, 1},
        {{{.skill = true, .shield = true}}, Kind::SkillGroup, 1},
    };
    for (int index = 0; const auto& [actions, kind, length] : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(NextBattleStep(actions).kind, kind);
        EXPECT_EQ(NextBattleStep(actions).actions.size(), length);
    }
}

}  // namespace
