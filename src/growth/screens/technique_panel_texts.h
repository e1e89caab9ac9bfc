#pragma once

#include <string>
#include <string_view>

struct GameConfigs;
struct GameState;
struct SkillConfig;

/// How the character sheet words the technique slots and the steps of a technique's growth.
namespace TechniquePanelTexts {

/// "本命绝技" or "辅助功法 1".
std::string SlotTitle(int slot);
/// `skill` is null for an empty slot.
std::string SlotCard(const GameState& state, const SkillConfig* skill, int slot);
/// A line for each slot, padded into columns.
std::string LoadoutSummary(const GameState& state, const GameConfigs& configs);
std::string SelectorCard(const GameState& state, const SkillConfig& skill, bool current);

/// A button and the cost over it. An open step may still be refused for its cost.
struct Step {
    std::string label;
    std::string cost;
    bool open = false;
};
Step Upgrade(const GameState& state, std::string_view skillId);
Step Breakthrough(const GameState& state, std::string_view skillId);
/// `letter` is "A" or "B"; the two have one cost.
Step Branch(const GameState& state, std::string_view skillId, std::string_view letter);
Step AdvancedBranch(const GameState& state, std::string_view skillId, std::string_view letter);

}  // namespace TechniquePanelTexts
