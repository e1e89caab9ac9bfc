/*
 * Collects battle lines in memory and writes them to one text as a whole. Append only records a
 * line and schedules a redraw, while Reset and Flush draw at once.
 */
#include "battle_screen/battle_log.h"

#include "base/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"

namespace {

/// Laying out a long log is costly, so lines that come close together are shown together.
constexpr float kRedrawDelay = 0.25f;
constexpr float kNearBottom = 0.08f;

}  // namespace

void BattleLog::Reset(std::string_view opening) {
    refresh.Stop();
    lines = {{std::string(opening)}};
    follow = true;
    Flush();
}

void BattleLog::Append(std::string_view entry) {
    if (IsBlank(entry)) return;
    // While everything fits there is no scroll position to judge by, so the earlier choice to
    // follow stands.
    if (scroll->Content().Height() > scroll->Viewport().Height() + 1) {
        follow = scroll->NormalizedPosition().y <= kNearBottom;
    }
    if (!lines.empty() && lines.back().text == entry) {
        ++lines.back().repeats;
    } else {
        lines.push_back({std::string(entry)});
    }
    // One pending redraw is enough, since Flush reads all lines present when it runs.
    if (!refresh) refresh = After(kRedrawDelay, [this] { Flush(); });
}

void BattleLog::Flush() {
    std::string all;
    // Three equal entries in a row show as one line ending in ×3.
    for (const auto& [line, repeats] : lines) {
        if (!all.empty()) all += '\n';
        all += line.starts_with("【") ? Colored(line, kit::kBrightGold) : line;
        if (repeats > 1) all += fmt::format("　×{}", repeats);
    }
    text->SetText(all);
    if (follow) scroll->ScrollToBottom();
}
