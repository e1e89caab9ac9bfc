#include "memory/failing_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The program's allocations all come through here once this file is linked in, in each of the forms that a sanitizer
// would otherwise take for its own. So it lives in a test program of its own, and no other test allocates through it.
// Freed memory goes back to free, which they come from. Aligned ones are left alone.

namespace {

std::atomic<bool> counting = false;
std::atomic<int64_t> made = 0;
std::atomic<int64_t> refused = 0;
std::atomic<int64_t> firstFailure = 0;
std::atomic<int64_t> lastFailure = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) {
        const int64_t index = made.fetch_add(1, std::memory_order_relaxed);
        if (index >= firstFailure.load(std::memory_order_relaxed) &&
            index < lastFailure.load(std::memory_order_relaxed)) {
            refused.fetch_add(1, std::memory_order_relaxed);
            throw std::bad_alloc();
        }
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

FailingAllocations::FailingAllocations(int64_t first, int64_t count) {
    made = 0;
    refused = 0;
    firstFailure = first;
    lastFailure = first + count;
    counting = true;
}

FailingAllocations::~FailingAllocations() { counting = false; }

int64_t FailingAllocations::Made() const { return made; }
int64_t FailingAllocations::Refused() const { return refused; }
