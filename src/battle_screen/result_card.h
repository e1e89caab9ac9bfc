#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct AutoBattleResult;
struct BattleSettlementPresentation;
struct EncounterConfig;

/// Everything that the result window says.
struct ResultCard {
    struct Stat {
        std::string_view label;
        std::string value;
    };

    static ResultCard OfBattle(const EncounterConfig& encounter, const AutoBattleResult& result,
                               const BattleSettlementPresentation& presentation, bool replay);
    static ResultCard OfSweep(std::string_view title, std::string_view subtitle, std::string_view rewards,
                              std::string_view tip, int completed, int staminaCost);
    static ResultCard OfTreasure(std::string_view subtitle, std::string_view rewards, std::string_view tip, int chests,
                                 int beastLoot, int fragments, bool coreObtained);

    bool victory = true;
    std::string title;
    std::string subtitle;
    std::array<Stat, 8> stats;
    /// A heading, then the rewards.
    std::string rewardText;
    std::string tip;
    std::string_view confirmLabel;
};

/// Name and difficulty, on two lines when they are long.
std::string FormatSubtitle(std::string_view name, std::string_view difficulty);
/// The items between line breaks and ideographic spaces.
std::vector<std::string> RewardItems(std::string_view text);
/// Sets a block of three or more lines as its heading over two columns.
std::string FormatRewardText(std::string_view raw);
std::string WithoutColorTags(std::string_view text);
