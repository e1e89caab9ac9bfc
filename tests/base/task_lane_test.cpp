#include "base/task_lane.h"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

TEST(TaskLane, RunsItsTasksInTurnOffTheCallersThread) {
    TaskLane lane;
    std::vector<int> ran;
    std::atomic<bool> elsewhere = true;
    const auto caller = std::this_thread::get_id();
    for (int task = 0; task < 100; ++task) {
        lane.Post([&, task] {
            if (std::this_thread::get_id() == caller) elsewhere = false;
            ran.push_back(task);
        });
    }
    lane.Wait();
    ASSERT_EQ(ran.size(), 100u);
    for (int task = 0; task < 100; ++task) EXPECT_EQ(ran[task], task);
    EXPECT_TRUE(elsewhere);
}

TEST(TaskLane, AFailureIsThrownByTheNextWaitOnceAndDropsWhatFollowsIt) {
    TaskLane lane;
    std::vector<int> ran;
    lane.Post([&] { ran.push_back(1); });
    lane.Post([] { throw std::runtime_error("满了"); });
    lane.Post([&] { ran.push_back(3); });
    EXPECT_THROW(
        try { lane.Wait(); } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "满了");
            throw;
        },
        std::runtime_error);
    // The lane goes on as new once the failure has been told.
    lane.Post([&] { ran.push_back(4); });
    EXPECT_NO_THROW(lane.Wait());
    EXPECT_THAT(ran, testing::ElementsAre(1, 4));
}

TEST(TaskLane, SettleHandsAFailureBackOnceInsteadOfThrowingIt) {
    TaskLane lane;
    std::atomic<bool> ran = false;
    lane.Post([] { throw std::runtime_error("满了"); });
    lane.Post([&] { ran = true; });
    std::exception_ptr failure;
    ASSERT_NO_THROW(failure = lane.Settle());
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), std::runtime_error);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(lane.Settle());
}

TEST(TaskLane, LetsGoOfATaskBeforeTheWaitForItEnds) {
    // A task may hold what points into the waiter's locals, which go as soon as the wait is over.
    TaskLane lane;
    const auto held = std::make_shared<int>(0);
    lane.Post([held] {});
    lane.Wait();
    EXPECT_EQ(held.use_count(), 1);
}

TEST(TaskLane, RunsWhatWasPostedBeforeItGoes) {
    std::atomic<int> ran = 0;
    {
        TaskLane lane;
        for (int task = 0; task < 50; ++task) lane.Post([&] { ++ran; });
    }
    EXPECT_EQ(ran, 50);
}

}  // namespace
