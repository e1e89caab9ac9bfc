#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// Keeps a listener on its event for as long as it lives. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> listening) : listening(std::move(listening)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            listening = std::move(other.listening);
        }
        return *this;
    }
    ~Subscription() { Cancel(); }

    void Cancel() {
        if (listening) *std::exchange(listening, nullptr) = false;
    }

    /// Leaves the listener on the event for good.
    void Detach() { listening.reset(); }

private:
    std::shared_ptr<bool> listening;
};

/// Calls its listeners in the order they came. A listener may subscribe, cancel, raise again or destroy the event.
template <class... Args>
class Event {
public:
    Subscription Subscribe(std::function<void(Args...)> call) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->listening; });
        // Made whole before the list grows, so that memory running out as it grows loses nothing.
        auto made = std::make_shared<Listener>(std::move(call));
        const auto& listener = listeners.emplace_back(std::move(made));
        return Subscription(std::shared_ptr<bool>(listener, &listener->listening));
    }

    void Raise(Args... args) const {
        for (const auto current = listeners; const auto& listener : current) {
            if (listener->listening) listener->call(args...);
        }
    }

    void Clear() {
        for (const auto& listener : listeners) listener->listening = false;
        listeners.clear();
    }

private:
    struct Listener {
        std::function<void(Args...)> call;
        bool listening = true;
    };
    std::vector<std::shared_ptr<Listener>> listeners;
};
