#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "base/host.h"
#include "engine/render/picture_store.h"
#include "memory/failing_allocations.h"
#include "support/log_capture.h"

namespace {

TEST(PictureShortage, MemoryThatRunsOutAsTheStoresThreadSaysWhyAPictureFailedIsToldAsSuchAndItIsReadAgain) {
    const LogCapture log;
    std::optional<FailingAllocations> failing;
    std::atomic<int> reads = 0;
    PictureStore store;
    store.Connect([&](const std::string& file) -> Bitmap {
        if (reads++ > 0) return Bitmap(2, 2);
        const FileError error(file + ": 同时打开的文件数已达系统上限", FileProblem::OpenFileLimit);
        // From here no allocation succeeds, on any thread, until the store has handed the failure over.
        failing.emplace(0, int64_t{1} << 60);
        throw error;
    });
    store.DecodeInBackground();

    EXPECT_FALSE(store.TryTake("picture.png").has_value());
    store.WaitForDecodes();
    failing.reset();
    store.Collect(0.5);
    EXPECT_THAT(log.errors, testing::ElementsAre("[引擎] 图片无法读取：picture.png: 内存不足"));

    // Memory that ran out passes, so the picture is read again once its wait is over.
    EXPECT_TRUE(store.Collect(0.5 + PictureStore::kFirstRetry));
    EXPECT_FALSE(store.TryTake("picture.png").has_value());
    store.WaitForDecodes();
    store.Collect(1.6);
    const auto pixels = store.TryTake("picture.png");
    ASSERT_TRUE(pixels.has_value());
    EXPECT_EQ(pixels->bitmap.width, 2);
    EXPECT_EQ(reads, 2);
}

}  // namespace
