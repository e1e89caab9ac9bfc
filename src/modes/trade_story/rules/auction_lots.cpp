/*
 * Prices and names auction lots from the tables and the player's realm, without changing the
 * state. Listed prices are inflated by realm and held above a premium on the market's price, which
 * gives the opening price and the reference value. The reference value then feeds both the
 * player's recommended cap and each rival's maximum bid, so a change to it moves both.
 */
#include "modes/trade_story/rules/auction_lots.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/trade_story/rules/reward_pairs.h"

namespace AuctionService {
namespace {

using EconomyValueService::ScalePositive;

constexpr int kHighRisk = 65;
constexpr int kTopQuality = 5;
constexpr int kMarketMarkupPercent = 110;
constexpr int kOpeningPremiumPercent = 120;
constexpr int kValuePremiumPercent = 145;

// "jade:5" gives "jade". Text with no colon, or with one at the very start, comes back whole.
std::string_view RewardKind(std::string_view expression) {
    if (IsBlank(expression)) return {};
    const size_t colon = expression.find(':');
    return colon == 0 ? expression : expression.substr(0, colon);
}

// The first positive amount counts, otherwise the fallback. The result is at least 1, which lets
// MarketComparableFloor divide by it.
int RewardAmount(std::string_view expression, int fallback) {
    for (const RewardPair& pair : RewardPairs(expression)) {
        if (pair.amount > 0) return pair.amount;
    }
    return std::max(1, fallback);
}

// Lots with an item id match on that id alone; others match on the kind of reward, whatever the
// amount, which is evened out later.
bool IsComparable(const MarketOfferConfig& offer, const AuctionLotConfig& lot) {
    if (offer.shop != "normal" || offer.currency != "stone") return false;
    if (!lot.itemId.empty()) return offer.itemId == lot.itemId;
    return !IsBlank(lot.reward) && RewardKind(offer.reward) == RewardKind(lot.reward);
}

/// The table's price after inflation, but never less than a premium over the market.
int InflatedPrice(const GameState& state, const GameConfigs& configs, const AuctionLotConfig& definition, int listed,
                  int premiumPercent) {
    // A listed 1000 at 115 percent gives 1150, but a market floor of 1100 at a 120 percent premium
    // gives 1320, and the higher one wins.
    return std::max(ScalePositive(std::max(1, listed), InflationPercent(state, definition)),
                    ScalePositive(MarketComparableFloor(configs, definition), premiumPercent));
}

// A revealed bargain is tested first, so it gets 90 even when the lot is also high risk.
int RecommendedPercent(const AuctionLotConfig& definition, const AuctionLotState& lot) {
    if (lot.bargainRevealed) return 90;
    if (definition.risk >= kHighRisk) return 100;
    return definition.quality < kTopQuality ? 120 : 130;
}

/// What no bidder exceeds, of the reference value.
int NpcCeilingPercent(const AuctionLotConfig& definition, bool bargain) {
    // This takes the lot's real bargain flag, whether or not the player has uncovered it.
    if (bargain) return 90;
    if (definition.risk >= kHighRisk) return 175;
    return definition.quality >= kTopQuality ? 155 : 140;
}

/// Risky lots excite the bidders.
int RiskAppetitePercent(int risk) {
    // Integer steps: risk 30 gives 105 and 64 gives 110, then the second scale starts at 105 for
    // risk 65 and ends at 122 for 100.
    return risk < kHighRisk ? 100 + std::max(0, risk) / 6 : 105 + (std::min(100, risk) - kHighRisk) / 2;
}

std::string GoodsName(const GameConfigs& configs, const AuctionLotConfig& definition) {
    if (const ItemConfig* item = configs.Item(definition.itemId)) return item->name;
    if (const PillConfig* pill = configs.Pill(definition.itemId)) return pill->name;
    return RewardDisplayName(definition.reward);
}

}  // namespace

bool IsEligible(const AuctionLotConfig& definition, int realmIndex) {
    // Both ends are inclusive, and a maxRealm of 0 or less means no upper limit.
    return definition.unlockRealm <= realmIndex && (definition.maxRealm <= 0 || definition.maxRealm >= realmIndex);
}

std::vector<const AuctionLotConfig*> EligibleLots(const GameState& state, const GameConfigs& configs) {
    return Select(configs.AuctionLots,
                  [&](const auto& definition) { return IsEligible(definition, state.realmIndex); });
}

int InflationPercent(const GameState& state, const AuctionLotConfig& definition) {
    // Three percent per realm past the unlock, for at most ten realms: unlocked at 2 and seen at
    // 7, a lot costs 115 percent.
    return 100 + 3 * Clamp(state.realmIndex - definition.unlockRealm, 0, 10);
}

int ScaledIncrement(const GameState& state, const AuctionLotConfig& definition) {
    // At least 1, so that a raise moves the price even when the table gives no increment.
    return std::max(1, ScalePositive(definition.bidIncrement, InflationPercent(state, definition)));
}

int MarketComparableFloor(const GameConfigs& configs, const AuctionLotConfig& definition) {
    const bool material = definition.itemId.empty();
    // Materials are counted by the amount inside their reward text, goods with an item id by their
    // amount field.
    const auto amountOf = [&](const auto& goods) { return RewardAmount(material ? goods.reward : "", goods.amount); };
    const int64_t lotAmount = amountOf(definition);

    int64_t exact = kInt64Max;
    int64_t scaled = kInt64Max;
    for (const MarketOfferConfig& offer : configs.MarketOffers) {
        if (!IsComparable(offer, definition)) continue;
        const int64_t price = std::max(1, offer.price);
        const int64_t offerAmount = amountOf(offer);
        // An offer of the very same goods and amount is kept apart, because it beats a scaled
        // price even when the scaled one is lower.
        if (offerAmount == lotAmount && (!material || offer.reward == definition.reward))
            exact = std::min(exact, price);
        // Converts the offer to the lot's amount, rounding up: 7 pieces for 100 make 3 pieces cost
        // (300 + 6) / 7 = 43.
        scaled = std::min(scaled, (price * lotAmount + offerAmount - 1) / offerAmount);
    }
    // Exact matches lower this minimum too, so it is untouched just when no offer was comparable.
    if (scaled == kInt64Max) return 0;
    return ScalePositive(SaturateToInt(exact == kInt64Max ? scaled : exact), kMarketMarkupPercent);
}

int ReferenceValue(const GameState& state, const GameConfigs& configs, const AuctionLotConfig& definition) {
    return InflatedPrice(state, configs, definition, definition.referenceValue, kValuePremiumPercent);
}

int StartingPrice(const GameState& state, const GameConfigs& configs, const AuctionLotConfig& definition) {
    return InflatedPrice(state, configs, definition, definition.startPrice, kOpeningPremiumPercent);
}

int RecommendedBidCap(const GameState& state, const GameConfigs& configs, const AuctionLotConfig& definition,
                      const AuctionLotState& lot) {
    // Depends on bargainRevealed rather than on bargain, so the cap gives no hint of a bargain
    // before the lot has been appraised.
    return std::max(1, ScalePositive(ReferenceValue(state, configs, definition), RecommendedPercent(definition, lot)));
}

int NpcAffinity(const AuctionNpcConfig& npc, const GameConfigs& configs, const AuctionLotConfig& definition,
                bool bargain) {
    // The ids and type names must match the bidder table and ItemType; a bidder not named here
    // gets a neutral 100.
    const std::string_view type = ItemType(configs, definition);
    if (npc.id == "npc_luo" && type == "灵兵") return 125;
    if (npc.id == "npc_su" && type == "丹药") return 120;
    if (npc.id == "npc_hei" && (type == "护具" || definition.quality >= kTopQuality)) return 120;
    return npc.id == "npc_gu" && bargain ? 135 : 100;
}

int NpcMaximumBid(const GameState& state, const GameConfigs& configs, const AuctionLotConfig& definition,
                  const AuctionNpcConfig& npc, bool bargain) {
    const int value = ReferenceValue(state, configs, definition);
    const int64_t interest = bargain ? std::max(20, definition.bargainNpcPercent) : 100;
    // Four percentages are multiplied, hence the division by 100 to the fourth power. For a value
    // of 1000 with interest 100, affinity 125, appetite 105 and budget 100 this gives 1312, below
    // the usual ceiling of 1400. The 64-bit interest comes first so that the whole product is
    // computed in 64 bits.
    const int64_t budget = interest * NpcAffinity(npc, configs, definition, bargain) *
                           RiskAppetitePercent(definition.risk) * std::max(50, npc.budgetPercent) * value / 100'000'000;
    return std::max(1, std::min(ScalePositive(value, NpcCeilingPercent(definition, bargain)), SaturateToInt(budget)));
}

std::string_view ItemType(const GameConfigs& configs, const AuctionLotConfig& definition) {
    // An item of any type but "weapon" counts as protective gear, and what is neither item nor
    // pill as a material.
    if (const ItemConfig* item = configs.Item(definition.itemId)) return item->type == "weapon" ? "灵兵" : "护具";
    return configs.Pill(definition.itemId) ? "丹药" : "珍材";
}

std::string DisplayName(const GameConfigs& configs, const AuctionLotConfig& definition) {
    const std::string goods = GoodsName(configs, definition);
    if (IsBlank(definition.name)) return IsBlank(goods) ? "未知拍品" : goods;
    // The goods' name is put in front unless the lot's own name already contains it.
    return IsBlank(goods) || Contains(definition.name, goods) ? definition.name : goods + " · " + definition.name;
}

std::string RewardDisplayName(std::string_view expression) {
    std::vector<std::string> names;
    for (const RewardPair& pair : RewardPairs(expression)) {
        // A lot of sand goes by the name that the table gives it.
        const std::string label = pair.key == "sand" ? "" : RewardUtility::DisplayName(pair.key);
        if (!label.empty()) names.push_back(fmt::format("{}×{}", label, pair.amount));
    }
    return Join(names, "、");
}

std::string_view RiskText(const AuctionLotConfig& definition) {
    if (definition.risk >= 85) return "极高";
    if (definition.risk >= kHighRisk) return "高";
    if (definition.risk >= 40) return "中";
    return definition.risk >= 20 ? "低" : "极低";
}

}  // namespace AuctionService
