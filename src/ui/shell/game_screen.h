#pragma once

#include <functional>
#include <string_view>

#include "base/outcome.h"
#include "engine/scene/behaviour.h"

class GameBootstrap;
struct GameConfigs;
struct GameState;

/// The running game, as screens reach it. Screens are only built once it has started, so it is always there.
namespace Game {

GameBootstrap& Root();
/// Do not keep it, or anything in it, across a change.
const GameState& State();
const GameConfigs& Configs();

/// Runs `mutation`, repairs and saves the state, and has every shown screen redrawn.
void Change(const std::function<void(GameState&)>& mutation, bool save = true);
/// A Change that hands back what the rule answered.
Outcome Apply(const std::function<Outcome(GameState&)>& rule);
/// Apply, with the answer shown as a toast.
bool Act(const std::function<Outcome(GameState&)>& rule);

/// Popups tell the save-tampering joke that they have opened.
void ReportPopupOpened(std::string_view popupId);

}  // namespace Game

/// A screen that shows the state: it is redrawn when it appears and, while it is shown, after every change.
class GameScreen : public Behaviour {
public:
    virtual void Refresh() = 0;

protected:
    /// Once, when the screen first appears: connects the buttons.
    virtual void Bind() {}
    /// Each time the screen appears, before it is redrawn.
    virtual void OnShow() {}

private:
    void OnCreate() final;
    void OnEnable() final;
};
