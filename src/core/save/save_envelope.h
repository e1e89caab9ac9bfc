#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/task_lane.h"
#include "base/ticks.h"
#include "core/state/game_state.h"

/// The text of a save file: the state's JSON, the time of writing and a keyed checksum over both.
namespace SaveEnvelope {

enum class Damage {
    None,
    NoState,
    BadChecksum,
    /// The keyed checksum fails although the state still parses, as after an edit by hand.
    Edited,
};

struct Contents {
    /// Present exactly when there is no damage.
    std::optional<GameState> state{};
    Damage damage = Damage::None;
    /// Absent in the oldest saves, which are a bare state.
    std::optional<Ticks> writtenUtcTicks{};
    /// An envelope with an unkeyed checksum, or a bare state.
    bool legacy = false;
    /// The state's version as the file writes it, which may lie beyond what the state's field can hold.
    std::string version{};
};

/// The envelope and the state inside it, both pretty-printed.
std::string Seal(const GameState& state, Ticks writtenUtcTicks);

/// Threads that take the payload's checksum and its escaping into the envelope while the state is still being
/// written, and a third that hands on the envelope as it is escaped, when it is wanted so.
struct SealLanes {
    TaskLane checksum;
    TaskLane escape;
    TaskLane out;
};

/// Takes the envelope's text in order, a piece at a time.
using Out = std::function<void(std::string_view)>;

/// As Seal, with the help of `lanes` where there are some; nothing when the state holds text that is not UTF-8, as no
/// reader would open it. With `out`, the text is handed to it as well, a piece at a time as it is made, also from the
/// lanes' threads, and all of it before this returns.
std::optional<std::string> SealChecked(const GameState& state, Ticks writtenUtcTicks, SealLanes* lanes,
                                       const Out* out = nullptr);

/// Reads every form that a save has ever had. Throws JsonError when the text is not JSON.
Contents Open(std::string_view text);

}  // namespace SaveEnvelope
