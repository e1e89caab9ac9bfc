/*
 * Turns tiers, unlock days and rolled rarities into a rank, and a rank into a name, a colour or
 * coloured text. The rank is the common currency: the Rank overloads go through RankFromProgress,
 * and its result indexes the table of qualities.
 */
#include "equipment/rules/item_quality_service.h"

#include <algorithm>

#include "base/lists.h"
#include "base/text.h"
#include "core/state/item_records.h"
#include "core/tables/growth_configs.h"
#include "equipment/rules/equipment_build_service.h"

namespace ItemQualityService {
namespace {

struct Quality {
    const char* name;
    Rgb color;
};

// The position is the rank, so the order matters; entry 0 is the one for no quality.
constexpr Quality kQualities[] = {{"无品质", {0.38f, 0.34f, 0.28f}}, {"凡品", {0.2f, 0.55f, 0.3f}},
                                  {"精良", {0.18f, 0.43f, 0.82f}},   {"珍稀", {0.56f, 0.27f, 0.76f}},
                                  {"天成", {0.86f, 0.43f, 0.08f}},   {"仙品", {0.82f, 0.18f, 0.12f}}};

int ToByte(float channel) { return RoundToInt(channel * 255.f); }

}  // namespace

int RankFromProgress(int value) {
    // The index is the progress: 4 gives rank 3, 6 gives rank 4 and 7 gives rank 5.
    constexpr int kRankByProgress[] = {1, 1, 2, 2, 3, 3, 4, 5};
    return AtClamped(kRankByProgress, value);
}

int Rank(const ItemConfig& item) { return RankFromProgress(item.tier); }

int Rank(const PillConfig& pill) { return RankFromProgress(pill.unlockDay); }

// A roll can raise the tier's rank but not lower it. For tier 4, whose rank is 3, rarity 2 gives 3
// and rarity 9 gives 5.
int Rank(const ItemConfig& item, int rarity) { return std::clamp(rarity, Rank(item), 5); }

int Rank(const GameState& state, const ItemConfig& item, std::string_view instanceId) {
    const EquipmentRollState* roll = EquipmentBuildService::FindRoll(state, instanceId);
    return roll ? Rank(item, roll->rarity) : Rank(item);
}

int MaterialRank(std::string_view id) {
    if (id == "naji_token") return 4;
    if (id == "naji_artifact_sand" || id == "naji_jade") return 3;
    return id == "naji_essence" ? 2 : 1;
}

std::string Name(int rank) { return AtClamped(kQualities, rank).name; }

Rgb Color(int rank) { return AtClamped(kQualities, rank).color; }

std::string RichName(std::string_view value, int rank) {
    if (value.empty()) return {};
    const auto [r, g, b] = Color(rank);
    // Rank 5 has the channels 0.82, 0.18 and 0.12, which become 209, 46 and 31 and so "#D12E1F".
    return Colored(value, fmt::format("#{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b)));
}

std::string RichName(const PillConfig& pill) { return RichName(pill.name, Rank(pill)); }

}  // namespace ItemQualityService
