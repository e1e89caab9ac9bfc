/*
 * Checks that a scene whose making runs out of memory, at whichever of its allocations, leaves
 * room for another to be made. A first pass counts what a whole scene allocates, and the loop then
 * refuses those allocations one at a time.
 */
#include <gtest/gtest.h>

#include <optional>

#include "base/test_host.h"
#include "engine/desktop/offscreen_display.h"
#include "engine/scene/scene.h"
#include "memory/failing_allocations.h"

namespace {

TEST(SceneShortage, ASceneThatMemoryRanOutForLeavesRoomForTheNext) {
    TestHost host;
    OffscreenDisplay display;
    int64_t allocations = 0;
    {
        std::optional<Scene> whole;
        {
            // The first refusal would come at allocation 2^60, so this guard only counts.
            const FailingAllocations none(int64_t{1} << 60, 0);
            whole.emplace(display);
            allocations = none.Made();
        }
    }
    ASSERT_GT(allocations, 0);
    for (int64_t first = 0; first < allocations; ++first) {
        std::optional<Scene> scene;
        {
            const FailingAllocations failing(first, 1);
            try {
                scene.emplace(display);
            } catch (const std::bad_alloc&) {
            }
        }
        scene.reset();
        // The scene that was never made is not taken for one still there.
        std::optional<Scene> next;
        EXPECT_NO_THROW(next.emplace(display)) << "allocation " << first;
    }
}

}  // namespace
