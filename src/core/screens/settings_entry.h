#pragma once

#include <string_view>

#include "engine/ui.h"

/// Adds a button to the settings window, in the place `name` + "Host" that it keeps free. Without that place it logs
/// `warning`, and the game runs without the entry.
void AddSettingsEntry(Node& canvas, std::string_view name, std::string_view label, std::string_view warning,
                      std::function<void()> action);
