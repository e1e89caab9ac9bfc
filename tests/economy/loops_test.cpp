// Pairs of actions where one gives back what the other takes, each run many times: none may make anything.

#include <gmock/gmock.h>

#include <map>

#include "base/lists.h"
#include "base/test_host.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_dan_service.h"
#include "companions/rules/formation_service.h"
#include "core/rewards/redeem_code_service.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/forge_service.h"
#include "growth/rules/pill_service.h"
#include "modes/adventure/rules/adventure_map_service.h"
#include "modes/adventure/rules/daily_task_service.h"
#include "modes/adventure/rules/progression_service.h"
#include "modes/adventure/rules/sign_in_service.h"
#include "support/running_game.h"

namespace {

constexpr int kRounds = 40;

/// Every currency and every stack of the ring, by name.
std::map<std::string, int64_t> Holdings(const GameState& state) {
    // The tests look these names up with at(), which throws for a missing one, so renaming a key
    // here means renaming it there.
    std::map<std::string, int64_t> held = {
        {"stones", state.spiritStones},
        {"cultivation", state.cultivation},
        {"herbs", state.herbs},
        {"ore", state.ore},
        {"sand", state.artifactSand},
        {"tokens", state.fateTokens},
        {"essence", state.companionEssence},
        {"jade", state.breakthroughJade},
        {"clues", state.storyClues},
        {"renown", state.sectContribution},
        {"stamina", state.stamina},
    };
    // Stacks that share an id are added up: 3 and 4 of one pill count as 7. A stack that has been
    // used up has no entry at all, unlike a currency at 0.
    for (const auto& entry : state.inventory) held[entry.id] += entry.amount;
    for (const auto& fellow : state.fellows) held["shards of " + fellow.id] = fellow.shards;
    return held;
}

/// A player at the last realm with a deep purse, over the shipped tables.
class Loops : public testing::Test {
protected:
    // The members are initialised before this body runs, so it adjusts a complete new state. The
    // amounts are large enough for the loops to be stopped by caps and not by an empty purse.
    Loops() {
        state.realmIndex = Count(configs.Realms) - 1;
        state.realmStage = 9;
        state.mainStageClears = Count(configs.Encounters);
        state.arrayLevel = state.furnaceLevel = 30;
        state.spiritStones = 1'000'000'000;
        state.ore = state.herbs = state.artifactSand = 10'000'000;
        state.companionEssence = state.breakthroughJade = 10'000'000;
        state.Normalize();
    }

    const FellowConfig& FirstFellow(bool beast) const {
        // Dereferenced without a check, so the tables must hold at least one fellow of the kind
        // asked for.
        return *FindIf(configs.Fellows, [&](const auto& row) { return CompanionService::IsBeast(row) == beast; });
    }

    // The result refers into the state's list, so it should not be kept once another fellow is
    // added.
    FellowState& Recruit(const FellowConfig& config) {
        FellowState& fellow = state.fellows.emplace_back(config.id, true);
        fellow.shards = 10'000'000;
        return fellow;
    }

    // Declared first, so that the host exists while the tables are loaded and the state is made,
    // and outlives both.
    const TestHost host;
    const GameConfigs configs = GameConfigs::Load();
    GameState state = NewState();
};

/// The spirit stones that the market asks for one unit of ore at its cheapest.
int64_t CheapestOrePrice(const GameConfigs& configs) {
    int64_t cheapest = std::numeric_limits<int64_t>::max();
    for (const auto& offer : configs.MarketOffers) {
        if (offer.currency != "stone" || !offer.reward.starts_with("ore:")) continue;
        // "ore:50" with an amount of 2 is 100 ore; an amount of 0 counts as one.
        const int64_t ore = std::stoll(offer.reward.substr(4)) * std::max(1, offer.amount);
        // The division rounds down, so 350 stones for 100 ore count as 3 each. That makes the
        // limit in the forging test stricter than the true price.
        cheapest = std::min(cheapest, offer.price / ore);
    }
    return cheapest;
}

TEST_F(Loops, ForgingAndDismantlingLosesMoreOreThanItsStonesWouldBuy) {
    const int64_t orePrice = CheapestOrePrice(configs);
    // A price of 0 would make the comparison with the stones gained meaningless.
    ASSERT_GT(orePrice, 0);
    // The state is not reset between items, so one purse pays for all the rounds of all of them.
    for (const ItemConfig& item : configs.Items) {
        if (!ForgeService::CanForgeEquipment(state, item)) continue;
        SCOPED_TRACE(item.id);
        for (int round = 0; round < kRounds; ++round) {
            const auto before = Holdings(state);
            ASSERT_TRUE(ForgeService::Forge(state, configs, item));
            // Relies on the forged piece being the last entry of the inventory.
            ASSERT_TRUE(EquipmentBuildService::Recycle(state, configs, state.inventory.back().instanceId));
            const auto after = Holdings(state);
            const int64_t oreLost = before.at("ore") - after.at("ore");
            EXPECT_GT(oreLost, 0);
            // The stones gained must not buy back the ore lost. At 3 stones per ore, a round that
            // loses 10 ore has to bring in fewer than 30 stones, or forging would turn into a
            // source of ore.
            EXPECT_LT(after.at("stones") - before.at("stones"), oreLost * orePrice);
            EXPECT_LE(after.at("sand"), before.at("sand"));
        }
    }
}

TEST_F(Loops, EquipmentBoughtAtTheMarketDismantlesForLessThanItsPrice) {
    const int64_t orePrice = CheapestOrePrice(configs);
    int checked = 0;
    for (const auto& offer : configs.MarketOffers) {
        const ItemConfig* item = configs.Item(offer.itemId);
        // Offers of something other than an item in the table find no config and are passed over.
        if (!item || offer.currency != "stone") continue;
        SCOPED_TRACE(offer.id);
        const std::string piece = EquipmentBuildService::Create(state, *item, state.worldProgress);
        // The best roll dismantles for the most.
        EquipmentBuildService::EnsureRoll(state, *item, state.worldProgress, piece).rarity = 4;
        const auto yield = EquipmentBuildService::RecycleYield(state, configs, piece);
        // One price buys the whole amount: 2 pieces that each yield 100 stones and 10 ore, at 3
        // stones per ore, are worth 260, and the offer must cost more than that.
        EXPECT_LT(std::max(1, offer.amount) * (yield.stones + yield.ore * orePrice), offer.price);
        ++checked;
    }
    // Without this the test would pass on tables that offer no equipment for stones.
    EXPECT_GT(checked, 0);
}

TEST_F(Loops, RaisingAFellowAndResettingItGivesBackLessEveryTime) {
    FellowState& fellow = Recruit(FirstFellow(false));
    const FellowConfig& config = *configs.Fellow(fellow.id);
    for (int round = 0; round < kRounds; ++round) {
        const auto before = Holdings(state);
        // Levels until that is refused, then tries a breakthrough, which can open further levels.
        // The loop ends when both are refused in the same pass.
        while (CompanionService::LevelUp(state, fellow) || CompanionService::Breakthrough(state, fellow)) {
        }
        // Spends on skill, stars and soul as well, so that the refund is tested against a fellow
        // raised in all these ways.
        while (CompanionService::UpgradeSkill(state, configs, fellow) ||
               CompanionService::StarUp(configs, config, fellow) || CompanionService::SoulTransmute(config, fellow)) {
        }
        // A fellow that was not raised would make the reset below prove nothing.
        ASSERT_GT(fellow.level, 1);
        ASSERT_TRUE(CompanionService::ResetRefund(state, configs, fellow));
        const auto after = Holdings(state);
        for (const std::string& name : {std::string("essence"), std::string("jade"), "shards of " + fellow.id}) {
            // Strictly less in each round, so the reset also has to leave the fellow in a state
            // where the next round can spend all three again.
            EXPECT_LT(after.at(name), before.at(name)) << name << " in round " << round;
        }
    }
}

TEST_F(Loops, FeedingABeastAndResettingItGivesBackFewerPills) {
    FellowState& beast = Recruit(FirstFellow(true));
    // The supply must outlast the rounds: if the stack ran out, its entry would vanish from
    // Holdings and at() would throw.
    PillService::Add(state, PillService::kBeastPillId, 1'000'000);
    for (int round = 0; round < kRounds; ++round) {
        const auto before = Holdings(state);
        while (PillService::FeedBeastAll(state, configs, beast) || CompanionService::Breakthrough(state, beast)) {
        }
        ASSERT_GT(beast.level, 1);
        ASSERT_TRUE(CompanionService::ResetRefund(state, configs, beast));
        const auto after = Holdings(state);
        EXPECT_LT(after.at(std::string(PillService::kBeastPillId)), before.at(std::string(PillService::kBeastPillId)));
        // Feeding is paid in pills, so the essence need not fall; it just must not grow.
        EXPECT_LE(after.at("essence"), before.at("essence"));
    }
}

TEST_F(Loops, PairsThatGiveBackWhatTheyTookChangeNothing) {
    FellowState& fellow = Recruit(FirstFellow(false));
    fellow.stars = 8;
    // Kept as a copy because the pairs look the fellow up again after each Normalize instead of
    // trusting the reference.
    const std::string fellowId = fellow.id;
    const InnerCoreConfig& core = configs.InnerCores.front();
    PillService::Add(state, core.pillId, 200'000);
    ASSERT_TRUE(FellowDanService::UnlockCore(state, configs, core.id));
    // The first entry of a new inventory has to be the weapon that is worn, since the second pair
    // takes the weapon off and puts this one on.
    const std::string sword = state.inventory.front().instanceId;
    // The first pills queued today are absorbed at once, up to the day's cap; what is queued after that waits.
    ASSERT_TRUE(FellowDanService::Equip(state, configs, fellow, 0, core.id));
    ASSERT_TRUE(FellowDanService::QueuePills(state, configs, fellow, 0, core.pillId, 100'000));
    // Once the day's cap is used up, the 10 pills queued in a round below all wait, and cancelling
    // returns them all. Otherwise the first round would absorb some and the holdings would differ.
    ASSERT_TRUE(FellowDanService::CancelQueue(state, fellow, 0));

    const std::pair<const char*, std::function<void()>> pairs[] = {
        {"into the formation and out",
         [&] {
             ASSERT_TRUE(FormationService::Deploy(state, configs, 2, fellowId));
             ASSERT_TRUE(FormationService::RemoveAt(state, configs, 2));
         }},
        {"a weapon off and on",
         [&] {
             ASSERT_TRUE(EquipmentBuildService::UnequipPlayer(state, configs, "weapon"));
             ASSERT_TRUE(EquipmentBuildService::EquipPlayer(state, configs, sword));
         }},
        {"pills queued and the queue cancelled",
         [&] {
             FellowState& owner = *state.FindFellow(fellowId);
             ASSERT_TRUE(FellowDanService::QueuePills(state, configs, owner, 0, core.pillId, 10));
             ASSERT_TRUE(FellowDanService::CancelQueue(state, owner, 0));
         }},
        {"an inner core out and in",
         [&] {
             ASSERT_TRUE(FellowDanService::Unequip(*state.FindFellow(fellowId), 0));
             ASSERT_TRUE(FellowDanService::Equip(state, configs, *state.FindFellow(fellowId), 0, core.id));
         }},
    };
    for (const auto& [name, pair] : pairs) {
        SCOPED_TRACE(name);
        const auto before = Holdings(state);
        // An ASSERT inside a pair leaves just its lambda, so the loop itself has to look for the
        // failure and stop.
        for (int round = 0; round < kRounds && !HasFatalFailure(); ++round) {
            pair();
            state.Normalize();
        }
        // Compared once after all the rounds, over the whole map: a single unit gained or lost per
        // round shows up as 40.
        EXPECT_EQ(Holdings(state), before);
    }
}

TEST_F(Loops, SweepsNeverPayTheStaminaTheyCost) {
    // Marks each stage as completed before it is swept.
    for (const EncounterConfig& stage : configs.Encounters) state.completedEncounters.push_back(stage.id);
    for (const EncounterConfig& stage : configs.Encounters) {
        SCOPED_TRACE(stage.id);
        state.stamina = 100 * AdventureMapService::kSweepCost;
        AdventureMapService::Sweep(state, configs, stage, 100);
        // Exactly 0 proves two things at once: all 100 sweeps took place, and none of their
        // rewards gave stamina back.
        EXPECT_EQ(state.stamina, 0);
    }
}

/// Claims whatever the day offers: the sign-in, the daily tasks and chests, the goals and every redeem code.
int ClaimEverything(GameState& state, const GameConfigs& configs) {
    // Counts what succeeded. The sign-in is repeated until it is refused, while the rest is tried
    // once per entry, an ok adding 1 and a refusal 0.
    int claimed = 0;
    while (SignInService::Claim(state)) ++claimed;
    for (int task = 0; task < DailyTaskService::kTaskCount; ++task)
        claimed += DailyTaskService::Claim(state, configs, task).ok;
    const DailyConfig& daily = configs.Daily(state.loginDay);
    for (const auto& chest : configs.DailyActivities)
        claimed += ProgressionService::ClaimDailyActivity(state, daily, chest).ok;
    for (const auto& goal : configs.Progressions) claimed += ProgressionService::Claim(state, goal).ok;
    for (const auto& code : configs.RedeemCodes) claimed += RedeemCodeService::TryRedeem(state, configs, code.code).ok;
    return claimed;
}

TEST(DailyRewards, AreNotClaimedAgainAfterARestartOrAClockSetBack) {
    RunningGame game;
    const auto claimAll = [&] {
        return game.Root().Change([&](GameState& state) {
            // Set again before each attempt, so a later count of 0 comes from the record of what
            // was claimed and not from missing progress.
            state.dailyCultivationProgress = state.dailyAdventureProgress = state.dailyGrowthProgress = 1000;
            state.weeklyCultivation = state.weeklyBattles = state.weeklyGrowth = 100'000;
            return ClaimEverything(state, game.Configs());
        });
    };
    // Makes sure that there was something to claim, without which the zeros below would mean
    // little.
    ASSERT_GT(claimAll(), 5);
    const int64_t stones = game.State().spiritStones;

    // The ways run one after another on the same game, so the clock ends up about three days
    // behind where it began.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a restart", [&] { game.Restart(Seconds(30)); }},
        {"the clock set back a day",
         [&] {
             // There is no OnQuit here, so the start has to find the claims in what was saved
             // before.
             game.Kill();
             game.host.utc -= Days(1);
             ASSERT_TRUE(game.Start());
         }},
        {"the clock set back and the game paused",
         [&] {
             game.host.utc -= Days(2);
             game.Away(Seconds(10));
         }},
    };
    for (const auto& [way, again] : ways) {
        SCOPED_TRACE(way);
        again();
        EXPECT_EQ(claimAll(), 0);
        EXPECT_EQ(game.State().spiritStones, stones);
    }
}

}  // namespace
