/*
 * Checks recruitment from the pool to the draw: who can be drawn, at what odds, when a guarantee
 * steps in, and what is charged. Draw changes the state it is given, moving tokens, pity counters,
 * fellows and shards together, so tests set those fields and read them back afterwards. Small
 * pools make single outcomes exact, while a long run compares the observed frequencies with the
 * disclosed ones. A last test kills and restarts a running game to show that the generator's
 * position is part of what is saved.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "base/lists.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/recruitment_texts.h"
#include "core/save/state_json.h"
#include "support/run_length.h"
#include "support/running_game.h"

namespace {

using namespace RecruitmentService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A pool of fellows whose ids begin with their rank.
GameConfigs PoolOf(std::initializer_list<const char*> ids) {
    GameConfigs configs = SmallConfigs();
    for (const char* id : ids) {
        configs.Fellows.push_back({.id = id, .name = id, .quality = QualityName(id[0] - '0')});
        configs.RecruitmentPoolEntries.push_back({.fellowId = id});
    }
    return configs;
}

// Ranks 1 to 5 have 2, 3, 4, 2 and 3 fellows. Some ranks are listed backwards, so table order can
// be told from id order.
GameConfigs WidePool() {
    return PoolOf({"1a", "1b", "2c", "2b", "2a", "3a", "3b", "3c", "3d", "4a", "4b", "5c", "5b", "5a"});
}

std::vector<std::string> Ids(const Fellows& fellows) {
    std::vector<std::string> ids;
    for (const auto* fellow : fellows) ids.push_back(fellow->id);
    return ids;
}

int RankOf(const RecruitResult& result) { return CompanionService::QualityRank(result.config->quality); }

class RecruitmentTest : public testing::Test {
protected:
    RecruitmentTest() { state.fateTokens = 10'000'000; }

    // A refused draw returns an empty list, and at(0) then throws, so a refusal can't pass for a
    // result.
    std::string DrawOne() { return Draw(state, configs, 1).at(0).Display(); }

    TestHost host;
    GameConfigs configs = PoolOf({"1a", "2a", "3a", "4a"});
    GameState state = NewState();
};

// 3a is listed but not acquired, so drawing it is a first meeting that updates its entry, and the
// list ends with three fellows rather than four. Rolls below 550 give rank 1, from there to 849
// rank 2, and from 850 to 969 rank 3. A repeated fellow turns into shards instead: 2 for each
// repeated 1a makes 4.
TEST_F(RecruitmentTest, ANewGameDrawsItsFixedSequence) {
    state.fellows = {{"3a", false}};
    std::vector<std::string> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(DrawOne());
    // After the guarantee, which leaves the generator alone, it rolls 322, 450, 71, 959 and 737 of 1000.
    EXPECT_THAT(draws, ElementsAre("【首契】结缘 · 2a", "结缘 · 1a", "命魂 · 1a +2", "命魂 · 1a +2", "结缘 · 3a",
                                   "命魂 · 2a +4"));
    EXPECT_TRUE(IsOwned(state, "3a"));
    EXPECT_EQ(std::tuple(state.fellows.size(), state.FindFellow("1a")->shards), std::tuple(3u, 4));
    // The fifth draw, of rank 3, resets the first pity, and the sixth makes it 1. No draw reached
    // rank 4, so the second stands at 6. The third stays at 0 in a pool without rank 5.
    EXPECT_EQ(std::tuple(state.recruitCount, state.recruitPity, state.recruitImmortalPity, state.recruitDivinePity),
              std::tuple(6, 1, 6, 0));
}

TEST_F(RecruitmentTest, TheHighestPityGoesFirstAndPrefersAFellowNotOwned) {
    configs = WidePool();
    state.fellows = {{"5a", true}, {"5b", true}, {"4a", true}};
    // Each counter is one short of its guarantee at 30, 80 or 240, so the next draw makes them all
    // due at once.
    state.recruitPity = 29;
    state.recruitImmortalPity = 79;
    GameState divine = state;
    divine.recruitDivinePity = 239;
    EXPECT_EQ(Draw(divine, configs, 1).at(0).Display(), "【神阶保底】结缘 · 5c");
    EXPECT_EQ(DrawOne(), "【仙阶保底】结缘 · 4b");
    // A rank 4 fellow satisfies the two lower guarantees together and resets both, while the
    // highest counter moves on to 1.
    EXPECT_EQ(std::tuple(state.recruitPity, state.recruitImmortalPity, state.recruitDivinePity), std::tuple(0, 0, 1));
}

TEST_F(RecruitmentTest, ThePoolOpensWithTheMainline) {
    // The pool keeps table order and lists a fellow once. 4a needs 5 clears; the first 1a entry
    // asks for 5 too but is open early through its third field. 2a is switched off by its last
    // field, and "gone" has no config, so neither ever appears.
    configs.RecruitmentPoolEntries = {{"4a", 5}, {"1a", 5, 1}, {"2a", 0, 0, 0}, {"gone"}, {"3a"}, {"1a"}};
    EXPECT_THAT(Ids(Pool(state, configs)), ElementsAre("1a", "3a"));
    state.mainStageClears = 5;
    EXPECT_THAT(Ids(Pool(state, configs)), ElementsAre("4a", "1a", "3a"));
}

TEST_F(RecruitmentTest, RecommendationsFollowFromTheDate) {
    // Six fellows are recommended, but a smaller pool gives all it has. The same date and pool
    // give the same list.
    EXPECT_THAT(Ids(DailyRecommendations(state, configs, "2026-01-01")), ElementsAre("4a", "2a", "3a", "1a"));
    configs = WidePool();
    EXPECT_THAT(Ids(DailyRecommendations(state, configs, "2026-01-01")),
                ElementsAre("5a", "4a", "4b", "3c", "3b", "2c"));
    EXPECT_EQ(NextDateKey("2028-02-28"), "2028-02-29");
    // Text that is no date falls back to the day after the host's current one, 2026-01-05.
    EXPECT_EQ(NextDateKey("soon"), "2026-01-06");
}

TEST_F(RecruitmentTest, NeitherARefusalNorAFaultyTableCostsAnything) {
    // A thousand draws cost 900 tokens, so 899 is one short. The other two refusals are for a
    // batch of two, which is not offered, and for a pool without rank 4.
    state.fateTokens = 899;
    state.recruitPity = 25;
    const std::string before = StateToJson(state);
    EXPECT_TRUE(Draw(state, configs, 1000).empty());
    EXPECT_TRUE(Draw(state, configs, 2).empty());
    EXPECT_TRUE(Draw(state, PoolOf({"1a", "2a", "3a", "5a"}), 1).empty());

    auto& settings = configs.RecruitmentSettings;
    // Without weight for ranks 3 and 4 nothing resets the pity, so the fifth of the ten draws
    // reaches 30 and its guarantee has nothing to choose from. By then four draws have succeeded,
    // and the unchanged save shows that they left no trace.
    settings.tianWeight = settings.xianWeight = settings.highPityTianWeight = settings.highPityXianWeight = 0;
    EXPECT_THROW(Draw(state, configs, 10), std::runtime_error);
    EXPECT_EQ(StateToJson(state), before);
}

TEST_F(RecruitmentTest, TheDisclosureStatesTodaysOdds) {
    EXPECT_THAT(ProbabilityDisclosure(state, configs), Not(HasSubstr("神阶保底")));
    configs = WidePool();
    state.recruitDivinePity = 40;
    const std::string text = ProbabilityDisclosure(state, configs);
    // The weights 2, 30, 120, 300 and 550 add up to 1002, so rank 1 has 550 / 1002 = 54.89%.
    EXPECT_THAT(text, HasSubstr("神阶 0.20%   仙阶 2.99%   天阶 11.98%   地阶 29.94%   玄阶 54.89%"));
    // A recommended fellow weighs twice as much as another of its rank: 29.94% is split 2 : 1 : 1
    // into 14.97% and twice 7.49%.
    EXPECT_THAT(text, HasSubstr("地阶共3名，推荐1名，推荐卡每名 14.97%，普通卡每名 7.49%\n"
                                "玄阶共2名，推荐0名，推荐卡每名 0.00%，普通卡每名 27.45%"));
    EXPECT_THAT(text, HasSubstr("240抽神阶保底\n神阶 100.00%；提前获得神阶会重置。当前还需 200 抽。"));
    EXPECT_THAT(PoolSummary(state, configs), HasSubstr("\n地阶（3） 2c、2b、2a\n"));
}

// Allows four standard deviations of a binomial count, so chance alone almost never fails it. For
// 0.2% of 100'000 trials that is 200 ± 56.
void ExpectShare(int hits, int trials, double percent) {
    const double share = percent / 100;
    EXPECT_NEAR(hits, trials * share, 4 * std::sqrt(trials * share * (1 - share))) << percent << "%";
}

TEST_F(RecruitmentTest, ManyDrawsAgreeWithTheDisclosedOddsAndPity) {
    configs = WidePool();
    // Holds pointers into configs, which Has compares with each result, so configs must not be
    // replaced after this.
    const Fellows today = DailyRecommendations(state, configs);
    std::map<std::string, std::array<int, 6>> ranksByGuarantee;  // Index 0 holds the total.
    std::array<int, 6> drought{};
    int recommendedDi = 0;
    for (int batch = RunLength(100, 1000); batch > 0; --batch) {
        const auto results = Draw(state, configs, 1000);
        ASSERT_EQ(results.size(), 1000u);
        // Both counters restart with each batch; as 1000 is a multiple of ten, no block of ten
        // spans two batches. The drought counts live outside and run on, as the pity in the state
        // does.
        for (int i = 0, bestInBlock = 0; const auto& result : results) {
            const int rank = RankOf(result);
            ++ranksByGuarantee[result.guarantee][rank];
            ++ranksByGuarantee[result.guarantee][0];
            // Guaranteed results are left out, because they don't follow the ordinary odds and
            // would distort the share.
            recommendedDi += rank == 2 && result.guarantee.empty() && Has(today, result.config);
            for (const int wanted : {3, 4, 5}) drought[wanted] = rank >= wanted ? 0 : drought[wanted] + 1;
            ASSERT_TRUE(drought[3] < 30 && drought[4] < 80 && drought[5] < 240);
            bestInBlock = std::max(bestInBlock, rank);
            if (++i % 10 != 0) continue;
            // Among any ten draws of a block at least one must reach rank 2; the exchange also
            // clears the best for the next block.
            ASSERT_GE(std::exchange(bestInBlock, 0), 2);
        }
    }

    // Stays valid while later lookups add keys, since inserting into a std::map doesn't move its
    // elements.
    const auto& rolled = ranksByGuarantee[""];
    const double disclosed[] = {54.89, 29.94, 11.98, 2.99, 0.20};
    for (int rank = 1; rank <= 5; ++rank) ExpectShare(rolled[rank], rolled[0], disclosed[rank - 1]);
    ExpectShare(recommendedDi, rolled[0], 14.97);
    ExpectShare(ranksByGuarantee["高阶保底"][4], ranksByGuarantee["高阶保底"][0], 20);
    EXPECT_EQ(state.fateTokens, 10'000'000 - state.recruitCount / 10 * 9);
}

TEST(RecruitmentRestartTest, KillingTheGameCannotRerollADraw) {
    RunningGame game(WidePool());
    // Enough for exactly two batches of ten at 9 tokens each.
    game.Root().Change([](GameState& state) { state.fateTokens = 18; });
    const auto drawTen = [&](bool save) {
        const auto draw = [&](GameState& state) { return Draw(state, game.Configs(), 10); };
        std::string drawn;
        for (const auto& result : game.Root().Change(draw, save)) drawn += result.Display();
        return drawn;
    };

    // The unsaved draw is lost with the kill, yet drawing again from the restored state gives the
    // same fellows. After the saved draw, just one batch has been paid for and counted.
    const std::string unsaved = drawTen(false);
    game.Kill();
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(drawTen(true), unsaved);
    game.Kill();
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(std::tuple(game.State().fateTokens, game.State().recruitCount), std::tuple(9, 10));
}

}  // namespace
