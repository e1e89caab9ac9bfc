#pragma once

#include <initializer_list>

#include "sect/rules/sect_common.h"

/// What every sect rule shares: the generator, the guards and the chronicle.
namespace SectService {

inline constexpr char kNotFounded[] = "尚未建立宗门。";

/// A generator state from texts; never 0.
int SeedFrom(std::initializer_list<std::string_view> values);

/// The next draw in [0, maxExclusive). Below 2 it gives 0 and draws nothing.
int NextInt(SectState& sect, int maxExclusive);

/// A founded sect with an open turn.
Outcome CanManage(const SectState& sect);
/// The same, with an action point left.
Outcome CanAct(const SectState& sect);

/// Writes to the chronicle under "经营".
void AddLog(SectState& sect, std::string_view text);
void AddLog(SectState& sect, std::string_view text, int turn);

/// A success whose message is also written to the chronicle.
Outcome LoggedSuccess(SectState& sect, std::string message, std::string_view category = "经营");

/// Writes an end-of-turn outcome to both the chronicle and the report.
void LogAndReport(SectState& sect, std::string_view category, std::string text, SectReport& report);

/// Whether `value` is one of the tags, which are joined by "|".
bool TagMatches(std::string_view tags, std::string_view value);

}  // namespace SectService
