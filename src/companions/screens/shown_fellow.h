#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/outcome.h"

struct FellowConfig;
struct FellowState;
struct GameState;

/// A fellow's row and record in the running game. It does not outlive the next change.
struct ShownFellow {
    const FellowConfig& config;
    const FellowState& saved;
};

/// Nothing unless both exist.
std::optional<ShownFellow> FindShownFellow(std::string_view id);

/// `Game::Act` with a rule about one fellow. Does nothing when there is no such record. `savedAtOnce`: a change is on
/// disk when this returns, rather than handed to the save's own thread.
bool ActOnFellow(std::string_view id, const std::function<Outcome(GameState&, FellowState&)>& rule,
                 bool savedAtOnce = false);
