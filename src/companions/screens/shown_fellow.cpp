#include "companions/screens/shown_fellow.h"

#include "companions/rules/companion_service.h"
#include "core/root/game_bootstrap.h"
#include "core/tables/game_configs.h"
#include "ui/shell/game_screen.h"
#include "ui/shell/toast_ui.h"

std::optional<ShownFellow> FindShownFellow(std::string_view id) {
    const FellowConfig* config = Game::Configs().Fellow(id);
    const FellowState* saved = CompanionService::Saved(Game::State(), id);
    if (!config || !saved) return std::nullopt;
    return ShownFellow{*config, *saved};
}

bool ActOnFellow(std::string_view id, const std::function<Outcome(GameState&, FellowState&)>& rule, bool savedAtOnce) {
    if (!CompanionService::Saved(Game::State(), id)) return false;
    const auto onFellow = [&](GameState& state) {
        FellowState* fellow = CompanionService::Saved(state, id);
        return fellow ? rule(state, *fellow) : Failure();
    };
    if (!savedAtOnce) return Game::Act(onFellow);
    const Outcome outcome = Game::Root().Change(onFellow, false);
    if (outcome) Game::Root().SaveNow();
    Toast(outcome.message);
    return outcome.ok;
}
