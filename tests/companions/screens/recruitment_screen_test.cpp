#include <gmock/gmock.h>

#include "base/lists.h"
#include "base/text.h"
#include "companions/rules/recruitment_service.h"
#include "companions/screens/recruitment_module.h"
#include "core/root/game_bootstrap.h"
#include "engine/ui.h"
#include "support/played_game.h"

namespace {

class RecruitmentScreen : public PlayedGame {
protected:
    void Open() {
        Play(R"(tap 导航_灵契
                tap 阵容/Tab1)");
    }

    Node& Page() { return The<RecruitmentModule>().GetNode(); }
    /// The first text on the named node or below it.
    std::string TextOf(std::string_view name) { return Page().FindDeep(name)->FirstBelow<Text>()->GetText(); }
    bool Pressable(std::string_view button) { return Page().FindDeep(button)->Get<Button>()->Interactable(); }
};

// 烛九, the first 神阶 fellow, joins the pool at 60 wins; only from then on does the pity line count toward a 神阶.
TEST_F(RecruitmentScreen, ThePityLineCountsTheDivinePityOnlyInADivinePool) {
    Play(R"(enter
            set mainStageClears 59
            set recruitPity 3
            set recruitImmortalPity 4
            set recruitDivinePity 5)");
    Open();
    EXPECT_EQ(TextOf("Pity"), "今日六缘已轮换 · 详情见因缘池\n高阶保底 3/30   仙阶保底 4/80");
    Play("set mainStageClears 60");
    EXPECT_EQ(TextOf("Pity"), "今日六缘已轮换 · 详情见因缘池\n高阶保底 3/30   仙阶保底 4/80   神阶保底 5/240");
}

// Each draw can be made with exactly its cost; the collection counts the enabled rows of the pool, open or not.
TEST_F(RecruitmentScreen, EachDrawOpensAtItsCostAndTheCollectionCountsEveryEnabledRow) {
    Play(R"(enter
            set fellows [{"id":"fellow_chidou","acquired":true},{"id":"fellow_shidun","acquired":false}]
            set fateTokens 8)");
    Open();
    EXPECT_EQ(TextOf("Currency"), "契缘符 8   已结缘 1/30");
    EXPECT_TRUE(Pressable("Single"));
    EXPECT_FALSE(Pressable("Ten"));
    EXPECT_FALSE(Pressable("ThousandButton"));
    Play("set fateTokens 9");
    EXPECT_TRUE(Pressable("Ten"));
    EXPECT_FALSE(Pressable("ThousandButton"));
    Play("set fateTokens 900");
    EXPECT_TRUE(Pressable("ThousandButton"));
    EXPECT_EQ(TextOf("SingleCost"), "契缘符 1");
    EXPECT_EQ(TextOf("TenCost"), "契缘符 9");
    EXPECT_EQ(TextOf("ThousandButtonCost"), "契缘符 900");
}

// Without the reveal a draw's fellows are listed at once, each behind its quality's tag, three blanks apart; a toast
// says which draw was made.
TEST_F(RecruitmentScreen, ADrawListsItsFellowsByTheirQualityTagsAtOnce) {
    Play("enter \n set fateTokens 10 \n set summonFlipEnabled false");
    Open();
    Play("tap RecruitPage/Single \n see 契缘完成");
    // What the player reads: the joiners that hold each entry together take no room.
    const auto shown = [this] { return ReplaceAll(TextOf("ResultScroll"), "\u2060", ""); };
    EXPECT_TRUE(shown().starts_with("【")) << shown();
    EXPECT_FALSE(Contains(shown(), "   ")) << shown();
    Play("settle \n tap RecruitPage/Ten \n waitfor 十次契缘完成 \n expect fateTokens 0");
    const auto entries = Split(shown(), "   ");
    EXPECT_EQ(entries.size(), 10u) << shown();
    for (const auto& entry : entries) {
        EXPECT_TRUE(entry.starts_with("【玄】") || entry.starts_with("【地】") || entry.starts_with("【天】") ||
                    entry.starts_with("【仙】") || entry.starts_with("【神】"))
            << entry;
    }
}

// A thousand draws are never turned card by card, even with the reveal on: they go straight to their summary.
TEST_F(RecruitmentScreen, AThousandDrawsGoStraightToTheirSummaryEvenWithTheRevealOn) {
    Play("enter \n set fateTokens 900 \n set summonFlipEnabled true");
    Open();
    Play("tap RecruitPage/ThousandButton \n see 千次契缘完成，结果已汇总 \n expect fateTokens 0");
    EXPECT_EQ(driver.Session().GetScene().Root().FindDeep("契缘翻牌演出"), nullptr);
    EXPECT_TRUE(TextOf("ResultScroll").starts_with("千次契缘完成\n品质汇总：")) << TextOf("ResultScroll");
}

// The three fellows on show are tagged as the player knows them: one of today's six, one already bound, or one still
// to be met. With every fellow bound but one that is not among today's, that one leads the show.
TEST_F(RecruitmentScreen, TheFellowsOnShowAreTaggedAsThePlayerKnowsThem) {
    Play("enter");
    Open();
    const GameConfigs& configs = Game::Configs();
    const auto recommended = RecruitmentService::DailyRecommendations(Game::State(), configs);
    const auto pool = RecruitmentService::Pool(Game::State(), configs);
    const FellowConfig* const* stranger =
        FindIf(pool, [&](const FellowConfig* each) { return !Has(recommended, each); });
    ASSERT_NE(stranger, nullptr);
    std::string bound;
    for (const FellowConfig* each : pool) {
        if (each == *stranger) continue;
        bound += fmt::format(R"({}{{"id":"{}","acquired":true}})", bound.empty() ? "" : ",", each->id);
    }
    Play(fmt::format("set fellows [{}]", bound));

    std::vector<std::string> tags;
    for (int i = 0; i < 3; ++i) {
        std::string name, tag;
        for (const Text* text : Page().FindDeep(fmt::format("Featured{}", i))->AllBelow<Text>()) {
            const std::string& shown = text->GetText();
            if (shown == "今日六缘" || shown == "已结缘" || shown == "尚未结缘") tag = shown;
            if (shown.starts_with("【")) name = shown;
        }
        const FellowConfig* const* config =
            FindIf(pool, [&](const FellowConfig* each) { return name.ends_with("】" + each->name); });
        ASSERT_NE(config, nullptr) << name;
        EXPECT_EQ(tag, Has(recommended, *config) ? "今日六缘" : *config == *stranger ? "尚未结缘" : "已结缘") << name;
        if (i == 0) {
            EXPECT_EQ(*config, *stranger) << name;
        }
    }
}

}  // namespace
