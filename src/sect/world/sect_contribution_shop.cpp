/*
 * Sells a fixed list of goods for sect contribution, with a limit on each item per tournament
 * season. Buy makes its checks before it changes anything, then takes the cost, counts the
 * purchase and hands over the goods. Purchase records are found by item and season together, so a
 * new season number finds none and the count starts again at zero without a reset.
 */
#include "sect/world/sect_society_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_income.h"

namespace SectSocietyService {
namespace {

// Takes a const or a mutable sect, so the same search serves reading the count and raising it.
auto* SeasonPurchase(auto& sect, std::string_view itemId) {
    return FindIf(sect.shopPurchases, [&](const auto& purchase) {
        return purchase.itemId == itemId && purchase.season == sect.tournament.season;
    });
}

/// Returns what was gained.
std::string Deliver(GameState& state, const SectShopItem& item) {
    // This and the supplies are credited by id, so their amounts are set here and not by the
    // item's reward text.
    if (item.id == "materials") {
        SectService::Credit(state.sect, {.materials = 600});
        return "灵材+600";
    }
    if (item.id == "supplies") {
        SectService::Credit(state.sect, {.supplies = 800});
        return "灵粮+800";
    }
    return RewardUtility::Apply(state, item.reward);
}

}  // namespace

std::span<const SectShopItem> ShopItems() {
    // Static, because the returned span only points at the array and has to outlive the call.
    static const SectShopItem kItems[] = {
        {"cultivation", "传功玉简", "用于个人修炼。", "cultivation:1200", 80, 3, 0},
        {"essence", "契灵精魄", "用于灵契养成。", "essence:20", 120, 2, 0},
        {"fate_token", "契缘符", "用于灵契相关招募。", "token:2", 180, 2, 2},
        {"sand", "太初灵砂", "用于法宝养成。", "sand:3", 220, 2, 3},
        {"jade", "破境玉", "用于关键境界突破。", "jade:1", 300, 1, 4},
        {"pill", "聚气散", "日常修行所需丹药。", "pill:8", 90, 3, 0},
        {"materials", "灵材补给", "补充宗门建设灵材。", "", 70, 4, 0},
        {"supplies", "行军粮册", "补充宗门天下灵粮。", "", 70, 4, 2},
    };
    return kItems;
}

int BoughtThisSeason(const SectState& sect, std::string_view itemId) {
    const auto* purchase = SeasonPurchase(sect, itemId);
    return purchase ? purchase->bought : 0;
}

Outcome Buy(GameState& state, const SectConfigs& configs, std::string_view itemId) {
    SectState& sect = state.sect;
    const auto items = ShopItems();
    const auto* item = FindBy(items, &SectShopItem::id, itemId);
    if (!item) return Failure("商品不存在。");
    if (!sect.founded) return Failure("建立宗门后才可兑换贡献商店。");
    // Regions count from zero but are shown from one: an item with unlockRegion 2 is refused while
    // the farthest region is 1, and the message names region 3.
    if (MaxReachedRegion(sect, configs) < item->unlockRegion) {
        return Failure(fmt::format("控制或探索至第{}域后开放。", item->unlockRegion + 1));
    }
    if (BoughtThisSeason(sect, item->id) >= item->limit) return Failure("本届限购次数已用尽。");
    if (sect.contribution < item->cost) return Failure(fmt::format("宗门贡献不足，需要{}。", item->cost));

    sect.contribution -= item->cost;
    if (auto* purchase = SeasonPurchase(sect, item->id)) {
        ++purchase->bought;
    } else {
        sect.shopPurchases.push_back({item->id, sect.tournament.season, 1});
    }
    return SectService::LoggedSuccess(sect, fmt::format("兑换{}：{}。", item->name, Deliver(state, *item)));
}

}  // namespace SectSocietyService
