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

/// Blocks of 128 KB and more are mapped apart from the heap, and handed back to the system as they are freed, in every
/// program that limits its memory: the allocator would otherwise keep freed large blocks in its heap, as much as the
/// program's history left there, to be taken by a step without counting against its limit.
inline const bool kLargeBlocksApart = mallopt(M_MMAP_THRESHOLD, 128 << 10) == 1;

/// Touches the next megabyte of the calling thread's stack: grown past a limit, a stack ends the process with SIGSEGV,
/// where a heap throws std::bad_alloc.
[[gnu::noinline]] inline void GrowStack() {
    volatile char room[1 << 20];
    for (size_t at = 0; at < sizeof room; at += 4096) room[at] = 0;
}

/// Lets the process take only `bytes` more of its address space from now on, as a machine short of memory would; what
/// it has freed is given back first, so that only what it takes from now on counts. The free room left between blocks
/// still in use, which the allocator cannot give back, counts as part of `bytes`; and the next megabyte of the
/// calling thread's stack is there already, so that what runs out is the heap. Raised again by `LiftMemoryLimit`.
/// Threads started before this keep memory aside that the limit does not count, so a test of it has a process of its
/// own.
inline void LeaveMemory(size_t bytes) {
    GrowStack();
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
