/*
 * Turns the mouse wheel over the open storage ring and reads the page label back after each event.
 * The fixture fills the ring and opens it before each test, then Turned sends one wheel event over
 * a named child of the shelves and runs a frame. The later tests lay a scroll view on the shelves
 * to see whether it or the pager takes the wheel.
 */
#include <gmock/gmock.h>

#include "engine/scene/input.h"
#include "engine/widgets/text.h"
#include "support/played_game.h"
#include "ui/kit/kit.h"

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

    // Negative notches go forward. `over` must name a child of the shelves, since its centre is
    // where the wheel turns.
    std::string Turned(float notches, std::string_view over = "Grid/Slot5") {
        Scene& scene = driver.Session().GetScene();
        scene.GetInput().Wheel(shelves->Find(over)->WorldRect().Center(), {0, notches});
        driver.Session().RunFrames(1);
        return shelves->Find<Text>("Pager/Page")->GetText();
    }

    Node* shelves = nullptr;
};

TEST_F(RingWheel, ANotchTurnsAPageAndNotPastEitherEnd) {
    ASSERT_NE(shelves, nullptr);
    std::vector<std::string> pages;
    // The two halves add up to one notch: the first leaves 2/3 standing, the second turns to 1/3.
    // From there -5 stops at 3/3, and 9 at 1/3.
    for (const float notches : {-1.f, -1.f, -1.f, 1.f, 0.5f, 0.5f, -5.f, 9.f}) pages.push_back(Turned(notches));
    EXPECT_THAT(pages, testing::ElementsAre("2/3", "3/3", "3/3", "2/3", "2/3", "1/3", "3/3", "1/3"));
}

TEST_F(RingWheel, WhatScrollsInsideKeepsTheWheelEvenAtItsEnd) {
    ScrollView& scroll = kit::ScrollColumn(shelves->AddChild("Notes").PlaceAt(Anchor::Center, {}, {400, 300}));
    // Ten wells of 100 overflow the view's height of 300, so there is something to scroll.
    for (int i = 0; i < 10; ++i) kit::Well(scroll.Content().AddChild("Note").SetHeight(100));
    driver.Session().RunFrames(1);
    EXPECT_EQ(Turned(-1, "Notes"), "1/3");
    EXPECT_LT(scroll.NormalizedPosition().y, 1);
    EXPECT_EQ(Turned(-50, "Notes"), "1/3");
    EXPECT_EQ(scroll.NormalizedPosition().y, 0);
    EXPECT_EQ(Turned(-1, "Notes"), "1/3");
}

TEST_F(RingWheel, AScrollViewThatShowsAllItHoldsLeavesTheWheelToThePages) {
    ScrollView& scroll = kit::ScrollColumn(shelves->AddChild("Note").PlaceAt(Anchor::Center, {}, {400, 300}));
    kit::Well(scroll.Content().AddChild("Line").SetHeight(100));
    driver.Session().RunFrames(1);
    EXPECT_EQ(Turned(-1, "Note"), "2/3");
}

}  // namespace
