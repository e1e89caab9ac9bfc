/*
 * Keeps small sets as joined text; AddTag does not look for duplicates, so MarkOnce asks HasMark
 * first and adds a key to appliedEffects only if it is new.
 */
#include "battle/tags.h"

#include "base/text.h"

namespace AutoBattleEngine {

bool HasTag(std::string_view list, std::string_view tag, std::string_view separators) {
    const auto isSeparator = [&](char c) { return separators.find(c) != std::string_view::npos; };
    // Going on one character after a partial match lets "burn" be found in "sunburn|burn", where
    // the first occurrence has no separator before it.
    for (auto at = list.find(tag); at != std::string_view::npos; at = list.find(tag, at + 1)) {
        const auto end = at + tag.size();
        if ((at == 0 || isSeparator(list[at - 1])) && (end == list.size() || isSeparator(list[end]))) return true;
    }
    return false;
}

void AddTag(std::string& list, std::string_view tag, char separator) {
    if (tag.empty()) return;
    if (!list.empty()) list += separator;
    list += tag;
}

bool HasMark(const BattleUnitSnapshot& unit, std::string_view key) { return HasTag(unit.appliedEffects, key, ";"); }

bool MarkOnce(BattleUnitSnapshot& unit, std::string_view key) {
    if (HasMark(unit, key)) return false;
    AddTag(unit.appliedEffects, key, ';');
    return true;
}

std::optional<int> TokenNumber(std::string_view token, std::string_view prefix) {
    if (!StartsWithIgnoreCase(token, prefix)) return std::nullopt;
    // The prefix has matched by now, so the token is long enough for this cut.
    return ParseInt(token.substr(prefix.size()));
}

}  // namespace AutoBattleEngine
