/*
 * Compares the state's JSON from before and after the rule, so the rule has to act on the very
 * object passed as `state`.
 */
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/outcome.h"
#include "core/save/state_json.h"
#include "core/state/game_state.h"

/// Passes when `rule` fails with `message` and leaves the whole state as it was.
testing::AssertionResult Refuses(const GameState& state, auto rule, std::string_view message) {
    const std::string before = StateToJson(state);
    const Outcome outcome = rule();
    if (outcome) return testing::AssertionFailure() << "went through: " << outcome.message;
    if (outcome.message != message) return testing::AssertionFailure() << "refused with: " << outcome.message;
    if (StateToJson(state) != before) return testing::AssertionFailure() << "refused, but changed the state";
    return testing::AssertionSuccess();
}

// The lambda delays `call` until Refuses has noted the state; as a plain argument it would run
// first.
#define EXPECT_REFUSED(state, call, message) \
    EXPECT_TRUE(Refuses(                     \
        state, [&] { return call; }, message))
