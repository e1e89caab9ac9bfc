/*
 * Owns the running game's state and drives its life: start, frame updates, pause and resume,
 * import of another save, and closing. Until Start succeeds, initialized stays false, and updates,
 * saves and imports do no work. The time comes from TrustedUtcNow, which evaluates the device
 * clock against the state, so the order in which the state, its clocks and that reading are
 * touched matters. FinishChange repairs the state after a rule, saves it if asked and then raises
 * StateChanged.
 */
#include "core/root/game_bootstrap.h"

#include <fmt/core.h>

#include <algorithm>
#include <new>
#include <utility>

#include "base/build_settings.h"
#include "base/crypto.h"
#include "base/host.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/process_wide.h"
#include "companions/rules/fellow_dan_service.h"
#include "core/rewards/offline_reward_service.h"
#include "core/root/state_migration.h"
#include "core/save/tamper_easter_egg_service.h"
#include "core/time/calendar_reset_service.h"
#include "core/time/device_time_guard_service.h"
#include "core/time/game_clock.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slot_growth_service.h"
#include "growth/rules/cultivation_economy.h"
#include "modes/adventure/rules/progression_service.h"
#include "modes/adventure/rules/treasure_map_recovery.h"
#include "modes/realms/rules/realm_calendar.h"
#include "modes/trade_story/rules/auction_service.h"
#include "platform/analytics/tap_db_analytics.h"

namespace {

constexpr float kCalendarSeconds = 30.f;
constexpr float kAutosaveSeconds = 60.f;
constexpr float kClockToastSeconds = 1.05f;

ProcessWide<GameBootstrap*> instance;

Ticks Uptime() { return Milliseconds(DeviceTimeGuardService::CurrentUptimeMilliseconds()); }

/// Adds a frame to a timer, and restarts it when its period is over.
bool Elapses(float& timer, float seconds, float period) {
    // The overshoot is dropped, not carried over: 29.9 plus a frame of 0.3 passes a period of 30
    // and restarts at 0. One very long frame counts as a single period.
    timer += seconds;
    if (timer < period) return false;
    timer = 0.f;
    return true;
}

void StartUnsetClocks(GameState& state, Ticks now) {
    for (Ticks* clock : {&state.lastCultivationUtcTicks, &state.lastStaminaUtcTicks, &state.fieldLastCollectUtcTicks,
                         &state.stoneLastCollectUtcTicks, &state.fateTokenLastCollectUtcTicks}) {
        // An unset clock would make its first span run from tick 0, so it starts at now; clocks
        // already set are left alone.
        if (*clock <= 0) *clock = now;
    }
}

/// How far an interval had run when the player left.
Ticks PhaseAt(Ticks departure, Ticks clock, Ticks interval) {
    // With a departure at 100, a clock at 93 and an interval of 5, the phase is 7 % 5 = 2. An
    // unset clock, or one not before the departure, gives 0. The interval must not be 0.
    return clock > 0 && clock < departure ? (departure - clock) % interval : 0;
}

/// What a daily counter gained since it was last observed. One that fell was reset and counts from 0.
int GrowthSince(int observed, int daily) { return std::max(0, daily < observed ? daily : daily - observed); }

/// The cause of a failed start in the player's words where the error's own are the library's.
std::string WhyNotStarted(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return "内存不足";
    if (dynamic_cast<const CryptoError*>(&error)) return "无法计算存档的校验码，存档没有被改动";
    return error.what();
}

}  // namespace

GameBootstrap* GameBootstrap::Instance() { return *instance; }

GameBootstrap::~GameBootstrap() { Release(); }

// The instance is registered before anything is loaded, because Release does nothing more than
// clear initialized for an object that is not the registered one. A start that throws therefore
// leaves no clock source behind, and keeps its reason in startupError. A second bootstrap is
// refused without touching the first.
bool GameBootstrap::Start(const std::function<GameConfigs()>& loadConfigs) {
    if (*instance) return false;
    *instance = this;
    try {
        configs = loadConfigs();
        RunStartUp();
        initialized = true;
        Log::Info("[启动] Ambrevast 数据初始化完成。");
    } catch (const std::exception& error) {
        Release();
        startupError = WhyNotStarted(error);
        Log::Error("[启动] GameBootstrap初始化失败，已停止后续模块生命周期，避免半初始化状态继续写档：\n" +
                   startupError);
    }
    return initialized;
}

void GameBootstrap::RunStartUp() {
    state = saves.emplace().Load();
    // The settings beside the save are told of as its files are, once the gate has opened.
    if (auto notice = Host::Get().Settings().TakeNotice()) saves->TellOfFiles(std::move(*notice));
    DeviceTimeGuardService::AdoptBoot(state);
    EquipmentSlotGrowthService::NormalizeFellowLevels(state, configs);
    // Before the first reading of the trusted time, which moves one of the clocks that this looks at.
    const Ticks offlineStart = ResolveOfflineStartTicks();
    // Has to be set before CurrentDateKey is asked further down, which reads through GameClock.
    GameClock::SetSource([this] { return TrustedUtcNow(); });
    TapDBAnalytics::Observe(&state, &configs);

    const Ticks now = TrustedUtcNow();
    MigrateState(state, configs, now);
    // The starter kit comes without rolls, and a roll that is not stored would drift with the world progress.
    EquipmentBuildService::EnsureRolls(state, configs);
    // Makes the loaded counters the baseline; from a baseline of 0, SyncWeeklyProgress would add
    // the day's whole progress to the week again.
    ObserveDailyProgress();
    RefreshCalendarState(now);
    StartUnsetClocks(state, now);
    SettleOfflineReward(now, offlineStart);
    ProcessDanQueues();
    AuctionService::Advance(state, configs, TrustedUtcNow());
    SyncWeeklyProgress();

    const std::string today = GameClock::CurrentDateKey();
    TamperEasterEggService::InitializeVersion(BuildSettings::AppVersion(), today);
    if (saves->LastLoadHadParseableIntegrityFailure()) {
        TamperEasterEggService::RecordSignal(BuildSettings::AppVersion(), today);
    }
    // Calls the save directly, because initialized is still false here and SaveNow would decline.
    saves->Save(state);
}

void GameBootstrap::Release() {
    initialized = false;
    // Without this test, destroying a refused second bootstrap would take the clock source away
    // from the running one.
    if (*instance != this) return;
    *instance = nullptr;
    // The source captures this and the analytics were given pointers into it, so both are cleared
    // before the object goes.
    GameClock::SetSource(nullptr);
    TapDBAnalytics::Observe(nullptr, nullptr);
}

void GameBootstrap::RepairAfterRules() {
    // The repair floors what is held at nothing; after a rule that only hides an overspending, so it is reported.
    if (const std::string overdraft = state.Overdraft(); !overdraft.empty()) {
        Log::Error(fmt::format("[经济] 资源被扣到零以下，已修复为0：{}", overdraft));
    }
    state.Normalize();
}

// The repair, the level fix and the cultivation clamp come before the save and the event, so that
// neither the file nor a listener gets the values in between.
void GameBootstrap::FinishChange(bool save) {
    RepairAfterRules();
    EquipmentSlotGrowthService::NormalizeFellowLevels(state, configs);
    CultivationEconomy::ClampStoredCultivation(state, configs);
    if (save) SaveInBackground();
    StateChanged.Raise();
}

void GameBootstrap::Notify() {
    if (initialized) StateChanged.Raise();
}

bool GameBootstrap::SaveNow() { return initialized && saves->Save(state); }

SaveNumber GameBootstrap::SaveInBackground() { return initialized ? saves->SaveInBackground(state) : 0; }

Outcome GameBootstrap::ImportMigratedState(GameState imported) {
    if (!initialized) return Failure("游戏存档系统尚未就绪");
    // Both readings are taken while the current state is still in place: TrustedUtcNow evaluates
    // the clocks of whatever state is held, and after the exchange that would be the imported one.
    const Ticks now = TrustedUtcNow();
    const int64_t uptime = DeviceTimeGuardService::CurrentUptimeMilliseconds();
    // The current state is saved first and then backed up; if either fails, the import stops
    // before anything is replaced.
    const auto backupName = SaveNow() ? saves->BackupBeforeMigration() : std::nullopt;
    if (!backupName) return Failure("当前存档备份失败，已取消迁移");

    GameState previous = std::exchange(state, std::move(imported));
    try {
        AdoptImportedState(now, uptime);
    } catch (const std::exception& error) {
        // The import may fail halfway through its changes or in the write itself, so the whole old
        // state comes back and is saved again.
        state = std::move(previous);
        EquipmentSlotGrowthService::NormalizeFellowLevels(state, configs);
        SaveNow();
        StateChanged.Raise();
        Log::Error(fmt::format("[存档迁移] 导入失败：{}", error.what()));
        return Failure("迁移存档写入失败，原存档备份仍然保留");
    }
    // The counters now belong to another save, and without a new baseline the difference between
    // the two would enter the week as growth. The failure path needs none, because observed still
    // fits the old state.
    ObserveDailyProgress();
    StateChanged.Raise();
    const std::string message = "存档迁移成功，原存档已备份为 " + *backupName;
    Log::Info("[存档迁移] " + message);
    return Success(message);
}

// Much like the start, but no time away is settled: the clocks are restarted instead, so an import
// fills no offline pools.
void GameBootstrap::AdoptImportedState(Ticks now, int64_t uptimeMilliseconds) {
    state.Normalize();
    EquipmentSlotGrowthService::NormalizeFellowLevels(state, configs);
    MigrateState(state, configs, now);
    TreasureMapService::RecoverInterruptedBattle(state);
    DeviceTimeGuardService::AdoptBoot(state);
    CalendarResetService::RestartClocks(state, now, uptimeMilliseconds);
    RefreshCalendarState(now);
    AuctionService::Advance(state, configs, now);
    // A failed write is thrown, so that the caller's handler puts the previous state back.
    if (!SaveNow()) throw FileError(saves->MainPath() + ": was not written");
}

void GameBootstrap::Update(float unscaledSeconds) {
    if (!initialized) return;
    const Ticks now = TrustedUtcNow();
    const bool calendarChanged = Elapses(calendarTimer, unscaledSeconds, kCalendarSeconds) && RefreshCalendarState(now);
    SyncWeeklyProgress();
    // Advance stands first because || stops at the first true side; the other way round, a
    // calendar change would skip the clocks in that frame.
    if (clocks.Advance(state, configs, now, Uptime()) || calendarChanged) {
        RepairAfterRules();
        StateChanged.Raise();
    }
    ShowPendingToast(clockWarningPending, "检测到设备时间异常，已忽略伪造时间差；请恢复自动日期与时间");
    ShowPendingToast(clockRecoveryPending, "设备时间已恢复正常，时间类玩法继续运行");
    if (Elapses(saveTimer, unscaledSeconds, kAutosaveSeconds)) SaveInBackground();
    saves->Collect();
    // The settings are written beside the save, and a write of theirs that fails is told as one of its own.
    if (auto notice = Host::Get().Settings().TakeWriteNotice()) saves->TellOfSettingsWrite(std::move(*notice));
    ShowSaveNotices();
}

void GameBootstrap::ShowPendingToast(bool& pending, std::string_view text) {
    // The flag stays set while there is no toast handler or the handler declines, so the text is
    // tried again in the next update.
    if (pending && showToast && showToast(text, kClockToastSeconds)) pending = false;
}

void GameBootstrap::ShowSaveNotices() {
    // Goes on to the next notice only when the answer came within showNotice itself; otherwise it
    // stops and leaves the rest to later updates.
    while (const std::string* notice = saves->PendingNotice()) {
        const std::string text = *notice;
        const auto seen = [this, text] {
            // The player may answer long after this call. Testing the instance first leaves the
            // members of a released object untouched, and comparing the text keeps a late answer
            // from dismissing a different notice.
            const std::string* oldest = *instance == this ? saves->PendingNotice() : nullptr;
            if (!oldest || *oldest != text) return;
            Log::Info("[存档] 玩家已看过提示：" + text);
            saves->NoticeShown();
        };
        if (!showNotice || !showNotice(text, seen)) return;
        // Shown, and waiting for the player.
        if (const std::string* oldest = saves->PendingNotice(); oldest && *oldest == text) return;
    }
}

void GameBootstrap::OnPause() {
    applicationWasPaused = true;
    PersistExit();
}

void GameBootstrap::OnResume() {
    // Clearing the flag lets one pause be settled only once, and a resume without a pause does
    // nothing.
    if (!initialized || !std::exchange(applicationWasPaused, false)) return;
    // Resolved before TrustedUtcNow, as in the start, because that reading moves a clock which
    // this looks at.
    const Ticks start = ResolveOfflineStartTicks();
    const Ticks now = TrustedUtcNow();
    RefreshCalendarState(now);
    const bool added = SettleOfflineReward(now, start);
    // The pause saved the time of leaving, from which a start settles the same time away, so the frame that comes back
    // need not wait for the disk.
    SaveInBackground();
    StateChanged.Raise();
    if (added) OfflineRewardAvailable.Raise();
}

void GameBootstrap::OnQuit() { PersistExit(); }

Written GameBootstrap::SaveBeforeClose() {
    // Without a successful start there is no progress to write, so closing is not held up.
    if (!initialized) return Written::Yes;
    state.lastExitUtcTicks = TrustedUtcNow();
    return saves->SaveConfirmed(state);
}

void GameBootstrap::PersistExit() {
    if (!initialized) return;
    state.lastExitUtcTicks = TrustedUtcNow();
    SaveNow();
}

// Reading the time has side effects: Evaluate works on the state, and the start or end of an
// anomaly sets a toast flag and fills saveTimer, so the next Update saves without waiting out the
// 60 seconds. GameClock reads through here too, so a rule that merely asks for the time can set
// these off.
Ticks GameBootstrap::TrustedUtcNow() {
    using namespace DeviceTimeGuardService;
    const Reading reading =
        Evaluate(state, Host::Get().UtcNow(), CurrentUptimeMilliseconds(), IsAutomaticTimeEnabled());
    if (reading.anomalyStarted) {
        clockWarningPending = true;
        saveTimer = kAutosaveSeconds;
        Log::Warning("[时间] 检测到设备时钟异常，已忽略系统时间差，所有时间玩法继续使用可信时间。");
    }
    if (reading.anomalyRecovered) {
        clockRecoveryPending = true;
        saveTimer = kAutosaveSeconds;
        Log::Info("[时间] 设备时钟已恢复正常。");
    }
    return reading.trustedUtc;
}

Ticks GameBootstrap::ResolveOfflineStartTicks() const {
    // The limit is the device clock plus the tolerance, so a stored clock further ahead is passed
    // over as the time of leaving.
    return OfflineRewardService::PersistedOfflineStartTicks(state,
                                                            Host::Get().UtcNow() + DeviceTimeGuardService::kTolerance);
}

/// Fills the pools for the time since `start`, pays their stamina, and lets the online clocks go on in the phase
/// they had when the player left.
bool GameBootstrap::SettleOfflineReward(Ticks now, Ticks start) {
    if (start <= 0) start = ResolveOfflineStartTicks();
    const Ticks staminaInterval = Seconds(CultivationEconomy::StaminaRecoverySeconds(state));
    // A start later than now gives a negative span, which counts as 0.
    const int elapsedSeconds = start > 0 ? std::max(0, SaturateToInt((now - start) / kTicksPerSecond)) : 0;

    const bool added = OfflineRewardService::Capture(state, configs, now, elapsedSeconds);
    // A clock that was 2 seconds into its cycle at departure is set to 2 seconds before now, so
    // the next cycle needs only the rest. Plain now would lose that part.
    state.lastCultivationUtcTicks =
        now - PhaseAt(start, state.lastCultivationUtcTicks, OnlineClocks::kCultivationCycle);
    state.lastStaminaUtcTicks = now - PhaseAt(start, state.lastStaminaUtcTicks, staminaInterval);
    state.lastExitUtcTicks = now;
    if (added) {
        Log::Info(
            fmt::format("[离线结算] 已生成待领快照，离线时长 {} 秒；关闭弹框不会丢失，可从洞府离线收益入口重新打开。",
                        elapsedSeconds));
    }
    // Paid at once, without a claim by the player; added keeps its value even when stamina was all
    // that the pools gained.
    OfflineRewardService::ClaimStaminaOnly(state);
    clocks.Rebase(state, now, Uptime());
    return added;
}

bool GameBootstrap::RefreshCalendarState(Ticks now) {
    const Ticks chinaNow = ToChinaTime(now);
    const std::string today = DateKey(chinaNow);
    // The results are gathered with |= and not ||, so that each refresh runs even when an earlier
    // one has reported a change. The queues follow, since they are handed state.dailyKey.
    bool changed = CalendarResetService::Refresh(state, chinaNow);
    changed |= SecretRogueService::RefreshDate(state, today);
    changed |= EndlessSecretRealmService::RefreshDate(state, today);
    if (changed) ProcessDanQueues();
    return changed;
}

void GameBootstrap::ProcessDanQueues() {
    for (auto& fellow : state.fellows) FellowDanService::ProcessQueue(state, configs, fellow, state.dailyKey);
}

void GameBootstrap::ObserveDailyProgress() {
    observed = {state.dailyCultivationProgress, state.dailyAdventureProgress, state.dailyGrowthProgress};
}

void GameBootstrap::SyncWeeklyProgress() {
    // The week is brought up to date before the growth is added, so that the growth goes to the
    // current week.
    ProgressionService::RefreshWeek(state, ToChinaTime(TrustedUtcNow()));
    state.weeklyCultivation += GrowthSince(observed.cultivation, state.dailyCultivationProgress);
    state.weeklyBattles += GrowthSince(observed.adventure, state.dailyAdventureProgress);
    state.weeklyGrowth += GrowthSince(observed.growth, state.dailyGrowthProgress);
    // Moving the baseline keeps growth from being counted twice: 40 to 45 adds 5 now and 0 in the
    // next frame.
    ObserveDailyProgress();
}
