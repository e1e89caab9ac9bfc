#include "sect/screens/sect_history_popup.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle_screen/battle_module.h"
#include "core/root/game_bootstrap.h"
#include "sect/rules/sect_chronicle.h"
#include "sect/rules/sect_history_service.h"
#include "sect/world/sect_battle_encounters.h"
#include "sect/world/sect_defense_report_service.h"

using namespace SectScreen;
using SectHistoryService::NormalizePunctuation;

namespace {

constexpr int kReplayCount = 3;
constexpr float kListTop = 0.85f;
constexpr float kReplayPitch = 0.06f;

std::string FormatHistoryEntry(const SectHistoryEntry& entry) {
    // An entry may quote the sect's name as it was typed.
    return fmt::format("<b>【{}】</b>\n{}", IsBlank(entry.category) ? "宗门" : entry.category,
                       kit::Verbatim(NormalizePunctuation(entry.text)));
}

/// The end of a turn writes its whole report as that day's entry "第N回合结算：", though the world's news, the
/// responses and the plans of that report are entries of that day too. Each of those is read once, as its own entry:
/// the settlement keeps the rest of its lines.
SectHistoryEntry WithoutOwnEntries(SectHistoryEntry settlement, const std::vector<SectHistoryEntry>& entries) {
    const std::string head = fmt::format("第{}回合结算：\n", settlement.turn);
    if (!settlement.text.starts_with(head)) return settlement;
    std::string body = "\n" + settlement.text.substr(head.size()) + "\n";
    for (const auto& entry : entries) {
        if (entry.sequence == settlement.sequence || IsBlank(entry.text)) continue;
        if (const auto at = body.find("\n" + entry.text + "\n"); at != std::string::npos)
            body.erase(at, entry.text.size() + 1);
    }
    settlement.text = body.size() < 2 ? head.substr(0, head.size() - 1) : head + body.substr(1, body.size() - 2);
    return settlement;
}

/// A page holds one turn, and counts it as the turn counter, the reports and the replays do.
std::string DayLabel(const int* day, int entryCount) {
    if (!day) return "最近三日 · 暂无动态";
    return *day <= 0 ? "旧档记事" : fmt::format("宗门第 {} 回合 · {} 条动态", *day, entryCount);
}

/// The end of a turn writes its report into the chronicle too, as that day's entry "第N回合结算：" and the report.
bool HoldsTheReport(const std::vector<SectHistoryEntry>& entries, std::string_view report) {
    return AnyOf(entries,
                 [&](const SectHistoryEntry& entry) { return entry.text.ends_with("：\n" + std::string(report)); });
}

/// The last report heads the newest day, unless that day already tells it as its own entry.
std::string PageText(const std::vector<SectHistoryEntry>& entries, bool newest) {
    std::vector<std::string> parts;
    if (newest && !IsBlank(Sect().lastReport) && !HoldsTheReport(entries, Sect().lastReport))
        parts = {"<b>【上轮简报】</b>\n" + kit::Verbatim(NormalizePunctuation(Sect().lastReport)), "────────"};
    for (const auto& entry : entries) parts.push_back(FormatHistoryEntry(WithoutOwnEntries(entry, entries)));
    if (entries.empty()) parts.emplace_back("近三日暂无宗门动态。");
    return Join(parts, "\n\n");
}

/// Rank 0 is the newest battle.
void ReplayDefense(int rank) {
    if (SectBattleService::HasPendingDecision(Sect())) return ShowMessage("请先完成当前战事，再查看回放。");
    const int place = SectChronicle::ReplayableReports(Sect()).at(rank);
    const SectDefenseReport report = Sect().defenseReports[place];
    BattleModule* battle = BattleModule::Find();
    if (!battle || !battle->StartReplay(*report.encounter, *report.result))
        return ShowMessage("当前无法播放战报，请稍后再试。");
    Game::Change([&](GameState& state) { SectDefenseReportService::MarkRead(state.sect, report.id); });
}

}  // namespace

SectHistoryPopup& SectHistoryPopup::Build(Node& sectRoot) {
    Node& root = sectRoot.AddChild("SectHistoryPopup");
    const auto window = kit::Window(root, "宗门记事", {980, 1440});
    Node& card = *window.card;
    SectHistoryPopup& self = root.Add<SectHistoryPopup>();
    self.historyDayLabel = kit::Heading(card.AddChild("DayLabel").Place(0.08f, 0.86f, 0.92f, 0.92f), "", Align::Center);
    for (int i = 0; i < kReplayCount; ++i) {
        const float top = kListTop - kReplayPitch * static_cast<float>(i);
        Node& row = card.AddChild(fmt::format("DefenseReplay{}", i)).Place(0.08f, top - 0.053f, 0.92f, top);
        self.replayButtons.emplace_back(kit::SecondaryButton(row))->OnClick([i] { ReplayDefense(i); });
    }
    self.historyScroll = card.AddChild("HistoryScroll");
    self.historyPopupText = kit::ScrollingBody(*self.historyScroll);
    // The newest day comes first, so the way back is to a newer day. The wheel over the card turns the days.
    self.historyPager = kit::PagerRow(card.AddChild("HistoryPager").Place(0.08f, 0.05f, 0.92f, 0.11f));
    self.historyPager.previous->GetNode().SetName("HistoryNewer");
    self.historyPager.label->GetNode().SetName("HistoryPage");
    self.historyPager.next->GetNode().SetName("HistoryOlder");
    self.historyPager.previous->OnClick([&self] { self.ShowPage(self.historyPage - 1); });
    self.historyPager.next->OnClick([&self] { self.ShowPage(self.historyPage + 1); });
    window.close->OnClick([&self] { self.SetActive(false); });
    return self;
}

void SectHistoryPopup::OpenHistoryPopup() {
    kit::Open(GetNode());
    ShowPage(0);
}

void SectHistoryPopup::ShowPage(int page) {
    const std::vector<int> days = SectChronicle::Days(Sect());
    historyPage = std::clamp(page, 0, std::max(0, Count(days) - 1));
    const int* day = At(days, historyPage);
    const auto entries = day ? SectChronicle::EntriesOf(Sect(), *day) : std::vector<SectHistoryEntry>{};

    historyDayLabel->SetText(DayLabel(day, Count(entries)));
    historyPager.Show(historyPage, Count(days));
    if (!day) historyPager.label->SetText("0 / 0");
    historyPopupText.Show(PageText(entries, historyPage == 0));

    bool marked = false;
    if (day) Game::Change([&](GameState& state) { marked = SectChronicle::MarkDayRead(state.sect, *day); }, false);
    if (marked) Game::Root().SaveInBackground();
}

// The text is left alone here, so that a change of the state does not throw the reader back to the top.
void SectHistoryPopup::Refresh() { RefreshDefenseReplayEntries(); }

void SectHistoryPopup::RefreshDefenseReplayEntries() {
    const std::vector<int> places = SectChronicle::ReplayableReports(Sect());
    const int shown = std::min(Count(places), kReplayCount);
    for (int i = 0; i < kReplayCount; ++i) replayButtons[i]->SetActive(i < shown);
    for (int i = 0; i < shown; ++i) {
        const SectDefenseReport& report = Sect().defenseReports[places[i]];
        const SectNodeConfig* node = Configs().Node(report.nodeId);
        replayButtons[i]->SetLabel(fmt::format("第{}回合 · {} · 查看回放", report.turn, node ? node->name : "驻地"));
    }
    historyScroll->Place(0.07f, 0.125f, 0.93f, kListTop - kReplayPitch * static_cast<float>(shown));
}
