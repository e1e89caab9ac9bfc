/*
 * Keeps the chronicle as dated, numbered entries and derives the plain text list `history` from
 * them. Adding a line and normalizing a state both begin with the one-time conversion, which reads
 * `history`, and end by rebuilding that list, so the conversion has to come first. In between, the
 * entries are changed and then trimmed. The sequence number, not the position in the vector,
 * decides the order of the text list and which line is the newest.
 */
#include "sect/rules/sect_history_service.h"

#include <set>

#include "base/lists.h"
#include "base/text.h"
#include "sect/rules/sect_math.h"

using namespace SectMath;

namespace SectHistoryService {
namespace {

constexpr int kRetainedTurns = 30;
constexpr char kDefaultCategory[] = "宗门";

/// The turn of a line that begins "第12回合" or "第3天"; else 0.
int ParseExplicitTurn(std::string_view text) {
    constexpr std::string_view kPrefix = "第";
    if (!text.starts_with(kPrefix)) return 0;
    text.remove_prefix(kPrefix.size());
    // An absent mark yields `npos`, the largest `size_t`, so the minimum picks the mark that is
    // there. "第12回合" is cut to "12" and gives 12.
    const size_t end = std::min(text.find("回合"), text.find("天"));
    return end == text.npos ? 0 : std::max(0, ParseInt(text.substr(0, end)).value_or(0));
}

void MigrateLegacyOnce(SectState& sect) {
    RaiseTo(sect.nextHistorySequence, 1);
    // The rebuilt `history` mirrors the entries, so a second conversion would append those lines
    // again.
    if (sect.historyMigrationComplete) return;
    for (const std::string& text : sect.history) {
        if (IsBlank(text)) continue;
        sect.historyEntries.push_back({ParseExplicitTurn(text), "旧档", sect.nextHistorySequence, Trim(text)});
        sect.nextHistorySequence = SafeAdd(sect.nextHistorySequence, 1);
    }
    sect.historyMigrationComplete = true;
}

// Takes the larger of the stored counter and one past the highest entry, so a counter that lags
// behind cannot hand out a used number. With a counter of 3 and an entry numbered 7 it returns 8
// and stores 9.
int NextSequence(SectState& sect) {
    int sequence = sect.nextHistorySequence;
    for (const auto& entry : sect.historyEntries) RaiseTo(sequence, SafeAdd(entry.sequence, 1));
    sect.nextHistorySequence = SafeAdd(sequence, 1);
    return sequence;
}

/// Drops whole turns, so that no turn is ever shown in part.
void TrimOldTurns(SectState& sect) {
    std::set<int> turns;
    for (const auto& entry : sect.historyEntries) turns.insert(std::max(0, entry.turn));
    if (Count(turns) <= kRetainedTurns) return;
    // The set is ascending, so this is the thirtieth turn from the end. With turns 1 to 31 it is
    // 2, and turn 1 goes. The size check above keeps the step inside the set.
    const int oldestKept = *std::prev(turns.end(), kRetainedTurns);
    std::erase_if(sect.historyEntries, [&](const auto& entry) { return std::max(0, entry.turn) < oldestKept; });
}

void SyncLegacyProjection(SectState& sect) {
    // The sort moves pointers, so `historyEntries` keeps its own order.
    auto entries = Select(sect.historyEntries, [](const auto&) { return true; });
    SortBy(entries, &SectHistoryEntry::sequence);
    sect.history.resize(entries.size());
    for (size_t index = 0; index < entries.size(); ++index) sect.history[index] = entries[index]->text;
}

}  // namespace

void Add(SectState& sect, std::string_view category, std::string_view text, int turn) {
    if (IsBlank(text)) return;
    MigrateLegacyOnce(sect);
    sect.historyEntries.push_back({.turn = std::max(0, turn),
                                   .category = IsBlank(category) ? kDefaultCategory : Trim(category),
                                   .sequence = NextSequence(sect),
                                   .text = NormalizePunctuation(TrimView(text))});
    // A line dated before the oldest kept turn is dropped again here.
    TrimOldTurns(sect);
    SyncLegacyProjection(sect);
}

void Add(SectState& sect, std::string_view category, std::string_view text) {
    Add(sect, category, text, sect.turnNumber);
}

std::string LatestText(const SectState& sect) {
    const SectHistoryEntry* latest = nullptr;
    for (const auto& entry : sect.historyEntries) {
        if (!IsBlank(entry.text) && (!latest || entry.sequence > latest->sequence)) latest = &entry;
    }
    return latest ? NormalizePunctuation(latest->text) : "";
}

std::string NormalizePunctuation(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
        {"。；", "；"}, {"。，", "，"}, {"！；", "；"}, {"？；", "；"}, {"！，", "，"}, {"？，", "，"}};
    std::string result(text);
    for (const auto& [from, to] : kReplacements) result = ReplaceAll(result, from, to);
    return result;
}

void NormalizeAndMigrate(SectState& sect) {
    MigrateLegacyOnce(sect);
    std::erase_if(sect.historyEntries, [](const auto& entry) { return IsBlank(entry.text); });
    // The numbers run on from the entries before, the old turns among them, so they are settled before the trim.
    int last = 0;
    for (auto& entry : sect.historyEntries) {
        // Numbers end up strictly rising in stored order: 5, 3, 3 becomes 5, 6, 7.
        RaiseTo(entry.sequence, SafeAdd(last, 1));
        last = entry.sequence;
    }
    RaiseTo(sect.nextHistorySequence, SafeAdd(last, 1));
    TrimOldTurns(sect);
    for (auto& entry : sect.historyEntries) {
        RaiseTo(entry.turn, 0);
        if (entry.category.empty()) entry.category = kDefaultCategory;
    }
    SyncLegacyProjection(sect);
}

}  // namespace SectHistoryService
