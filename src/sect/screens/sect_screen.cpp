/*
 * Gives the sect's pages their access to the state and one common way to change it: Mutate runs a
 * rule, saves a success and shows the message either way.
 */
#include "sect/screens/sect_screen.h"

#include "core/root/game_bootstrap.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/screens/sect_mode_module.h"

namespace SectScreen {

const SectState& Sect() { return Game::State().sect; }

const SectConfigs& Configs() { return SectConfigs::Load(); }

bool Mutate(const Mutation& rule, std::string_view guideAction) {
    Outcome outcome;
    Game::Change(
        [&](GameState& state) {
            outcome = rule(state);
            // Marked within the same change as the rule, so the save below covers both.
            if (outcome && !guideAction.empty()) SectGuideService::Mark(state, guideAction);
        },
        false);
    if (outcome) Game::Root().SaveInBackground();
    ShowMessage(outcome.message);
    return outcome.ok;
}

void ShowMessage(std::string_view text) { Find<SectModeModule>().ShowMessage(text); }

std::string CostText(std::string_view name, int owned, int required) {
    // An exact amount is enough: 120 of 120 is green, 119 of 120 red.
    return fmt::format("{}（<color={}>{}</color>/{}）", name, owned < required ? "#C43B32" : "#2F8F45", owned,
                       required);
}

}  // namespace SectScreen
