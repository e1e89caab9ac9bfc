#include <gmock/gmock.h>

#include "engine/ui.h"
#include "support/played_game.h"

namespace {

class FellowCardScreen : public PlayedGame {
protected:
    Node& Card() { return *driver.Session().GetScene().Root().FindDeep("RosterScroll")->FindDeep("Card0"); }
    const Node& Tag() { return *Card().FindDeep("RealmTag"); }
    std::string TagText() { return Tag().FirstBelow<Text>()->GetText(); }
};

// While a secret realm is being explored each card tells how its fellow fares there; once the run ends the tags go.
TEST_F(FellowCardScreen, TellsHowTheFellowFaresInTheSecretRealmOnlyWhileARunIsOn) {
    Play(R"(enter
            set fellows [{"id":"fellow_luqingya","acquired":true,"level":3}]
            tap 导航_灵契)");
    EXPECT_FALSE(Tag().IsActive());
    const struct {
        const char* vitals;
        const char* tag;
    } cases[] = {
        {R"([{"unitId":"fellow_luqingya","hpPercent":37}])", "秘境·37%"},
        {R"([{"unitId":"fellow_luqingya","hpPercent":0}])", "秘境·重伤"},
        {R"([{"unitId":"fellow_luqingya","hpPercent":80,"defeated":true}])", "秘境·重伤"},
        {R"([{"unitId":"player","hpPercent":90}])", "秘境·未入阵"},
    };
    for (const auto& [vitals, tag] : cases) {
        Play(fmt::format("set secretRealmRun.unitVitals {}\nset secretRealmRun.active true", vitals));
        EXPECT_TRUE(Tag().IsActive()) << vitals;
        EXPECT_EQ(TagText(), tag) << vitals;
    }
    Play("set secretRealmRun.active false");
    EXPECT_FALSE(Tag().IsActive());
}

// A card reads the fellow's kind as the player knows it, its element and level, and eight stars, lit up to its own.
TEST_F(FellowCardScreen, ReadsItsKindElementLevelAndEightStars) {
    Play(R"(enter
            set fellows [{"id":"fellow_luqingya","acquired":true,"level":3,"stars":3}]
            tap 导航_灵契)");
    const auto text = [this](std::string_view part) { return Card().FindDeep(part)->FirstBelow<Text>()->GetText(); };
    EXPECT_EQ(text("Meta"), "异人·金   Lv.3");
    EXPECT_EQ(text("Stars"), "★★★☆☆☆☆☆");
    Play("set fellows.0.stars 10 \n set fellows.0.level 41");
    EXPECT_EQ(text("Meta"), "异人·金   Lv.41");
    EXPECT_EQ(text("Stars"), "★★★★★★★★");
    Play(R"(set fellows [{"id":"fellow_zhujiu","acquired":true,"level":7,"stars":1}])");
    EXPECT_EQ(text("Meta"), "灵兽·火   Lv.7");
    EXPECT_EQ(text("Stars"), "★☆☆☆☆☆☆☆");
}

// The card's red dot says that the fellow can grow now; a card of a fellow that cannot shows none.
TEST_F(FellowCardScreen, ADotTellsThatTheFellowCanGrow) {
    Play(R"(enter
            set companionEssence 0
            set fellows [{"id":"fellow_luqingya","acquired":true,"level":3}]
            tap 导航_灵契)");
    const auto dotted = [this] {
        const Node* dot = Card().FindDeep("RedDot");
        return dot && dot->IsActive();
    };
    EXPECT_FALSE(dotted());
    Play("set companionEssence 100000");
    EXPECT_TRUE(dotted());
}

}  // namespace
