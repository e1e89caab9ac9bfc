#include "core/save/save_envelope.h"

#include <fmt/core.h>

#include <exception>
#include <memory>

#include "base/build_settings.h"
#include "base/crypto.h"
#include "base/json.h"
#include "base/text.h"
#include "core/save/state_json.h"

namespace SaveEnvelope {
namespace {

constexpr int kFormatVersion = 2;
/// How much of the payload is handed to the lanes at a time: enough that handing it costs little, and little enough
/// that what is left for the end is soon done.
constexpr size_t kPieceBytes = 64 * 1024;

struct Envelope {
    int formatVersion = 0;
    Ticks writtenUtcTicks = 0;
    std::string payload;
    std::string checksum;

    bool IsKeyed() const { return formatVersion >= kFormatVersion; }

    static void Fields(auto& self, auto& field) {
        field("formatVersion", self.formatVersion);
        field("writtenUtcTicks", self.writtenUtcTicks);
        field("payload", self.payload);
        field("checksum", self.checksum);
    }
};

/// What the keyed checksum covers before the payload.
std::string HeaderOf(const Envelope& envelope) {
    return fmt::format("{}\n{}\n", envelope.formatVersion, envelope.writtenUtcTicks);
}

/// The checksum covers the payload's text as it is stored, so older compact saves still verify as they stand.
std::string ChecksumOf(const Envelope& envelope) {
    if (!envelope.IsKeyed()) return ToHex(Sha256(envelope.payload));
    return ToHex(HmacSha256(BuildSettings::SaveIntegrityKey(), {HeaderOf(envelope), envelope.payload}));
}

struct Sealed {
    std::string text;
    bool utf8 = true;
};

/// Waits for both lanes, and throws again what a task of either threw.
void Drain(SealLanes& lanes) {
    std::exception_ptr failure;
    for (TaskLane* lane : {&lanes.checksum, &lanes.escape}) {
        try {
            lane->Wait();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

/// Writes the envelope with the payload streamed into it: the state is written a piece at a time, and each piece is
/// added to the checksum and escaped into the envelope, on the lanes when there are some, while the next is written.
/// The envelope's own fields are written as any record's, the payload's place taken by the stream; the checksum comes
/// after the payload, so it is known by the time it is written. A piece ends at the end of a token, so a string is
/// never cut, and the payload is UTF-8 exactly when every piece is.
Sealed SealWith(const GameState& state, Ticks writtenUtcTicks, SealLanes* lanes) {
    Envelope envelope{kFormatVersion, writtenUtcTicks, "", ""};
    JsonWriter writer(JsonLayout::Pretty);
    bool utf8 = true;
    const auto streamPayload = [&] {
        HmacSha256Stream checksum(BuildSettings::SaveIntegrityKey());
        checksum.Update(HeaderOf(envelope));
        const auto check = [&](std::string_view piece) {
            checksum.Update(piece);
            utf8 = utf8 && IsValidUtf8(piece);
        };
        const auto escape = [&](std::string_view piece) { writer.StringPiece(piece); };
        JsonWriter payload(JsonLayout::Pretty);
        payload.HandOffEvery(kPieceBytes, [&](std::string_view text) {
            if (!lanes) {
                check(text);
                escape(text);
                return;
            }
            auto piece = std::make_shared<const std::string>(text);
            lanes->checksum.Post([check, piece] { check(*piece); });
            lanes->escape.Post([escape, piece] { escape(*piece); });
        });
        writer.BeginString();
        try {
            WriteJson(payload, state);
            payload.HandOffRest();
        } catch (...) {
            // The lanes' tasks point at what is about to go.
            if (lanes) {
                try {
                    Drain(*lanes);
                } catch (...) {
                }
            }
            throw;
        }
        if (lanes) Drain(*lanes);
        writer.EndString();
        envelope.checksum = ToHex(checksum.Finish());
    };
    auto field = [&](std::string_view key, const auto& value) {
        writer.Key(key);
        if constexpr (std::same_as<std::decay_t<decltype(value)>, std::string>) {
            if (&value == &envelope.payload) return streamPayload();
        }
        WriteJson(writer, value);
    };
    writer.BeginObject();
    Envelope::Fields(envelope, field);
    writer.EndObject();
    return {writer.Text(), utf8};
}

/// A JSON object read as a state.
struct Found {
    std::optional<GameState> state;
    /// The version as written, empty unless the object names it as a number. Any object reads as a state, a blank
    /// game where it holds none, so only one that names its version holds a game.
    std::string version;
};

Found Read(JsonValue root) {
    if (!root.IsObject()) return {};
    const JsonValue version = root["saveVersion"];
    return {StateFromJson(root), version.AsInteger() ? version.Text() : ""};
}

Found ParsePayload(std::string_view payload) {
    try {
        const JsonDocument document(payload);
        return Read(document.Root());
    } catch (const JsonError&) {
        // The caller tells this damage apart by the checksum.
    }
    return {};
}

Contents OpenBareState(JsonValue root) {
    Found found = Read(root);
    if (found.version.empty()) return {.damage = Damage::NoState};
    return {.state = std::move(found.state), .legacy = true, .version = std::move(found.version)};
}

}  // namespace

std::string Seal(const GameState& state, Ticks writtenUtcTicks) {
    return SealWith(state, writtenUtcTicks, nullptr).text;
}

std::optional<std::string> SealChecked(const GameState& state, Ticks writtenUtcTicks, SealLanes* lanes) {
    Sealed sealed = SealWith(state, writtenUtcTicks, lanes);
    if (!sealed.utf8) return std::nullopt;
    return std::move(sealed.text);
}

Contents Open(std::string_view text) {
    const JsonDocument document(text);
    Envelope envelope;
    ReadJson(document.Root(), envelope);
    if (envelope.payload.empty()) return OpenBareState(document.Root());

    Found found = ParsePayload(envelope.payload);
    if (!FixedTimeEquals(envelope.checksum, ChecksumOf(envelope))) {
        return {.damage = envelope.IsKeyed() && found.state ? Damage::Edited : Damage::BadChecksum};
    }
    if (found.version.empty()) return {.damage = Damage::NoState};
    return {.state = std::move(found.state),
            .writtenUtcTicks = envelope.writtenUtcTicks,
            .legacy = !envelope.IsKeyed(),
            .version = std::move(found.version)};
}

}  // namespace SaveEnvelope
