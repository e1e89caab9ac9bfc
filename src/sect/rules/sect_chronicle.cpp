/*
 * Presents the sect's history entries and defence reports as one diary keyed by turn. Days
 * supplies the turns worth listing, and EntriesOf builds the merged page for one of them from
 * copies. MarkDayRead alone changes the state, setting the flags that HasUnreadReport tests.
 */
#include "sect/rules/sect_chronicle.h"

#include <utility>

#include "base/lists.h"
#include "base/text.h"

namespace SectChronicle {

std::vector<int> Days(const SectState& sect) {
    std::vector<int> days;
    bool undated = false;
    for (const auto& entry : sect.historyEntries) {
        if (IsBlank(entry.text)) continue;
        if (entry.turn > 0) AddUnique(days, entry.turn);
        // With entry turns 0, 3 and 5 and no reports the result is 5, 3: undated text surfaces
        // only when days stays empty.
        undated |= entry.turn <= 0;
    }
    for (const auto& report : sect.defenseReports) AddUnique(days, report.turn);
    if (days.empty() && undated) return {0};
    std::ranges::sort(days, std::greater());
    return days;
}

std::vector<SectHistoryEntry> EntriesOf(const SectState& sect, int day) {
    std::vector<SectHistoryEntry> entries = sect.historyEntries;
    std::erase_if(entries, [&](const auto& entry) { return entry.turn != day || IsBlank(entry.text); });
    SortBy(entries, [](const auto& entry) { return entry.sequence; });
    for (const auto& report : sect.defenseReports) {
        // A report whose summary is already an entry's text is not listed twice.
        if (report.turn == day && !FindBy(entries, &SectHistoryEntry::text, report.summary))
            entries.push_back({.turn = day, .category = "守城战报", .text = report.summary});
    }
    std::ranges::reverse(entries);
    return entries;
}

bool HasUnreadReport(const SectState& sect) {
    return AnyOf(sect.defenseReports, [](const auto& report) { return !report.read; });
}

bool MarkDayRead(SectState& sect, int day) {
    bool marked = false;
    for (auto& report : sect.defenseReports) {
        // The exchange runs for each matching report; a short-circuiting || would leave later ones
        // unread.
        if (report.turn == day) marked |= !std::exchange(report.read, true);
    }
    return marked;
}

std::vector<int> ReplayableReports(const SectState& sect) {
    std::vector<int> places;
    for (int i = Count(sect.defenseReports) - 1; i >= 0; --i) {
        if (sect.defenseReports[i].HasReplay() && sect.defenseReports[i].encounter) places.push_back(i);
    }
    return places;
}

}  // namespace SectChronicle
