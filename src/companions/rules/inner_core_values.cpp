// What FellowDanService's cores are worth: effect values, resonance and power.

#include <algorithm>
#include <optional>
#include <span>

#include "base/lists.h"
#include "companions/rules/fellow_dan_service.h"
#include "core/state/fellow_state.h"
#include "core/tables/game_configs.h"

namespace FellowDanService {
namespace {

// Out of 10'000, so this is the 6% that the resonance text names for three different categories.
constexpr int kThreeCategoriesBasisPoints = 600;

/// A number for a slot without a branch, on branch "a" and on branch "b".
struct ByBranch {
    int none;
    int a;
    int b;

    // An empty or unknown branch takes the first number.
    int Of(std::string_view branch) const { return branch == "a" ? a : branch == "b" ? b : none; }
};

/// An effect's worth in hundredths of a percent of the fellow's power.
struct EffectRating {
    std::string_view effect;
    int perValue;
    // A part that does not depend on the core's value. It is added before the branch percentage,
    // so the branch scales it too.
    int flat;
    ByBranch scalePercent;
    /// Per value, for what a battle unit's rating misses of the effect. Without it the rating misses all of it.
    std::optional<ByBranch> unrated;
};

// Used for an effect without a row below. Value 10 on branch "a" is worth 4 × 10 × 110 / 100 = 44
// points.
constexpr EffectRating kOtherRating = {"", 4, 0, {100, 110, 110}};
// A present "unrated" entry with zeros differs from a missing one: zeros say that the unit's
// rating already covers the effect on that branch, while a missing entry means the full rating
// applies. "spell_echo" has no part per value, so its worth is flat: 90 points, or 162 on branch
// "b".
constexpr EffectRating kRatings[] = {
    {"physical_splash", 14, 0, {100, 150, 125}, ByBranch{2, 2, 2}},
    {"spell_hunter", 12, 0, {100, 150, 110}, ByBranch{0, 2, 0}},
    {"stun_guard", 10, 60, {100, 140, 140}},
    {"heal_shield", 8, 0, {100, 150, 150}},
    {"counter", 7, 0, {100, 150, 130}, ByBranch{0, 0, 3}},
    {"spell_burst", 7, 0, {100, 150, 140}},
    {"speed_dodge", 7, 0, {100, 150, 125}, ByBranch{0, 0, 2}},
    {"spell_reflect", 7, 0, {100, 150, 115}},
    {"cleanse", 6, 0, {100, 120, 130}},
    {"spell_pierce", 6, 0, {100, 150, 130}, ByBranch{0, 0, 4}},
    {"spell_echo", 0, 90, {100, 160, 180}},
    {"precision", 4, 0, {100, 125, 125}, ByBranch{2, 2, 3}},
};

int BasisPoints(std::string_view effect, int value, std::string_view branch, bool passiveAlreadyIncluded) {
    const EffectRating* known = FindBy(kRatings, &EffectRating::effect, effect);
    const EffectRating& rating = known ? *known : kOtherRating;
    // For "counter" at value 10 on branch "b" this gives 3 × 10 = 30 points when the passive is
    // already in the power, and 7 × 10 × 130 / 100 = 91 below when it is not.
    if (passiveAlreadyIncluded && rating.unrated) return rating.unrated->Of(branch) * value;
    return (rating.perValue * value + rating.flat) * rating.scalePercent.Of(branch) / 100;
}

/// A record that was never normalised may hold more slots or fewer.
std::span<const FellowDanSlotState> Slots(const FellowState& fellow) {
    return std::span(fellow.danSlots).first(std::min(kSlotCount, Count(fellow.danSlots)));
}

}  // namespace

CoreResonance ResonanceOf(const GameConfigs& configs, const FellowState& fellow) {
    std::vector<std::string_view> categories;
    for (const auto& slot : Slots(fellow)) {
        const InnerCoreConfig* core = configs.InnerCore(slot.coreId);
        if (core && !core->category.empty()) categories.push_back(core->category);
    }
    // Resonance needs a known core with a category in all the slots. This return also protects the
    // fixed indexes 0 to 2 below.
    if (Count(categories) < kSlotCount) return {};

    // Sorted, a category that is held more than once takes the middle place.
    std::ranges::sort(categories);
    // Sorted neighbours that differ mark a new category: A, A, B gives 2 with A in the middle, and
    // A, B, B gives 2 with B there. With three different categories none leads, so the name stays
    // empty.
    const int distinct = 1 + (categories[0] != categories[1]) + (categories[1] != categories[2]);
    return {distinct, distinct < kSlotCount ? std::string(categories[1]) : ""};
}

int EffectValue(const InnerCoreConfig& core, const FellowDanSlotState& slot) {
    const int grown = core.baseValue + core.growthValue * std::max(0, Level(slot) - 1) / 5;
    // The bonus for full breakthrough is added once and before resonance, so the resonance
    // percentage raises it as well.
    return grown + (slot.breakthrough >= kMaxBreakthrough ? core.fullValue : 0);
}

int CoreResonancePercent(const GameConfigs& configs, const FellowState& fellow, const InnerCoreConfig& core,
                         const FellowDanSlotState& slot) {
    // Compares addresses, not contents. The caller must pass a reference into the fellow's own
    // danSlots; a copy with the same values gets no resonance.
    const bool ownSlot = AnyOf(Slots(fellow), [&](const auto& own) { return &own == &slot; });
    if (!ownSlot || slot.coreId != core.id) return 0;
    const auto resonance = ResonanceOf(configs, fellow);
    if (resonance.distinctCategories == 1) return 15;
    if (resonance.distinctCategories == 2) return core.category == resonance.leadingCategory ? 10 : 5;
    // Three different categories raise no core's value. Their bonus enters DetailPowerBonus as a
    // separate amount.
    return 0;
}

int EffectiveCombatValue(const GameConfigs& configs, const FellowState& fellow, const InnerCoreConfig& core,
                         const FellowDanSlotState& slot) {
    // Multiplies before dividing, and the division drops the fraction: 21 with 10% is 2310 / 100 =
    // 23.
    return EffectValue(core, slot) * (100 + CoreResonancePercent(configs, fellow, core, slot)) / 100;
}

int DetailPowerBonus(const GameConfigs& configs, const FellowState& fellow, int currentPower,
                     bool passiveAlreadyIncluded) {
    if (currentPower <= 0) return 0;
    int cores = 0;
    // The 64-bit sum makes the product with currentPower below a 64-bit one too, where int could
    // overflow.
    int64_t points = 0;
    for (const auto& slot : Slots(fellow)) {
        const InnerCoreConfig* core = configs.InnerCore(slot.coreId);
        if (!core) continue;
        ++cores;
        const int value = EffectiveCombatValue(configs, fellow, *core, slot);
        points += BasisPoints(core->effect, value, slot.branch, passiveAlreadyIncluded);
    }
    // Left out when the passives are already in the power, so that the bonus is not counted twice.
    if (!passiveAlreadyIncluded && ResonanceOf(configs, fellow).distinctCategories == kSlotCount) {
        points += kThreeCategoriesBasisPoints;
    }
    // Each known core is worth at least 1, so three cores on a very weak fellow still add 3.
    // Otherwise 91 points on a power of 5000 add 45.
    return std::max(cores, SaturateToInt(points * currentPower / 10'000));
}

}  // namespace FellowDanService
