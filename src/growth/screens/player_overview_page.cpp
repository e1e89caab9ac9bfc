/*
 * Fills the overview page with the texts of DescribePlayer and wires the two branch switches. The
 * switches go through Game::Change and leave the widgets alone; texts and button labels are set in
 * Refresh.
 */
#include "growth/screens/player_overview_page.h"

#include "base/lists.h"
#include "core/state/game_state.h"
#include "growth/rules/breakthrough_service.h"
#include "growth/rules/character_attribute_service.h"
#include "growth/screens/player_overview.h"
#include "platform/analytics/tap_db_analytics.h"

PlayerOverviewPage& PlayerOverviewPage::Build(Node& page) {
    return page.Add<PlayerOverviewPage>(BuildPlayerOverview(page));
}

void PlayerOverviewPage::Bind() {
    view.bodySwitchButton->OnClick([] {
        Game::Change(BreakthroughService::ToggleFoundationBody);
        // The branch is read again after the change, so the new branch is what gets tracked.
        TapDBAnalytics::TrackGrowth("cultivation", "foundation_body", Game::State().bodyBranch);
    });
    view.meridianSwitchButton->OnClick([] {
        Game::Change(BreakthroughService::ToggleFoundationMeridian);
        TapDBAnalytics::TrackGrowth("cultivation", "foundation_meridian", Game::State().meridianBranch);
    });
}

void PlayerOverviewPage::Refresh() {
    using namespace CharacterAttributeService;
    const GameState& state = Game::State();
    const PlayerOverview overview = DescribePlayer(state, Game::Configs());
    // Both arrays hold four texts, and the layout must supply at least as many rows.
    for (int i = 0; i < Count(overview.core); ++i) view.coreStats[i]->SetText(overview.core[i]);
    for (int i = 0; i < Count(overview.combat); ++i) view.combatStats[i]->SetText(overview.combat[i]);
    view.progressText->SetText(overview.progress);
    view.foundationText->SetText(overview.foundation);
    view.mindText->SetText(overview.mind);
    // The label names the branch that a tap leads to, not the current one.
    view.bodySwitchButton->SetLabel(UsesBloodFoundation(state) ? "转为金刚道" : "转为血炼道");
    view.meridianSwitchButton->SetLabel(UsesSurgingMeridian(state) ? "转为周天脉" : "转为灵涌脉");
}
