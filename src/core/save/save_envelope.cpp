#include "core/save/save_envelope.h"

#include <fmt/core.h>

#include "base/build_settings.h"
#include "base/crypto.h"
#include "base/json.h"
#include "core/save/state_json.h"

namespace SaveEnvelope {
namespace {

constexpr int kFormatVersion = 2;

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

std::string ChecksumOf(const Envelope& envelope) {
    if (!envelope.IsKeyed()) return ToHex(Sha256(envelope.payload));
    const std::string header = fmt::format("{}\n{}\n", envelope.formatVersion, envelope.writtenUtcTicks);
    return ToHex(HmacSha256(BuildSettings::SaveIntegrityKey(), {header, envelope.payload}));
}

std::optional<GameState> ParsePayload(std::string_view payload) {
    try {
        const JsonDocument document(payload);
        if (document.Root().IsObject()) return StateFromJson(document.Root());
    } catch (const JsonError&) {
        // The caller tells this damage apart by the checksum.
    }
    return std::nullopt;
}

/// Any object would read as a blank game, so only one that names its version counts as a state.
Contents OpenBareState(JsonValue root) {
    if (!root.HasKey("saveVersion")) return {.damage = Damage::NoState};
    return {.state = StateFromJson(root), .legacy = true};
}

}  // namespace

std::string Seal(const GameState& state, Ticks writtenUtcTicks) {
    // The checksum covers the payload's text as it is stored, so older compact saves still verify as they stand.
    Envelope envelope{kFormatVersion, writtenUtcTicks, StateToJson(state, JsonLayout::Pretty), ""};
    envelope.checksum = ChecksumOf(envelope);
    return ToJson(envelope, JsonLayout::Pretty);
}

Contents Open(std::string_view text) {
    const JsonDocument document(text);
    Envelope envelope;
    ReadJson(document.Root(), envelope);
    if (envelope.payload.empty()) return OpenBareState(document.Root());

    auto state = ParsePayload(envelope.payload);
    if (!FixedTimeEquals(envelope.checksum, ChecksumOf(envelope))) {
        return {.damage = envelope.IsKeyed() && state ? Damage::Edited : Damage::BadChecksum};
    }
    if (!state) return {.damage = Damage::NoState};
    return {.state = std::move(state), .writtenUtcTicks = envelope.writtenUtcTicks, .legacy = !envelope.IsKeyed()};
}

}  // namespace SaveEnvelope
