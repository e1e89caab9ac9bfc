/*
 * Runs the codex, where fellows are listed by category and opened one at a time. Refresh rebuilds
 * the cards from the tables and the saved game for the chosen category, and each card's click
 * leads to ShowDetail. The category is kept as an index shared by the tab buttons and the category
 * names. It outlives closing, so reopening shows the same tab.
 */
#include "companions/screens/fellow_codex_window.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "companions/rules/fellow_codex_service.h"
#include "companions/rules/formation_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

FellowCodexWindow& FellowCodexWindow::Build(Node& canvas) {
    Node& root = canvas.AddChild("灵契录");
    return root.Add<FellowCodexWindow>(BuildFellowCodex(root));
}

void FellowCodexWindow::Bind() {
    view.page.close->OnClick([this] { SetActive(false); });
    view.detail.close->OnClick([this] { view.detailRoot->SetActive(false); });
    for (int i = 0; i < Count(view.categoryButtons); ++i) {
        // `i` is captured by value, so each button keeps its own category index.
        view.categoryButtons[i]->OnClick([this, i] { SelectCategory(i); });
    }
}

// The detail is hidden first, so one left open last time does not reappear. An id that matches no
// fellow leaves just the list showing.
void FellowCodexWindow::Open(std::string_view fellowId) {
    view.detailRoot->SetActive(false);
    kit::Open(*this);
    view.list.scroll->ScrollToTop();
    ShowDetail(fellowId);
    Game::ReportPopupOpened("fellow_codex");
}

void FellowCodexWindow::SelectCategory(int index) {
    category = index;
    Refresh();
    // The new category may hold fewer cards, so the old scroll position no longer fits.
    view.list.scroll->ScrollToTop();
}

// Progress is counted before the list is filtered, so it covers the whole codex. With 5 of 12
// collected and a category of 3, the bar still reads 5 / 12 while the grid holds 3 cards.
void FellowCodexWindow::Refresh() {
    auto fellows = FellowCodexService::Entries(Game::Configs());
    const int collected = CountIf(
        fellows, [](const FellowConfig* config) { return FellowCodexService::IsUnlocked(Game::State(), config->id); });
    view.progress.Show(collected, Count(fellows), fmt::format("已收录 {} / {}", collected, fellows.size()));

    const std::string_view categoryName = FormationService::kCategories[category];
    view.hintText->SetText(category == 0 ? "全部灵契" : fmt::format("当前分类：{}", categoryName));
    kit::SelectOnly(view.categoryButtons, category);
    std::erase_if(fellows,
                  [&](const FellowConfig* config) { return !FormationService::InCategory(*config, categoryName); });
    // Must come before the loop, which expects one card for each remaining fellow.
    view.list.Resize(Count(fellows));
    for (int i = 0; i < Count(fellows); ++i) {
        view.list.cards[i]->BindCodexEntry(*fellows[i], FellowCodexService::IsUnlocked(Game::State(), fellows[i]->id),
                                           [this](const std::string& id) { ShowDetail(id); });
    }
}

// An unknown id changes nothing. Fellows not yet collected open as well; the saved game is passed
// along for the text to draw on.
void FellowCodexWindow::ShowDetail(std::string_view fellowId) {
    const FellowConfig* config = Game::Configs().Fellow(fellowId);
    if (!config) return;
    kit::Open(*view.detailRoot);
    view.detail.title->SetText(config->name);
    view.detailPortrait.Show(CompanionCardView::LoadPortrait(*config),
                             CompanionCardView::QualityColor(config->quality));
    view.detailText.Show(FellowCodexService::Detail(Game::State(), Game::Configs(), *config));
}
