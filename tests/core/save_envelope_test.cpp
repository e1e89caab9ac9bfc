#include "core/save/save_envelope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "base/crypto.h"
#include "base/json.h"
#include "base/text.h"
#include "core/save/state_json.h"
#include "support/running_game.h"
#include "support/sealed_payload.h"

using SaveEnvelope::Damage;

namespace {

constexpr Ticks kWritten = 639'000'000'000'000'000;

GameState WithStones(int64_t stones) {
    GameState state = NewState();
    state.spiritStones = stones;
    return state;
}

/// A save as the game wrote it before its files were pretty-printed, all on one line.
std::string CompactSave(const GameState& state) { return SealedAround(StateToJson(state), kWritten); }

std::string PayloadOf(std::string_view save) {
    return std::string(JsonDocument(save).Root()["payload"].AsString().value());
}

TEST(SaveEnvelope, IsWrittenOneFieldALineAroundAStateWrittenTheSameWay) {
    const GameState state = WithStones(4321);
    const std::string save = SaveEnvelope::Seal(state, kWritten);
    EXPECT_TRUE(save.starts_with(fmt::format("{{\n  \"formatVersion\": 2,\n  \"writtenUtcTicks\": {},\n", kWritten)));
    EXPECT_TRUE(PayloadOf(save).starts_with("{\n  \"saveVersion\": 75,\n  \"playerName\": "));
    EXPECT_TRUE(Contains(PayloadOf(save), "\n  \"spiritStones\": 4321,\n"));

    const auto opened = SaveEnvelope::Open(save);
    ASSERT_TRUE(opened.state);
    EXPECT_EQ(StateToJson(*opened.state), StateToJson(state));
    EXPECT_EQ(opened.writtenUtcTicks, kWritten);
    EXPECT_FALSE(opened.legacy);
}

GameState LargeState() {
    GameState state = WithStones(4321);
    for (int piece = 0; piece < 4000; ++piece)
        state.inventory.emplace_back(piece % 7 == 0 ? "灵剑\"甲\"\\\t\x01" : "iron_sword", 1,
                                     fmt::format("gear_{}", piece));
    return state;
}

/// The envelope of `state` written whole: the state pretty-printed, kept as a string, and the checksum over the
/// header and that text.
std::string WholeEnvelope(const GameState& state) {
    const std::string payload = StateToJson(state, JsonLayout::Pretty);
    return fmt::format(
        "{{\n  \"formatVersion\": 2,\n  \"writtenUtcTicks\": {},\n  \"payload\": {},\n  \"checksum\": \"{}\"\n}}",
        kWritten, ToJson(payload),
        ToHex(HmacSha256("Ambrevast.Save.Integrity.2026", fmt::format("2\n{}\n{}", kWritten, payload))));
}

TEST(SaveEnvelope, ALargeStateSealedInPiecesIsTheSameEnvelope) {
    // Written a piece at a time on the lanes, a save is byte for byte the envelope written whole.
    const GameState state = LargeState();
    ASSERT_GT(StateToJson(state, JsonLayout::Pretty).size(), 300'000u);
    const std::string expected = WholeEnvelope(state);
    SaveEnvelope::SealLanes lanes;
    for (int save = 0; save < 2; ++save) EXPECT_EQ(SaveEnvelope::SealChecked(state, kWritten, &lanes), expected);
    EXPECT_EQ(SaveEnvelope::SealChecked(state, kWritten, nullptr), expected);
    EXPECT_EQ(SaveEnvelope::Seal(state, kWritten), expected);
    // Handed on as it is made, as the file is written, it is the same bytes in the same order, in more than a piece.
    for (SaveEnvelope::SealLanes* helping : {&lanes, static_cast<SaveEnvelope::SealLanes*>(nullptr)}) {
        SCOPED_TRACE(helping ? "with the lanes" : "alone");
        std::string handed;
        int pieces = 0;
        const SaveEnvelope::Out out = [&](std::string_view piece) {
            handed += piece;
            ++pieces;
        };
        EXPECT_EQ(SaveEnvelope::SealChecked(state, kWritten, helping, &out), expected);
        EXPECT_EQ(handed, expected);
        EXPECT_GT(pieces, 3);
    }
}

TEST(SaveEnvelope, AFailedLaneFailsTheSealOnceEveryLaneIsDone) {
    // The lanes' tasks write into the seal, so it waits for all of them before it fails, and the lanes seal the next
    // save as new. Each lane in turn fails, while another is still busy with what came before the save.
    const GameState state = LargeState();
    SaveEnvelope::SealLanes lanes;
    // The lane that hands the envelope on fails as its file's write fails.
    const SaveEnvelope::Out out = [](std::string_view) {};
    const struct {
        TaskLane& failing;
        TaskLane& slow;
    } cases[] = {{lanes.checksum, lanes.escape},
                 {lanes.escape, lanes.checksum},
                 {lanes.out, lanes.escape},
                 {lanes.escape, lanes.out}};
    for (const auto& [failing, slow] : cases) {
        std::atomic<bool> slowDone = false;
        failing.Post([] { throw std::runtime_error("满了"); });
        slow.Post([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            slowDone = true;
        });
        EXPECT_THROW(
            try { SaveEnvelope::SealChecked(state, kWritten, &lanes, &out); } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "满了");
                EXPECT_TRUE(slowDone);
                throw;
            },
            std::runtime_error);
        EXPECT_EQ(SaveEnvelope::SealChecked(state, kWritten, &lanes), WholeEnvelope(state));
    }
}

TEST(SaveEnvelope, AnOlderCompactSaveStillVerifies) {
    const std::string save = CompactSave(WithStones(4321));
    ASSERT_FALSE(Contains(save, "\n"));
    const auto opened = SaveEnvelope::Open(save);
    ASSERT_TRUE(opened.state);
    EXPECT_EQ(opened.state->spiritStones, 4321);
    EXPECT_EQ(opened.writtenUtcTicks, kWritten);
    EXPECT_FALSE(opened.legacy);
}

TEST(SaveEnvelope, ItsChecksumCoversThePayloadAsItIsStored) {
    // The same state laid out otherwise is another text, and no longer matches the checksum written with it.
    const std::string compact = CompactSave(WithStones(4321));
    const std::string pretty = SaveEnvelope::Seal(WithStones(4321), kWritten);
    const std::string relaid[] = {
        ReplaceAll(compact, ToJson(PayloadOf(compact)), ToJson(StateToJson(WithStones(4321), JsonLayout::Pretty))),
        ReplaceAll(pretty, ToJson(PayloadOf(pretty)), ToJson(StateToJson(WithStones(4321)))),
    };
    for (const auto& save : relaid) {
        const auto opened = SaveEnvelope::Open(save);
        EXPECT_FALSE(opened.state);
        EXPECT_EQ(opened.damage, Damage::Edited);
    }
}

TEST(SaveEnvelope, OnlyAnObjectThatNamesItsVersionHoldsAGame) {
    // Any object would read as a blank game. Sealed as the payload or standing as the whole file, as the oldest saves
    // do, none of these is a state.
    const std::string_view noGame[] = {
        "{}",
        R"({"spiritStones":9})",
        R"({"saveVersion":"75","spiritStones":9})",
        R"({"saveVersion":null})",
        "[]",
        "75",
        R"("saveVersion")",
        "null",
    };
    for (const std::string_view text : noGame) {
        for (const std::string& file : {SealedAround(text, kWritten), std::string(text)}) {
            const auto opened = SaveEnvelope::Open(file);
            EXPECT_FALSE(opened.state) << file;
            EXPECT_EQ(opened.damage, Damage::NoState) << file;
        }
    }
    for (const std::string& file : {SealedAround(R"({"saveVersion":75,"spiritStones":9})", kWritten),
                                    std::string(R"({"saveVersion":75,"spiritStones":9})")}) {
        EXPECT_EQ(SaveEnvelope::Open(file).state.value_or(GameState{}).spiritStones, 9) << file;
    }
}

}  // namespace
