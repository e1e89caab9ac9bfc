#pragma once

#include "core/root/game_bootstrap.h"
#include "engine/scene/behaviour.h"

/// Owns the running game and hands it the scene's life cycle.
class GameRoot final : public Behaviour {
public:
    /// On failure the message says what stopped it, and nothing is ever saved.
    Outcome StartGame();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override { paused ? game.OnPause() : game.OnResume(); }
    void OnFocus(bool focused) override { OnPause(!focused); }
    void OnQuit() override { game.OnQuit(); }
    /// Saves once more; when that fails, asks whether to leave all the same.
    bool OnCloseRequested() override;

    GameBootstrap game;
};
