#pragma once

#include <functional>

/// Puts every ProcessWide value back to how it began, so that a restart inside one process starts clean.
void ResetProcessWide();

/// Adds a step to ResetProcessWide. Steps run in no particular order.
void OnProcessReset(std::function<void()> reset);

/// The only kind of mutable global: a static instance, a cache, a counter. Declare it at namespace scope.
template <class T>
class ProcessWide {
public:
    ProcessWide() {
        OnProcessReset([this] { value = T{}; });
    }
    ProcessWide(const ProcessWide&) = delete;
    ProcessWide& operator=(const ProcessWide&) = delete;

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value{};
};
