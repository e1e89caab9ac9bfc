/*
 * Plays clock changes, restarts, reboots and imports against a running game and checks how far its
 * trusted time moved. The host has a wall clock, which a story can set through utc, and an uptime
 * that belongs to one boot; Advance moves both, so setting utc alone is a clock that lies. Within
 * one boot the uptime exposes a wrong clock, while across a reboot the clock has to be believed.
 * The second test covers a save that has no boot stored yet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/save/save_service.h"
#include "core/time/game_clock.h"
#include "sect/rules/sect_progression_service.h"
#include "support/running_game.h"
#include "support/sealed_payload.h"

namespace {

/// What a player does to the clocks, and the trusted time that it should credit.
struct Story {
    const char* name;
    std::function<void(RunningGame&)> play;
    // Counted from the start of the story to its end, without the half minute waited afterwards
    // for the calendar.
    Ticks credited;
    bool anomalyOpen;
};

/// Quits, which saves, does what the player does meanwhile, and starts again.
void Closed(RunningGame& game, const std::function<void()>& meanwhile) {
    game.Root().OnQuit();
    game.Kill();
    meanwhile();
    // A failed ASSERT leaves just this helper; the story that called it carries on.
    ASSERT_TRUE(game.Start());
}

void RemoveSettings(RunningGame& game) { std::filesystem::remove(game.host.DataFolder() + "/settings.json"); }

TEST(TrustedTime, CreditsTheTimeThatPassedWhateverTheClockSays) {
    const Story stories[] = {
        {"the settings removed while the clock runs 100 days ahead",
         [](RunningGame& game) {
             game.host.utc += Days(100);
             game.Wait(Seconds(1));
             Closed(game, [&] {
                 RemoveSettings(game);
                 // The clock claims 100 days more, yet the credit is the 1 s played and the 6 s
                 // closed. Without the settings file the save alone has to carry what is needed to
                 // tell.
                 game.host.Advance(Seconds(6));
             });
         },
         Seconds(7), true},
        {"the settings removed while closed, the clock a month ahead",
         [](RunningGame& game) {
             Closed(game, [&] {
                 game.host.utc += Days(30);
                 RemoveSettings(game);
                 game.host.Advance(Hours(1));
             });
         },
         Hours(1), true},
        {"40 nudges of 9 s, a second apart",
         [](RunningGame& game) {
             // The clock gains 360 s in all, but the credit is the 40 s that passed and a single
             // nudge of 9 s. One small jump passes as a correction; repeating it must not add up.
             for (int i = 0; i < 40; ++i) {
                 game.host.utc += Seconds(9);
                 game.Wait(Seconds(1));
             }
         },
         Seconds(40 + 9), true},
        {"a save of another device imported, the clock a month ahead at the next start",
         [](RunningGame& game) {
             GameState imported = NewState();
             // If the foreign boot stayed in the state, the next start would look like a reboot,
             // where the clock is believed, and the month would be credited.
             imported.timeGuardBootId = "another device's boot";
             imported.timeGuardUptimeMilliseconds = 1;
             ASSERT_TRUE(game.Root().ImportMigratedState(imported));
             Closed(game, [&] {
                 game.host.utc += Days(30);
                 game.host.Advance(Hours(1));
             });
         },
         Hours(1), true},
        {"an import that takes 20 s to back up the current save",
         [](RunningGame& game) {
             bool slow = true;
             game.host.fileFault = [&](FileOperation operation, const std::string& path) {
                 // The exchange comes last in the condition, so the latch is spent by the first
                 // read of the backup and not by some other file operation. The 20 s therefore
                 // pass once, and the fault itself stays None.
                 if (operation == FileOperation::Read && path == game.Root().Saves().MigrationBackupPath() &&
                     std::exchange(slow, false)) {
                     game.host.Advance(Seconds(20));
                 }
                 return FileFault::None;
             };
             ASSERT_TRUE(game.Root().ImportMigratedState(NewState()));
             // The hook refers to the local flag above, so it has to be gone before this lambda
             // returns.
             game.host.fileFault = nullptr;
             game.Wait(Seconds(1));
         },
         Seconds(21), false},
        {"two days away across a reboot",
         [](RunningGame& game) {
             Closed(game, [&] {
                 game.host.Reboot();
                 // The uptime starts over with the new boot and cannot vouch for the two days, so
                 // the clock's word is taken without an anomaly.
                 game.host.utc += Days(2);
             });
         },
         Days(2), false},
        {"a reboot, then more uptime than was stored",
         [](RunningGame& game) {
             game.Wait(Minutes(1));
             Closed(game, [&] {
                 game.host.Reboot();
                 game.host.utc += Hours(5);
                 // The new uptime passes the stored one, so comparing the two numbers alone would
                 // miss the reboot. The boot id shows it, and 5 h and 1 h are credited on top of
                 // the minute played.
                 game.host.Advance(Hours(1));
             });
         },
         Minutes(1) + Hours(6), false},
        {"set a day ahead, then back two days later across a reboot with the clock right",
         [](RunningGame& game) {
             game.host.utc += Days(1);
             game.Wait(Seconds(1));
             Closed(game, [&] {
                 game.host.Reboot();
                 // Set to an absolute time, which undoes the day ahead. The credit is the true two
                 // days, and the flag must be clear at the end.
                 game.host.utc = TestHost::kDefaultUtc + Days(2);
             });
             game.Wait(Seconds(1));
         },
         Days(2) + Seconds(1), false},
        {"an hour asleep with the game open", [](RunningGame& game) { game.Wait(Hours(1)); }, Hours(1), false},
        {"a correction of 5 s ahead after ten minutes",
         [](RunningGame& game) {
             game.Wait(Minutes(10));
             game.host.utc += Seconds(5);
             game.Wait(Seconds(1));
         },
         Minutes(10) + Seconds(6), false},
        {"a correction of 5 s back after ten minutes",
         [](RunningGame& game) {
             game.Wait(Minutes(10));
             game.host.utc -= Seconds(5);
             // The clock ends at 10 min - 5 s + 10 s, and the trusted time has to end there with
             // it.
             game.Wait(Seconds(10));
         },
         Minutes(10) + Seconds(5), false},
    };
    for (const auto& story : stories) {
        SCOPED_TRACE(story.name);
        RunningGame game{SmallConfigs()};
        game.State().sect.founded = true;
        // Marks the starting week as paid, so a salary can be claimed only once the sect's week
        // has turned.
        game.State().sect.lastWeeklySalaryKey = SectProgressionService::WeekKey(TestHost::kDefaultUtc);
        const Ticks start = game.State().lastTrustedUtcTicks;
        ASSERT_EQ(start, TestHost::kDefaultUtc);

        story.play(game);
        const Ticks trusted = game.State().lastTrustedUtcTicks;
        EXPECT_EQ(TotalSeconds(trusted - start), TotalSeconds(story.credited));
        EXPECT_EQ(game.State().timeAnomalyDetected, story.anomalyOpen);

        // The days, the weeks and the sect's week turn with the trusted time, at the next refresh of the calendar.
        game.Wait(Seconds(30));
        const Ticks china = ToChinaTime(GameClock::CurrentUtc());
        EXPECT_EQ(game.State().dailyKey, DateKey(china));
        EXPECT_EQ(game.State().weeklyKey, WeekKey(china));
        // No story credits 7 days, so this expects false throughout; a month taken from the wrong
        // clock would make it true. The two-day stories also need the starting time to lie at
        // least that far before the end of its week.
        EXPECT_EQ(SectProgressionService::HasClaimableWeeklySalary(game.State().sect, GameClock::CurrentUtc()),
                  story.credited >= Days(7));
    }
}

TEST(TrustedTime, ASaveOfAnOlderBuildTakesTheBootThatItStartsOn) {
    RunningGame game{SmallConfigs()};
    game.Kill();
    // An older build kept the boot beside the save, in the settings, where it is now passed over.
    game.host.Settings().SetString("Veyrhold.TimeGuardBootId", game.host.bootId);
    game.host.Settings().Save();
    // The save has an uptime but no boot id. The herbs are a marker: finding 77 after the start
    // proves that this save was the one loaded.
    const std::string payload =
        fmt::format(R"({{"saveVersion":75,"herbs":77,"lastTrustedUtcTicks":{},"timeGuardUptimeMilliseconds":{}}})",
                    game.host.utc, game.host.uptime / kTicksPerMillisecond);
    game.host.WriteFile(SaveService().MainPath(), SealedAround(payload, game.host.utc));
    game.host.Advance(Hours(1));
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.State().herbs, 77);
    // With no boot to compare, the hour away is credited from the clock, and the state takes over
    // the current boot for next time.
    EXPECT_EQ(game.State().lastTrustedUtcTicks, game.host.utc);
    EXPECT_EQ(game.State().timeGuardBootId, game.host.bootId);

    // Started again on the same boot, the uptime tells that a clock set a month ahead meanwhile is wrong.
    const Ticks left = game.host.utc;
    game.Root().OnQuit();
    game.Kill();
    game.host.utc += Days(30);
    game.host.Advance(Hours(1));
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.State().lastTrustedUtcTicks, left + Hours(1));
    EXPECT_TRUE(game.State().timeAnomalyDetected);
}

}  // namespace
