#pragma once

#include <string>
#include <string_view>

struct GameState;
struct ItemConfig;
struct PillConfig;

/// The five qualities of items, pills and materials: 1 (凡品) to 5 (仙品), and 0 for none.
namespace ItemQualityService {

/// Channels from 0 to 1.
struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

/// The rank of an item tier, a pill's unlock level or a like measure of progress.
int RankFromProgress(int value);
int Rank(const ItemConfig& item);
int Rank(const PillConfig& pill);
/// The rank of a piece: its tier's, raised to its rolled rarity.
int Rank(const ItemConfig& item, int rarity);
int Rank(const GameState& state, const ItemConfig& item, std::string_view instanceId);
int MaterialRank(std::string_view id);

std::string Name(int rank);
Rgb Color(int rank);
/// The text wrapped in the rank's colour tag; an empty text stays empty.
std::string RichName(std::string_view value, int rank);
/// A pill's name in its quality's colour.
std::string RichName(const PillConfig& pill);

}  // namespace ItemQualityService
