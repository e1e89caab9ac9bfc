#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/gzip.h"
#include "base/json.h"
#include "core/save/save_migration_service.h"
#include "core/save/state_json.h"
#include "memory/failing_allocations.h"
#include "support/running_game.h"

using namespace SaveMigrationService;

namespace {

const std::string kOwner = "hykb:" + std::string(64, 'a');

/// How many allocations `step` makes when none fails.
int64_t AllocationsOf(const std::function<void()>& step) {
    const FailingAllocations none(int64_t{1} << 60, 0);
    step();
    return none.Made();
}

/// Runs `step` with each of the first `allocations` that it makes refused, alone and with the one after it, which also
/// refuses what telling the failure allocates first, where `sweep` says so. It must not throw, and must either work
/// or say `told`.
template <class Step, class Check>
void RefuseEach(int64_t allocations, const std::function<bool(int64_t)>& sweep, Step step, std::string_view told,
                Check worked) {
    for (int64_t count = 1; count <= 2; ++count) {
        for (int64_t first = 0; first < allocations; ++first) {
            if (!sweep(first)) continue;
            SCOPED_TRACE(testing::Message() << first << " " << count);
            std::optional<decltype(step())> result;
            {
                const FailingAllocations failing(first, count);
                EXPECT_NO_THROW(result = step());
            }
            if (!result) continue;
            if (*result) {
                worked(*result->value);
            } else {
                EXPECT_EQ(result->message, told);
            }
        }
    }
}

}  // namespace

// Memory that runs out says nothing of the code or of the save, so the player is told so, and not that the code is
// unreadable or damaged.
TEST(TransferShortage, MemoryThatRunsOutAsACodeIsMadeOrReadIsToldAsSuch) {
    TestHost host;
    GameState state = NewState();
    state.spiritStones = 4321;
    const std::string json = StateToJson(state);
    const std::string code = TryCreate(state, kOwner).value.value();
    const std::string payload =
        Gzip(fmt::format(R"({{"formatVersion":1,"ownerBinding":"{}","gameStateJson":{}}})", kOwner, ToJson(json)));
    const auto same = [&](const Preview& preview) { EXPECT_EQ(StateToJson(preview.state), json); };
    const auto all = [](int64_t) { return true; };

    const int64_t making = AllocationsOf([&] { ASSERT_TRUE(TryCreate(state, kOwner)); });
    RefuseEach(
        making, all, [&] { return TryCreate(state, kOwner); }, "迁移码生成失败：内存不足",
        [&](const std::string& made) { same(TryRead(made, kOwner).value.value()); });

    // The payload's part of a read at every allocation, and each key derivation of the rest of it only at those
    // before and after that part.
    const int64_t inPayload = AllocationsOf([&] { ASSERT_TRUE(TryReadPayload(payload, kOwner)); });
    RefuseEach(
        inPayload, all, [&] { return TryReadPayload(payload, kOwner); }, "迁移码无法读取：内存不足", same);
    const int64_t beforePayload = AllocationsOf([&] { ASSERT_FALSE(TryRead(code, "hykb:" + std::string(64, 'b'))); });
    const int64_t reading = AllocationsOf([&] { ASSERT_TRUE(TryRead(code, kOwner)); });
    ASSERT_GT(reading, beforePayload + inPayload);
    const int64_t afterPayload = reading - beforePayload - inPayload;
    RefuseEach(
        reading, [&](int64_t first) { return first <= beforePayload || first >= reading - afterPayload - 2; },
        [&] { return TryRead(code, kOwner); }, "迁移码无法读取：内存不足", same);
}
