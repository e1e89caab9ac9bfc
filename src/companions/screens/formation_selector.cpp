/*
 * Runs the window that offers undeployed units for one vacant slot. Open notes the slot and resets
 * the browsing position, Browse moves that position, and Refresh rebuilds the candidate list from
 * the state and fills the fixed set of cards with one page of it. A tap on a card reaches
 * SelectFellow, which deploys the unit into the noted slot and closes the window on success.
 */
#include "companions/screens/formation_selector.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "companions/rules/formation_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/shell/toast_ui.h"

namespace {

// Candidates are fellows only; the player is counted apart, so the last text appears just when
// nobody at all can be deployed from this category.
std::string_view Hint(bool hasCandidates, bool playerAvailable) {
    if (hasCandidates) {
        return playerAvailable ? "主角排在首位；主角和契灵均可放入任意空阵位" : "当前仅显示尚未上阵的契灵";
    }
    return playerAvailable ? "主角排在首位；当前分类暂无可上阵契灵" : "当前分类暂无可上阵单位";
}

}  // namespace

FormationSelector& FormationSelector::Build(Node& canvas) {
    Node& root = canvas.AddChild("上阵选择");
    FormationSelectorView view = BuildFormationSelector(root);
    return root.Add<FormationSelector>(std::move(view));
}

void FormationSelector::Bind() {
    view.window.close->OnClick([this] { SetActive(false); });
    for (int i = 0; i < Count(view.tabs); ++i) view.tabs[i]->OnClick([this, i] { Browse(i, 0); });
    view.pager.previous->OnClick([this] { Browse(category, page - 1); });
    view.pager.next->OnClick([this] { Browse(category, page + 1); });
}

void FormationSelector::Open(int slot) {
    if (FormationService::IsLocked(Game::State())) return Toast("秘境探索期间不能更换阵容");
    targetSlot = slot;
    category = page = 0;
    kit::Open(*this);
}

void FormationSelector::Browse(int newCategory, int newPage) {
    category = newCategory;
    page = newPage;
    Refresh();
}

void FormationSelector::Refresh() {
    const GameState& state = Game::State();
    // A lock that begins while the window is open closes it at the next refresh.
    if (FormationService::IsLocked(state)) return SetActive(false);

    const bool playerAvailable = !FormationService::IsDeployed(state, "player");
    const auto candidates =
        FormationService::AvailableCards(state, Game::Configs(), FormationService::kCategories[category]);
    std::vector<std::string> ids;
    if (playerAvailable) ids.emplace_back("player");
    for (const FellowConfig* config : candidates) ids.push_back(config->id);

    const int pageSize = Count(view.cards);
    const int pageCount = kit::PageCount(Count(ids), pageSize);
    // Browse passes page - 1 or page + 1 as it comes; the bounds are applied here, which also
    // pulls the page back when the list has shrunk.
    page = Clamp(page, 0, pageCount - 1);
    view.window.title->SetText(fmt::format("选择第 {} 号阵位", targetSlot + 1));
    view.hintText->SetText(Hint(!candidates.empty(), playerAvailable));
    kit::SelectOnly(view.tabs, category);
    view.empty->SetActive(ids.empty());
    view.pager.Show(page, pageCount);
    for (int i = 0; i < pageSize; ++i) {
        // With 6 cards, for example, page 1 starts at id 6; a card whose position lies past the
        // end of the list is cleared.
        const std::string* id = At(ids, page * pageSize + i);
        id ? BindCard(*view.cards[i], *id) : view.cards[i]->Clear();
    }
}

void FormationSelector::BindCard(CompanionCardView& card, const std::string& id) {
    const GameState& state = Game::State();
    const auto select = [this](const std::string& chosen) { SelectFellow(chosen); };
    if (id == "player") {
        card.BindPlayer(state.playerName, "主角 · " + Game::Configs().Realm(state.realmIndex).name, false, select);
    } else {
        // The false stands where the roster passes its deployed flag: whoever is listed here is
        // not deployed yet.
        card.Bind(*Game::Configs().Fellow(id), *state.FindFellow(id), false, select);
    }
}

void FormationSelector::SelectFellow(const std::string& id) {
    if (!Game::Act(
            [&](GameState& state) { return FormationService::Deploy(state, Game::Configs(), targetSlot, id); })) {
        return;
    }
    TapDBAnalytics::TrackGrowth("formation", "deploy", id);
    SetActive(false);
}
