/*
 * Loads the shipped tables and checks that they agree with one another and with the code that pays
 * rewards. Both tests read whole columns through one helper and keep a test host alive while they
 * load. They use expectations that do not stop the run, so one run reports every broken cell it
 * meets.
 */
#include <set>

#include <gtest/gtest.h>

#include "base/test_host.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/tables/csv_table.h"

namespace {

/// The filled cells of a shipped table's column, named as "table.column".
std::vector<std::string> Cells(std::string_view column) {
    // "fellows.id" loads the table Veyrhold/Configs/fellows and reads its column id.
    const auto name = Split(column, ".");
    const CsvTable table = CsvTable::Load("Veyrhold/Configs/" + name[0]);
    std::vector<std::string> cells;
    for (const CsvRow& row : table.Rows()) {
        // An empty cell refers to nothing and is left out.
        if (std::string cell = row.Str(name[1]); !cell.empty()) cells.push_back(std::move(cell));
    }
    // A column with no filled cell fails here, as the callers' loops would otherwise pass on it
    // unchecked.
    EXPECT_FALSE(cells.empty()) << column;
    return cells;
}

TEST(ShippedTables, EveryReferenceNamesARow) {
    const TestHost host;
    // Each key column comes with the columns that may hold only its values. As fellows.id is also
    // checked against fellow_skills.fellowId, whose values may not repeat, each fellow has exactly
    // one row there.
    const std::pair<const char*, std::vector<const char*>> references[] = {
        {"fellows.id",
         {"fellow_dao_seals.fellowId", "fellow_destinies.fellowId", "fellow_formation_bonds.members",
          "fellow_roles.fellowId", "fellow_skills.fellowId", "fellow_skill_vfx.fellowId", "loot_tables.fellowId",
          "recruitment_pool.fellowId", "story_beats.companionId"}},
        {"fellow_skills.fellowId", {"fellows.id"}},
        {"items.id", {"loot_tables.itemId"}},
        {"pills.id", {"inner_cores.pillId"}},
        {"battle_vfx.id", {"fellow_skill_vfx.preset"}},
        {"battle_profiles.unitType", {"enemy_profiles.battleProfile"}},
        {"market_offers.id", {"market_offers.baseOfferId"}},
        {"secret_modifiers.id", {"secret_events.modifierId"}},
        {"story.id", {"story_beats.storyId", "story_events.storyId"}},
        {"reward_packs.id", {"story_events.rewardA", "story_events.rewardB"}},
        {"mortal_identities.id", {"mortal_events.identity"}},
        {"treasure_relics.id", {"treasure_tiles.relic"}},
        {"sect_nodes.id", {"sect_nodes.adjacent", "sect_regions.entryNodeId", "sect_regions.keyNodeId"}},
    };
    for (const auto& [key, columns] : references) {
        const std::vector<std::string> ids = Cells(key);
        const std::set<std::string> known(ids.begin(), ids.end());
        // The set drops repeats: a, b, b gives 2 known ids against 3 read.
        EXPECT_EQ(known.size(), ids.size()) << key << " repeats an id";
        for (const char* column : columns) {
            // A cell may list several ids. "a|b" and "c" are joined to "a|b|c", then split into
            // three.
            for (const auto& id : Split(Join(Cells(column), "|"), "|"))
                EXPECT_TRUE(known.contains(id)) << column << " names " << id;
        }
    }
}

TEST(ShippedTables, EveryRewardCanBePaid) {
    const TestHost host;
    // A new column of rewards is checked only once it is named here.
    for (const char* column :
         {"auction_lots.reward", "daily.reward1", "daily.reward2", "daily.reward3", "daily_activity.reward",
          "encounters.reward", "market_offers.reward", "mortal_achievements.reward", "mortal_endings.reward",
          "progression.reward", "redeem_codes.reward", "reward_packs.rewards", "tower_floors.firstReward",
          "treasure_maps.reward"}) {
        for (const auto& reward : Cells(column)) {
            const Outcome valid = RewardUtility::TryValidate(reward);
            EXPECT_TRUE(valid) << column << ": " << valid.message;
        }
    }
}

}  // namespace
