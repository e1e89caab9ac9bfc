/*
 * Decides whether goods on a shelf can be bought and carries out the sale. CanBuySlot turns a slot
 * into an offer and passes it to CheckPurchase, which tests the row, the daily limit, the sold
 * mark, the balance and the free room in that order. Buy repeats that check and changes the state
 * only once it has passed. Sales are remembered twice: as a bit for the shelf position and, for
 * limited offers, as a count under the offer id. HasMarketAction reuses the same checks without
 * buying.
 */
#include "base/lists.h"
#include "base/number_format.h"
#include "base/text.h"
#include "core/rewards/event_rule_service.h"
#include "core/rewards/reward_utility.h"
#include "core/state/claim_mask.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"
#include "modes/trade_story/rules/auction_service.h"
#include "modes/trade_story/rules/market_service.h"
#include "modes/trade_story/rules/reward_pairs.h"

namespace MarketService {
namespace {

// Upper bound for the amount of one offer. It also keeps the headroom subtraction in CheckRoomFor
// well above zero.
constexpr int kMaxOfferAmount = 100000;

struct CountedResource {
    std::string_view key;
    int GameState::*field;
};

// Reward keys that are stored in int fields. Stones and cultivation are missing because
// CanAddReward tests them against the 64-bit limit instead.
constexpr CountedResource kCountedResources[] = {
    {"jade", &GameState::breakthroughJade},
    {"herb", &GameState::herbs},
    {"essence", &GameState::companionEssence},
    {"clue", &GameState::storyClues},
    {"contribution", &GameState::sectContribution},
    {"token", &GameState::fateTokens},
    {"ore", &GameState::ore},
    {"sand", &GameState::artifactSand},
};

// The message promises that nothing was deducted, so this may only be used for failures found
// before SpendCurrency runs.
Outcome NothingTaken(std::string_view reason) { return Failure(fmt::format("{}，本次未扣除资源", reason)); }

bool IsSupportedCurrency(std::string_view currency) {
    // An empty currency means spirit stones, matching the fallback branch of SpendCurrency,
    // CurrencyAmount and CurrencyName.
    return currency.empty() || currency == "stone" || currency == "clue" || currency == "reputation";
}

// Subtracts without looking at the balance, so the caller must have passed CheckPurchase first.
// Reputation is held in sectContribution.
void SpendCurrency(GameState& state, std::string_view currency, int amount) {
    if (currency == "clue") {
        state.storyClues -= amount;
    } else if (currency == "reputation") {
        state.sectContribution -= amount;
    } else {
        state.spiritStones -= amount;
    }
}

// The amount is subtracted from the limit instead of being added to the balance, because the sum
// itself could overflow. A counter 5 below kIntMax accepts 5 more but not 6. Keys not known here
// are let through.
bool CanAddReward(const GameState& state, const RewardPair& reward) {
    if (reward.amount <= 0) return true;
    if (reward.key == "stone") return state.spiritStones <= kInt64Max - reward.amount;
    if (reward.key == "cultivation") return state.cultivation <= kInt64Max - reward.amount;
    const CountedResource* resource = FindBy(kCountedResources, &CountedResource::key, reward.key);
    return !resource || state.*resource->field <= kIntMax - reward.amount;
}

/// Goods that the state could not hold in full are not sold.
Outcome CheckRoomFor(const GameState& state, const GameConfigs& configs, const MarketOfferConfig& offer) {
    if (offer.itemId.empty()) {
        const bool overflows =
            AnyOf(RewardPairs(offer.reward), [&](const auto& pair) { return !CanAddReward(state, pair); });
        return overflows ? NothingTaken("奖励数量超出存档安全范围") : Success();
    }
    // The highest value that can still take the whole amount. IsSafeOffer has already limited the
    // amount to between 1 and kMaxOfferAmount.
    const int room = kIntMax - offer.amount;
    // Equipment is seeded from worldProgress, one step a piece.
    if (configs.Item(offer.itemId) && state.worldProgress > room) return NothingTaken("道具编号已达上限");
    const InventoryEntry* stack = FindBy(state.inventory, &InventoryEntry::id, offer.itemId);
    // Pills pile up on one line, so the limit concerns the existing stack; without a stack the
    // amount always fits.
    if (configs.Pill(offer.itemId) && stack && stack->amount > room) return NothingTaken("道具库存已达上限");
    return Success();
}

Outcome CheckPurchase(const GameState& state, const GameConfigs& configs, const MarketOfferConfig& offer, int slot) {
    // Comes first because the later steps assume a valid row with a positive price and amount. The
    // first failing test also decides which message the player sees.
    if (auto safe = IsSafeOffer(offer, configs); !safe) return safe;
    if (DailyLimitReached(state, offer)) {
        return Failure(fmt::format("「{}」今日购买次数已达上限 {} 次", offer.name, offer.dailyLimit));
    }
    if (IsPurchased(state, offer.shop, slot)) return Failure("这件商品本轮已经售罄");
    const int price = Price(state, configs, offer);
    // The balance is widened to 64 bits so that one comparison serves both the int counters and
    // spirit stones.
    if (const int64_t owned = CurrencyAmount(state, offer.currency); owned < price) {
        return Failure(
            fmt::format("{}不足，需要 {}，当前持有 {}", CurrencyName(offer.currency), price, FormatNumber(owned)));
    }
    return CheckRoomFor(state, configs, offer);
}

void RecordDailyPurchase(GameState& state, const MarketOfferConfig& offer) {
    // Offers without a limit leave no record, which keeps the list short.
    if (offer.dailyLimit <= 0) return;
    auto* record = FindBy(state.marketDailyPurchases, &MarketDailyPurchaseState::offerId, offer.id);
    // The pointer leads into the vector and would dangle if it grew again, so it is used at once
    // and not kept.
    if (!record) record = &state.marketDailyPurchases.emplace_back(MarketDailyPurchaseState{.offerId = offer.id});
    record->count = EconomyValueService::Add(record->count, 1);
}

// Goes straight to CheckPurchase and so skips the ghost market's unlock test, which the caller has
// to make.
bool CanBuyAny(const GameState& state, const GameConfigs& configs, std::string_view shop) {
    const auto shelf = Offers(state, configs, shop);
    for (int slot = 0; slot < Count(shelf); ++slot) {
        if (CheckPurchase(state, configs, *shelf[slot], slot)) return true;
    }
    return false;
}

}  // namespace

std::string_view CurrencyName(std::string_view currency) {
    if (currency == "clue") return "尘缘线索";
    return currency == "reputation" ? "四海声望" : "灵石";
}

int64_t CurrencyAmount(const GameState& state, std::string_view currency) {
    if (currency == "clue") return state.storyClues;
    return currency == "reputation" ? state.sectContribution : state.spiritStones;
}

bool IsPurchased(const GameState& state, std::string_view shop, int slot) {
    // An unknown shop or a slot outside the mask reads as not purchased, and the bit test is never
    // reached with a bad position.
    if (!IsValidShop(shop) || slot < 0 || slot >= kMaxSlots) return false;
    return IsClaimed(shop == kGhostShop ? state.ghostPurchaseMask : state.marketPurchaseMask, slot);
}

int DailyPurchaseCount(const GameState& state, std::string_view offerId) {
    const auto* record = FindBy(state.marketDailyPurchases, &MarketDailyPurchaseState::offerId, offerId);
    // A missing record or a negative count reads as zero purchases.
    return record ? std::max(0, record->count) : 0;
}

bool DailyLimitReached(const GameState& state, const MarketOfferConfig& offer) {
    // A limit of zero or less means that there is none.
    return offer.dailyLimit > 0 && DailyPurchaseCount(state, offer.id) >= offer.dailyLimit;
}

Outcome IsSafeOffer(const MarketOfferConfig& offer, const GameConfigs& configs) {
    if (offer.id.empty() || !IsValidShop(offer.shop) || !IsSupportedCurrency(offer.currency) || offer.price <= 0 ||
        offer.amount <= 0) {
        return NothingTaken("商品数据无效");
    }
    if (offer.amount > kMaxOfferAmount) return NothingTaken("商品数量超出安全范围");
    // An offer hands over either a reward text or an item. The reward text has to validate here,
    // since Buy applies it after the currency is gone.
    if (offer.itemId.empty())
        return RewardUtility::TryValidate(offer.reward) ? Success() : NothingTaken("商品奖励配置无效");
    // Having both is refused, because Buy would hand over the item and ignore the reward.
    if (!IsBlank(offer.reward)) return NothingTaken("商品奖励配置冲突");
    return configs.Item(offer.itemId) || configs.Pill(offer.itemId) ? Success() : NothingTaken("商品道具不存在");
}

Outcome CanBuySlot(const GameState& state, const GameConfigs& configs, std::string_view shop, int slot) {
    // Offers fills the ghost shelf whatever the realm is, so the lock has to be enforced here.
    if (shop == kGhostShop && !GhostUnlocked(state, configs)) return Failure("达到筑基境后，鬼市才会向你显露");
    const auto shelf = Offers(state, configs, shop);
    if (!InRange(shelf, slot)) return Failure("该货架暂无商品");
    return CheckPurchase(state, configs, *shelf[slot], slot);
}

Outcome Buy(GameState& state, const GameConfigs& configs, std::string_view shop, int slot) {
    if (auto allowed = CanBuySlot(state, configs, shop, slot); !allowed) return allowed;
    // The shelf is a temporary, but its pointers lead into configs.MarketOffers, so the reference
    // stays valid after the vector is gone.
    const MarketOfferConfig& offer = *Offers(state, configs, shop)[slot];
    const int price = Price(state, configs, offer);

    SpendCurrency(state, offer.currency, price);
    if (offer.itemId.empty()) {
        // The reward is applied once as written; offer.amount only appears in the message.
        RewardUtility::Apply(state, offer.reward);
    } else {
        EventRuleService::AddInventory(state, configs, offer.itemId, offer.amount);
    }
    RecordDailyPurchase(state, offer);
    // The ghost shelf has its own mask, so slot 2 sold there leaves slot 2 of the normal shelf
    // available.
    MarkClaimed(shop == kGhostShop ? state.ghostPurchaseMask : state.marketPurchaseMask, slot);
    return Success(fmt::format("购得「{}」×{}，{} -{}", offer.name, offer.amount, CurrencyName(offer.currency), price));
}

bool HasMarketAction(const GameState& state, const GameConfigs& configs) {
    // Bounties are tried first, then the shelves and finally the auction, stopping at the first
    // hit.
    for (int slot = 0; slot < Count(configs.MarketBounties); ++slot) {
        if (CanChallengeBounty(state, configs, slot)) return true;
    }
    return CanBuyAny(state, configs, kNormalShop) ||
           (GhostUnlocked(state, configs) && CanBuyAny(state, configs, kGhostShop)) ||
           AuctionService::HasAction(state, configs, GameClock::CurrentUtc());
}

}  // namespace MarketService
