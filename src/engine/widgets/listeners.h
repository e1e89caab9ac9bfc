#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/guarded.h"

/// Names one listener of one widget, for removing it. The default value names none.
enum class ListenerId : int {};

/// A widget's callbacks. They may add and remove listeners, or destroy the widget. A copy starts empty.
template <class... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    Listeners() = default;
    Listeners(const Listeners&) {}

    ListenerId Add(Callback callback) {
        entries.push_back({ListenerId{++lastId}, std::move(callback)});
        return entries.back().id;
    }
    void Remove(ListenerId id) {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }

    /// Calls those that were listening when the call began.
    void Call(const Node& widget, Args... args) const {
        for (const Entry& entry : std::vector(entries))
            if (entry.callback) Guarded(&widget, [&] { entry.callback(args...); });
    }

private:
    struct Entry {
        ListenerId id;
        Callback callback;
    };
    std::vector<Entry> entries;
    int lastId = 0;
};
