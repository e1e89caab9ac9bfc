#pragma once

#include <memory>
#include <string>
#include <string_view>

class WindowHost;

/// The title of the box in which a start that fails says why.
inline constexpr std::string_view kStartRefusedTitle = "Ambrevast 无法启动";

/// Says why the game cannot start: on standard error, whole, and in a box, for a player who started it from an icon, as
/// `BoxText` lays it out.
void RefuseStart(std::string_view reason);

/// `text` with every path longer than a line of a box cut in its middle, where "…" stands for what was left out: its
/// beginning says where it lies and its end what it is.
std::string ShortenLongPaths(std::string_view text);

/// `text` as the system's box shows it, which does not wrap its lines and grows as wide as the longest: its long paths
/// shortened, its lines wrapped at `kBoxColumns`, between words, after a slash or beside a Chinese character where
/// they can be, and at most `kBoxLines` of them, so that the box stays well within any screen.
std::string BoxText(std::string_view text);

/// In columns: a Latin letter takes one, a Chinese character two.
inline constexpr int kBoxColumns = 60;
inline constexpr int kBoxLines = 20;

/// The host of the game on `dataFolder`, made if need be and claimed for this copy of the game. Null, once
/// `RefuseStart` has said why, when the folder cannot be made or opened or another copy of the game has it; that copy
/// is left alone.
std::unique_ptr<WindowHost> ClaimDataFolder(const std::string& dataFolder, const std::string& resourceFolder);
