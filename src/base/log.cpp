#include "base/log.h"

#include <cstdio>

namespace Log {
namespace {

Level echoedFrom = Level::Warning;

thread_local Held* holding = nullptr;

/// Never taken apart: what the game says as the process ends, after the C++ library has begun to take apart what was
/// made late, still reaches its listeners.
Event<Level, std::string_view>& Written() {
    static auto& written = *new Event<Level, std::string_view>;
    return written;
}

void Write(Level level, const char* label, std::string_view message) {
    if (holding) return holding->Keep(level, message);
    if (level >= echoedFrom)
        std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(message.size()), message.data());
    Written().Raise(level, message);
}

}  // namespace

void Info(std::string_view message) { Write(Level::Info, "info", message); }
void Warning(std::string_view message) { Write(Level::Warning, "warning", message); }
void Error(std::string_view message) { Write(Level::Error, "error", message); }

Subscription Listen(std::function<void(Level, std::string_view)> listener) {
    return Written().Subscribe(std::move(listener));
}

void EchoFrom(Level level) { echoedFrom = level; }

Held::Held() : previous(std::exchange(holding, this)) {}
Held::~Held() { holding = previous; }

void Write(const std::vector<std::pair<Level, std::string>>& lines) {
    for (const auto& [level, message] : lines) {
        switch (level) {
            case Level::Info: Info(message); break;
            case Level::Warning: Warning(message); break;
            case Level::Error: Error(message); break;
        }
    }
}

}  // namespace Log
