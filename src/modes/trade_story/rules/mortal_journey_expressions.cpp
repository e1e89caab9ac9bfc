/*
 * Reads two small text notations: conditions, whose clauses are joined by "&", and effects,
 * written as key:value items joined by "|". Meets tests a condition against one run, while
 * PermanentCondition tests it against what the state remembers across runs and can pass a clause
 * on to Meets. ApplyEffects changes the run, and the Describe functions turn the same texts into
 * wording for the player. The attribute table is shared by testing, changing and naming, so these
 * agree on the keys.
 */
#include "modes/trade_story/rules/mortal_journey_expressions.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

namespace MortalJourneyService {
namespace {

// Upper bound of the attributes in the table; negated, it is also the lower bound of karma.
constexpr int kAttributeMax = 20;

// Ties a key in the notation to its display name and its field in the run. The lower bound is 0
// unless a row sets another.
struct Attribute {
    std::string_view key;
    std::string_view name;
    int MortalJourneyRunState::*field;
    int min = 0;
};

constexpr Attribute kAttributes[] = {
    {"physique", "体魄", &MortalJourneyRunState::physique},
    {"wisdom", "才智", &MortalJourneyRunState::wisdom},
    {"reputation", "声望", &MortalJourneyRunState::reputation},
    {"wealth", "家资", &MortalJourneyRunState::wealth},
    {"karma", "善恶", &MortalJourneyRunState::karma, -kAttributeMax},
    {"mind", "心境", &MortalJourneyRunState::mind},
    {"affinity", "仙缘", &MortalJourneyRunState::affinity},
};

struct Comparison {
    std::string_view sign;
    bool (*holds)(int, int);
};

/// In the order in which a clause is searched for them.
constexpr Comparison kComparisons[] = {
    {">=", [](int a, int b) { return a >= b; }}, {"<=", [](int a, int b) { return a <= b; }},
    {"!=", [](int a, int b) { return a != b; }}, {">", [](int a, int b) { return a > b; }},
    {"<", [](int a, int b) { return a < b; }},   {"=", [](int a, int b) { return a == b; }},
};

// Matches case exactly and returns a view into the clause, which must therefore outlive the
// result.
std::optional<std::string_view> After(std::string_view clause, std::string_view prefix) {
    if (!clause.starts_with(prefix)) return std::nullopt;
    return clause.substr(prefix.size());
}

std::optional<std::string_view> AfterIgnoringCase(std::string_view clause, std::string_view prefix) {
    if (!StartsWithIgnoreCase(clause, prefix)) return std::nullopt;
    // Cuts after the first colon. The prefixes passed in end with their only colon, so this is the
    // end of the prefix.
    return clause.substr(clause.find(':') + 1);
}

std::vector<std::string> Clauses(std::string_view expression) {
    std::vector<std::string> clauses;
    for (const std::string& clause : Split(expression, "&")) {
        // Blank pieces are dropped, so a stray "&" neither fails a condition nor shows up in its
        // description.
        if (!IsBlank(clause)) clauses.push_back(Trim(clause));
    }
    return clauses;
}

struct EffectItem {
    std::string key;
    std::string value;
};

/// Untrimmed; items without a colon are left out.
std::vector<EffectItem> EffectItems(std::string_view expression) {
    std::vector<EffectItem> items;
    for (const std::string& item : Split(expression, "|")) {
        const size_t colon = item.find(':');
        // Splits at the first colon only; further colons remain part of the value.
        if (colon != item.npos) items.push_back({item.substr(0, colon), item.substr(colon + 1)});
    }
    return items;
}

/// An unknown key reads as the smallest integer.
int Stat(const GameState& state, const MortalJourneyRunState& run, std::string_view key) {
    // Table attributes come first, then the run's step. The number of runs and the realm come from
    // the game state instead of the run.
    if (const Attribute* attribute = FindBy(kAttributes, &Attribute::key, key)) return run.*attribute->field;
    if (key == "step") return run.step;
    if (key == "runs") return state.mortalJourneyRuns;
    return key == "realm" ? state.realmIndex : kIntMin;
}

bool CompareClause(const GameState& state, const MortalJourneyRunState& run, std::string_view clause) {
    // Two-character signs are tried before their one-character parts. Otherwise "wisdom>=5" would
    // be split at ">" and leave "=5", which is not a number.
    for (const Comparison& comparison : kComparisons) {
        const size_t at = clause.find(comparison.sign);
        // A sign at the very start has no key before it, so the search goes on with the next sign.
        if (at == clause.npos || at == 0) continue;
        const std::optional<int> value = ParseInt(clause.substr(at + comparison.sign.size()));
        // The first sign found decides: if what follows it is not a number, the clause fails and
        // no other sign is tried.
        return value && comparison.holds(Stat(state, run, TrimView(clause.substr(0, at))), *value);
    }
    return false;
}

bool ClauseHolds(const GameState& state, const MortalJourneyRunState& run, std::string_view clause) {
    if (const auto flag = AfterIgnoringCase(clause, "flag:")) return Has(run.flags, *flag);
    if (const auto flag = AfterIgnoringCase(clause, "notflag:")) return !Has(run.flags, *flag);
    if (const auto identity = AfterIgnoringCase(clause, "identity:")) return run.identityId == *identity;
    // Whatever carries none of the prefixes is read as a comparison, and fails if it contains no
    // sign.
    return CompareClause(state, run, clause);
}

bool PermanentClauseHolds(const GameState& state, std::string_view clause) {
    if (const auto id = After(clause, "ending:")) return Has(state.mortalUnlockedEndings, *id);
    if (const auto id = After(clause, "identity:")) return Has(state.mortalUsedIdentities, *id);
    if (const auto id = After(clause, "event:")) return Has(state.mortalSeenEvents, *id);
    // The expression is already split at "&", so this prefix covers a single clause. Two run
    // conditions need it twice, as in "run:wisdom>=5&run:step>3".
    const auto condition = After(clause, "run:");
    return condition && Meets(state, state.mortalJourneyRun, *condition);
}

void ApplyEffect(MortalJourneyRunState& run, std::string_view key, std::string_view value) {
    if (key == "flag") {
        // An empty flag is ignored, and one already held is not added again.
        if (!value.empty()) AddUnique(run.flags, value);
    } else if (key == "removeflag") {
        // Removing a flag that the run does not have changes nothing.
        if (const int at = IndexOf(run.flags, value); at >= 0) run.flags.erase(run.flags.begin() + at);
    } else if (const Attribute* attribute = FindBy(kAttributes, &Attribute::key, key)) {
        int& level = run.*attribute->field;
        if (const auto change = ParseInt(value)) {
            // Added in 64 bits, then limited: 18 plus 5 ends at 20, and 2 minus 5 ends at 0, or at
            // -3 for karma. A value that is not a number leaves the attribute alone, as does an
            // unknown key.
            level = Clamp(SaturateToInt(int64_t{level} + *change), attribute->min, kAttributeMax);
        }
    }
}

std::string WithAttributeNames(std::string text) {
    // Plain text replacement, so "wisdom>=5" becomes "才智>=5", while keys outside the table, such
    // as step, stay as written.
    for (const Attribute& attribute : kAttributes) text = ReplaceAll(text, attribute.key, attribute.name);
    return text;
}

std::string DescribeClause(const std::string& clause, const GameConfigs& configs) {
    if (const auto flag = AfterIgnoringCase(clause, "notflag:"))
        return fmt::format("未经历「{}」", FlagName(configs, *flag));
    if (const auto flag = AfterIgnoringCase(clause, "flag:"))
        return fmt::format("经历「{}」", FlagName(configs, *flag));
    if (const auto id = AfterIgnoringCase(clause, "identity:")) {
        const MortalIdentityConfig* identity = configs.MortalIdentity(*id);
        // An identity missing from the tables gets a general label, which keeps the raw id out of
        // the player's sight.
        return fmt::format("身份为「{}」", identity ? identity->name : "未知身份");
    }
    return WithAttributeNames(clause);
}

}  // namespace

bool Meets(const GameState& state, const MortalJourneyRunState& run, std::string_view expression) {
    // With no clauses left, all_of is true, so an empty condition is met.
    return std::ranges::all_of(Clauses(expression),
                               [&](const auto& clause) { return ClauseHolds(state, run, clause); });
}

bool PermanentCondition(const GameState& state, std::string_view expression) {
    const auto holds = [&](const std::string& clause) { return PermanentClauseHolds(state, TrimView(clause)); };
    // Blank text as a whole passes. Nothing filters blank pieces between clauses here, and a piece
    // without a known prefix fails.
    return IsBlank(expression) || std::ranges::all_of(Split(expression, "&"), holds);
}

void ApplyEffects(MortalJourneyRunState& run, std::string_view expression) {
    // Items take effect from left to right and each is limited on its own: from 18,
    // "wisdom:5|wisdom:-3" goes to 20 and then 17, not 20.
    for (const EffectItem& item : EffectItems(expression)) ApplyEffect(run, TrimView(item.key), TrimView(item.value));
}

std::string DescribeCondition(std::string_view expression, const GameConfigs& configs) {
    std::vector<std::string> clauses = Clauses(expression);
    for (std::string& clause : clauses) clause = DescribeClause(clause, configs);
    return clauses.empty() ? "无额外条件" : Join(clauses, "，");
}

std::string DescribeEffect(std::string_view expression) {
    if (IsBlank(expression)) return "因果未知";
    std::vector<std::string> changes;
    for (const auto& [key, value] : EffectItems(expression)) {
        // Flags are not shown to the player. If nothing else remains, the vague text below stands
        // in for the list.
        if (key == "flag" || key == "removeflag") continue;
        // Values without a minus get a plus, so 2 reads as +2 and -1 stays as it is.
        changes.push_back(WithAttributeNames(key) + (value.starts_with('-') ? "" : "+") + value);
    }
    return changes.empty() ? "将留下新的因果" : Join(changes, "、");
}

std::string FlagName(const GameConfigs& configs, std::string_view flagId) {
    const MortalFlagConfig* flag = configs.MortalFlag(flagId);
    // A flag without an entry and one with a blank name get the same label, so the id itself is
    // not shown.
    return flag && !IsBlank(flag->name) ? flag->name : "未记载因果";
}

}  // namespace MortalJourneyService
