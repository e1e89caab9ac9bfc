#pragma once

#include <memory>
#include <string>
#include <string_view>

class WindowHost;

/// The title of the box in which a start that fails says why.
inline constexpr std::string_view kStartRefusedTitle = "Ambrevast 无法启动";

/// Says why the game cannot start: on standard error, and in a box, for a player who started it from an icon.
void RefuseStart(std::string_view reason);

/// The host of the game on `dataFolder`, made if need be and claimed for this copy of the game. Null, once
/// `RefuseStart` has said why, when the folder cannot be made or opened or another copy of the game has it; that copy
/// is left alone.
std::unique_ptr<WindowHost> ClaimDataFolder(const std::string& dataFolder, const std::string& resourceFolder);
