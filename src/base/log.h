#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/event.h"

/// The game's log, for the main thread only. Lines begin with their area, as in "[存档] ".
namespace Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

Subscription Listen(std::function<void(Level, std::string_view)> listener);

/// Lines of this level and above also go to standard error. At first that is warnings.
void EchoFrom(Level level);

/// Work on another thread logs into one of these while it lives, and the main thread writes the lines later, in order.
class Held {
public:
    Held();
    ~Held();
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    void Keep(Level level, std::string_view message) { lines.emplace_back(level, message); }
    /// What was held, taken away.
    std::vector<std::pair<Level, std::string>> Take() { return std::exchange(lines, {}); }

private:
    std::vector<std::pair<Level, std::string>> lines;
    Held* previous;
};

/// Writes lines that were held, on the main thread.
void Write(const std::vector<std::pair<Level, std::string>>& lines);

}  // namespace Log
