/*
 * Looks up a fellow by id as a pair of config and saved state, and runs rules on the saved one.
 * Both runners go through OnFellow, which finds the fellow again in the state that it is given to
 * change.
 */
#include "companions/screens/shown_fellow.h"

#include <string>

#include "companions/rules/companion_service.h"
#include "core/root/game_bootstrap.h"
#include "core/tables/game_configs.h"
#include "ui/shell/game_screen.h"

std::optional<ShownFellow> FindShownFellow(std::string_view id) {
    const FellowConfig* config = Game::Configs().Fellow(id);
    const FellowState* saved = CompanionService::Saved(Game::State(), id);
    if (!config || !saved) return std::nullopt;
    return ShownFellow{*config, *saved};
}

namespace {

std::function<Outcome(GameState&)> OnFellow(std::string_view id,
                                            const std::function<Outcome(GameState&, FellowState&)>& rule) {
    // The id is copied but the rule only borrowed, so the returned function must not outlive the
    // caller's rule.
    return [id = std::string(id), &rule](GameState& state) {
        FellowState* fellow = CompanionService::Saved(state, id);
        return fellow ? rule(state, *fellow) : Failure();
    };
}

}  // namespace

bool ActOnFellow(std::string_view id, const std::function<Outcome(GameState&, FellowState&)>& rule) {
    return CompanionService::Saved(Game::State(), id) && Game::Act(OnFellow(id, rule));
}

std::optional<Outcome> ChangeFellowUnsaved(std::string_view id,
                                           const std::function<Outcome(GameState&, FellowState&)>& rule) {
    // An empty result means that there is no such saved fellow; a rule's own failure comes back as
    // an Outcome.
    if (!CompanionService::Saved(Game::State(), id)) return std::nullopt;
    return Game::Root().Change(OnFellow(id, rule), false);
}
