/*
 * Reads, checks and edits the running game's state as JSON. Each call serialises the whole state
 * afresh, so nothing is kept from one call to the next. Set edits such a copy and loads it back as
 * a whole, while Grant lets the reward rules work on the live state.
 */
#include "drive/saved_fields.h"

#include "base/json.h"
#include "core/rewards/reward_utility.h"
#include "core/root/game_bootstrap.h"
#include "core/save/state_json.h"
#include "drive/drive_failure.h"

namespace {

GameBootstrap& RunningGame() {
    GameBootstrap* game = GameBootstrap::Instance();
    if (!game || !game->Initialized()) throw DriveFailure("the game is not running");
    return *game;
}

JsonValue FieldOf(const JsonDocument& state, std::string_view path) {
    const std::optional<JsonValue> field = path.empty() ? state.Root() : state.Find(path);
    if (!field) throw DriveFailure(fmt::format("the state has no field \"{}\"", path));
    return *field;
}

/// Loading skips a value of the wrong kind without a word.
bool SameKind(JsonValue a, JsonValue b) {
    return a.IsObject() == b.IsObject() && a.IsArray() == b.IsArray() && !a.AsBool() == !b.AsBool() &&
           !a.AsNumber() == !b.AsNumber() && !a.AsString() == !b.AsString();
}

}  // namespace

std::string SavedFields::Read(std::string_view path) {
    return FieldOf(JsonDocument(StateToJson(RunningGame().State())), path).Text();
}

void SavedFields::Expect(std::string_view path, std::string_view json) {
    const std::string actual = Read(path);
    // Both sides are parsed before they are compared, so spacing in `json` makes no difference.
    if (JsonDocument(actual).Root() != JsonDocument(json).Root())
        throw DriveFailure(fmt::format("{} is {}", path, actual));
}

void SavedFields::Set(std::string_view path, std::string_view json) {
    JsonDocument state(StateToJson(RunningGame().State()));
    const JsonDocument value(json);
    // Comes before anything is replaced: a missing field or a value of another kind throws while
    // the game is still untouched.
    if (const JsonValue present = FieldOf(state, path); !SameKind(present, value.Root())) {
        throw DriveFailure(fmt::format("{} holds another kind of value: {}", path, present.Text()));
    }
    state.Replace(path, value.Root());
    // The live state is overwritten as a whole from the edited copy, not just in the field at
    // `path`.
    RunningGame().Change([&](GameState& live) { live = StateFromJson(state.Root()); });
}

void SavedFields::Grant(std::string_view rewards) {
    // Checked ahead of `Change`, so an invalid expression throws without the state having been
    // entered.
    if (const Outcome valid = RewardUtility::TryValidate(rewards); !valid) throw DriveFailure(valid.message);
    RunningGame().Change([&](GameState& state) { RewardUtility::Apply(state, rewards); });
}
