/*
 * Runs the auction as a replay over the saved state. Advance brings the lots up to the given time:
 * it plays the rivals' due turns, settles a finished cycle and lays out the next. Bid and Inspect
 * call it first and only then check and charge the player, so they act on current prices.
 * HasAction just reads, and answers for the state as the last Advance left it. Choices that look
 * random come from hashes of the cycle, slot, ids and turn number, so changing a hash text changes
 * the outcome of cycles already under way.
 */
#include "modes/trade_story/rules/auction_service.h"

#include "base/hash.h"
#include "base/lists.h"
#include "base/number_format.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/trade_story/rules/auction_settlement.h"

namespace AuctionService {
namespace {

constexpr std::string_view kPlayerBidder = "你";
constexpr std::string_view kNoSuchLot = "该拍位暂无有效拍品";
// The limit is per lot and per call. Turns beyond it are not lost: the lot keeps its next turn
// time, and a later call carries on from there.
constexpr int kMaxNpcActionsPerAdvance = 32;
constexpr int kFirstNpcDelaySeconds = 12;
constexpr int kNpcDelayPerSlotSeconds = 11;
constexpr int kJumpingAggression = 70;

// True when the device's time falls in an earlier cycle than the saved one. Bids, appraisals and
// new cycles then wait until the time catches up.
bool ClockIsBehind(const GameState& state, const GameConfigs& configs, Ticks utcNow) {
    return CycleIndex(configs, utcNow) < state.auctionCycle;
}

const AuctionLotConfig* DefinitionAt(const GameState& state, const GameConfigs& configs, int slot) {
    const AuctionLotState* lot = LotState(state, slot);
    return lot ? Definition(configs, *lot) : nullptr;
}

// Widened to 64 bits and then saturated, so a very high price stops at the int limit instead of
// wrapping.
int Raised(int price, int increment, int steps = 1) { return SaturateToInt(price + int64_t{increment} * steps); }

/// Orders by hash over weight, so that heavier lots tend to come first.
void SortByWeightedOrder(std::vector<const AuctionLotConfig*>& pool, int64_t cycle) {
    struct Ranked {
        const AuctionLotConfig* lot;
        int64_t hash;
        int64_t weight;
    };
    std::vector<Ranked> ranked;
    for (const AuctionLotConfig* lot : pool) {
        ranked.push_back({lot, StableHash(fmt::format("{}|lot|{}", cycle, lot->id)), std::max(1, lot->weight)});
    }
    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
        // Compares hash / weight by cross-multiplying, which avoids rounding. Hash 600 with weight
        // 3 comes before hash 300 with weight 1, since 600 * 1 - 300 * 3 is negative. Equal ratios
        // fall back to the id, so the order doesn't depend on the table's.
        const int64_t difference = a.hash * b.weight - b.hash * a.weight;
        return difference != 0 ? difference < 0 : a.lot->id < b.lot->id;
    });
    std::ranges::transform(ranked, pool.begin(), &Ranked::lot);
}

/// The last slot holds jade in odd cycles and fate tokens in even ones.
std::vector<const AuctionLotConfig*> DrawLots(const GameState& state, const GameConfigs& configs, int64_t cycle) {
    auto pool = EligibleLots(state, configs);
    SortByWeightedOrder(pool, cycle);
    // Never more slots than eligible lots. An empty pool gives 0 slots, and the search below then
    // finds nothing to move.
    const int slots = std::min(std::max(1, configs.MarketSettings.auctionSlots), Count(pool));
    const std::string_view marker = cycle % 2 != 0 ? "jade:" : "token:";
    const auto found = std::ranges::find_if(pool, [&](const auto* lot) { return Contains(lot->reward, marker); });
    if (found != pool.end()) {
        const AuctionLotConfig* required = *found;
        pool.erase(found);
        // With 4 slots the required lot lands at index 3, and a lot pushed to index 4 is cut off
        // by the resize. After the erase the pool still holds at least slots - 1 entries, so the
        // position is valid. If no lot carries the marker, the weighted order stands.
        pool.insert(pool.begin() + slots - 1, required);
    }
    pool.resize(slots);
    return pool;
}

// Discards the previous lots together with any bids on them, so CloseCycle has to run first.
void InitializeCycle(GameState& state, const GameConfigs& configs, int64_t cycle) {
    state.auctionCycle = cycle;
    state.auctionLots.clear();
    // Slots open one after another: their first rival turns come 12, 23, 34 seconds into bidding,
    // and so on.
    Ticks firstNpcBid = BiddingStartUtc(configs, cycle) + Seconds(kFirstNpcDelaySeconds);
    for (const AuctionLotConfig* definition : DrawLots(state, configs, cycle)) {
        const int bargainRoll = StableHash(fmt::format("{}|bargain|{}", cycle, definition->id)) % 100;
        // The bargain is decided here once and stored. A chance of 20 is met by rolls 0 to 19.
        state.auctionLots.push_back({.templateId = definition->id,
                                     .currentBid = StartingPrice(state, configs, *definition),
                                     .highestBidder = std::string(AuctionSettlement::kNoBidder),
                                     .nextNpcBidUtcTicks = firstNpcBid,
                                     .bargain = bargainRoll < definition->bargainChance});
        firstNpcBid += Seconds(kNpcDelayPerSlotSeconds);
    }
    state.auctionFeed = fmt::format("第 {} 轮拍卖已经陈列，共 {} 件拍品；展示结束后NPC买家会陆续入场。", cycle + 1,
                                    state.auctionLots.size());
}

int NpcBidSteps(const AuctionNpcConfig& npc, int64_t cycle, int action) {
    if (npc.aggression < kJumpingAggression) return 1;
    // Bidders with an aggression of 70 or more sometimes raise by two increments: at 70 when the
    // roll is below 35, at 100 when it is below 65.
    return StableHash(fmt::format("{}|jump|{}|{}", npc.id, cycle, action)) % 100 < npc.aggression - 35 ? 2 : 1;
}

Ticks NpcPause(const GameConfigs& configs, const AuctionNpcConfig& npc, int action) {
    const int64_t interval = std::max(10, configs.MarketSettings.auctionNpcIntervalSeconds);
    const int jitter = StableHash(fmt::format("{}|wait|{}", npc.id, action)) % 17;
    // More aggressive bidders wait less. With an interval of 60, aggression 50 waits 51 to 67
    // seconds and 100 waits 21 to 37. The minimum of 8 matters for short intervals, and a pause
    // above zero is what moves the loop in AdvanceNpcBids forward.
    return Seconds(std::max<int64_t>(8, (135 - Clamp(npc.aggression, 0, 100)) * interval / 100 + jitter));
}

/// The player's ceiling holds only if it covers the bid and one increment more.
void PlaceNpcBid(GameState& state, AuctionLotState& lot, const AuctionNpcConfig& npc, int bid, int increment) {
    // With a ceiling of 500 and an increment of 20, a rival bid of 480 is answered with 500 and
    // the player keeps the lead, while 481 takes it. No stones move in the first case, because the
    // whole ceiling was paid in when the bid was made.
    if (lot.highestIsPlayer && lot.playerBidCap >= Raised(bid, increment)) {
        lot.currentBid = Raised(bid, increment);
        lot.highestBidder = kPlayerBidder;
        state.auctionFeed =
            fmt::format("{}「{}」报出 {}，你的托管随即以 {} 压回一手。", npc.title, npc.name, bid, lot.currentBid);
        return;
    }
    if (lot.highestIsPlayer) AuctionSettlement::RefundPlayer(state, lot);
    lot.currentBid = bid;
    lot.highestBidder = npc.name;
    state.auctionFeed = fmt::format("{}「{}」举牌至 {} 灵石：{}。", npc.title, npc.name, bid, npc.style);
}

/// Gives the next bidder a turn at the lot. True when they bid rather than pass.
bool PlayNpcAction(GameState& state, const GameConfigs& configs, const AuctionLotConfig& definition, int slot) {
    AuctionLotState& lot = state.auctionLots[slot];
    // The turn number and the next turn time move on even when the bidder passes; otherwise the
    // same bidder would be picked again and again.
    const int action = lot.npcActionIndex++;
    const int pick = StableHash(fmt::format("{}|{}|{}", state.auctionCycle, slot, action));
    const AuctionNpcConfig& npc = configs.AuctionNpcs[pick % Count(configs.AuctionNpcs)];
    // Counted from the scheduled turn and not from the present, so turns replayed late keep the
    // times they would have had.
    lot.nextNpcBidUtcTicks += NpcPause(configs, npc, action);

    const int increment = ScaledIncrement(state, definition);
    // A bidder whose jump of two increments is over their maximum passes; there is no second try
    // with a single one.
    const int bid = Raised(lot.currentBid, increment, NpcBidSteps(npc, state.auctionCycle, action));
    if (bid > NpcMaximumBid(state, configs, definition, npc, lot.bargain)) return false;
    PlaceNpcBid(state, lot, npc, bid, increment);
    return true;
}

// Callers pass the last tick that still counts, as a turn due exactly at `until` is played.
// Without bidders it returns early, since PlayNpcAction takes a remainder by their number.
bool AdvanceNpcBids(GameState& state, const GameConfigs& configs, Ticks until) {
    if (configs.AuctionNpcs.empty()) return false;
    bool anyBid = false;
    for (int slot = 0; slot < Count(state.auctionLots); ++slot) {
        const AuctionLotState& lot = state.auctionLots[slot];
        const AuctionLotConfig* definition = Definition(configs, lot);
        if (!definition || lot.settled) continue;
        // The lot is a reference into the state, so each pass sees the turn time that
        // PlayNpcAction has just moved.
        for (int i = 0; i < kMaxNpcActionsPerAdvance && lot.nextNpcBidUtcTicks > 0 && lot.nextNpcBidUtcTicks <= until;
             ++i) {
            anyBid |= PlayNpcAction(state, configs, *definition, slot);
        }
    }
    return anyBid;
}

bool CloseCycle(GameState& state, const GameConfigs& configs) {
    // Plays the turns still due before the hammer falls. One tick is taken off so that a turn
    // falling exactly on the end is left out.
    const bool anyBid = AdvanceNpcBids(state, configs, BiddingEndUtc(configs, state.auctionCycle) - 1);
    // SettleAll has to stay on the left: with anyBid first, the short circuit would skip the
    // settlement whenever a rival had bid.
    return AuctionSettlement::SettleAll(state, configs) || anyBid;
}

Outcome CheckBid(const GameState& state, const GameConfigs& configs, int slot, bool entrusted, Ticks utcNow) {
    if (!IsUnlocked(state, configs)) {
        return Failure(fmt::format("达到「{}」境后，四海拍卖行才会接受你的名帖",
                                   configs.Realm(configs.MarketSettings.auctionUnlockRealm).name));
    }
    if (ClockIsBehind(state, configs, utcNow)) return Failure("设备时间尚未恢复，拍卖竞价暂时冻结");
    const AuctionPhase phase = Phase(configs, utcNow);
    if (phase == AuctionPhase::Preview) return Failure("拍品仍在展示，竞价尚未开始");
    if (phase == AuctionPhase::Settlement) return Failure("本轮已经封槌，正在结算");
    // This also covers a slot out of range, so the indexing below relies on it coming first.
    if (!DefinitionAt(state, configs, slot)) return Failure(std::string(kNoSuchLot));
    const AuctionLotState& lot = state.auctionLots[slot];
    if (lot.settled) return Failure("这件拍品已经完成结算");
    // A leader may still entrust, which raises the ceiling.
    if (lot.highestIsPlayer && !entrusted) return Failure("你目前已经领先，无需主动抬高成交价");
    return Success();
}

int BidTarget(const GameConfigs& configs, const AuctionLotState& lot, int increment, bool entrusted) {
    if (!entrusted) return Raised(lot.currentBid, increment);
    const int from = lot.highestIsPlayer ? std::max(lot.currentBid, lot.playerBidCap) : lot.currentBid;
    // Entrusting at a price of 100 with an increment of 10 and 5 steps gives a ceiling of 150.
    // Entrusting again while leading starts from that ceiling and gives 200.
    return Raised(from, increment, std::max(2, configs.MarketSettings.auctionAutoBidSteps));
}

Outcome AnnounceBid(GameState& state, const AuctionLotState& lot, bool entrusted) {
    if (entrusted) {
        state.auctionFeed =
            fmt::format("你向司仪交付保证金 {}，设定托管上限；当前只按最低必要价出手。", lot.playerBidCap);
        return Success(fmt::format("托管成功：当前价 {}，最高自动跟价至 {}", lot.currentBid, lot.playerBidCap));
    }
    state.auctionFeed = fmt::format("你举牌报出 {} 灵石，目前暂居首位。", lot.currentBid);
    return Success(fmt::format("出价成功：当前领先价 {}", lot.currentBid));
}

Outcome CheckInspect(const GameState& state, const GameConfigs& configs, int slot, Ticks utcNow) {
    if (!IsUnlocked(state, configs)) return Failure("你的境界尚不足以进入拍卖行");
    if (ClockIsBehind(state, configs, utcNow)) return Failure("设备时间尚未恢复，鉴宝暂时冻结");
    // Unlike a bid, an appraisal is allowed during the preview too.
    if (Phase(configs, utcNow) == AuctionPhase::Settlement) return Failure("已经封槌，无法再行鉴宝");
    return DefinitionAt(state, configs, slot) ? Success() : Failure(std::string(kNoSuchLot));
}

bool LotHasAction(const GameState& state, const GameConfigs& configs, const AuctionLotState& lot, AuctionPhase phase) {
    const AuctionLotConfig* definition = Definition(configs, lot);
    if (!definition || lot.settled) return false;
    // An affordable appraisal counts in the preview as well; the bid below needs the bidding
    // phase, someone else in the lead and stones for one increment.
    if (!lot.inspected && state.storyClues >= configs.MarketSettings.auctionInspectClueCost) return true;
    return phase == AuctionPhase::Bidding && !lot.highestIsPlayer &&
           state.spiritStones >= Raised(lot.currentBid, ScaledIncrement(state, *definition));
}

}  // namespace

bool IsUnlocked(const GameState& state, const GameConfigs& configs) {
    return state.realmIndex >= configs.MarketSettings.auctionUnlockRealm;
}

const AuctionLotState* LotState(const GameState& state, int slot) { return At(state.auctionLots, slot); }

const AuctionLotConfig* Definition(const GameConfigs& configs, const AuctionLotState& lot) {
    return configs.AuctionLot(lot.templateId);
}

bool Advance(GameState& state, const GameConfigs& configs, Ticks utcNow) {
    if (configs.AuctionLots.empty()) return false;
    // Deliveries are reconciled before the clock check, so they go ahead even while the auction is
    // frozen.
    bool changed = AuctionSettlement::ReconcileDeliveries(state, configs);
    if (ClockIsBehind(state, configs, utcNow)) return changed;

    // An empty list is drawn again within the same cycle, as when no lot was eligible at the last
    // draw.
    if (const int64_t cycle = CycleIndex(configs, utcNow); cycle > state.auctionCycle || state.auctionLots.empty()) {
        // The old cycle must be closed while its number and lots are still in the state, because
        // its end time and its bids are worked out from them.
        CloseCycle(state, configs);
        InitializeCycle(state, configs, cycle);
        changed = true;
    }
    // Lots are laid out for a locked player too, but the phase steps below wait for the unlock.
    if (!IsUnlocked(state, configs)) return changed;

    const AuctionPhase phase = Phase(configs, utcNow);
    if (phase == AuctionPhase::Bidding) changed |= AdvanceNpcBids(state, configs, utcNow);
    // Runs on every call during settlement; lots already settled get no more rival turns.
    if (phase == AuctionPhase::Settlement) changed |= CloseCycle(state, configs);
    return changed;
}

Outcome Bid(GameState& state, const GameConfigs& configs, int slot, bool entrusted, Ticks utcNow) {
    // Must come before any reference to a lot is taken, as it may replace the whole list.
    Advance(state, configs, utcNow);
    if (auto allowed = CheckBid(state, configs, slot, entrusted, utcNow); !allowed) return allowed;
    AuctionLotState& lot = state.auctionLots[slot];
    const AuctionLotConfig& definition = *Definition(configs, lot);
    const int increment = ScaledIncrement(state, definition);
    const int target = BidTarget(configs, lot, increment, entrusted);

    if (const int cap = RecommendedBidCap(state, configs, definition, lot);
        target > cap && target != lot.overpayWarningBid) {
        lot.overpayWarningBid = target;
        return Failure(fmt::format("本次出价 {} 已超过建议止价 {}，可能明显亏损；确认仍要出价请再次点击", target, cap));
    }
    lot.overpayWarningBid = 0;
    // A leader pays only the difference: with 150 in escrow, a new ceiling of 200 costs 50 more.
    const int deposit = std::max(0, target - (lot.highestIsPlayer ? lot.playerEscrow : 0));
    if (state.spiritStones < deposit) {
        return Failure(fmt::format("托管保证金需要灵石 {}，当前持有 {}", deposit, FormatNumber(state.spiritStones)));
    }

    // From here on nothing can fail, so stones, price, ceiling and escrow change together.
    state.spiritStones -= deposit;
    // A leader who raises the ceiling leaves the price where it is.
    if (!lot.highestIsPlayer) lot.currentBid = Raised(lot.currentBid, increment);
    lot.highestIsPlayer = true;
    lot.highestBidder = kPlayerBidder;
    // For a plain bid the target equals the new price, so there is no room to answer a rival; an
    // entrusted bid leaves some.
    lot.playerBidCap = target;
    lot.playerEscrow = target;
    return AnnounceBid(state, lot, entrusted);
}

Outcome Inspect(GameState& state, const GameConfigs& configs, int slot, Ticks utcNow) {
    Advance(state, configs, utcNow);
    if (auto allowed = CheckInspect(state, configs, slot, utcNow); !allowed) return allowed;
    AuctionLotState& lot = state.auctionLots[slot];
    const std::string& appraisal = Definition(configs, lot)->appraisalText;
    // Tested before the cost, so a repeated appraisal takes no clues.
    if (lot.inspected) {
        return Success(lot.bargain ? "你已确认：这是一件被众人低估的真品。" + appraisal
                                   : "你已鉴定过此物，估价与拍卖行标注基本相符。");
    }
    const int cost = std::max(0, configs.MarketSettings.auctionInspectClueCost);
    if (state.storyClues < cost)
        return Failure(fmt::format("观气鉴宝需要尘缘线索 {}，当前持有 {}", cost, state.storyClues));

    state.storyClues -= cost;
    lot.inspected = true;
    // Besides the text, this lowers RecommendedBidCap to 90 percent of the reference value, so
    // later bids on a bargain are warned about sooner.
    lot.bargainRevealed = lot.bargain;
    if (lot.bargain) {
        state.auctionFeed = "灵光穿过旧物表象，你发现了被全场忽略的暗纹。";
        return Success(fmt::format("发现捡漏：{} NPC仍未察觉，竞争预算明显偏低。", appraisal));
    }
    state.auctionFeed = "你以观气术反复查验，拍品灵性与标注相符。";
    return Success("鉴定完成：没有发现隐藏瑕疵或额外机缘，可以按正常估价竞拍。");
}

bool HasAction(const GameState& state, const GameConfigs& configs, Ticks utcNow, int slot) {
    const AuctionPhase phase = Phase(configs, utcNow);
    if (!IsUnlocked(state, configs) || ClockIsBehind(state, configs, utcNow) || phase == AuctionPhase::Settlement)
        return false;
    const auto hasAction = [&](const AuctionLotState& lot) { return LotHasAction(state, configs, lot, phase); };
    // Any negative slot asks about the whole auction, while one past the end answers false.
    if (slot < 0) return AnyOf(state.auctionLots, hasAction);
    return InRange(state.auctionLots, slot) && hasAction(state.auctionLots[slot]);
}

}  // namespace AuctionService
