#pragma once

#include <fmt/format.h>

#include "core/state/game_state.h"
#include "engine/ui.h"
#include "sect/rules/sect_common.h"
#include "ui/kit/kit.h"
#include "ui/shell/game_screen.h"

/// What the sect's pages and popups share.
namespace SectScreen {

using Mutation = std::function<Outcome(GameState&)>;

const SectState& Sect();
const SectConfigs& Configs();

/// Runs a rule and shows its message. A success marks the tutorial step, if one is named, and is saved.
bool Mutate(const Mutation& rule, std::string_view guideAction = {});
/// Whole on the message line, and its first line as a toast.
void ShowMessage(std::string_view text);

/// "灵资（120/300）", the owned amount green or red.
std::string CostText(std::string_view name, int owned, int required);

/// The one page or popup of that type.
template <class T>
T& Find() {
    return *Scene::Current().First<T>();
}

}  // namespace SectScreen
