/*
 * Computes what the two shelves hold and what it costs, using hashes of the market day in place of
 * stored stock. Offers filters the table, orders it by hash, pulls certain rewards forward and
 * cuts the list to the visible slots. Price and the shelf order share RotationKey, so a refresh,
 * which raises marketRefreshCount, changes both at once. Refresh also clears the purchase mask,
 * because its bits refer to positions on the old shelf.
 */
#include "base/hash.h"
#include "base/lists.h"
#include "base/number_format.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"
#include "modes/trade_story/rules/market_service.h"

namespace MarketService {
namespace {

// Ceiling for the configured number of slots on the normal shelf; the ghost shelf is bounded by
// the mask size.
constexpr int kMaxNormalSlots = 6;
constexpr int kMaxEquipmentTier = 7;

using Shelf = std::vector<const MarketOfferConfig*>;

// Fits a 64-bit result into int and keeps it at 1 or more, so nothing becomes free through
// rounding.
int ClampPrice(int64_t price) { return SaturateToInt(std::max<int64_t>(1, price)); }

/// What every hash of a shelf begins with. The ghost shelf is never refreshed.
std::string RotationKey(const GameState& state, std::string_view shop) {
    // With a constant 0 in its key, the ghost shelf keeps its goods and prices when the player
    // pays to renew the normal one.
    return fmt::format("{}|{}", MarketDay(state), shop == kGhostShop ? 0 : std::max(0, state.marketRefreshCount));
}

bool EquipmentTierAllowed(const GameState& state, const GameConfigs& configs, const MarketOfferConfig& offer) {
    // Only equipment on the normal shelf is held to the tier. Ghost offers, reward bundles and ids
    // that are not in the item table leave item null and pass.
    const ItemConfig* item = offer.shop == kNormalShop && !offer.itemId.empty() ? configs.Item(offer.itemId) : nullptr;
    if (!item || (item->type != "weapon" && item->type != "armor" && item->type != "artifact")) return true;
    return item->tier >= MinimumEquipmentTier(state.arrayLevel);
}

bool OfferAppears(const MarketOfferConfig& offer, std::string_view rotation) {
    // A rate of 30 lets the offer in on remainders 0 to 29. The word in the key separates this
    // draw from the one that orders the shelf.
    return offer.appearanceRate >= 100 ||
           StableHash(fmt::format("{}|{}|appear|{}", rotation, offer.shop, offer.id)) % 100 < offer.appearanceRate;
}

Shelf OrderedCandidates(const GameState& state, const GameConfigs& configs, std::string_view shop) {
    const std::string rotation = RotationKey(state, shop);
    std::vector<std::pair<int, const MarketOfferConfig*>> ranked;
    for (const MarketOfferConfig& offer : configs.MarketOffers) {
        if (offer.shop != shop || offer.unlockRealm > state.realmIndex) continue;
        if (!EquipmentTierAllowed(state, configs, offer) || !OfferAppears(offer, rotation)) continue;
        // Ordering by hash shuffles the table reproducibly: the same rotation gives the same
        // order, whatever the position of the row.
        ranked.emplace_back(StableHash(fmt::format("{}|{}|{}", rotation, shop, offer.id)), &offer);
    }
    SortBy(ranked, [](const auto& entry) { return entry.first; });

    Shelf candidates;
    for (const auto& [order, offer] : ranked) candidates.push_back(offer);
    return candidates;
}

/// Brings the first offer of a reward to the front, unless the shelf shows it anyway.
void GuaranteeOffer(Shelf& candidates, int slots, std::string_view marker) {
    const auto found =
        std::ranges::find_if(candidates, [&](const auto* offer) { return Contains(offer->reward, marker); });
    // Only an offer hidden beyond the visible slots is moved. With 6 slots and a find at index 8,
    // it goes to index 0 and the eight before it shift back by one, keeping their order.
    if (found != candidates.end() && found - candidates.begin() >= slots)
        std::rotate(candidates.begin(), found, found + 1);
}

int FluctuatingPrice(const GameState& state, const MarketOfferConfig& offer) {
    const int hash = StableHash(fmt::format("{}|price|{}", RotationKey(state, offer.shop), offer.id));
    // The ghost shelf varies from 94 to 106 percent and the normal one from 90 to 110. A price of
    // 200 with a remainder of 5 on the normal shelf gives 95 percent, hence 190.
    const int percent = offer.shop == kGhostShop ? 94 + hash % 13 : 90 + hash % 21;
    return ClampPrice(int64_t{std::max(1, offer.price)} * percent / 100);
}

const MarketOfferConfig* ResolvePriceBasis(const GameConfigs& configs, const MarketOfferConfig& batch) {
    // The basis must not be a batch itself, so a lookup ends after one step and cannot run in a
    // circle.
    return FindIf(configs.MarketOffers,
                  [&](const auto& offer) { return offer.id == batch.baseOfferId && offer.baseOfferId.empty(); });
}

}  // namespace

std::string MarketDay(const GameState& state) {
    // A date stored in the state takes precedence over the clock and so fixes the rotation.
    return state.marketDate.empty() ? GameClock::CurrentDateKey() : state.marketDate;
}

bool IsValidShop(std::string_view shop) { return shop == kNormalShop || shop == kGhostShop; }

bool GhostUnlocked(const GameState& state, const GameConfigs& configs) {
    return state.realmIndex >= configs.MarketSettings.ghostUnlockRealm;
}

int VisibleSlotCount(const GameConfigs& configs, std::string_view shop) {
    // A negative setting counts as zero, and an unknown shop has no slots at all.
    if (shop == kNormalShop) return Clamp(configs.MarketSettings.normalSlots, 0, kMaxNormalSlots);
    return shop == kGhostShop ? Clamp(configs.MarketSettings.ghostSlots, 0, kMaxSlots) : 0;
}

int MinimumEquipmentTier(int forgeRoomLevel) {
    // The tier rises every four levels: up to level 4 it is 1, level 5 gives 2, level 9 gives 3,
    // and from level 25 on it stays at 7.
    return std::min(kMaxEquipmentTier, std::max(0, forgeRoomLevel - 1) / 4 + 1);
}

std::vector<const MarketOfferConfig*> Offers(const GameState& state, const GameConfigs& configs,
                                             std::string_view shop) {
    const int slots = VisibleSlotCount(configs, shop);
    Shelf shelf = OrderedCandidates(state, configs, shop);
    // Both calls must precede the cut below, since the offer they look for may lie behind it. A
    // token offer that is moved up lands in front of the jade offer.
    GuaranteeOffer(shelf, slots, "jade:");
    GuaranteeOffer(shelf, slots, "token:");
    shelf.resize(std::min(slots, Count(shelf)));
    return shelf;
}

int Price(const GameState& state, const GameConfigs& configs, const MarketOfferConfig& offer) {
    if (!IsValidShop(offer.shop)) return 0;
    if (offer.baseOfferId.empty()) return FluctuatingPrice(state, offer);
    const MarketOfferConfig* basis = ResolvePriceBasis(configs, offer);
    // A batch without a usable basis or multiplier is sold at its own listed price, without
    // fluctuation.
    if (!basis || offer.batchPriceMultiplier <= 0) return ClampPrice(offer.price);
    // The multiplier acts on today's price of the single offer, so both move together: 190 times 9
    // makes 1710.
    return ClampPrice(int64_t{FluctuatingPrice(state, *basis)} * offer.batchPriceMultiplier);
}

int RefreshCost(const GameState& state, const GameConfigs& configs) {
    const MarketSettingsConfig& settings = configs.MarketSettings;
    // Linear in the refreshes so far: a base of 50 and a step of 20 cost 110 after three. The
    // maximum then caps it, and ClampPrice keeps it at 1 or more.
    const int64_t cost = int64_t{std::max(0, settings.refreshStepCost)} * std::max(0, state.marketRefreshCount) +
                         std::max(0, settings.refreshBaseCost);
    return ClampPrice(std::min<int64_t>(settings.refreshMaxCost, cost));
}

Outcome CanRefresh(const GameState& state, const GameConfigs& configs) {
    if (state.marketRefreshCount >= kMaxDailyRefreshes) {
        return Failure(fmt::format("今日百宝阁刷新次数已达上限（{}次）", kMaxDailyRefreshes));
    }
    if (const int cost = RefreshCost(state, configs); state.spiritStones < cost) {
        return Failure(
            fmt::format("刷新需要灵石 {}，当前持有 {}", cost, FormatNumber(std::max<int64_t>(0, state.spiritStones))));
    }
    return Success();
}

Outcome Refresh(GameState& state, const GameConfigs& configs) {
    if (auto allowed = CanRefresh(state, configs); !allowed) return allowed;
    // Read before the counter goes up, because the next refresh may cost more than the one being
    // paid for.
    const int cost = RefreshCost(state, configs);
    state.spiritStones -= cost;
    state.marketRefreshCount = std::max(0, state.marketRefreshCount) + 1;
    // Only the normal shelf is reopened. The daily counts remain, so a refresh does not get round
    // an offer's daily limit.
    state.marketPurchaseMask = 0;
    return Success(fmt::format("坊市货架已经换新，灵石 -{}", cost));
}

}  // namespace MarketService
