/*
 * Closes auction lots by turning the player's escrow into a payment or a refund and putting won
 * goods into the inventory. SettleAll visits the lots that are still open, sends those the player
 * leads through SellToPlayer, and gives the escrow back on the others. ReconcileDeliveries later
 * picks up lots that are settled and won but lack deliveryConfirmed, and hands them to Redeliver.
 * Both set their flag on the lot before doing the work, so a second call skips it. Goods go
 * through EventRuleService::AddInventory, and the resulting lines are collected in
 * state.auctionResult.
 */
#include "modes/trade_story/rules/auction_settlement.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/event_rule_service.h"
#include "core/rewards/reward_utility.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/equipment_build_service.h"
#include "modes/trade_story/rules/auction_service.h"

namespace AuctionSettlement {
namespace {

using AuctionService::Definition;
using AuctionService::DisplayName;

// Floor for the bargain bonus: a tenth of a reference value of 250 is 25, which is raised to 30.
constexpr int kMinBargainBonus = 30;

// The returned predicate keeps only a view of the id, so the string behind it must outlive the
// search. Lines with an amount of zero do not count as stock.
auto StockOf(std::string_view itemId) {
    return [itemId](const InventoryEntry& line) { return line.id == itemId && line.amount > 0; };
}

void MoveInventoryIdFirst(GameState& state, std::string_view itemId) {
    // Stable, so the other lines keep their relative order. Older copies of the same id move to
    // the front together with the new ones.
    std::ranges::stable_partition(state.inventory, StockOf(itemId));
}

/// Raises the rarity of the pieces that lie in the inventory from `firstLine` on.
void ImprovePieces(GameState& state, const ItemConfig& item, int firstLine) {
    for (int line = firstLine; line < Count(state.inventory); ++line) {
        // A copy rather than a reference, because EnsureRoll below receives the mutable state.
        const InventoryEntry piece = state.inventory[line];
        if (piece.id != item.id || piece.instanceId.empty()) continue;
        EquipmentRollState& roll =
            EquipmentBuildService::EnsureRoll(state, item, state.worldProgress, piece.instanceId);
        // One step up within 2 to 4: rarity 1 becomes 2, 3 becomes 4, and 4 stays 4.
        roll.rarity = Clamp(roll.rarity + 1, 2, 4);
    }
}

std::string GrantGoods(GameState& state, const GameConfigs& configs, const AuctionLotConfig& definition, bool bargain) {
    // A lot without an item id is a bundle of resources. Its reward text is applied directly and
    // the bargain flag changes nothing here.
    if (definition.itemId.empty()) return "已计入纳戒材料栏：" + RewardUtility::Apply(state, definition.reward);

    const ItemConfig* item = configs.Item(definition.itemId);
    const int count = std::max(1, definition.amount);
    // Must be read before AddInventory, as it marks where the new lines begin.
    // MoveInventoryIdFirst has to wait until ImprovePieces is done, because reordering would make
    // this index meaningless.
    const int firstNewLine = Count(state.inventory);
    EventRuleService::AddInventory(state, configs, definition.itemId, count);
    if (item && bargain) ImprovePieces(state, *item, firstNewLine);
    MoveInventoryIdFirst(state, definition.itemId);
    return item ? fmt::format("已生成 {} 件独立装备并送入纳戒法器栏第一页", count)
                : fmt::format("已送入纳戒丹药栏第一页，数量 +{}", count);
}

std::string GrantBargainBonus(GameState& state, const GameConfigs& configs, const AuctionLotConfig& definition) {
    const int bonus = std::max(kMinBargainBonus, AuctionService::ReferenceValue(state, configs, definition) / 10);
    state.spiritStones += bonus;
    ++state.auctionBargains;
    return fmt::format("；捡漏额外获得灵石 {}{}", bonus,
                       configs.Item(definition.itemId) ? "，装备器纹稀有度提升一阶" : "");
}

std::string SellToPlayer(GameState& state, const GameConfigs& configs, const AuctionLotConfig& definition,
                         AuctionLotState& lot) {
    // The price never exceeds the escrow. With 500 held and a bid of 420, the player pays 420 and
    // gets 80 back; nothing further is taken from spiritStones.
    const int paid = std::min(lot.currentBid, lot.playerEscrow);
    const int unused = lot.playerEscrow - paid;
    state.spiritStones += unused;
    lot.playerBidCap = 0;
    lot.playerEscrow = 0;
    // Keeps ReconcileDeliveries from treating this lot as undelivered.
    lot.deliveryConfirmed = true;
    ++state.auctionWins;

    std::string line = fmt::format("你以 {} 灵石拍得「{}」", paid, DisplayName(configs, definition));
    if (unused > 0) line += fmt::format("，退回未使用保证金 {}", unused);
    line += lot.bargain ? "；此物确为捡漏。" : "。";
    line += GrantGoods(state, configs, definition, lot.bargain);
    if (lot.bargain) line += GrantBargainBonus(state, configs, definition);
    return line;
}

std::string SoldElsewhereLine(std::string_view name, const AuctionLotState& lot) {
    // An empty name and the placeholder both mean that the lot found no buyer.
    if (lot.highestBidder.empty() || lot.highestBidder == kNoBidder)
        return fmt::format("「{}」无人举牌，本轮流拍", name);
    return fmt::format("「{}」由 {} 以 {} 灵石拍得", name, lot.highestBidder, lot.currentBid);
}

std::string Redeliver(GameState& state, const GameConfigs& configs, const AuctionLotConfig& definition) {
    const std::string name = DisplayName(configs, definition);
    if (definition.itemId.empty()) {
        return fmt::format("已核对旧成交记录：「{}」属于材料资源包，成交时已直接计入纳戒材料栏，不会生成独立物品格。",
                           name);
    }
    // Remaining stock counts as proof of delivery, so goods are added only when no line with a
    // positive amount is found. This avoids handing out a second copy.
    if (!AnyOf(state.inventory, StockOf(definition.itemId))) {
        EventRuleService::AddInventory(state, configs, definition.itemId, std::max(1, definition.amount));
    }
    MoveInventoryIdFirst(state, definition.itemId);
    return fmt::format("已核对旧成交记录，「{}」现已置于纳戒{}栏第一页。", name,
                       configs.Item(definition.itemId) ? "法器" : "丹药");
}

}  // namespace

void RefundPlayer(GameState& state, AuctionLotState& lot) {
    // A negative escrow adds nothing. Since the field is zeroed below, repeating the call does not
    // pay twice.
    state.spiritStones += std::max(0, lot.playerEscrow);
    lot.playerBidCap = 0;
    lot.playerEscrow = 0;
    lot.highestIsPlayer = false;
}

bool SettleAll(GameState& state, const GameConfigs& configs) {
    std::vector<std::string> lines;
    for (AuctionLotState& lot : state.auctionLots) {
        if (lot.settled) continue;
        lot.settled = true;
        const AuctionLotConfig* definition = Definition(configs, lot);
        // A lot whose definition can no longer be found is refunded even if the player leads it,
        // then closed without a result line.
        if (!definition || !lot.highestIsPlayer) RefundPlayer(state, lot);
        if (!definition) continue;
        lot.settlement = lot.highestIsPlayer ? SellToPlayer(state, configs, *definition, lot)
                                             : SoldElsewhereLine(DisplayName(configs, *definition), lot);
        lines.push_back(lot.settlement);
    }
    // Without new lines the previous result and feed stay untouched.
    if (lines.empty()) return false;
    state.auctionResult = Join(lines, "\n");
    state.auctionFeed = "铜槌落定，本轮拍卖已经完成结算。";
    return true;
}

bool ReconcileDeliveries(GameState& state, const GameConfigs& configs) {
    bool changed = false;
    for (AuctionLotState& lot : state.auctionLots) {
        if (!lot.settled || !lot.highestIsPlayer || lot.deliveryConfirmed) continue;
        // Set before the definition is looked up, so a lot without one is also ticked off and not
        // tried again.
        lot.deliveryConfirmed = true;
        changed = true;
        const AuctionLotConfig* definition = Definition(configs, lot);
        if (!definition) continue;
        const std::string line = Redeliver(state, configs, *definition);
        // Two lots with the same name can yield identical lines; the text is then shown once.
        if (!Contains(state.auctionResult, line))
            state.auctionResult += state.auctionResult.empty() ? line : "\n" + line;
    }
    return changed;
}

}  // namespace AuctionSettlement
