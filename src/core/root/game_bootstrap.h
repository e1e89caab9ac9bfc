#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/event.h"
#include "base/outcome.h"
#include "base/ticks.h"
#include "core/save/save_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/online_clocks.h"

/// The root of a running game. It owns the state, the design tables and the save file, keeps the clocks, and settles
/// time away. Whoever creates it hands it the life cycle: Start once, then Update every frame, and the On... calls.
/// Until Start has succeeded it changes nothing and saves nothing.
class GameBootstrap {
public:
    /// The live root, or null.
    static GameBootstrap* Instance();

    GameBootstrap() = default;
    GameBootstrap(const GameBootstrap&) = delete;
    GameBootstrap& operator=(const GameBootstrap&) = delete;
    /// Does not save; OnQuit does.
    ~GameBootstrap();

    /// Becomes the Instance, loads the tables and the save, migrates it, settles the time away and saves.
    /// False when another root is live, or on an error, which StartupError then describes.
    bool Start(const std::function<GameConfigs()>& loadConfigs = GameConfigs::Load);
    bool Initialized() const { return initialized; }
    const std::string& StartupError() const { return startupError; }

    /// The object keeps its address for the life of the root, through imports too. Write to it inside Change.
    GameState& State() { return state; }
    const GameState& State() const { return state; }
    const GameConfigs& Configs() const { return configs; }
    /// Only after a successful Start.
    SaveService& Saves() { return saves.value(); }

    /// Runs a mutation, repairs the state, saves it if asked and raises StateChanged. Returns what the mutation
    /// returns, or an empty value when the root is not initialised and the mutation is dropped.
    template <class Mutation, class Result = std::invoke_result_t<Mutation, GameState&>>
    Result Change(Mutation&& mutation, bool save = true) {
        if (!initialized) return Result();
        if constexpr (std::is_void_v<Result>) {
            mutation(state);
            FinishChange(save);
        } else {
            Result result = mutation(state);
            FinishChange(save);
            return result;
        }
    }

    /// Raises StateChanged.
    void Notify();

    /// Writes the state at once, after the write under way on the save's thread, and says whether it was written. For
    /// what must find it on disk before it goes on: a pause, quitting, an import and a transfer code.
    bool SaveNow();
    /// The player is closing the game: records the exit and saves, once more if the storage device did not confirm
    /// the save, and says what that came to. Written::Yes too when the root never started, as nothing can be lost then.
    Written SaveBeforeClose();
    /// Saves the state without holding the frame for the disk: a copy is handed at once to the save's own thread, where
    /// the host allows one, and is the next that it writes, after the write under way; otherwise it is written before
    /// this returns. Every change saves so, and so do the steps that are saved at once. SaveNow, and so a pause,
    /// quitting and an import, waits for that write first. Returns the save's number, which `Saves().Ended` tells of;
    /// 0, which has always ended, when the root has not started and nothing is saved.
    SaveNumber SaveInBackground();

    /// Replaces the state by one from another device, after copying the current save aside. On any failure the
    /// current state stays. The message is for the player.
    Outcome ImportMigratedState(GameState imported);

    /// One frame of the clocks: cultivation, stamina, the calendar, the clock toasts and the autosave.
    void Update(float unscaledSeconds);
    /// The game went to the background or lost the focus: records the exit and saves.
    void OnPause();
    /// It came back: settles the time away, if OnPause came before, and saves without waiting for the disk.
    void OnResume();
    void OnQuit();

    /// Reads the device's clocks through the guard. GameClock answers from this while the root lives.
    Ticks TrustedUtcNow();

    float CultivationSecondsRemaining() const { return clocks.CultivationSecondsRemaining(); }
    /// 0 at full stamina.
    float StaminaSecondsRemaining() const { return clocks.StaminaSecondsRemaining(); }

    Event<> StateChanged;
    /// Raised on resume when the offline pools grew. Nothing is raised for the settlement at start-up.
    Event<> OfflineRewardAvailable;

    /// Shows a toast and says whether it could. One that could not be shown is offered again the next frame.
    std::function<bool(std::string_view text, float seconds)> showToast;
    /// Shows a message of the save that the player must acknowledge, and says whether it could; `seen` is to be
    /// called once the player has. One that could not be shown, or was put away unseen, is offered again the next
    /// frame; the next waits for it.
    std::function<bool(std::string_view text, std::function<void()> seen)> showNotice;

private:
    /// The daily progress that has already been added to the weekly counters.
    struct ObservedProgress {
        int cultivation = 0;
        int adventure = 0;
        int growth = 0;
    };

    void RunStartUp();
    void Release();
    /// Normalizes the state after the rules ran, logging an error for anything they spent below nothing.
    void RepairAfterRules();
    void FinishChange(bool save);
    /// `uptimeMilliseconds` is the uptime at `now`, which the guard is anchored on.
    void AdoptImportedState(Ticks now, int64_t uptimeMilliseconds);
    void PersistExit();

    Ticks ResolveOfflineStartTicks() const;
    bool SettleOfflineReward(Ticks now, Ticks start);
    bool RefreshCalendarState(Ticks now);
    void ProcessDanQueues();
    void ObserveDailyProgress();
    void SyncWeeklyProgress();
    void ShowPendingToast(bool& pending, std::string_view text);
    void ShowSaveNotices();

    GameState state;
    GameConfigs configs;
    std::optional<SaveService> saves;
    OnlineClocks clocks;
    ObservedProgress observed;
    std::string startupError;
    float saveTimer = 0.f;
    float calendarTimer = 0.f;
    bool initialized = false;
    bool clockWarningPending = false;
    bool clockRecoveryPending = false;
    bool applicationWasPaused = false;
};
