#pragma once

#include <string>
#include <string_view>

#include "base/outcome.h"

struct GameState;

/// Reward expressions such as "stamina:6|stone:100". Describing and applying skip what they do not understand.
namespace RewardUtility {

/// What Describe and Apply answer for a blank expression.
inline constexpr std::string_view kNoFixedReward = "暂无固定奖励";
inline constexpr std::string_view kNothingGained = "暂无收获";

/// Succeeds when every segment names a known reward, once, with a positive amount; else says what is wrong.
Outcome TryValidate(std::string_view expression);

/// A preview such as "灵石 +100、真元 +6".
std::string Describe(std::string_view expression);

/// The player's word for a reward key; empty for an unknown key.
std::string DisplayName(std::string_view key);

/// Pays the rewards and lists them, as "灵石+100、真元+6". The list is empty when nothing could be granted.
std::string Apply(GameState& state, std::string_view expression);

/// As Apply, with every amount scaled by a percentage of at most 100 and rounded down.
std::string ApplyScaled(GameState& state, std::string_view expression, int percent);

}  // namespace RewardUtility
