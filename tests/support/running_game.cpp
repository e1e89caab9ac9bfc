/*
 * Makes player states and runs a GameBootstrap on a TestHost through frames, pauses and restarts.
 * The constructors store a way to load the tables, and Start calls on it for every new root. The
 * host and the collected messages outlive each root, so they carry over a restart.
 */
#include "support/running_game.h"

#include <fmt/core.h>

#include <stdexcept>

GameState NewState() {
    GameState state;
    state.Normalize();
    return state;
}

GameState ShapedState(int entries, int length, bool battleKept) {
    GameState state = NewState();
    state.lastStoryEcho = std::string(length, 'e');
    for (int i = 0; i < entries; ++i) {
        state.flags.push_back(fmt::format("flag_{}_{}", i, std::string(length, 'f')));
        state.sect.defenseReports.push_back({.id = fmt::format("siege_{}", i), .summary = std::string(length, 's')});
    }
    if (battleKept && entries > 0) {
        // Only the last report pushed keeps a battle: with 3 entries, that of siege_2.
        SectDefenseReport& newest = state.sect.defenseReports.back();
        newest.encounter.emplace().name = std::string(length, 'n');
        newest.result.emplace().outcomeReason = std::string(length, 'r');
    }
    return state;
}

GameConfigs SmallConfigs() {
    GameConfigs configs;
    for (const int need : {1'000, 10'000, 100'000}) configs.Realms.emplace_back().need = need;
    return configs;
}

RunningGame::RunningGame() : loadConfigs(GameConfigs::Load) {
    if (!Start()) throw std::runtime_error(root->StartupError());
}

// The closure owns the tables and returns a copy, so that they are still there for the next Start.
RunningGame::RunningGame(GameConfigs configs) : loadConfigs([configs = std::move(configs)] { return configs; }) {
    if (!Start()) throw std::runtime_error(root->StartupError());
}

void RunningGame::Wait(Ticks span) {
    // The clock moves first, so the frame already sees the later time.
    host.Advance(span);
    root->Update(static_cast<float>(TotalSeconds(span)));
}

void RunningGame::Away(Ticks span) {
    root->OnPause();
    host.Advance(span);
    root->OnResume();
}

void RunningGame::Restart(Ticks later) {
    // OnQuit needs the root that Kill destroys; the clock then moves while no root exists.
    root->OnQuit();
    Kill();
    host.Advance(later);
    if (!Start()) throw std::runtime_error(root->StartupError());
}

void RunningGame::Kill() {
    root.reset();
    host.EndProcess();
}

bool RunningGame::Start() {
    root = std::make_unique<GameBootstrap>();
    // Both callbacks are set before the root starts, so that messages shown during startup are
    // collected too.
    root->showToast = [this](std::string_view text, float) {
        toasts.emplace_back(text);
        return true;
    };
    root->showNotice = [this](std::string_view text, const std::function<void()>& seen) {
        // Refused without calling `seen`, so the message is not marked as shown.
        if (noticesWait) return false;
        notices.emplace_back(text);
        seen();
        return true;
    };
    return root->Start(loadConfigs);
}
