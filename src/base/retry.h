#pragma once

#include <algorithm>
#include <new>

#include "base/host.h"

/// When something that failed for now, such as a file that could not be read, is tried again: a while after it failed,
/// a while twice as long after each further failure, up to a limit. Times are on any one clock: in seconds, or in a
/// count of what recurs, such as paints.
class Backoff {
public:
    /// The wait after the first failure, and the longest.
    static constexpr double kFirst = 1;
    static constexpr double kLast = 32;

    /// Puts the next try off, from `now`.
    void Failed(double now) {
        at = now + wait;
        wait = std::min(wait * 2, kLast);
    }
    bool Due(double now) const { return now >= at; }

private:
    double at = 0;
    double wait = kFirst;
};

/// Within a catch: whether what was thrown may pass, as the game or the system had as many files open as it may or
/// memory ran short; not when a file is missing, may not be read or is damaged.
inline bool FailurePasses() {
    try {
        throw;
    } catch (const FileError& error) {
        return error.problem == FileProblem::OpenFileLimit;
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}
