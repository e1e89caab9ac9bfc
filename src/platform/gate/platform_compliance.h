#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/store_channel.h"

/// What the rest of the game may know of the login.
namespace PlatformCompliance {

bool IsAuthorized();
/// The player has been let in at least once in this run, and so may have played what a failed save would lose.
bool HasBeenAdmitted();
/// The player has consented and is logged in.
bool CanStartThirdPartySdks();

/// What transfer codes are bound to; nothing until the player is logged in.
std::optional<std::string> TryGetSaveBindingId();
/// A second binding whose codes this account reads, where its codes were once made for another than they are now.
/// Empty otherwise, and until the player is logged in.
std::string FormerSaveBindingId();
/// The same on every device, and not reversible. Empty for a blank id.
std::string BuildSaveBindingId(std::string_view rawAccountId);

/// Whether a setting holds a real value, rather than nothing or a placeholder.
bool Configured(std::string_view value);

/// A store's nickname made fit to be the player's name: no markup, no control characters, 16 characters at most.
std::string NormalizeTapTapNickname(std::string_view value);

}  // namespace PlatformCompliance
