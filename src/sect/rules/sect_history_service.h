#pragma once

#include <string>
#include <string_view>

#include "sect/rules/sect_state.h"

/// The chronicle: every line of the last thirty turns that have any.
namespace SectHistoryService {

/// Appends a line, dated to `turn` or to the current turn. A blank text adds nothing.
void Add(SectState& sect, std::string_view category, std::string_view text, int turn);
void Add(SectState& sect, std::string_view category, std::string_view text);

/// The newest line; empty when there is none.
std::string LatestText(const SectState& sect);

/// Drops a sentence's end mark that stands directly before "；" or "，".
std::string NormalizePunctuation(std::string_view text);

/// Converts the older plain chronicle once, renumbers the entries and trims them.
void NormalizeAndMigrate(SectState& sect);

}  // namespace SectHistoryService
