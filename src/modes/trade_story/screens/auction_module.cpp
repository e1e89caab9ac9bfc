/*
 * Shows the auction's lots page by page and passes the player's bids and inspections to
 * AuctionService. Once a second, and whenever the screen is shown, the service is advanced to the
 * current time and the page redrawn from the game state. Refresh rewrites the whole page, so the
 * only things kept here between frames are the page number and the timer. Clicks turn a card's
 * position into a lot's slot at the moment they happen.
 */
#include "modes/trade_story/screens/auction_module.h"

#include "base/lists.h"
#include "base/number_format.h"
#include "base/text.h"
#include "core/rewards/resource_cost_formatter.h"
#include "core/root/game_bootstrap.h"
#include "core/time/game_clock.h"
#include "equipment/rules/item_quality_service.h"
#include "modes/trade_story/rules/auction_clock.h"
#include "modes/trade_story/rules/auction_lots.h"
#include "modes/trade_story/rules/auction_service.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/kit/item_display.h"

namespace {

// `slot` counts through all the lots, not the cards on the page. The event is sent whether or not
// the bid was accepted, hence an attempt.
void Bid(int slot, bool entrusted) {
    Game::Act([&](GameState& state) {
        return AuctionService::Bid(state, Game::Configs(), slot, entrusted, GameClock::CurrentUtc());
    });
    TapDBAnalytics::TrackGrowth("auction", entrusted ? "entrust_attempt" : "bid_attempt", fmt::format("slot_{}", slot));
}

void Inspect(int slot) {
    Game::Act([&](GameState& state) {
        return AuctionService::Inspect(state, Game::Configs(), slot, GameClock::CurrentUtc());
    });
    TapDBAnalytics::TrackGrowth("auction", "inspect_attempt", fmt::format("slot_{}", slot));
}

std::string InfoText(const AuctionLotState& lot, const AuctionLotConfig& definition, int cap) {
    const GameConfigs& configs = Game::Configs();
    const int64_t value = AuctionService::ReferenceValue(Game::State(), configs, definition);
    // Whole percent, cut toward zero: a bid of 2300 on a value of 2000 gives 15, and 1500 gives
    // -25, shown as 25 below the estimate. A value under 1 would break the division, so it counts
    // as no premium.
    const int64_t premium = value < 1 ? 0 : (lot.currentBid - value) * 100 / value;
    const auto name =
        ItemQualityService::RichName(AuctionService::DisplayName(configs, definition), definition.quality);
    auto text =
        fmt::format("<b>{}</b> · {} · 风险 {}\n当前价 {}（{} {}%）  建议止价 {}\n领先：{}", name,
                    AuctionService::ItemType(configs, definition), AuctionService::RiskText(definition), lot.currentBid,
                    premium >= 0 ? "溢价" : "低于估值", std::abs(premium), cap, lot.highestBidder);
    // The entrusted cap belongs to the player's own bid, so it appears only while the player
    // leads.
    if (lot.highestIsPlayer) text += fmt::format(" · 托管 {}", lot.playerBidCap);
    if (lot.settled) text += "\n" + lot.settlement;
    return text;
}

std::string CostText(const AuctionLotState& lot, const AuctionLotConfig& definition, AuctionPhase phase, int cap) {
    const int64_t increment = AuctionService::ScaledIncrement(Game::State(), definition);
    if (phase == AuctionPhase::Preview) return fmt::format("竞价即将开始   加价幅度 {}", increment);
    if (phase == AuctionPhase::Settlement) return "本轮已经封槌";
    // At least two steps, so that the entrusted sum stays above a plain bid. At a price of 1000
    // with an increment of 50 and 5 steps, a bid costs 1050 and entrusting about 1250.
    const int steps = std::max(2, Game::Configs().MarketSettings.auctionAutoBidSteps);
    return fmt::format("{}   托管约 {}   建议止价 {}",
                       ResourceCostFormatter::One("灵石", lot.currentBid + increment, Game::State().spiritStones),
                       lot.currentBid + increment * steps, cap);
}

/// Of the bid button and the entrust button.
std::pair<std::string_view, std::string_view> ButtonLabels(AuctionPhase phase, bool playerLeads) {
    if (phase == AuctionPhase::Preview) return {"待开", "规则"};
    if (phase == AuctionPhase::Settlement) return {"封槌", "结果"};
    // Reached only during bidding: outside it the phase decides the labels, whoever leads.
    if (playerLeads) return {"领先", "加托"};
    return {"竞价", "托管"};
}

void ShowLot(const LotCardView& card, const AuctionLotState& lot, const AuctionLotConfig& definition,
             AuctionPhase phase) {
    // Worked out once and given to both texts, so that they name the same limit.
    const int cap = AuctionService::RecommendedBidCap(Game::State(), Game::Configs(), definition, lot);
    // Lots without an item of their own bring their own icon.
    const auto& iconId = definition.itemId.empty() ? definition.iconId : definition.itemId;
    card.slot.Show(ItemIconService::Item(iconId, "IconScroll"), definition.quality);
    card.leading->SetActive(lot.highestIsPlayer && !lot.settled);
    card.info->SetText(InfoText(lot, definition, cap));
    card.cost->SetText(CostText(lot, definition, phase, cap));

    const auto [bid, entrust] = ButtonLabels(phase, lot.highestIsPlayer);
    card.bid->SetLabel(bid);
    card.entrust->SetLabel(entrust);
    card.inspect->SetLabel(lot.inspected ? "查看鉴定" : "鉴宝");
    // Settling closes the buttons, not the phase: in the preview they can still be pressed, and
    // the service is left to answer.
    for (Button* button : {card.bid, card.entrust, card.inspect}) button->SetInteractable(!lot.settled);
}

}  // namespace

// Each handler copies its card's index but works out the slot when clicked, so the buttons follow
// the page without being bound again.
void AuctionModule::Bind() {
    for (int i = 0; i < Count(view.cards); ++i) {
        view.cards[i].bid->OnClick([this, i] { Bid(VisibleSlot(i), false); });
        view.cards[i].entrust->OnClick([this, i] { Bid(VisibleSlot(i), true); });
        view.cards[i].inspect->OnClick([this, i] { Inspect(VisibleSlot(i)); });
    }
    view.pager.previous->OnClick([this] { TurnPage(-1); });
    view.pager.next->OnClick([this] { TurnPage(1); });
}

void AuctionModule::OnUpdate() {
    refreshTimer += FrameClock::Delta();
    if (refreshTimer < 1) return;
    // Starts again from zero instead of carrying the excess over, so a long frame leads to one
    // update and not a burst of them.
    refreshTimer = 0;
    AdvanceAndRefresh();
}

void AuctionModule::AdvanceAndRefresh() {
    const bool changed = AuctionService::Advance(Game::Root().State(), Game::Configs(), GameClock::CurrentUtc());
    // Advance has already altered the state by then, so the empty Change only marks that it
    // happened. Without a change the page is still redrawn, because the countdown moves on.
    changed ? Game::Change([](GameState&) {}) : Refresh();
}

void AuctionModule::TurnPage(int delta) {
    // May step outside the pages for a moment; Refresh brings it back into range before it is
    // used.
    pageIndex += delta;
    Refresh();
}

// With three cards to a page, card 1 on page index 2 is slot 1 + 2 * 3 = 7.
int AuctionModule::VisibleSlot(int card) const { return card + pageIndex * Count(view.cards); }

void AuctionModule::Refresh() {
    const GameState& state = Game::State();
    const GameConfigs& configs = Game::Configs();
    // Read once, so the phase, the countdown and the cards all describe the same moment.
    const Ticks now = GameClock::CurrentUtc();
    const bool unlocked = AuctionService::IsUnlocked(state, configs);

    view.lock->SetActive(!unlocked);
    view.lockText->SetText(fmt::format(
        "四海拍卖行需要达到「{}」境才会接受名帖。\n开放后每轮包含展示、竞价和结算三个阶段，离线期间NPC仍会正常出价。",
        configs.Realm(configs.MarketSettings.auctionUnlockRealm).name));
    view.phaseText->SetText(fmt::format("第 {} 轮 · {}   距阶段结束 {}\n竞拍胜场 {}   捡漏得宝 {}   灵石 {}",
                                        std::max<int64_t>(1, state.auctionCycle + 1),
                                        AuctionService::PhaseText(configs, now),
                                        AuctionService::RemainingText(configs, now), state.auctionWins,
                                        state.auctionBargains, FormatNumber(state.spiritStones)));
    view.feedText->SetText(state.auctionFeed.empty() ? "拍卖场暂时安静，司仪正在核对名帖。" : state.auctionFeed);
    view.result->SetActive(!state.auctionResult.empty());
    view.resultText->SetText(state.auctionResult);

    const int pages = kit::PageCount(Count(state.auctionLots), Count(view.cards));
    // Must come before the cards are filled, since VisibleSlot depends on it. It also matters when
    // a new round has fewer lots than the page being viewed.
    pageIndex = Clamp(pageIndex, 0, pages - 1);
    view.pager.Show(pageIndex, pages);
    view.pager.label->SetText(fmt::format("第 {} / {} 页", pageIndex + 1, pages));

    for (int i = 0; i < Count(view.cards); ++i) {
        const auto* lot = AuctionService::LotState(state, VisibleSlot(i));
        // Null when the slot has no lot, the auction is locked or the lot's definition is not
        // found; in each case the card is hidden.
        const auto* definition = lot && unlocked ? AuctionService::Definition(configs, *lot) : nullptr;
        view.cards[i].card->SetActive(definition != nullptr);
        if (definition) ShowLot(view.cards[i], *lot, *definition, AuctionService::Phase(configs, now));
    }
}
