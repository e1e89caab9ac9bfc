#pragma once

#include <string>
#include <string_view>

#include "base/outcome.h"

struct GameConfigs;
struct GameState;

namespace RedeemCodeService {

/// Pays a gift code, or runs the time repair, once per save. The message is for the player either way.
Outcome TryRedeem(GameState& state, const GameConfigs& configs, std::string_view input);

/// The form in which codes are compared: trimmed and in upper case.
std::string Normalize(std::string_view value);

}  // namespace RedeemCodeService
