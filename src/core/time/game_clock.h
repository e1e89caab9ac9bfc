#pragma once

#include <functional>
#include <string>

#include "base/ticks.h"

/// The time that every rule goes by: the trusted clock while a game is running, else the device's.
namespace GameClock {

Ticks CurrentUtc();
Ticks CurrentChinaTime();
/// The game day, as "yyyy-MM-dd".
std::string CurrentDateKey();

/// For the root, which supplies the trusted time. An empty function goes back to the device's clock.
void SetSource(std::function<Ticks()> trustedUtc);

}  // namespace GameClock
