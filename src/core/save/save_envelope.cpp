#include "core/save/save_envelope.h"

#include <fmt/core.h>

#include <exception>
#include <memory>
#include <type_traits>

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

/// As it is read and written.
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

/// Waits for both lanes however the scope that holds it is left, as their tasks point into the seal that is being
/// written. Join waits and throws again what a task of either threw; leaving by an exception instead, that exception
/// is the seal's failure, and what the lanes threw with it goes unsaid.
class LanesJoined {
public:
    explicit LanesJoined(SealLanes* lanes) : lanes(lanes) {}
    ~LanesJoined() {
        if (lanes) Settle();
    }
    LanesJoined(const LanesJoined&) = delete;
    LanesJoined& operator=(const LanesJoined&) = delete;

    void Join() {
        if (!lanes) return;
        const std::exception_ptr failure = Settle();
        lanes = nullptr;
        if (failure) std::rethrow_exception(failure);
    }

private:
    /// The first of the lanes' failures, once both are idle.
    std::exception_ptr Settle() {
        const std::exception_ptr checksum = lanes->checksum.Settle();
        const std::exception_ptr escape = lanes->escape.Settle();
        // Only the escaping posts to it, and that is idle now.
        const std::exception_ptr written = lanes->out.Settle();
        return checksum ? checksum : escape ? escape : written;
    }

    SealLanes* lanes;
};

/// Writes one envelope with the payload streamed into it. The state is written a piece at a time, and each piece is
/// added to the checksum and checked for UTF-8 on one lane and escaped into the envelope on the other while the next
/// is written; without lanes, both are done at once. A piece ends at the end of a token, so a string is never cut,
/// and the payload is UTF-8 exactly when every piece is. The checksum comes after the payload in the envelope, so it
/// is known by the time it is written. What the envelope gains goes on to `out`, where there is one, as each piece is
/// escaped into it, and the rest once it is whole. Used once.
class Sealer {
public:
    Sealer(Ticks writtenUtcTicks, SealLanes* lanes, const Out* out)
        : fields{kFormatVersion, writtenUtcTicks, "", ""},
          checksum(BuildSettings::SaveIntegrityKey()),
          lanes(lanes),
          out(out) {
        checksum.Update(HeaderOf(fields));
    }

    Sealed Write(const GameState& state) && {
        text.BeginObject();
        const auto field = [&](std::string_view key, auto& value) {
            text.Key(key);
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>) {
                if (&value == &fields.payload) return WritePayload(state);
                // The checksum comes after the payload, which it has taken in by now.
                value = ToHex(checksum.Finish());
            }
            WriteJson(text, value);
        };
        Envelope::Fields(fields, field);
        text.EndObject();
        // The lanes are idle by now.
        Send(nullptr);
        return {text.Text(), utf8};
    }

private:
    void WritePayload(const GameState& state) {
        text.BeginString();
        LanesJoined joined(lanes);
        JsonWriter payload(JsonLayout::Pretty);
        payload.HandOffEvery(kPieceBytes, [this](std::string_view piece) { Take(piece); });
        WriteJson(payload, state);
        payload.HandOffRest();
        joined.Join();
        text.EndString();
    }

    /// A piece of the payload, which the writer forgets once this returns.
    void Take(std::string_view piece) {
        if (!lanes) {
            Check(piece);
            Escape(piece);
            return;
        }
        auto kept = std::make_shared<const std::string>(piece);
        lanes->checksum.Post([this, kept] { Check(*kept); });
        lanes->escape.Post([this, kept] { Escape(*kept); });
    }

    /// On the checksum's lane.
    void Check(std::string_view piece) {
        checksum.Update(piece);
        utf8 = utf8 && IsValidUtf8(piece);
    }

    /// On the escaping's lane.
    void Escape(std::string_view piece) {
        text.StringPiece(piece);
        Send(lanes ? &lanes->out : nullptr);
    }

    /// What the envelope has gained since it was last sent, on `lane` or, without one, at once.
    void Send(TaskLane* lane) {
        if (!out) return;
        const std::string_view all = text.Written();
        const std::string_view fresh = all.substr(sent);
        sent = all.size();
        if (!lane) return (*out)(fresh);
        // The envelope's text may move as it grows.
        auto kept = std::make_shared<const std::string>(fresh);
        lane->Post([this, kept] { (*out)(*kept); });
    }

    /// The payload's own place is taken by the stream.
    Envelope fields;
    JsonWriter text{JsonLayout::Pretty};
    HmacSha256Stream checksum;
    bool utf8 = true;
    SealLanes* const lanes;
    const Out* const out;
    /// How much of the envelope's text has gone to `out`.
    size_t sent = 0;
};

Sealed SealWith(const GameState& state, Ticks writtenUtcTicks, SealLanes* lanes, const Out* out = nullptr) {
    return Sealer(writtenUtcTicks, lanes, out).Write(state);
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

std::optional<std::string> SealChecked(const GameState& state, Ticks writtenUtcTicks, SealLanes* lanes,
                                       const Out* out) {
    Sealed sealed = SealWith(state, writtenUtcTicks, lanes, out);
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
