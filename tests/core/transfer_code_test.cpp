/*
 * Makes transfer codes for a game state, cuts them into segments, joins them and reads them back,
 * comparing the exact message of each result because the message tells one refusal from another.
 * Inside a code the state is JSON in a payload that is gzipped, encrypted, signed and written as
 * base64url. The layers are tested apart: TryCombine takes segments, TryRead a whole code, and
 * TryReadPayload the compressed payload that is left after decryption. A TestHost is alive in each
 * test, since the service takes its clock and its random bytes from there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/crypto.h"
#include "base/gzip.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "core/save/save_migration_service.h"
#include "core/save/state_json.h"
#include "mutator.h"
#include "support/run_length.h"
#include "support/running_game.h"

using namespace SaveMigrationService;

namespace {

const std::string kOwner = "hykb:" + std::string(64, 'a');
const std::string kForeign = "迁移码已损坏、被修改，或不属于当前好游快爆账号";

// The placeholder of the state has no quotes around it because ToJson supplies them: the state
// travels as a JSON string inside the JSON payload, not as a nested object.
std::string Payload(const std::string& stateJson, const std::string& owner = kOwner) {
    return fmt::format(R"({{"formatVersion":1,"ownerBinding":"{}","gameStateJson":{}}})", owner, ToJson(stateJson));
}

/// A state with the given members, and the required ones where those leave them out.
std::string StateWith(std::string_view members) {
    // The members have to be non-empty, since the defaults are appended with a leading comma:
    // "ore":3 becomes {"ore":3,"playerName":"a","inventory":[],"fellows":[]}.
    std::string json = fmt::format("{{{}", members);
    for (const auto& [key, value] : {std::pair{"playerName", "\"a\""}, {"inventory", "[]"}, {"fellows", "[]"}}) {
        // The search is for the bare word anywhere in the members, so a value that happens to
        // contain "inventory" would also suppress that default.
        if (!Contains(members, key)) json += fmt::format(R"(,"{}":{})", key, value);
    }
    return json + "}";
}

// The length counts the body without the six characters of the prefix. In base64 a run of A
// decodes to zero bytes, so such a code starts with version byte 0.
std::string CodeOfLength(int body) { return "QRVT1-" + std::string(body, 'A'); }

struct TransferCode : testing::Test {
    TestHost host;
};

TEST_F(TransferCode, TravelsInShuffledSegmentsToTheSameAccountOnly) {
    GameState state = NewState();
    // Random hex gives gzip little to work with, which keeps the code long enough for the three
    // segments asserted below.
    for (int i = 0; i < 200; ++i) state.AddFlag(ToHex(host.RandomBytes(16)));
    const std::string code = TryCreate(state, kOwner).value.value();
    auto segments = TrySplit(code).value.value();
    ASSERT_GE(segments.size(), 3u);
    std::ranges::reverse(segments);
    // The copy is taken before the whitespace goes in, so the join sees the last segment twice,
    // once clean and once with a full-width space and a newline, and has to treat both as the
    // same.
    segments.push_back(segments.front());
    segments.front().insert(20, "　\n");
    ASSERT_EQ(TryCombine(segments).value, code);

    const auto read = TryRead(" " + code + "\n", kOwner);
    ASSERT_EQ(read.message, "迁移码校验通过");
    EXPECT_EQ(StateToJson(read.value->state), StateToJson(state));
    EXPECT_EQ(read.value->createdUtc, host.utc);
    // The last entry is the clean copy. Seven characters of "QRVT1S." come before the eight of the
    // fingerprint.
    EXPECT_EQ(read.value->codeFingerprint, segments.back().substr(7, 8));
    EXPECT_EQ(TryRead(code, "hykb:" + std::string(64, 'b')).message, kForeign);
}

TEST_F(TransferCode, ReadsACodeBuiltByHand) {
    const Bytes salt(16, 's'), iv(16, 'i');
    // The owner is part of the password, so another account derives other keys. Of the 64 bytes
    // the first 32 encrypt and the last 32 sign.
    const Bytes keys = Pbkdf2Sha256("AMBREVAST_SAVE_TRANSFER_CODE_V001|" + kOwner, salt, 60'000, 64);
    const Bytes sealed =
        "\x01" + salt + iv + AesEncrypt(Gzip(Payload(StateWith(R"("ore":3)"))), keys.substr(0, 32), iv);
    // The signature covers the version byte, salt and IV as well as the ciphertext, and is
    // appended after them.
    const auto read = TryRead("QRVT1-" + ToBase64Url(sealed + HmacSha256(keys.substr(32), sealed)), kOwner);
    ASSERT_TRUE(read) << read.message;
    EXPECT_EQ(read.value->state.ore, 3);
    // The payload built by hand has no creation time, which reads as 0 instead of being refused.
    EXPECT_EQ(read.value->createdUtc, 0);
}

TEST_F(TransferCode, RefusesMalformedCodes) {
    EXPECT_EQ(TryCreate(NewState(), std::string(64, 'a')).message, "好游快爆账号尚未完成认证");
    // The code is malformed too, so this message also shows that the owner is checked first.
    EXPECT_EQ(TryRead("x", kOwner + "a").message, "请先完成好游快爆账号认证");
    // The shortest body that gets past the format check has 80 characters; 2,097,147 and the
    // prefix make 2,097,153, one more than 2 MiB. A body of 81 leaves one character over after
    // groups of four, which base64 cannot decode. "AQ" decodes to version byte 1, so the last case
    // gets as far as the signature and fails there.
    const std::pair<std::string, std::string> cases[] = {
        {CodeOfLength(79), "迁移码格式不正确"},           {CodeOfLength(2'097'147), "迁移码格式不正确"},
        {ToLower(CodeOfLength(200)), "迁移码格式不正确"}, {CodeOfLength(80), "迁移码版本不受支持"},
        {CodeOfLength(200), "迁移码版本不受支持"},        {CodeOfLength(81), "迁移码无法读取"},
        {"QRVT1-AQ" + std::string(198, 'A'), kForeign},
    };
    for (const auto& [code, message] : cases) EXPECT_EQ(TryRead(code, kOwner).message, message) << code.size();
}

TEST_F(TransferCode, ValidatesWhatItDecrypts) {
    const auto list = [](const char* key, int size) {
        return fmt::format(R"("{}":[{}0])", key, Repeat("0,", size - 1));
    };
    // The character takes three bytes in UTF-8, so the 64 that pass are 192 bytes: the limit
    // counts characters.
    const auto name = [](int length) { return fmt::format(R"("playerName":"{}")", Repeat("道", length)); };
    const std::pair<std::string, std::string> states[] = {
        {R"("saveVersion":0)", "该存档版本高于当前游戏版本，请先更新游戏"},
        {R"("saveVersion":76)", "该存档版本高于当前游戏版本，请先更新游戏"},
        {name(64), "迁移码校验通过"},
        {name(65), "存档角色信息异常"},
        {R"("playerName":null)", "存档角色信息异常"},
        {R"("realmStage":4)", "存档核心数值超出合理范围"},
        {R"("spiritStones":1000000000000001)", "存档核心数值超出合理范围"},
        {R"("inventory":null)", "存档物品或契灵数据异常"},
        {list("fellows", 2'000), "迁移码校验通过"},
        {list("fellows", 2'001), "存档物品或契灵数据异常"},
        {list("inventory", 20'001), "存档物品或契灵数据异常"},
        {list("storyHistory", 100'001), "迁移码无法读取"},
        {R"("flags":)" + Repeat("[", 10'000) + Repeat("]", 10'000), "迁移码无法读取"},
    };
    for (const auto& [members, message] : states) {
        // Some members run to many thousands of characters, so a failure prints just their start.
        EXPECT_EQ(TryReadPayload(Gzip(Payload(StateWith(members))), kOwner).message, message) << members.substr(0, 40);
    }
    EXPECT_EQ(TryReadPayload(Gzip(Payload("{}", "someone")), kOwner).message, "迁移码内容不完整");

    std::string largest = Payload(StateWith(R"("ore":3)"));
    // JSON allows trailing spaces and gzip shrinks them to almost nothing, so the limit of 8 MiB
    // met here is on the decompressed size. One more byte is refused below.
    largest.resize(8'388'608, ' ');
    EXPECT_TRUE(TryReadPayload(Gzip(largest), kOwner));
    EXPECT_EQ(TryReadPayload(Gzip(largest + ' '), kOwner).message, "迁移码无法读取");
}

// A plain TEST, so that the throwing host is the one that TryCreate finds. The exception must come
// back as a message without a value instead of escaping.
TEST(TransferCodeMaking, ACodeThatTheSystemHasNoRandomnessForIsNotMadeAndSaysSo) {
    struct NoRandomness : TestHost {
        std::string RandomBytes(int) override { throw std::runtime_error("the system has no entropy to give"); }
    } host;
    const auto made = TryCreate(NewState(), kOwner);
    EXPECT_FALSE(made.value);
    EXPECT_EQ(made.message, "迁移码生成失败");
}

TEST_F(TransferCode, SplitsIntoAtMost64Segments) {
    // A segment holds 3,000 characters of the body: 12,001 need a fifth, 192,000 fill 64 exactly
    // and one more would need a 65th. The advice to send them one by one appears at 6 segments and
    // not yet at 5.
    const std::pair<int, std::string> cases[] = {
        {3'000, "迁移码已拆分为 1 段"},
        {12'001, "迁移码已拆分为 5 段"},
        {15'001, "迁移码已拆分为 6 段，该存档内容较多，请逐段发送"},
        {192'000, "迁移码已拆分为 64 段，该存档内容较多，请逐段发送"},
        {192'001, "当前存档过大，无法生成分段迁移码"},
    };
    for (const auto& [body, message] : cases) EXPECT_EQ(TrySplit(CodeOfLength(body)).message, message);
}

TEST_F(TransferCode, SaysWhatIsWrongWithSegments) {
    const std::string head = "QRVT1S." + ToLower(Fingerprint("QRVT1-ab"));
    // The first case joins although the segments come in reverse and one index is written "+01".
    // Of the rest, an identical repeat counts once, giving 1/2, while a repeat with another body
    // is a conflict. In the last case both segments are there, but "ac" does not match the
    // fingerprint taken over the code with "ab".
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{head + ".2.2.b", head + ".+01.2.a"}, "全部 2 段已收齐并通过完整性校验"},
        {{}, "尚未粘贴迁移码分段"},
        {{"QRVT1-ab"}, "这不是分段迁移码"},
        {{head + ".1.2"}, "迁移码分段格式不正确"},
        {{head + ".0.2.a"}, "迁移码分段内容不完整"},
        {{head + ".3.2.a"}, "迁移码分段内容不完整"},
        {{head + ".1.65.a"}, "迁移码分段内容不完整"},
        {{head + ".1.2.a="}, "迁移码分段内容不完整"},
        {{head + ".1.2."}, "迁移码分段内容不完整"},
        {{head + ".1.2.a", head + ".2.3.b"}, "这些分段不属于同一份存档"},
        {{head + ".1.2.a", head + ".1.2.b"}, "第 1 段内容发生冲突"},
        {{head + ".1.2.a", head + ".1.2.a"}, "迁移码尚未收齐，当前 1/2 段"},
        {{head + ".1.2.a", head + ".2.2.c"}, "迁移码分段校验失败，可能有内容被截断或修改"},
    };
    for (const auto& [segments, message] : cases) EXPECT_EQ(TryCombine(segments).message, message);
}

TEST_F(TransferCode, AMutatedCodeIsRefusedOrSound) {
    Log::EchoFrom(Log::Level::Error);
    Mutator mutate(3);
    const std::string json = StateToJson(NewState());
    const std::string compressed = Gzip(Payload(json));
    for (int i = RunLength(300, 100'000); i > 0; --i) {
        // Damaging the JSON before compression reaches the parser and the validation; damaging the
        // compressed bytes mostly tests the decompression.
        for (const auto& payload : {Gzip(Payload(mutate(json))), mutate(compressed)}) {
            const auto read = TryReadPayload(payload, kOwner);
            ASSERT_TRUE(read ? ValidateState(read.value->state).ok : !read.message.empty());
        }
    }
    const std::string code = TryCreate(NewState(), kOwner).value.value();
    for (int i = RunLength(5, 300); i > 0; --i) {
        const auto read = TryRead(mutate(code), kOwner);
        // The state behind the code comes from a second NewState, so this relies on both calls
        // giving the same JSON.
        ASSERT_TRUE(!read || StateToJson(read.value->state) == json);
    }
}

TEST_F(TransferCode, MutatedSegmentsJoinIntoTheCodeOrNothing) {
    Log::EchoFrom(Log::Level::Error);
    Mutator mutate(8);
    // 6,000 bytes make 8,000 base64 characters, hence three segments.
    const std::string code = "QRVT1-" + ToBase64Url(host.RandomBytes(6'000));
    const auto segments = TrySplit(code).value.value();
    ASSERT_EQ(segments.size(), 3u);
    for (int i = RunLength(300, 100'000); i > 0; --i) {
        auto damaged = segments;
        damaged[i % damaged.size()] = mutate(damaged[i % damaged.size()]);
        // A refusal has no value and falls back to the code itself, so the assertion fails just
        // when a join succeeds with different text.
        ASSERT_EQ(TryCombine(damaged).value.value_or(code), code);
    }
}

}  // namespace
