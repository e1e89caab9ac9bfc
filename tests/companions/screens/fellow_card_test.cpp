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

}  // namespace
