#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct FellowConfig;
struct GameConfigs;
struct GameState;

/// The outcome of one draw.
struct RecruitResult {
    const FellowConfig* config = nullptr;
    bool first = false;     ///< The draw won the fellow.
    int shards = 0;         ///< What a duplicate turned into.
    std::string guarantee;  ///< The guarantee that decided the quality; empty for an ordinary roll.

    std::string Display() const;
};

/// The fate pool. Draws follow a generator kept in the save, so a restart cannot reroll one.
/// The texts are in recruitment_texts.h.
namespace RecruitmentService {

using Fellows = std::vector<const FellowConfig*>;
/// Percentages of ranks 1 to 5, at indices 0 to 4.
using Odds = std::array<double, 5>;

int SingleCost(const GameConfigs& configs);
int TenCost(const GameConfigs& configs);
int ThousandCost(const GameConfigs& configs);
int HighPityLimit(const GameConfigs& configs);
int ImmortalPityLimit(const GameConfigs& configs);
int DivinePityLimit(const GameConfigs& configs);

std::string QualityName(int rank);
bool IsOwned(const GameState& state, std::string_view fellowId);

/// The fellows that the player's mainline progress has opened.
Fellows Pool(const GameState& state, const GameConfigs& configs);
/// Draws are refused unless the pool holds ranks 1 to 4.
bool HasAllQualities(const GameState& state, const GameConfigs& configs);
/// True when the pool holds a 神阶 fellow; only then do that rank's weight and pity count.
bool IsDivinePool(const GameState& state, const GameConfigs& configs);

/// Up to six fellows who share half of their rank's odds on a day.
Fellows DailyRecommendations(const GameState& state, const GameConfigs& configs, std::string_view dateKey);
Fellows DailyRecommendations(const GameState& state, const GameConfigs& configs);
/// The day after a "yyyy-MM-dd" key; tomorrow for a key that does not parse.
std::string NextDateKey(std::string_view dateKey);

/// The odds of an ordinary roll, or of the high pity roll.
Odds QualityOdds(const GameState& state, const GameConfigs& configs, bool highPity = false);

/// Pays for and makes 1, 10 or 1000 draws; empty when refused. Throws std::runtime_error, with the state
/// untouched, when the tables' weights allow no roll.
std::vector<RecruitResult> Draw(GameState& state, const GameConfigs& configs, int count);

}  // namespace RecruitmentService
