/*
 * Turns a game state into a text code bound to one account, and back. TryCreate puts the state's
 * JSON in a payload, compresses, encrypts and authenticates it, and writes the bytes as base64url;
 * TryRead undoes these steps in reverse, checking the MAC before it decrypts and the state before
 * it hands it out. TrySplit and TryCombine cut a code into numbered segments and join them again,
 * tied together by the code's fingerprint. An expected failure becomes a Refusal, which converts
 * to a Result with a message and no value.
 */
#include "core/save/save_migration_service.h"

#include <algorithm>
#include <map>

#include "base/allocation.h"
#include "base/build_settings.h"
#include "base/crypto.h"
#include "base/gzip.h"
#include "base/host.h"
#include "base/json.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/text.h"
#include "core/save/save_files.h"
#include "core/save/state_json.h"
#include "core/save/store_channel.h"
#include "core/time/game_clock.h"
#include "growth/rules/realm_progression_service.h"

using PlatformCompliance::ChannelAccountDisplayName;

namespace SaveMigrationService {
namespace {

// A code's bytes: the format byte, a salt, an IV, the ciphertext, and a MAC over all of those.
constexpr char kFormat = 1;
constexpr int kSaltBytes = 16;
constexpr int kIvBytes = 16;
constexpr int kHeaderBytes = 1 + kSaltBytes + kIvBytes;
constexpr int kMacBytes = 32;
constexpr int kKeyBytes = 32;
// The header's 1 + 16 + 16 = 33 bytes, 16 of ciphertext and the MAC's 32. Unseal cuts its pieces
// at fixed offsets and relies on TryRead having checked this first.
constexpr int kFewestBytes = 81;
constexpr int kKeyIterations = 60'000;

// Looser than kFewestBytes: 81 bytes take 108 base64url digits, or 114 characters with the prefix,
// so a text of 86 to 113 characters passes this bound and is refused later.
constexpr int kShortestCode = 86;
// Caps the inflated size in bytes, as a short compressed text can expand enormously.
constexpr size_t kLargestPayload = 8'388'608;
/// A list entry of two characters can stand for a record of a thousand bytes, so the payload's size is not enough.
constexpr int kMostListEntries = 100'000;

constexpr int kFingerprintDigits = 8;
constexpr int kSegmentLength = 3'000;
constexpr int kMostSegments = 64;
constexpr int kManySegments = 6;

constexpr const char* kBadItemsMessage = "存档物品或契灵数据异常";

// The names given to `field` are the JSON keys inside a code, so renaming one would stop codes
// already handed out from being read.
struct MigrationPayload {
    int formatVersion = 0;
    Ticks createdUtcTicks = 0;
    std::string ownerBinding;
    std::string gameStateJson;

    static void Fields(auto& self, auto& field) {
        field("formatVersion", self.formatVersion);
        field("createdUtcTicks", self.createdUtcTicks);
        field("ownerBinding", self.ownerBinding);
        field("gameStateJson", self.gameStateJson);
    }
};

struct Keys {
    Bytes encryption;
    Bytes authentication;
};

/// Converts to a Result of any type.
struct Refusal {
    std::string message;

    template <class T>
    operator Result<T>() const {
        return {std::nullopt, message};
    }
};

// The exact reason goes only to the log; the player gets one general message.
Refusal Unreadable(std::string_view reason) {
    Log::Warning(fmt::format("[存档迁移] 读取失败：{}", reason));
    return {"迁移码无法读取"};
}

/// Memory that ran out says nothing of the code, and is told as a save that it ran out for is.
Refusal ShortOfMemory(std::string_view failed, void (*log)(std::string_view), std::string_view logged) {
    // The line goes first, so that the player is still told.
    IfMemoryAllows([&] { log(fmt::format("[存档迁移] {}：{}", logged, SaveFiles::kOutOfMemory)); });
    return {fmt::format("{}：{}", failed, SaveFiles::kOutOfMemory)};
}

Refusal NotMadeForMemory() { return ShortOfMemory("迁移码生成失败", Log::Error, "生成失败"); }

Refusal UnreadableForMemory() { return ShortOfMemory("迁移码无法读取", Log::Warning, "读取失败"); }

/// What `entry` answers, or, where memory runs out anywhere in it, `refusal`: the one place where each entry of this
/// service tells memory that ran out.
auto UnlessMemoryRunsOut(Refusal (*refusal)(), auto entry) -> decltype(entry()) {
    // Only bad_alloc is turned into a refusal here; other exceptions are for the entry itself to
    // catch, or they pass through.
    try {
        return entry();
    } catch (const std::bad_alloc&) {
        return refusal();
    }
}

std::string Damaged() { return "迁移码已损坏、被修改，或不属于当前" + ChannelAccountDisplayName(); }

bool IsHex(std::string_view text, size_t digits) {
    return text.size() == digits && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

bool IsBase64Url(std::string_view text) {
    return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_") == text.npos;
}

bool Within(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }

bool LooksLikeCode(std::string_view normalized) {
    return normalized.starts_with(kCodePrefix) && Within(Utf16Length(normalized), kShortestCode, kLongestCode);
}

// One PBKDF2 run gives 64 bytes: the first 32 encrypt, the last 32 authenticate. The binding
// enters the password byte for byte, so one that differs only in letter case gives other keys.
Keys DeriveKeys(std::string_view binding, std::string_view salt) {
    const std::string password = fmt::format("{}{}", BuildSettings::TransferPassphrasePrefix(), binding);
    const Bytes derived = Pbkdf2Sha256(password, salt, kKeyIterations, 2 * kKeyBytes);
    return {derived.substr(0, kKeyBytes), derived.substr(kKeyBytes)};
}

// Salt and IV are drawn anew on each call, so sealing the same state twice gives different codes.
// Both are stored unencrypted, because Unseal needs them before it can decrypt.
Bytes Seal(std::string_view plain, std::string_view binding) {
    const Bytes salt = Host::Get().RandomBytes(kSaltBytes);
    const Bytes iv = Host::Get().RandomBytes(kIvBytes);
    const Keys keys = DeriveKeys(binding, salt);
    const Bytes sealed = kFormat + salt + iv + AesEncrypt(plain, keys.encryption, iv);
    // The MAC covers the ciphertext and all that stands before it, so a change to the format byte,
    // the salt or the IV is noticed too.
    return sealed + HmacSha256(keys.authentication, sealed);
}

/// Nothing is decrypted unless the MAC holds.
std::optional<Bytes> Unseal(std::string_view bytes, std::string_view binding) {
    const auto sealed = bytes.substr(0, bytes.size() - kMacBytes);
    const Keys keys = DeriveKeys(binding, sealed.substr(1, kSaltBytes));
    // A wrong binding derives a wrong key and fails here just as altered bytes do, which is why
    // the player's message names both causes.
    if (!FixedTimeEquals(HmacSha256(keys.authentication, sealed), bytes.substr(sealed.size()))) return std::nullopt;
    return AesDecrypt(sealed.substr(kHeaderBytes), keys.encryption, sealed.substr(1 + kSaltBytes, kIvBytes));
}

// Adds up list entries at every depth, going through the members of objects as well: [[1,2],[3]]
// counts 5, two outer entries and three inner ones.
int ListEntries(JsonValue value) {
    int entries = value.Size();
    for (int i = 0, size = value.Size(); i < size; ++i) entries += ListEntries(value.Element(i));
    unsigned cursor = 0;
    for (const auto& key : value.Keys()) entries += ListEntries(value.Member(key, cursor));
    return entries;
}

Result<GameState> ReadState(std::string_view json) {
    const JsonDocument document(json);
    const JsonValue root = document.Root();
    if (!root.IsObject()) return Refusal{"迁移码中没有有效存档"};
    // Counted on the parsed JSON before StateFromJson builds records from it, which is the step
    // where few characters can become much memory.
    if (ListEntries(root) > kMostListEntries) return Unreadable("迁移码解压内容过大");

    GameState state = StateFromJson(root);
    // A name that is missing or not a string is blanked, so that ValidateState refuses it whatever
    // StateFromJson put in its place.
    if (!root["playerName"].AsString()) state.playerName.clear();
    if (auto valid = ValidateState(state); !valid) return Refusal{std::move(valid.message)};
    if (!root["inventory"].IsArray() || !root["fellows"].IsArray()) return Refusal{kBadItemsMessage};
    // Comes after the checks, so that they judge the values as the code holds them and not as
    // Normalize leaves them.
    state.Normalize();
    return {std::move(state), ""};
}

}  // namespace

Result<std::string> TryCreate(const GameState& state, std::string_view ownerBinding) {
    return UnlessMemoryRunsOut(NotMadeForMemory, [&]() -> Result<std::string> {
        if (!ValidBinding(ownerBinding)) return Refusal{ChannelAccountDisplayName() + "尚未完成认证"};
        try {
            // The format and the binding go inside the encrypted payload as well, where
            // TryReadPayload compares them once more.
            const MigrationPayload payload{kFormat, GameClock::CurrentUtc(), std::string(ownerBinding),
                                           StateToJson(state)};
            const std::string code = std::string(kCodePrefix) + ToBase64Url(Seal(Gzip(ToJson(payload)), ownerBinding));
            return {code, fmt::format("迁移码已生成，共 {} 个字符", code.size())};
        } catch (const std::runtime_error& error) {
            // The keys, the cipher, the compression or the system's randomness, each of which fails as a
            // runtime_error, which memory that runs out is not.
            Log::Error(fmt::format("[存档迁移] 生成失败：{}", error.what()));
            return Refusal{"迁移码生成失败"};
        }
    });
}

Result<Preview> TryRead(std::string_view code, std::string_view ownerBinding, std::string_view formerBinding) {
    return UnlessMemoryRunsOut(UnreadableForMemory, [&]() -> Result<Preview> {
        try {
            if (!ValidBinding(ownerBinding)) return Refusal{fmt::format("请先完成{}认证", ChannelAccountDisplayName())};
            const std::string normalized = RemoveWhiteSpace(code);
            if (!LooksLikeCode(normalized)) return Refusal{"迁移码格式不正确"};
            const auto bytes = FromBase64Url(normalized.substr(kCodePrefix.size()));
            if (!bytes) return Unreadable("not valid base64");
            // The format byte is looked at before the MAC has been checked, so that a code of
            // another format is told as an unsupported version and not as damage.
            if (Count(*bytes) < kFewestBytes || bytes->front() != kFormat) return Refusal{"迁移码版本不受支持"};
            std::string_view binding = ownerBinding;
            auto compressed = Unseal(*bytes, binding);
            // The same account's codes that were made for its binding of before.
            if (!compressed && formerBinding != ownerBinding && ValidBinding(formerBinding)) {
                // The assignment inside the call matters: TryReadPayload must compare the
                // payload's owner with the binding that opened the code, not with the current one.
                // This second try costs another full key derivation.
                compressed = Unseal(*bytes, binding = formerBinding);
            }
            if (!compressed) return Refusal{Damaged()};

            auto preview = TryReadPayload(*compressed, binding);
            // Taken over the text without white space, so it equals the batchId of segments cut
            // from the same code.
            if (preview) preview.value->codeFingerprint = Fingerprint(normalized);
            return preview;
        } catch (const CryptoError& error) {
            // The keys, the MAC or the cipher could not be had, so nothing of the code can be trusted.
            Log::Warning(fmt::format("[存档迁移] 读取失败：{}", error.what()));
            return Refusal{Damaged()};
        }
    });
}

Result<Preview> TryReadPayload(std::string_view compressed, std::string_view ownerBinding) {
    return UnlessMemoryRunsOut(UnreadableForMemory, [&]() -> Result<Preview> {
        try {
            const auto payload = FromJson<MigrationPayload>(Gunzip(compressed, kLargestPayload));
            if (payload.formatVersion != kFormat || payload.ownerBinding != ownerBinding ||
                IsBlank(payload.gameStateJson)) {
                return Refusal{"迁移码内容不完整"};
            }
            auto state = ReadState(payload.gameStateJson);
            if (!state) return Refusal{std::move(state.message)};
            // An invalid time does not refuse the code: it is replaced by 0 and the state is still
            // returned.
            const Ticks created = IsValidInstant(payload.createdUtcTicks) ? payload.createdUtcTicks : 0;
            return {Preview{std::move(*state.value), created}, "迁移码校验通过"};
        } catch (const GzipTooLarge&) {
            return Unreadable("迁移码解压内容过大");
        } catch (const GzipError& error) {
            return Unreadable(error.what());
        } catch (const JsonError& error) {
            return Unreadable(error.what());
        }
    });
}

Outcome ValidateState(const GameState& state) {
    constexpr int64_t kLargestAmount = 1'000'000'000'000'000;
    if (!Within(state.saveVersion, 1, GameState::kCurrentSaveVersion)) {
        return Failure("该存档版本高于当前游戏版本，请先更新游戏");
    }
    // The length is in UTF-16 units, so a character outside the basic plane counts as two, and 32
    // of those fill the limit.
    if (IsBlank(state.playerName) || Utf16Length(state.playerName) > 64) return Failure("存档角色信息异常");
    // The order matters: || stops at a realmIndex outside 0 to 100, so MaxStage is asked only
    // about one within that range.
    if (!Within(state.realmIndex, 0, 100) ||
        !Within(state.realmStage, 0, RealmProgressionService::MaxStage(state.realmIndex)) ||
        !Within(state.cultivation, 0, kLargestAmount) || !Within(state.spiritStones, 0, kLargestAmount)) {
        return Failure("存档核心数值超出合理范围");
    }
    if (!Within(state.artifactSand, 0, 100'000'000) || Count(state.inventory) > 20'000 ||
        Count(state.fellows) > 2'000) {
        return Failure(kBadItemsMessage);
    }
    return Success();
}

Result<std::vector<std::string>> TrySplit(std::string_view code) {
    return UnlessMemoryRunsOut(NotMadeForMemory, [&]() -> Result<std::vector<std::string>> {
        try {
            const std::string normalized = RemoveWhiteSpace(code);
            if (!LooksLikeCode(normalized)) return Refusal{"迁移码格式不正确"};
            const auto body = std::string_view(normalized).substr(kCodePrefix.size());
            // Rounds up: 3,000 characters give one segment, 3,001 give two. LooksLikeCode has
            // already ruled out an empty body, so there is at least one.
            const int total = (Count(body) + kSegmentLength - 1) / kSegmentLength;
            // The limit is 64 * 3,000 = 192,000 characters after the prefix; TryRead accepts far
            // longer codes when they are given whole.
            if (total > kMostSegments) return Refusal{"当前存档过大，无法生成分段迁移码"};

            // Covers the whole code with its prefix, since TryCombine puts the prefix back before
            // it compares.
            const std::string batchId = Fingerprint(normalized);
            std::vector<std::string> segments;
            for (int i = 0; i < total; ++i) {
                const auto slice = body.substr(static_cast<size_t>(i) * kSegmentLength, kSegmentLength);
                // With a body of 7,000 characters, i = 2 writes segment 3 of 3, holding the last
                // 1,000; substr shortens the final slice by itself.
                segments.push_back(fmt::format("{}{}.{}.{}.{}", kSegmentPrefix, batchId, i + 1, total, slice));
            }
            const auto* hint = total >= kManySegments ? "，该存档内容较多，请逐段发送" : "";
            return {std::move(segments), fmt::format("迁移码已拆分为 {} 段{}", total, hint)};
        } catch (const CryptoError& error) {
            // Splitting is the last step of making what is copied, and is told as the making is.
            Log::Error(fmt::format("[存档迁移] 生成失败：{}", error.what()));
            return Refusal{"迁移码生成失败"};
        }
    });
}

Result<SegmentInfo> TryParseSegment(std::string_view text) {
    const std::string normalized = RemoveWhiteSpace(text);
    if (!normalized.starts_with(kSegmentPrefix)) return Refusal{"这不是分段迁移码"};
    auto payload = std::string_view(normalized).substr(kSegmentPrefix.size());
    std::string_view header[3];
    // Each header field ends at a dot, and what remains is the payload. A further dot would stay
    // in the payload, where IsBase64Url refuses it.
    for (auto& field : header) {
        const size_t dot = payload.find('.');
        if (dot == payload.npos) return Refusal{"迁移码分段格式不正确"};
        field = payload.substr(0, dot);
        payload.remove_prefix(dot + 1);
    }

    // Text that is no number becomes 0, which the range check refuses: index 0 lies below 1, and a
    // total of 0 leaves no index that fits.
    const int index = ParseInt(header[1]).value_or(0);
    const int total = ParseInt(header[2]).value_or(0);
    if (!IsHex(header[0], kFingerprintDigits) || !Within(index, 1, total) || total > kMostSegments ||
        !Within(Count(payload), 1, kSegmentLength) || !IsBase64Url(payload)) {
        return Refusal{"迁移码分段内容不完整"};
    }
    // The header fields and the payload are views into the local `normalized`, so they are copied
    // into strings before it goes away.
    return {SegmentInfo{std::string(header[0]), index, total, std::string(payload), normalized},
            fmt::format("已识别第 {}/{} 段", index, total)};
}

Result<std::string> TryCombine(const std::vector<std::string>& segments) {
    return UnlessMemoryRunsOut(UnreadableForMemory, [&]() -> Result<std::string> {
        try {
            std::optional<SegmentInfo> first;
            // Ordered by index, so that the loop that joins the payloads follows the code's order
            // however the segments were given.
            std::map<int, std::string> payloads;
            for (const auto& text : segments) {
                const auto [segment, message] = TryParseSegment(text);
                if (!segment) return Refusal{message};
                if (!first) first = segment;
                if (segment->batchId != first->batchId || segment->total != first->total)
                    return Refusal{"这些分段不属于同一份存档"};
                // try_emplace keeps the payload that came first, and `held` refers to that one: an
                // identical repeat passes, a different text for the same index is a conflict.
                const auto& held = payloads.try_emplace(segment->index, segment->payload).first->second;
                if (held != segment->payload) return Refusal{fmt::format("第 {} 段内容发生冲突", segment->index)};
            }
            if (!first) return Refusal{"尚未粘贴迁移码分段"};
            // The indexes are distinct and lie within 1 to total, so a full count means no gap.
            // Segments 3, 1 and 1 of 3 hold two entries and are told as 2/3.
            if (Count(payloads) < first->total) {
                return Refusal{fmt::format("迁移码尚未收齐，当前 {}/{} 段", payloads.size(), first->total)};
            }

            std::string code(kCodePrefix);
            for (const auto& [index, payload] : payloads) code += payload;
            // Finds segments that were cut short or changed, but does not prove where the code
            // came from, which the MAC settles in TryRead. Case is ignored because IsHex lets a
            // lower-case batch id through while Fingerprint gives upper case.
            if (!EqualsIgnoreCase(Fingerprint(code), first->batchId))
                return Refusal{"迁移码分段校验失败，可能有内容被截断或修改"};
            return {std::move(code), fmt::format("全部 {} 段已收齐并通过完整性校验", first->total)};
        } catch (const CryptoError& error) {
            // The segments could not be checked, which says nothing of them.
            return Unreadable(error.what());
        }
    });
}

// One channel uses 64 bare hexadecimal digits; for others the channel's id and a colon stand in
// front. Testing the prefix first keeps substr within the text.
bool ValidBinding(std::string_view binding) {
    constexpr auto channel = PlatformCompliance::ChannelId();
    const std::string prefix = channel == "taptap" ? "" : fmt::format("{}:", channel);
    return binding.starts_with(prefix) && IsHex(binding.substr(prefix.size()), 64);
}

// The digits kept are the first four bytes of the SHA-256. White space is dropped first, so a code
// broken over several lines gives the same result.
std::string Fingerprint(std::string_view code) {
    return ToUpper(ToHex(Sha256(RemoveWhiteSpace(code))).substr(0, kFingerprintDigits));
}

}  // namespace SaveMigrationService
