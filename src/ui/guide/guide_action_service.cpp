#include "ui/guide/guide_action_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "ui/shell/game_screen.h"

namespace GuideActionService {

void Report(std::string_view action) {
    if (IsBlank(action) || Has(Game::State(), action)) return;
    Game::Change([&](GameState& state) { state.guideActions.emplace_back(action); });
}

bool Has(const GameState& state, std::string_view action) { return ::Has(state.guideActions, action); }

}  // namespace GuideActionService
