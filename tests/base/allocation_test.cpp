#include "base/allocation.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <thread>

namespace {

constexpr size_t kBlock = 1 << 20;

/// Two threads, each of which has allocated already, so that each would have a heap of its own if the C library gave
/// it one: one frees a block, and then the other allocates one of the same size. Ends the process with 0 when the
/// second block takes memory of the first, 1 when it lies elsewhere.
[[noreturn]] void FreeOnOneThreadAllocateOnAnother() {
    KeepFreedMemoryForReuse();
    std::promise<void> taking, given;
    std::promise<void*> freedAt;
    std::thread taker([&] {
        void* own = std::malloc(4096);
        taking.set_value();
        given.get_future().wait();
        void* block = std::malloc(kBlock);
        const auto at = reinterpret_cast<uintptr_t>(block),
                   freed = reinterpret_cast<uintptr_t>(freedAt.get_future().get());
        std::_Exit(own && at < freed + kBlock && freed < at + kBlock ? 0 : 1);
    });
    taking.get_future().wait();
    std::thread giver([&] {
        void* block = std::malloc(kBlock);
        std::memset(block, 1, kBlock);
        std::free(block);
        freedAt.set_value(block);
        given.set_value();
    });
    giver.join();
    taker.join();
    std::_Exit(2);
}

TEST(FreedMemory, WhatOneThreadFreesAnotherTakes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator holds freed blocks back from every thread";
#endif
    // A process of its own, as the game's: the heaps that this one has made already would stay.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FreeOnOneThreadAllocateOnAnother(), testing::ExitedWithCode(0), "");
}

}  // namespace
