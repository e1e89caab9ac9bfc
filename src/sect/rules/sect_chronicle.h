#pragma once

#include <vector>

#include "sect/rules/sect_state.h"

/// The chronicle as it is read: day by day, with the defence reports merged in.
namespace SectChronicle {

/// The days that have something to tell, newest first. Day 0 holds undated entries, when there is nothing else.
std::vector<int> Days(const SectState& sect);
/// Newest first.
std::vector<SectHistoryEntry> EntriesOf(const SectState& sect, int day);

bool HasUnreadReport(const SectState& sect);
/// True when a report of that day was unread.
bool MarkDayRead(SectState& sect, int day);
/// The places in `defenseReports` of those that can be replayed, newest first.
std::vector<int> ReplayableReports(const SectState& sect);

}  // namespace SectChronicle
