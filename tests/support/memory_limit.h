#pragma once

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <new>

/// Lets the process take only `bytes` more of its address space from now on, as a machine short of memory would; what
/// it has freed is given back first, so that only what it takes from now on counts. What the allocator cannot give
/// back, the free room between blocks still in use, counts as part of `bytes`: once a large block has been freed, the
/// allocator keeps blocks of that size in its heap rather than apart, and an earlier test's freed text could otherwise
/// hold all that a step takes. Raised again by `LiftMemoryLimit`. Threads started before this keep memory aside that
/// the limit does not count, so a test of it has a process of its own.
inline void LeaveMemory(size_t bytes) {
    malloc_trim(0);
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const size_t held = pages * sysconf(_SC_PAGESIZE);
    const size_t freeWithin = std::min(mallinfo2().fordblks, held);
    const rlimit limit{.rlim_cur = held - freeWithin + bytes, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
}

inline void LiftMemoryLimit() {
    const rlimit limit{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
}

/// Runs `step` with far less memory left than it needs, and ends by what came of it: 3 when it threw std::bad_alloc,
/// 0 when it ran.
[[noreturn]] inline void BeyondTheMemoryLeft(size_t left, const std::function<void()>& step) {
    LeaveMemory(left);
    try {
        step();
    } catch (const std::bad_alloc&) {
        std::_Exit(3);
    }
    std::_Exit(0);
}
