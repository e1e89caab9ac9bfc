#pragma once

#include <string>
#include <string_view>

struct GameConfigs;
struct GameState;
struct MortalJourneyRunState;

// The conditions ("wealth>=6&notflag:debt") and effects ("wealth:-2|flag:debt") of the journey's tables.
namespace MortalJourneyService {

/// Whether every clause holds for the run. A blank condition holds; a malformed clause does not.
bool Meets(const GameState& state, const MortalJourneyRunState& run, std::string_view expression);
/// The same over all lives lived: clauses of "ending:", "identity:", "event:" and "run:".
bool PermanentCondition(const GameState& state, std::string_view expression);
/// Changes attributes within their ranges and sets or removes flags. Malformed items are skipped.
void ApplyEffects(MortalJourneyRunState& run, std::string_view expression);

std::string DescribeCondition(std::string_view expression, const GameConfigs& configs);
/// Names the attribute changes and keeps the flags secret.
std::string DescribeEffect(std::string_view expression);
std::string FlagName(const GameConfigs& configs, std::string_view flagId);

}  // namespace MortalJourneyService
