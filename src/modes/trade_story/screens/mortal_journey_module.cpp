/*
 * Builds the mortal journey window with its three tabbed pages, and opens, closes and refreshes
 * it. Build creates the pages first, then the tabs, and last the window's own screen, which needs
 * the achievements tab for its red dot.
 */
#include "modes/trade_story/screens/mortal_journey_module.h"

#include "core/root/game_bootstrap.h"
#include "modes/trade_story/rules/mortal_journey_service.h"
#include "modes/trade_story/screens/mortal_life_page.h"
#include "modes/trade_story/screens/mortal_record_pages.h"
#include "ui/kit/kit.h"
#include "ui/red_dots/red_dot_badge.h"
#include "ui/shell/panel_tabs_ui.h"

MortalJourneyModule& MortalJourneyModule::Build(Node& canvas) {
    Node& root = canvas.AddChild("凡尘历练窗口");
    const auto frame = kit::Page(root, "凡尘历练", "mortal_journey", "凡尘历练");
    const auto addPage = [&](std::string_view name) -> Node& {
        return frame.body->AddChild(name).Fill({.top = kit::kTabHeight + 12});
    };
    Node& life = addPage("LifePage");
    Node& codex = addPage("CodexPage");
    Node& achievements = addPage("AchievementPage");
    life.Add<MortalLifePage>(BuildMortalLife(life));
    codex.Add<MortalCodexPage>(BuildMortalList(codex, false));
    achievements.Add<MortalAchievementsPage>(BuildMortalList(achievements, true));

    const auto tabs = kit::TabRow(*frame.body, {"此世", "结局图鉴", "凡尘成就"});
    PanelTabsUI::Attach(root, tabs, {life, codex, achievements});
    // The last tab must stay the achievements, since the badge is put on it.
    auto& window = root.Add<MortalJourneyModule>(*tabs.back());
    frame.close->OnClick([&window] { window.Close(); });
    return window;
}

void MortalJourneyModule::Open() {
    // The offers are drawn up before the window opens, so the identity panel has something to
    // show.
    if (MortalJourneyService::NeedsIdentityOffers(Game::State())) MortalLifePage::OfferNewLife();
    kit::Open(*this);
}

void MortalJourneyModule::Refresh() {
    // What this unlocks follows from the state, so it can wait for the next save.
    MortalJourneyService::RefreshAchievements(Game::Root().State(), Game::Configs());
    // The badge is checked after the achievements are brought up to date, so one unlocked just now
    // counts.
    RedDotBadge::Attach(*achievementTab)
        .SetVisible(MortalJourneyService::HasClaimableAchievement(Game::State(), Game::Configs()));
}
