#include <fmt/format.h>
#include <gtest/gtest.h>

#include "companions/rules/companion_service.h"
#include "companions/screens/companion_card_view.h"
#include "companions/screens/formation_module.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "drive/driver.h"
#include "engine/scene/input.h"
#include "engine/ui.h"
#include "engine/widgets/scroll_view.h"
#include "support/played_game.h"
#include "ui/shell/game_screen.h"

namespace {

TEST(FormationScreen, ShowsThePowerThatABondAdds) {
    Driver driver;
    const Outcome deployed = driver.Run(R"(
        enter
        set fellows [{"id":"fellow_xiaoman","acquired":true},{"id":"fellow_shidun","acquired":true}]
        tap 导航_灵契
        tap 阵容/Slot1
        tap SelectorPanel/Inner/Cards/Card0
        tap 阵容/Slot3
        tap SelectorPanel/Inner/Cards/Card0
    )");
    ASSERT_TRUE(deployed) << deployed.message;

    GameConfigs withoutBonds = Game::Configs();
    withoutBonds.FellowFormationBonds.clear();
    const int power = CompanionService::FormationPower(Game::State(), Game::Configs());
    EXPECT_GT(power, CompanionService::FormationPower(Game::State(), withoutBonds));
    const Outcome shown = driver.Run(fmt::format("see 阵容战力  {}", power));
    EXPECT_TRUE(shown) << shown.message;
}

class FormationSlots : public PlayedGame {
protected:
    FormationSlots() {
        Play(R"(enter
                set fellows [{"id":"fellow_luqingya","acquired":true},{"id":"fellow_chidou","acquired":true}]
                set formation ["","","","",""]
                tap 导航_灵契)");
    }

    Node& Slot(int i) { return *The<FormationModule>().GetNode().Parent()->Find(fmt::format("Slot{}", i)); }
    std::string Label(int i) { return Slot(i).Find("Label")->Get<Text>()->GetText(); }
    bool Removable(int i) { return Slot(i).Find("Remove")->IsActive(); }
    bool Turnable() { return Slot(0).FindDeep("PlayerBattleRow")->IsActive(); }
};

// The row of slot 0 is the player's choice; slots 1 and 2 stand in front and 3 and 4 behind whatever that choice is.
TEST_F(FormationSlots, NameTheirSlotWhenEmptyAndTheRowOfWhoeverStandsInThem) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Label(i), fmt::format("第 {} 阵位\n点击上阵", i + 1));
        EXPECT_FALSE(Removable(i)) << i;
    }
    EXPECT_FALSE(Turnable());

    constexpr const char* kFront = "\n<color=#854f0b>前排</color>";
    constexpr const char* kBack = "\n<color=#185fa5>后排</color>";
    Play(R"(set playerBattleRow "后排"
            set formation ["fellow_luqingya","player","","fellow_chidou",""])");
    EXPECT_TRUE(Label(0).ends_with(fmt::format("陆青崖</color>{}", kBack))) << Label(0);
    EXPECT_EQ(Label(1), fmt::format("无名{}", kFront));
    EXPECT_TRUE(Label(3).ends_with(fmt::format("赤豆</color>{}", kBack))) << Label(3);
    EXPECT_TRUE(Removable(0) && Removable(1) && Removable(3));
    EXPECT_FALSE(Removable(2));
    EXPECT_TRUE(Turnable());

    Play(R"(set playerBattleRow "前排"
            set formation ["player","","fellow_chidou","","fellow_luqingya"])");
    EXPECT_EQ(Label(0), fmt::format("无名{}", kFront));
    EXPECT_TRUE(Label(2).ends_with(fmt::format("赤豆</color>{}", kFront))) << Label(2);
    EXPECT_TRUE(Label(4).ends_with(fmt::format("陆青崖</color>{}", kBack))) << Label(4);
}

// The player's own slot names the player in at most four characters, the last of a longer name giving way to "…".
TEST_F(FormationSlots, ThePlayersSlotShortensALongNameToFourCharacters) {
    const std::pair<const char*, const char*> names[] = {{"青岚散人", "青岚散人"}, {"青岚谷散人", "青岚谷…"}};
    for (const auto& [name, shown] : names) {
        Play(fmt::format(R"(set playerName "{}"
                            set formation ["","","player","",""])",
                         name));
        EXPECT_EQ(Label(2), fmt::format("{}\n<color=#854f0b>前排</color>", shown)) << name;
    }
}

// The first slot's row turns for whoever stands there, told by the name the slot shows; the player's slot opens the
// player's own details.
TEST_F(FormationSlots, TheFirstSlotTurnsItsUnitsRowAndOpensThePlayersDetails) {
    Play(R"(set playerName "青岚谷散人"
            set playerBattleRow "前排"
            set formation ["player","","","",""]
            tap PlayerBattleRow
            see 青岚谷…已调整至后排
            expect playerBattleRow "后排")");
    Play("tap 阵容/Slot0");
    EXPECT_TRUE(driver.Session().GetScene().Root().FindDeep("主角详情窗口")->IsShown());
}

// While a secret realm is explored nothing can be taken out, and each slot tells how its unit fares there.
TEST_F(FormationSlots, DuringAnExpeditionTellHowEachUnitFaresAndOfferNothingToRemove) {
    Play(R"(set formation ["player","fellow_luqingya","fellow_chidou","",""]
            see 点击空阵位打开上阵选择；主角可不上阵并可放入任意阵位；第一阵位右上按钮可切换当前单位前后排。
            set secretRealmRun {"active":true,"realmId":"secret_bamboo","unitVitals":[{"unitId":"player","hpPercent":0},{"unitId":"fellow_luqingya","hpPercent":52,"defeated":true}]}
            see 秘境探索进行中：入境阵容已经锁定，只能查看详情，无法上阵或卸下单位。)");
    EXPECT_TRUE(Label(0).ends_with(" · 秘境重伤")) << Label(0);
    EXPECT_TRUE(Label(1).ends_with(" · 秘境重伤")) << Label(1);
    EXPECT_TRUE(Label(2).ends_with(" · 秘境未参战")) << Label(2);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Removable(i)) << i;
    EXPECT_EQ(Label(3), "第 4 阵位\n点击上阵");
    // The row of the first slot stays in sight, greyed.
    EXPECT_TRUE(Turnable());
    EXPECT_FALSE(Slot(0).FindDeep("PlayerBattleRow")->Get<Button>()->Interactable());
}

// The player, while not deployed, comes before every fellow in every category; the fellows follow by quality.
TEST_F(FormationSlots, TheSelectorPutsThePlayerFirstAndTheRarestNextEightToAPage) {
    Play(
        R"(set fellows [{"id":"fellow_chidou","acquired":true},{"id":"fellow_luqingya","acquired":true},{"id":"fellow_shuangling","acquired":true},{"id":"fellow_jiaowei","acquired":true},{"id":"fellow_benting","acquired":true},{"id":"fellow_jiumu","acquired":true},{"id":"fellow_zhujiu","acquired":true},{"id":"fellow_wuzi","acquired":true}]
            tap 阵容/Slot2
            see 选择第 3 号阵位
            see 主角排在首位；主角和契灵均可放入任意空阵位
            see 1 / 2)");
    const Node& inner = *driver.Session().GetScene().Root().FindDeep("上阵选择")->Find("SelectorPanel/Inner");
    const auto cards = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < 8; ++i) {
            const Node& card = *inner.Find(fmt::format("Cards/Card{}", i));
            if (card.IsActive()) names.push_back(card.FindDeep("Name")->FirstBelow<Text>()->GetText());
        }
        return names;
    };
    const auto pressable = [&](const char* button) { return inner.Find(button)->Get<Button>()->Interactable(); };
    EXPECT_EQ(cards().size(), 8);
    EXPECT_EQ(cards().front(), "无名");
    const Node& player = *inner.Find("Cards/Card0");
    EXPECT_EQ(player.FindDeep("Meta")->FirstBelow<Text>()->GetText(), "主角 · 淬体");
    // The player is framed as a 天阶 fellow, badged as a wanderer, and has no stars to count.
    EXPECT_EQ(player.Find("Quality")->Get<Image>()->GetColor(), CompanionCardView::QualityColor("天阶"));
    EXPECT_EQ(player.Find("Badge")->Get<Image>()->GetColor(), CompanionCardView::TypeColor("异人"));
    EXPECT_EQ(player.FindDeep("Stars")->FirstBelow<Text>()->GetText(), "主角");
    EXPECT_FALSE(pressable("Pager/Previous"));
    EXPECT_TRUE(pressable("Pager/Next"));
    Play("tap SelectorPanel/Inner/Pager/Next \n see 2 / 2");
    EXPECT_EQ(cards(), std::vector<std::string>{"赤豆"});
    EXPECT_TRUE(pressable("Pager/Previous"));
    EXPECT_FALSE(pressable("Pager/Next"));
    // A fellow lost while the last page is shown takes the page with it.
    Play(R"(set fellows.7.acquired false
            see 1 / 1)");
    EXPECT_EQ(cards().size(), 8);
    Play("set fellows.7.acquired true \n tap SelectorPanel/Inner/Pager/Next");

    Play("tap SelectorPanel/Inner/Category1 \n see 1 / 1");
    EXPECT_EQ(cards(), (std::vector<std::string>{"无名", "烛九", "奔霆", "霜翎", "赤豆"}));
    EXPECT_TRUE(inner.Find("Category1/Selected")->IsActive());
    EXPECT_FALSE(inner.Find("Category0/Selected")->IsActive());
    Play("tap SelectorPanel/Inner/Category3 \n see 主角排在首位；当前分类暂无可上阵契灵");
    EXPECT_EQ(cards(), std::vector<std::string>{"无名"});
}

// The roster lists every fellow owned, and marks those that stand in the formation.
TEST_F(FormationSlots, TheRosterMarksTheFellowsDeployed) {
    Play(R"(set formation ["player","","fellow_chidou","",""])");
    const Node& roster = *driver.Session().GetScene().Root().FindDeep("RosterScroll");
    const auto marked = [&](int i) {
        const Node& card = *roster.FindDeep(fmt::format("Card{}", i));
        return std::pair(card.FindDeep("Name")->FirstBelow<Text>()->GetText(), card.Find("Selected")->IsActive());
    };
    EXPECT_EQ(marked(0), std::pair(std::string("陆青崖"), false));
    EXPECT_EQ(marked(1), std::pair(std::string("赤豆"), true));
    // Its tabs keep one kind of fellow.
    Play("tap Roster/Category1");
    EXPECT_EQ(marked(0), std::pair(std::string("赤豆"), true));
    EXPECT_FALSE(roster.FindDeep("Card1")->IsActive());
}

// With every fellow owned, a roster tab shows its kind of fellow from the top, however far down the list had
// been scrolled.
TEST_F(FormationSlots, ARosterTabOpensItsListAtTheTop) {
    std::string owned;
    for (const FellowConfig& fellow : Game::Configs().Fellows) {
        owned += fmt::format(R"({}{{"id":"{}","acquired":true}})", owned.empty() ? "" : ",", fellow.id);
    }
    Play(fmt::format("set fellows [{}] \n wait 0.2", owned));
    Node& roster = *driver.Session().GetScene().Root().FindDeep("RosterScroll");
    ScrollView& scroll = *roster.Get<ScrollView>();
    for (const char* tab : {"Roster/Category5", "Roster/Category0"}) {
        driver.Session().GetScene().GetInput().Wheel(roster.WorldRect().Center(), {0, -50});
        driver.Session().RunFrames(1);
        ASSERT_LT(scroll.NormalizedPosition().y, 1) << "scrolled before " << tab;
        Play(fmt::format("tap {}", tab));
        EXPECT_EQ(scroll.NormalizedPosition().y, 1) << tab;
    }
}

}  // namespace
