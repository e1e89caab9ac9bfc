/*
 * Passes the whole state through the generic JSON helpers; reading fills in a default-built state.
 */
#include "core/save/state_json.h"

#include "base/json.h"
#include "core/state/game_state.h"

std::string StateToJson(const GameState& state, JsonLayout layout) { return ToJson(state, layout); }

GameState StateFromJson(JsonValue json) {
    GameState state;
    ReadJson(json, state);
    return state;
}
