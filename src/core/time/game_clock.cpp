/*
 * Answers with the installed source's time, or the host's when none is installed, and derives
 * China time and the date key from it.
 */
#include "core/time/game_clock.h"

#include "base/host.h"
#include "base/process_wide.h"

namespace GameClock {
namespace {

ProcessWide<std::function<Ticks()>> source;

}  // namespace

Ticks CurrentUtc() { return *source ? (*source)() : Host::Get().UtcNow(); }
Ticks CurrentChinaTime() { return ToChinaTime(CurrentUtc()); }
std::string CurrentDateKey() { return DateKey(CurrentChinaTime()); }

void SetSource(std::function<Ticks()> trustedUtc) { *source = std::move(trustedUtc); }

}  // namespace GameClock
