#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "base/ticks.h"
#include "core/state/game_state.h"

/// Transfer codes: the whole state as a text, compressed, then encrypted and authenticated with keys derived from
/// the player's store account, so that only the same account can read it. Nothing here throws on bad input, and every
/// message is for the player.
namespace SaveMigrationService {

inline constexpr std::string_view kCodePrefix = "QRVT1-";
inline constexpr std::string_view kSegmentPrefix = "QRVT1S.";
inline constexpr int kLongestCode = 2'097'152;

/// A value, which is absent after a refusal, and the message either way.
template <class T>
struct Result {
    std::optional<T> value;
    std::string message;

    explicit operator bool() const { return value.has_value(); }
};

struct Preview {
    /// Validated and normalised, but not yet migrated.
    GameState state;
    /// 0 when the code holds no time that could be shown.
    Ticks createdUtc = 0;
    std::string codeFingerprint;
};

struct SegmentInfo {
    /// The fingerprint of the whole code.
    std::string batchId;
    /// From 1.
    int index = 0;
    int total = 0;
    std::string payload;
    /// The segment's whole text without white space.
    std::string normalized;
};

/// A new code; no two are alike.
Result<std::string> TryCreate(const GameState& state, std::string_view ownerBinding);

/// Reads a code made for the same binding, or for `formerBinding` where it is given, ignoring any white space in it.
Result<Preview> TryRead(std::string_view code, std::string_view ownerBinding, std::string_view formerBinding = "");

/// The part of TryRead that follows decryption: inflates, parses and validates.
Result<Preview> TryReadPayload(std::string_view compressed, std::string_view ownerBinding);

/// Whether a state from outside is of a known version and within sane bounds.
Outcome ValidateState(const GameState& state);

/// Cuts a code into at most 64 segments that are short enough to send as messages.
Result<std::vector<std::string>> TrySplit(std::string_view code);

Result<SegmentInfo> TryParseSegment(std::string_view text);

/// Joins the segments of one code, given in any order and with any repeats.
Result<std::string> TryCombine(const std::vector<std::string>& segments);

/// Whether the text identifies an account of this build's store.
bool ValidBinding(std::string_view binding);

/// Eight upper-case hexadecimal digits that tell codes apart.
std::string Fingerprint(std::string_view code);

}  // namespace SaveMigrationService
