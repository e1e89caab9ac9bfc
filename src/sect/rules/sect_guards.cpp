/*
 * Supplies the sect rules with random draws, permission checks and log writing. Draws advance a
 * state stored in the sect, so the same state and the same sequence of calls give the same
 * results. CanAct builds on CanManage, and the log helpers pass their entries to the history
 * service.
 */
#include "sect/rules/sect_guards.h"

#include "base/hash.h"
#include "base/lists.h"
#include "base/random.h"
#include "base/text.h"
#include "sect/rules/sect_history_service.h"

namespace SectService {

int SeedFrom(std::initializer_list<std::string_view> values) {
    int hash = 17;
    for (const auto value : values) hash = Hash31(value, hash);
    return hash == 0 ? kSectDefaultRngState : hash;
}

int NextInt(SectState& sect, int maxExclusive) {
    if (maxExclusive < 2) return 0;
    // Xorshift maps 0 to 0 and would stay there, so a zero state is replaced before the draw.
    const uint32_t next = Xorshift32(sect.rngState == 0 ? kSectDefaultRngState : sect.rngState);
    sect.rngState = static_cast<int>(next);
    // The remainder is taken while the value is unsigned, so it cannot be negative: 4294967295
    // with a limit of 10 gives 5.
    return static_cast<int>(next % maxExclusive);
}

Outcome CanManage(const SectState& sect) {
    if (!sect.founded) return Failure(kNotFounded);
    if (!sect.turnInProgress) return Failure("当前不在玩家回合，请先开启新回合。");
    return Success();
}

Outcome CanAct(const SectState& sect) {
    if (auto allowed = CanManage(sect); !allowed) return allowed;
    return sect.actionPoints > 0 ? Success() : Failure("本回合宗令已经用尽，请结束回合。");
}

void AddLog(SectState& sect, std::string_view text) { AddLog(sect, text, sect.turnNumber); }

void AddLog(SectState& sect, std::string_view text, int turn) { SectHistoryService::Add(sect, "经营", text, turn); }

Outcome LoggedSuccess(SectState& sect, std::string message, std::string_view category) {
    SectHistoryService::Add(sect, category, message);
    return Success(std::move(message));
}

void LogAndReport(SectState& sect, std::string_view category, std::string text, SectReport& report) {
    // The text is logged before it is moved into the report.
    SectHistoryService::Add(sect, category, text);
    report.push_back(std::move(text));
}

bool TagMatches(std::string_view tags, std::string_view value) { return Has(SplitNonEmpty(tags, "|"), value); }

}  // namespace SectService
