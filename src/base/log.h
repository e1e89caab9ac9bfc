#pragma once

#include <functional>
#include <string_view>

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

}  // namespace Log
