/*
 * Drives a whole game through its root object on a simulated host and compares the live state, the
 * save file on disk, and the notices, toasts and log lines given out. Tests move time with the
 * game's own helpers or with the host's clock and uptime, and make trouble by damaging files or
 * failing file operations. The numbers rest on breathing cycles of 5 seconds, a start twelve hours
 * before the day counters' midnight, and starting stores of 8 herbs and 24 stamina.
 */
#include "core/root/game_bootstrap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "core/rewards/offline_reward_service.h"
#include "core/root/offline_diagnostic_service.h"
#include "core/save/save_envelope.h"
#include "core/time/game_clock.h"
#include "growth/rules/cultivation_economy.h"
#include "support/log_capture.h"
#include "support/running_game.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Root : testing::Test {
    // Reads the main save file itself, so a check through it fails when a change reached only
    // memory.
    GameState Saved() { return SaveEnvelope::Open(game.host.ReadFile(game.Root().Saves().MainPath())).state.value(); }
    /// Starts again on a save whose every copy is damaged, showing no notice yet.
    void StartOnDamagedSave() {
        game.Kill();
        const SaveService saves;
        for (const auto& path : {saves.MainPath(), saves.BackupPath()}) game.host.WriteFile(path, "damaged");
        // Set before the start, or the notice could already be shown in the second that follows.
        game.noticesWait = true;
        ASSERT_TRUE(game.Start());
        game.Wait(Seconds(1));
    }

    RunningGame game{SmallConfigs()};
    // Declared after game, which it reads while being initialised. It holds the gain at the start,
    // so the tests that multiply it rely on the gain staying the same while they run.
    const int64_t gain = CultivationEconomy::GainPerCycle(game.State());
};

TEST_F(Root, ChangeRepairsSavesWhenAskedAndTells) {
    int changes = 0;
    const auto listening = game.Root().StateChanged.Subscribe([&] { ++changes; });
    LogCapture log;
    // With false the repair is made in memory and the disk keeps its 8 herbs; the log names the
    // amount from before the repair. Left out, the argument means saving, as the ore below shows.
    game.Root().Change([](GameState& state) { state.herbs = -3; }, false);
    EXPECT_EQ(game.State().herbs, 0);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("灵草 -3")));
    EXPECT_EQ(Saved().herbs, 8);
    EXPECT_EQ(game.Root().Change([](GameState& state) { return state.ore = 9; }), 9);
    EXPECT_EQ(Saved().ore, 9);
    game.Wait(Seconds(1));
    EXPECT_EQ(changes, 2);
}

TEST_F(Root, AnOverdraftIsReportedWhereverARuleMadeIt) {
    const std::pair<std::function<void(GameState&)>, std::string_view> overdrafts[] = {
        {[](GameState& state) { state.spiritStones = -40; }, "灵石 -40"},
        {[](GameState& state) { state.stamina -= 30; }, "真元 -6"},
        {[](GameState& state) { state.sect.funds = -1; }, "宗门灵资 -1"},
        {[](GameState& state) { state.sect.actionReserve = -2; }, "宗令储备 -2"},
    };
    for (const auto& [overdraw, named] : overdrafts) {
        // A capture for each case, and the repair within each Change, keep one overdraft out of
        // the next one's log: stamina goes to 24 - 30 = -6, is reported once and is no longer
        // overdrawn afterwards.
        LogCapture log;
        game.Root().Change(overdraw);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(named)));
        EXPECT_EQ(game.State().Overdraft(), "");
    }
    LogCapture log;
    game.Root().Change([](GameState& state) { state.spiritStones = 0; });
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Root, ADamagedSaveIsRepairedWithoutAnError) {
    // Written past Change: negative stores that come from a file are put right on loading in
    // silence, while the error log is kept for rules that overdraw a running game.
    game.State().herbs = -5;
    game.State().sect.supplies = -9;
    ASSERT_TRUE(game.Root().SaveNow());
    game.Kill();
    LogCapture log;
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(std::tuple(game.State().herbs, game.State().sect.supplies), std::tuple(0, 0));
    game.Wait(Seconds(5));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Root, ASaveEditedByHandArmsTheJokes) {
    const auto armed = [&] { return game.host.Settings().GetInt("qrvt.tamper.easteregg.signal_seen"); };
    // A number that is easy to find in the file's text. The plain restart is the control: the
    // game's own save arms nothing, and only the edit made after Kill does.
    game.State().herbs = 12345;
    ASSERT_TRUE(game.Root().SaveNow());
    game.Restart();
    EXPECT_EQ(armed(), 0);
    game.Kill();
    const std::string main = SaveService().MainPath();
    game.host.WriteFile(main, ReplaceAll(game.host.ReadFile(main), "12345", "99999"));
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(armed(), 1);
}

TEST_F(Root, ASecondRootStandsAside) {
    EXPECT_FALSE(GameBootstrap().Start(SmallConfigs));
    EXPECT_EQ(GameBootstrap::Instance(), &game.Root());
    // While a root runs, a clock that moves without the uptime is not followed, so the game's time
    // stays put. Once the root is gone, GameClock gives the host's time as it is. The second root,
    // already destroyed, must have taken neither the instance nor the clock with it.
    game.host.utc += Hours(1);
    EXPECT_EQ(GameClock::CurrentUtc(), TestHost::kDefaultUtc);
    game.Kill();
    EXPECT_EQ(GameBootstrap::Instance(), nullptr);
    EXPECT_EQ(GameClock::CurrentUtc(), game.host.utc);
}

TEST(FirstStart, OnTheShippedTablesIsQuietAndSaved) {
    LogCapture log;
    RunningGame game;
    game.Kill();
    const GameState saved = SaveService().Load();
    EXPECT_EQ(std::tuple(saved.spiritStones, saved.stamina, saved.inventory.size()), std::tuple(500, 24, 4));
    EXPECT_EQ(saved.dailyKey, "2026-01-05");
    EXPECT_FALSE(saved.auctionLots.empty());
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(FailedStart, NamesTheTableAndNeverWrites) {
    TestHost host;
    host.resources["Veyrhold/Configs/realms.csv"] = std::nullopt;
    LogCapture log;
    GameBootstrap root;
    EXPECT_FALSE(root.Start());
    EXPECT_THAT(root.StartupError(), HasSubstr("realms"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("[启动] GameBootstrap初始化失败")));
    EXPECT_EQ(GameBootstrap::Instance(), nullptr);

    // A root that failed to start stays callable: Change must not even run its function, and none
    // of these calls may create a save, as there is no loaded game to put in it.
    root.Change([](GameState&) { FAIL(); });
    root.Update(100.f);
    root.OnPause();
    root.OnResume();
    root.OnQuit();
    EXPECT_EQ(root.ImportMigratedState(NewState()).message, "游戏存档系统尚未就绪");
    EXPECT_FALSE(host.FileExists(SaveService().MainPath()));
}

TEST_F(Root, WhatTheSaveMustTellWaitsUntilItCanBeShown) {
    StartOnDamagedSave();
    EXPECT_THAT(game.notices, testing::IsEmpty());
    game.noticesWait = false;
    game.Wait(Seconds(1));
    EXPECT_THAT(game.notices, ElementsAre("存档完整性异常，已额外保留 2 份恢复副本，请勿卸载游戏并联系官方协助"));

    game.host.fileFault = [](FileOperation, const std::string&) { return FileFault::DiskFull; };
    // Two saves fail here, this one and that of the Change after it, but only one notice tells of
    // it. The first write that works adds the recovery notice and also carries the ore of the
    // failed one.
    EXPECT_FALSE(game.Root().SaveNow());
    game.Root().Change([](GameState& state) { ++state.ore; });
    game.host.fileFault = nullptr;
    game.Root().Change([](GameState& state) { ++state.ore; });
    game.Wait(Seconds(1));
    EXPECT_THAT(game.notices,
                ElementsAre(testing::_, HasSubstr("存档写入失败：存储空间不足"), "存档已恢复正常写入，当前进度已保存"));
    EXPECT_EQ(Saved().ore, game.State().ore);
}

TEST_F(Root, ANoticeThatAStartCouldNotShowWaitsForTheNext) {
    // The player leaves at the gate: the start wrote a sound save, and nothing was shown.
    StartOnDamagedSave();
    // This start finds a sound save and has no damage of its own to report, so the notice must
    // have been kept from the start before.
    game.Restart();
    game.Wait(Seconds(1));
    game.noticesWait = false;
    game.Wait(Seconds(1));
    EXPECT_THAT(game.notices, ElementsAre("存档完整性异常，已额外保留 2 份恢复副本，请勿卸载游戏并联系官方协助"));
    // Seen, it is not told again.
    game.Restart();
    game.Wait(Seconds(1));
    EXPECT_THAT(game.notices, testing::SizeIs(1));
}

TEST_F(Root, ADamagedSettingsFileIsToldAsTheSavesFilesAre) {
    constexpr std::string_view kDamaged =
        "设置文件已损坏，已恢复默认设置，原文件已另存为 settings.json.invalid.recovery";
    game.Kill();
    game.host.WriteFile(game.host.DataFolder() + "/settings.json", "[1,2,3]");
    game.noticesWait = true;
    ASSERT_TRUE(game.Start());
    game.Wait(Seconds(1));
    // A start that could not show it leaves it to the next, as the file is sound by then.
    game.Restart();
    game.noticesWait = false;
    game.Wait(Seconds(1));
    EXPECT_THAT(game.notices, ElementsAre(kDamaged));
    game.Restart();
    game.Wait(Seconds(1));
    EXPECT_THAT(game.notices, ElementsAre(kDamaged));
}

TEST_F(Root, ClosingSavesOnceMoreAndSaysWhetherItWorked) {
    game.Wait(Seconds(30));
    EXPECT_EQ(game.Root().SaveBeforeClose(), Written::Yes);
    EXPECT_EQ(Saved().lastExitUtcTicks, game.host.utc);
    game.host.fileFault = [](FileOperation, const std::string&) { return FileFault::DiskFull; };
    game.Root().Change([](GameState& state) { ++state.ore; });
    EXPECT_EQ(game.Root().SaveBeforeClose(), Written::No);
    game.host.fileFault = nullptr;
    EXPECT_EQ(game.Root().SaveBeforeClose(), Written::Yes);
    EXPECT_EQ(Saved().ore, game.State().ore);
    // A root that never started has nothing to lose.
    EXPECT_EQ(GameBootstrap().SaveBeforeClose(), Written::Yes);
}

TEST_F(Root, AClosingSaveThatTheDeviceDoesNotConfirmIsTriedOnceMore) {
    // The folder's flush fails that many times, then works.
    for (const auto& [failedSyncs, closed] : {std::pair(1, Written::Yes), std::pair(2, Written::Unflushed)}) {
        SCOPED_TRACE(failedSyncs);
        int left = failedSyncs;
        game.host.fileFault = [&left](FileOperation operation, const std::string&) {
            if (operation != FileOperation::Sync || left == 0) return FileFault::None;
            --left;
            return FileFault::Fail;
        };
        game.State().herbs += 1;
        EXPECT_EQ(game.Root().SaveBeforeClose(), closed);
        // One failure is used up by the first try, and the second confirms the save. Two failures
        // use up both tries; a third would have succeeded, so the Unflushed answer also shows that
        // there is none.
        EXPECT_EQ(left, 0);
        EXPECT_EQ(Saved().herbs, game.State().herbs);
        game.host.fileFault = nullptr;
        EXPECT_EQ(game.Root().SaveBeforeClose(), Written::Yes);
    }
}

TEST_F(Root, AClosingSaveWrittenButNotConfirmedStaysWrittenWhenItsSecondTryFails) {
    // The first try's folder is not flushed, and the second cannot write its file at all.
    bool synced = false;
    game.host.fileFault = [&synced](FileOperation operation, const std::string&) {
        if (operation == FileOperation::Sync && !synced) {
            synced = true;
            return FileFault::Fail;
        }
        // Writes go through until the first flush has failed, so the first try puts its file in
        // place and only the second meets a full disk. The answer stays Unflushed rather than No,
        // since the state is on disk all the same.
        return synced && operation == FileOperation::Write ? FileFault::DiskFull : FileFault::None;
    };
    game.State().herbs += 1;
    EXPECT_EQ(game.Root().SaveBeforeClose(), Written::Unflushed);
    game.host.fileFault = nullptr;
    EXPECT_EQ(Saved().herbs, game.State().herbs);
}

TEST_F(Root, PaysWholeCyclesWithOrWithoutAnUptime) {
    for (const bool hasUptime : {true, false}) {
        const int before = game.State().breathingCycles;
        game.host.utc += Seconds(12);
        game.host.uptime = hasUptime ? game.host.uptime + Seconds(12) : 0;
        game.Root().Update(12.f);
        EXPECT_EQ(game.State().breathingCycles - before, 2);
        // The first 12 seconds hold two cycles of 5 and leave 2 over, so 3 remain. Those 2 carry
        // into the second round: 2 + 12 = 14 is two more cycles with 4 over, so 1 remains.
        EXPECT_FLOAT_EQ(game.Root().CultivationSecondsRemaining(), hasUptime ? 3.f : 1.f);
    }
    EXPECT_EQ(game.State().cultivation, 4 * gain);
    // The weekly count trails by an Update: four cycles are paid but it shows two, and an Update
    // with no time in it brings it level.
    EXPECT_EQ(game.State().weeklyCultivation, 2);
    game.Root().Update(0.f);
    EXPECT_EQ(game.State().weeklyCultivation, 4);
}

TEST_F(Root, StaminaWaitsAWholeIntervalAndStopsAtTheMaximum) {
    const int interval = CultivationEconomy::StaminaRecoverySeconds(game.State());
    game.Wait(Seconds(interval - 1));
    // Time that passed at full stamina must not count towards the next point, or the wait after
    // this drop would already pay one.
    game.State().stamina = 22;
    game.Wait(Seconds(interval - 1));
    EXPECT_EQ(game.State().stamina, 22);
    EXPECT_FLOAT_EQ(game.Root().StaminaSecondsRemaining(), 1.f);
    game.Wait(Seconds(1));
    EXPECT_EQ(game.State().stamina, 23);
    game.Wait(Seconds(5 * interval));
    EXPECT_EQ(game.State().stamina, 24);
    EXPECT_EQ(game.Root().StaminaSecondsRemaining(), 0.f);
}

TEST_F(Root, SavesEveryMinute) {
    game.Wait(Seconds(59));
    // Eleven cycles are done by now, but only in memory; the save at 60 seconds holds 60 / 5 = 12.
    EXPECT_EQ(Saved().breathingCycles, 0);
    game.Wait(Seconds(1));
    EXPECT_EQ(Saved().breathingCycles, 12);
}

TEST_F(Root, MidnightResetsTheDayOnceAndKeepsTheWeek) {
    // Stops 31 seconds before midnight, so the two waits of 30 end one second before it and 29
    // after it.
    game.Away(Hours(12) - Seconds(31));
    game.State().dailyAdventureProgress = 3;
    game.Wait(Seconds(30));
    EXPECT_EQ(game.State().dailyAdventureProgress, 3);
    game.Wait(Seconds(30));
    EXPECT_EQ(game.State().dailyAdventureProgress, 0);
    EXPECT_EQ(game.State().secretRogueRun.dateKey, "2026-01-06");
    game.State().dailyAdventureProgress = 1;
    game.Wait(Seconds(30));
    game.Restart();
    EXPECT_EQ(game.State().dailyAdventureProgress, 1);
    // The week gathers what each day's counter showed, 3 before midnight and 1 after, and the
    // restart adds neither a second time.
    EXPECT_EQ(game.State().weeklyBattles, 4);
    EXPECT_EQ(game.State().loginDay, 2);
}

TEST_F(Root, AClockSetAheadWarnsPaysNothingAndRecovers) {
    // The clock jumps with no uptime to match, which marks it as set ahead. The mark outlasts a
    // restart, and the date stays on the day before the jump.
    game.host.utc += Days(1);
    game.Wait(Seconds(1));
    EXPECT_TRUE(Saved().timeAnomalyDetected);
    game.Restart(Seconds(1));
    EXPECT_FALSE(OfflineRewardService::HasAnyReward(game.State()));
    EXPECT_EQ(GameClock::CurrentDateKey(), "2026-01-05");
    game.host.utc -= Days(1);
    game.Wait(Seconds(1));
    EXPECT_FALSE(Saved().timeAnomalyDetected);
    EXPECT_THAT(game.toasts, ElementsAre("检测到设备时间异常，已忽略伪造时间差；请恢复自动日期与时间",
                                         "设备时间已恢复正常，时间类玩法继续运行"));
}

TEST_F(Root, ARebootIsNoticedEvenAtAHigherUptime) {
    game.host.Reboot();
    // Only the clock moves here, which within one boot would count as set ahead. Noticed as a
    // reboot, the five hours are paid together with the one after Kill, 6 in all.
    game.host.utc += Hours(5);
    game.Kill();
    game.host.Advance(Hours(1));
    ASSERT_TRUE(game.Start());
    EXPECT_FALSE(game.State().timeAnomalyDetected);
    EXPECT_EQ(game.State().pendingOfflineSeconds, 6 * 3600);
}

TEST_F(Root, TimeAwayFillsThePoolsAndKeepsTheCyclesPhase) {
    int offers = 0;
    const auto listening = game.Root().OfflineRewardAvailable.Subscribe([&] { ++offers; });
    game.State().stamina = 0;
    // Leaves the cycle 3 seconds in. The hour away goes to the pool as 3600 / 5 = 720 cycles and
    // does not shift the phase, so the next cycle ends after two more seconds and is paid straight
    // into cultivation.
    game.Wait(Seconds(3));
    game.Away(Hours(1));
    game.Root().OnResume();
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(Saved().pendingOfflineCultivationReward, 720 * gain);
    EXPECT_EQ(game.State().stamina, 3600 / CultivationEconomy::StaminaRecoverySeconds(game.State()));
    game.Wait(Seconds(1));
    EXPECT_EQ(game.State().cultivation, 0);
    game.Wait(Seconds(1));
    EXPECT_EQ(game.State().cultivation, gain);

    // The unclaimed hour is kept, and the two new ones are added to it.
    game.Restart(Hours(2));
    EXPECT_EQ(game.State().pendingOfflineSeconds, 3 * 3600);
}

TEST_F(Root, AnImportMigratesBacksUpAndPaysNothingForTheOtherDevicesTime) {
    GameState imported = NewState();
    imported.saveVersion = 70;
    imported.playerName = "远客";
    imported.lastExitUtcTicks = imported.stoneLastCollectUtcTicks = game.host.utc - Days(3);
    imported.timeAnomalyDetected = true;
    // Changed in memory without a save, so the backup read at the end has to hold the live state,
    // not merely the last one written.
    game.State().herbs = 77;
    EXPECT_EQ(game.Root().ImportMigratedState(imported).message,
              "存档迁移成功，原存档已备份为 veyrhold_save.json.before_migration");

    game.Restart();
    EXPECT_EQ(game.State().playerName, "远客");
    EXPECT_EQ(game.State().saveVersion, 75);
    EXPECT_EQ(game.State().timeAnomalyCount, 0);
    EXPECT_FALSE(OfflineRewardService::HasAnyReward(game.State()));
    EXPECT_EQ(SaveEnvelope::Open(game.host.ReadFile(game.Root().Saves().MigrationBackupPath())).state->herbs, 77);
}

TEST_F(Root, TheDiagnosticReportHasEveryLineInItsPlace) {
    auto& state = game.State();
    state.dailyKey = "2026-01-04";
    state.dailyClaimMask = 6;
    state.marketPurchaseMask = -1;
    state.fieldLastCollectUtcTicks = 0;
    state.pillUsages = {{"a", 0, 0}, {"b", 0, 0}};
    state.pillUsages[0].day = "2026-01-05";
    // A copy, as the trusted clock that the report reads for today's date moves the guard's fields of the game's own.
    GameState reported = state;
    reported.timeGuardUptimeMilliseconds = 7200000;
    reported.timeGuardBootId = "3f2c9e1a-boot";
    reported.timeGuardBootUtcTicks = TestHost::kDefaultUtc - Hours(1);
    reported.timeGuardBootUptimeMilliseconds = 3600000;
    const auto lines = Split(OfflineDiagnosticService::BuildReport(reported, game.Configs()), "\n");
    ASSERT_EQ(lines.size(), 79u);
    const std::pair<int, std::string_view> expected[] = {
        {2, "生成时间: 2026-01-05 04:00:00 UTC"},
        {10, "离线封顶时长: 28800 秒（8.0 小时）"},
        {17, "修为(当前/上限): 0 / 无限"},
        {35, "自动时间开启: True"},
        {40, "时间守卫运行毫秒: 7200000"},
        {44, "灵田采集基准: 未初始化(0)"},
        {50, "日课基准日期: 2026-01-04（待跨天重置）"},
        {54, "日课领取掩码: 110(0x6) / 活跃宝箱掩码: 0000(0x0)"},
        {62, "爬塔每日奖励日期: （基准空·首次/待重置）"},
        {70, "丹药每日使用: [a:0][b:0·待重置]"},
        {71, "灵契丹药吸收(今日): 无"},
        {78, "==== 结束 ===="},
    };
    for (const auto& [number, text] : expected) EXPECT_EQ(lines[number - 1], text);
    // The uptime now, which the guard's own follows straight, whatever the guard knows of the boot.
    EXPECT_THAT(lines[40], testing::StartsWith("当前运行毫秒: "));
    // The purchase mask of -1 shows 16 binary digits but all 32 bits in hex.
    EXPECT_THAT(lines[64], HasSubstr("购买掩码:1111111111111111(0xFFFFFFFF)"));
}

}  // namespace
