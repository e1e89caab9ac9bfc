#pragma once

#include <cstdint>

/// Has allocations fail on every thread, as on a machine out of memory: while it lives, the allocation `first` places
/// after its making, counting from 0, and the `count - 1` after that one throw std::bad_alloc. It counts those it
/// sees, so that one with no failures finds how many allocations a step makes. One at a time.
class FailingAllocations {
public:
    FailingAllocations(int64_t first, int64_t count);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    /// Asked for since its making.
    int64_t Made() const;
    /// Refused since its making.
    int64_t Refused() const;
};
