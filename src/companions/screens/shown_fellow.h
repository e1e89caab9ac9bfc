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

/// `Game::Act` with a rule about one fellow. Does nothing when there is no such record.
bool ActOnFellow(std::string_view id, const std::function<Outcome(GameState&, FellowState&)>& rule);
/// The same rule run in a change that is neither saved nor told, for a caller that does both itself. Nothing when
/// there is no such record.
std::optional<Outcome> ChangeFellowUnsaved(std::string_view id,
                                           const std::function<Outcome(GameState&, FellowState&)>& rule);
