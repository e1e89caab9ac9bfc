/*
 * Checks on a small hand-made state which techniques a slot is offered, what equipping and
 * removing write to the slots, and which requests are refused.
 */
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/technique_loadout_service.h"

namespace {

using namespace TechniqueLoadoutService;
using Ids = std::vector<std::string>;

class TechniqueLoadout : public testing::Test {
protected:
    TechniqueLoadout() {
        // The technique named A unlocks later than B and C, which share day 2, and c is both
        // listed and learned before b, so neither name nor list order alone gives the expected
        // order.
        configs.Skills = {{.id = "main", .name = "M", .unlockDay = 9}, {.id = "aux", .name = "X", .unlockDay = 1},
                          {.id = "late", .name = "A", .unlockDay = 3}, {.id = "c", .name = "C", .unlockDay = 2},
                          {.id = "b", .name = "B", .unlockDay = 2},    {.id = "unknown", .name = "U"}};
        state.learnedSkills = {"main", "aux", "late", "c", "removed", "b"};
        state.equippedTechniques = {"main", "aux", ""};
        state.equippedTechnique = "main";
    }

    Ids ChoicesFor(int slot) const {
        Ids ids;
        for (const SkillConfig* skill : Choices(state, configs, slot)) ids.push_back(skill->id);
        return ids;
    }

    GameState state;
    GameConfigs configs;
};

TEST_F(TechniqueLoadout, OffersTheSlotsOwnTechniqueThenTheFreeOnesInOrder) {
    // Slot 0 leads with main despite its day 9. Left out are aux, worn in slot 1, removed, which
    // has no config, and unknown, which was not learned.
    EXPECT_EQ(ChoicesFor(0), (Ids{"main", "b", "c", "late"}));
    EXPECT_EQ(ChoicesFor(2), (Ids{"b", "c", "late"}));
}

TEST_F(TechniqueLoadout, OnlyTheMainSlotIsMirrored) {
    EXPECT_EQ(Equip(state, *configs.Skill("b"), 2).message, "已装配功法「B」");
    EXPECT_EQ(state.equippedTechnique, "main");
    EXPECT_TRUE(Equip(state, *configs.Skill("c"), 0));
    EXPECT_EQ(state.equippedTechnique, "c");
    // Removing leaves an empty string behind, so the later slots keep their index.
    EXPECT_TRUE(Unequip(state, 1));
    EXPECT_EQ(state.equippedTechniques, (Ids{"c", "", "b"}));
}

TEST_F(TechniqueLoadout, RefusalsLeaveTheSlotsAlone) {
    EXPECT_EQ(Equip(state, *configs.Skill("aux"), 2).message, "该功法当前正在佩戴");
    EXPECT_FALSE(Equip(state, *configs.Skill("unknown"), 2));
    EXPECT_EQ(Unequip(state, 0).message, "本命绝技位必须保留一门功法");
    EXPECT_EQ(state.equippedTechniques, (Ids{"main", "aux", ""}));
}

}  // namespace
