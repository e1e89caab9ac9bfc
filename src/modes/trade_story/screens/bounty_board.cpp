/*
 * Lists the market's bounties and carries one from the challenge through its battle to the reward.
 * A row's index is the bounty's slot, and it is handed unchanged to the market service at every
 * step. The battle window must accept the fight before the bounty is started in the game state,
 * and the reward is settled only when the battle reports a win.
 */
#include "modes/trade_story/screens/bounty_board.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle/combat_power_rating_service.h"
#include "battle_screen/battle_module.h"
#include "battle_screen/enemy_art_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/trade_story/rules/market_service.h"
#include "modes/trade_story/screens/market_texts.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

void ShowBounty(const BountyRowView& row, const MarketBountyConfig& bounty, int slot) {
    const GameState& state = Game::State();
    // A bounty may have no encounter to offer. Its row then stays visible with a power of 0, but
    // without a portrait and with its button disabled.
    const auto encounter = MarketService::BuildBountyEncounter(state, Game::Configs(), slot);
    const bool done = MarketService::IsBountyDone(state, slot);
    const int power = encounter ? CombatPowerRatingService::RecommendedPower(*encounter, Game::Configs()) : 0;

    row.portrait->SetActive(encounter.has_value());
    if (encounter)
        row.portrait->SetSprite(EnemyArtService::Portrait(encounter->artId, encounter->isBoss ? "首领" : "输出"));
    row.title->SetText(bounty.title + " · " + bounty.difficulty);
    // The row is wide, so the reward's lines run on.
    const auto reward = MarketTexts::CompactBountyRewardText(MarketService::BountyRewardText(state, bounty));
    row.terms->SetText(
        fmt::format("阵力 {} · 真元 {}\n{}", power, bounty.staminaCost, ReplaceAll(reward, "\n", " · ")));
    row.rewards.Show(MarketService::BountyRewardExpression(state, bounty));
    // Stamina equal to the cost is enough.
    row.challenge->SetInteractable(encounter && !done && state.stamina >= bounty.staminaCost);
    row.challenge->SetLabel(done ? "已完成" : "追缉");
}

}  // namespace

void BountyBoard::Bind() {
    for (int slot = 0; slot < Count(view.rows); ++slot)
        view.rows[slot].challenge->OnClick([this, slot] { ChallengeBounty(slot); });
}

void BountyBoard::Refresh() {
    view.summaryText->SetText(MarketTexts::Summary(Game::State(), Game::Configs()));
    for (int slot = 0; slot < Count(view.rows); ++slot) {
        // Rows beyond the end of the configured bounties are hidden.
        const auto* bounty = At(Game::Configs().MarketBounties, slot);
        view.rows[slot].card->SetActive(bounty != nullptr);
        if (bounty) ShowBounty(view.rows[slot], *bounty, slot);
    }
}

// Checks come before anything is changed: the window must exist and be idle, then the market rules
// must agree.
void BountyBoard::ChallengeBounty(int slot) {
    BattleModule* battle = BattleModule::Find();
    if (!MissingWidget::PresentOrToast(battle, "独立战斗窗口尚未绑定") || battle->IsActive()) return;
    if (const Outcome allowed = MarketService::CanStartBounty(Game::State(), Game::Configs(), slot); !allowed) {
        return Toast(allowed.message);
    }
    // Taking the value without a test relies on CanStartBounty having just passed for this slot.
    const auto encounter = MarketService::BuildBountyEncounter(Game::State(), Game::Configs(), slot).value();
    // The callback keeps a pointer to the board, so the board must outlive the battle.
    if (!battle->StartBattle(encounter,
                             [this, slot](bool win, const EncounterConfig&) { OnBountyBattleComplete(slot, win); })) {
        return Toast("战斗窗口启动失败，本次未消耗真元");
    }
    // Started only once the window has taken the battle. Done earlier, a window that failed to
    // open would already have cost the player, and the toast above would be untrue.
    const Outcome started =
        Game::Apply([&](GameState& state) { return MarketService::StartBounty(state, Game::Configs(), slot); });
    view.bountyResultText->SetText(started.message);
}

void BountyBoard::OnBountyBattleComplete(int slot, bool win) {
    // A loss leaves the game state as it is, so the player can try the same slot again.
    if (!win) {
        view.bountyResultText->SetText("追缉失利，悬赏仍然保留；调整阵容后可再次挑战。");
        return;
    }
    const Outcome paid =
        Game::Apply([&](GameState& state) { return MarketService::SettleBountyVictory(state, Game::Configs(), slot); });
    // The closing phrase is added only when the settlement succeeds; a refusal shows its bare
    // reason.
    view.bountyResultText->SetText(paid ? paid.message + "。四海盟已将此战记入名册。" : paid.message);
    Toast(paid.message);
}
