#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The wording of the adventure map.
namespace AdventureTexts {

/// A stage's description up to where it begins to explain battle mechanics.
std::string ExplorationDescription(std::string_view description);
/// Such as "木×2 火×1"; a dash for none.
std::string Elements(const std::vector<std::string>& elements);
/// Red while `power` falls short of it, else green.
std::string RecommendedPower(int recommended, int power);
/// The gains of a settlement's reward text, one to a line and without its heading; empty when it lists none.
std::string RewardLines(std::string_view rewardText);

}  // namespace AdventureTexts
