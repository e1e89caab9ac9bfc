/*
 * Checks when jokes appear after a tamper signal: on which days, how many a day and how far apart.
 * The fixture counts the calls of its callback, and the service's record outlives the process.
 */
#include <gtest/gtest.h>

#include "base/test_host.h"
#include "core/save/tamper_easter_egg_service.h"

using namespace TamperEasterEggService;

namespace {

struct TamperJokes : testing::Test {
    /// Opens enough popups, a minute apart, to use up the day.
    int JokesOn(std::string_view day, std::string_view version = "1.2.0") {
        int jokes = 0;
        for (int i = 0; i < 100; ++i, ++minute) {
            TryShowOnPopupOpen("settings", version, day, minute * 60.f, minute, [&](auto, float seconds) {
                EXPECT_EQ(seconds, 5.f);
                ++jokes;
            });
        }
        return jokes;
    }

    TestHost host;
    // Runs on from day to day, so the time passed in does not go back.
    int minute = 0;
};

TEST_F(TamperJokes, FiveADayOnTheFourDaysAfterTheFirstStart) {
    RecordSignal("1.2.0", "2026-03-01");
    EXPECT_EQ(JokesOn("2026-03-01"), 0);
    EXPECT_EQ(JokesOn("2026-03-02"), 5);
    host.EndProcess();
    EXPECT_EQ(JokesOn("2026-03-02"), 0);
    EXPECT_EQ(JokesOn("2026-03-05"), 5);
    EXPECT_EQ(JokesOn("2026-03-06"), 0);
    RecordSignal("1.2.0", "2026-03-07");
    // The four days are over, so the new signal is not recorded.
    EXPECT_EQ(host.Settings().GetInt("qrvt.tamper.easteregg.signal_seen"), 0);
}

TEST_F(TamperJokes, ANewVersionStartsUnarmed) {
    RecordSignal("1.2.0", "2026-03-01");
    InitializeVersion("1.2.1", "2026-03-02");
    EXPECT_EQ(JokesOn("2026-03-03", "1.2.1"), 0);
    RecordSignal("1.2.1", "2026-03-06");
    // The days count from this version's start on 03-02, not from the signal, so 03-06 is the last
    // of the four.
    EXPECT_EQ(JokesOn("2026-03-06", "1.2.1"), 5);
}

TEST(TamperRoll, HitsBelow35AndAMinuteApart) {
    PopupState state{{"1", "2026-03-01", true}};
    EXPECT_FALSE(TryPopupRoll("a", "2026-03-02", 0.f, 1, 35, state));
    EXPECT_TRUE(TryPopupRoll("a", "2026-03-02", 0.f, 1, 34, state));
    // A roll of 0 would hit; the 59 seconds since the last joke refuse it.
    EXPECT_FALSE(TryPopupRoll("b", "2026-03-02", 59.f, 2, 0, state));
    EXPECT_TRUE(TryPopupRoll("b", "2026-03-02", 60.f, 3, 0, state));
}

}  // namespace
