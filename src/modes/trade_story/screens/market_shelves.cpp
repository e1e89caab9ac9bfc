/*
 * Drives the everyday shop and the ghost market through shared helpers. Bind gives every buy
 * button its shop id and slot number, and Refresh redraws the cards from the current game state.
 * The screens keep no copy of the offers, so a slot number is all that links a card to its offer:
 * drawing, the purchased check and the purchase must all count slots the same way.
 */
#include "modes/trade_story/screens/market_shelves.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/resource_cost_formatter.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/item_quality_service.h"
#include "modes/trade_story/rules/market_service.h"
#include "modes/trade_story/screens/market_texts.h"
#include "ui/kit/item_display.h"

using MarketService::kGhostShop;
using MarketService::kNormalShop;

namespace {

// Looks the offer up as an item, then as a pill; an id found in neither table is ranked as a
// material by its icon.
int OfferQuality(const MarketOfferConfig& offer) {
    if (const auto* item = Game::Configs().Item(offer.itemId)) return ItemQualityService::Rank(*item);
    if (const auto* pill = Game::Configs().Pill(offer.itemId)) return ItemQualityService::Rank(*pill);
    return ItemQualityService::MaterialRank(offer.iconId);
}

// Sold out outranks the daily limit, and a limit of 0 or less means there is none. With 3 of 3
// bought and `limited` set, the shop reads 限购 3/3 已满 and the ghost market 今日限购 3/3（已满）.
std::string LimitText(const MarketOfferConfig& offer, std::string_view shop, bool purchased, bool limited) {
    const bool ghost = shop == kGhostShop;
    if (purchased) return ghost ? "本轮已售罄" : "本轮售罄";
    if (offer.dailyLimit <= 0) return "不限购";
    const int count = MarketService::DailyPurchaseCount(Game::State(), offer.id);
    return ghost ? fmt::format("今日限购 {}/{}{}", count, offer.dailyLimit, limited ? "（已满）" : "")
                 : fmt::format("限购 {}/{}{}", std::max(0, count), offer.dailyLimit, limited ? " 已满" : "");
}

void ShowOffer(const OfferCardView& view, const MarketOfferConfig& offer, std::string_view shop, int slot) {
    const GameState& state = Game::State();
    const bool purchased = MarketService::IsPurchased(state, shop, slot);
    const bool limited = MarketService::DailyLimitReached(state, offer);
    const int price = MarketService::Price(state, Game::Configs(), offer);
    const int quality = OfferQuality(offer);

    view.slot.Show(ItemIconService::Item(offer.itemId.empty() ? offer.iconId : offer.itemId, "IconScroll"), quality);
    // Cards are reused between offers, so full opacity has to be set again when a slot is
    // restocked.
    view.slot.node->SetAlpha(purchased ? 0.45f : 1);
    view.name->SetText(ItemQualityService::RichName(offer.name, quality));
    // Only the ghost market tells what its wares are.
    view.description->SetText(shop == kGhostShop ? offer.description : "");
    view.limit->SetText(LimitText(offer, shop, purchased, limited));
    // The icon of reputation goes by the name of contribution.
    view.currency->SetSprite(kit::RewardIcon(offer.currency == "reputation" ? "contribution" : offer.currency));
    view.price->SetText(fmt::format("{} {}", MarketService::CurrencyName(offer.currency), price));
    view.buy->SetInteractable(!purchased && !limited && MarketService::CurrencyAmount(state, offer.currency) >= price);
    // A slot that is both limited and purchased reads as full here, though its limit line says
    // sold out.
    view.buy->SetLabel(limited ? "已满" : purchased ? "已购" : "购买");
}

void RefreshShop(const std::vector<OfferCardView>& cards, std::string_view shop, bool open) {
    const auto offers = MarketService::Offers(Game::State(), Game::Configs(), shop);
    for (int slot = 0; slot < Count(cards); ++slot) {
        // Spare cards are hidden: 4 offers on 6 cards leave slots 4 and 5 out. The test also
        // guards the index into `offers`.
        const bool shown = open && slot < Count(offers);
        cards[slot].card->SetActive(shown);
        if (shown) ShowOffer(cards[slot], *offers[slot], shop, slot);
    }
}

void BindBuyButtons(const std::vector<OfferCardView>& cards, std::string_view shop) {
    for (int slot = 0; slot < Count(cards); ++slot) {
        // The handler copies the view, not the characters of the shop id, so callers must pass
        // text that outlives the buttons, as the two constants do.
        cards[slot].buy->OnClick([shop, slot] {
            Game::Act([&](GameState& state) { return MarketService::Buy(state, Game::Configs(), shop, slot); });
        });
    }
}

}  // namespace

void ShopPage::Bind() {
    BindBuyButtons(view.offers, kNormalShop);
    view.refreshButton->OnClick(
        [] { Game::Act([](GameState& state) { return MarketService::Refresh(state, Game::Configs()); }); });
}

void ShopPage::Refresh() {
    const GameState& state = Game::State();
    const GameConfigs& configs = Game::Configs();
    view.summaryText->SetText(MarketTexts::Summary(state, configs));
    view.refreshCostText->SetText(
        ResourceCostFormatter::One("灵石", MarketService::RefreshCost(state, configs), state.spiritStones));
    view.refreshButton->SetInteractable(MarketService::CanRefresh(state, configs).ok);
    RefreshShop(view.offers, kNormalShop, true);
}

void GhostMarketPage::Bind() { BindBuyButtons(view.offers, kGhostShop); }

void GhostMarketPage::Refresh() {
    const GameConfigs& configs = Game::Configs();
    const bool unlocked = MarketService::GhostUnlocked(Game::State(), configs);
    view.summaryText->SetText(MarketTexts::Summary(Game::State(), configs));
    // The notice and the cards follow one flag, so they never show together.
    view.lock->SetActive(!unlocked);
    view.ghostLockText->SetText(fmt::format(
        "鬼市藏在坊市暗巷之中，需要达到「{}」境才会显露。\n鬼市使用尘缘线索或四海声望，出售稀有丹药与独立装备。",
        configs.Realm(configs.MarketSettings.ghostUnlockRealm).name));
    RefreshShop(view.offers, kGhostShop, unlocked);
}
