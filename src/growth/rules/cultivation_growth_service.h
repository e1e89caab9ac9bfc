#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/outcome.h"

struct GameConfigs;
struct GameState;
struct SkillConfig;

enum class CultivationGrowthType { SpiritRoot, Body, Meridian, Soul, DaoHeart, Technique };

/// Everything the growth window shows about one action.
struct CultivationGrowthPreview {
    CultivationGrowthType type = CultivationGrowthType::SpiritRoot;
    std::string name;
    std::string level;
    std::string description;
    std::string currentEffect;  ///< Its parts are separated by four spaces.
    std::string nextEffect;
    std::string cost;
    std::string actionLabel;
    std::string blockedReason;
    int beforePower = 0;
    int afterPower = 0;
    bool canApply = false;
};

/// The six growth actions that the player buys.
namespace CultivationGrowthService {

inline constexpr std::array Types = {CultivationGrowthType::SpiritRoot, CultivationGrowthType::Body,
                                     CultivationGrowthType::Meridian,   CultivationGrowthType::Soul,
                                     CultivationGrowthType::DaoHeart,   CultivationGrowthType::Technique};

std::string Name(CultivationGrowthType type);
std::string ActionName(CultivationGrowthType type);

/// The cheap question, for red dots: it builds no preview.
Outcome CanApply(const GameState& state, const GameConfigs& configs, CultivationGrowthType type);
bool AnyAvailable(const GameState& state, const GameConfigs& configs);

/// Tries the action on a copy of the state.
CultivationGrowthPreview Preview(const GameState& state, const GameConfigs& configs, CultivationGrowthType type);
/// The previews of all `Types`, in order, for the price of one copy.
std::vector<CultivationGrowthPreview> PreviewAll(const GameState& state, const GameConfigs& configs);

/// Pays for the action, applies it and counts it as daily growth.
Outcome TryApply(GameState& state, const GameConfigs& configs, CultivationGrowthType type);

/// Techniques up to this `unlockDay` can be comprehended.
int TechniqueMastery(const GameState& state);
/// The first technique in table order that is within mastery and not yet learned, if any.
const SkillConfig* NextTechnique(const GameState& state, const GameConfigs& configs);
/// Spirit stones to comprehend a technique.
int64_t ComprehensionCost(const SkillConfig& skill);

/// Insight still to gain before a cycle yields one more cultivation.
int InsightLevelsToCultivationGain(int insight);

}  // namespace CultivationGrowthService
