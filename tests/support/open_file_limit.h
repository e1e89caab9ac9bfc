#pragma once

#include <sys/resource.h>
#include <unistd.h>

/// Lowers the process's limit on open files to those it has open, so that no other file can be opened, as where the
/// game or the system has as many open as it may; gives the limit as it was. A test of it has a process of its own.
inline rlimit LimitOpenFilesToThoseOpen() {
    const int next = dup(STDIN_FILENO);
    close(next);
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit before = limit;
    limit.rlim_cur = next;
    setrlimit(RLIMIT_NOFILE, &limit);
    return before;
}
