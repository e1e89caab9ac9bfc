#pragma once

#include <functional>
#include <string_view>

/// Shows a box that says what went wrong, with no window of the game's own: a player who started the game from an
/// icon sees nothing that is written on standard error. Where there is no display, nothing shows. The box is shown by a
/// process of its own, which ends with the game however the game ends, even by a signal that it cannot answer, and
/// which holds none of the game's files, so that it shows where the game has as many open as it may.
void ShowErrorBox(std::string_view title, std::string_view text);

/// Closes every descriptor from `first` on, also where the system cannot close them all in one call. Safe in a process
/// just forked, as the box's process does with the game's files.
void CloseDescriptorsFrom(int first);

/// Reads, while files can still be opened, what the box needs of the system besides the display: the player's locale,
/// without which it shows no Chinese. Kept for the run, it is read once. Called first thing by a program that may show
/// the box.
void ReadyErrorBox();

/// Boxes go to `show` instead of the display, until it is null again. Tests, which have no display, watch them here.
void ReplaceErrorBox(std::function<void(std::string_view title, std::string_view text)> show);
