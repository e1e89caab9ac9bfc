/*
 * Keeps the reset steps in one list that OnProcessReset appends to and ResetProcessWide runs
 * through.
 */
#include "base/process_wide.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& Resets() {
    // Made on first use, as ProcessWide constructors in other files may register before this
    // file's own globals exist.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void ResetProcessWide() {
    for (const auto& reset : Resets()) reset();
}

void OnProcessReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
