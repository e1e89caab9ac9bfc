#include <gmock/gmock.h>

#include "engine/scene/input.h"
#include "engine/widgets/text.h"
#include "support/played_game.h"

namespace {

/// The storage ring with 30 pieces: three pages of twelve.
class RingWheel : public PlayedGame {
protected:
    RingWheel() {
        std::string ring;
        for (int i = 1; i <= 30; ++i) {
            ring += fmt::format(R"({}{{"id":"eq_wood_sword","instanceId":"gear_{}","amount":1}})", i > 1 ? "," : "", i);
        }
        Play(fmt::format("enter \n set inventory [{}] \n tap 全局顶栏/Naji \n wait 0.5", ring));
        shelves = driver.Session().GetScene().Root().FindDeep("Shelves");
    }

    std::string Turned(float notches) {
        Scene& scene = driver.Session().GetScene();
        scene.GetInput().Wheel(shelves->Find("Grid/Slot5")->WorldRect().Center(), {0, notches});
        driver.Session().RunFrames(1);
        return shelves->Find<Text>("Pager/Page")->GetText();
    }

    Node* shelves = nullptr;
};

TEST_F(RingWheel, ANotchTurnsAPageAndNotPastEitherEnd) {
    ASSERT_NE(shelves, nullptr);
    std::vector<std::string> pages;
    for (const float notches : {-1.f, -1.f, -1.f, 1.f, 0.5f, 0.5f, -5.f, 9.f}) pages.push_back(Turned(notches));
    EXPECT_THAT(pages, testing::ElementsAre("2 / 3", "3 / 3", "3 / 3", "2 / 3", "2 / 3", "1 / 3", "3 / 3", "1 / 3"));
}

}  // namespace
