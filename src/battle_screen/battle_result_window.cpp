/*
 * Shows the closing card of a battle, a sweep or a treasure hunt. The three public Show methods
 * each build a ResultCard and hand it to Present, which fills the view, fits the layout to the
 * text, opens the window and starts its entrance. The window is reused, so Present sets again
 * whatever an earlier card may have left behind. The caller's action waits in one member until
 * Confirm runs it or Hide drops it.
 */
#include "battle_screen/battle_result_window.h"

#include "base/lists.h"
#include "base/log.h"
#include "base/numbers.h"
#include "battle_screen/loot_pictures.h"
#include "battle_screen/result_card.h"
#include "engine/scene/easing.h"
#include "engine/scene/frame_clock.h"
#include "ui/kit/windows.h"
#include "ui/shell/game_screen.h"

namespace {

/// What the well's frame and padding take of its height.
constexpr float kWellPadding = 60;
constexpr float kRaysDegreesPerSecond = 14;

void ShowSeal(Image& seal, bool victory) {
    const std::string path = kit::Picture(victory ? "Art/result_victory" : "Art/result_failure");
    if (const Sprite* sprite = LoadSprite(path)) {
        seal.SetSprite(sprite);
    } else {
        // A missing picture is only logged, and the seal keeps the sprite it had.
        Log::Warning("[战斗结算] 未找到结果图标：" + path);
    }
}

}  // namespace

BattleResultWindow& BattleResultWindow::Build(Node& parent) {
    Node& root = parent.AddChild("BattleResultPanel");
    return root.Add<BattleResultWindow>(BuildBattleResult(root));
}

void BattleResultWindow::OnCreate() {
    view.confirm->OnClick([this] { Confirm(); });
}

void BattleResultWindow::OnUpdate() {
    // The angle comes from the clock rather than from a running sum, so it needs no state and does
    // not depend on the frame rate. The rays are active only after a victory.
    if (view.rays->IsActive()) view.rays->GetNode().SetRotation(-kRaysDegreesPerSecond * FrameClock::Now());
}

void BattleResultWindow::Show(const EncounterConfig& encounter, const AutoBattleResult& result,
                              const BattleSettlementPresentation& presentation, Action confirm, bool replay) {
    Present(ResultCard::OfBattle(encounter, result, presentation, replay), std::move(confirm));
}

void BattleResultWindow::ShowRewardSummary(std::string_view title, std::string_view subtitle, std::string_view rewards,
                                           std::string_view tip, int completed, int staminaCost, Action confirm) {
    Present(ResultCard::OfSweep(title, subtitle, rewards, tip, completed, staminaCost), std::move(confirm));
}

void BattleResultWindow::ShowTreasureSummary(std::string_view subtitle, std::string_view rewards, std::string_view tip,
                                             int chests, int beastLoot, int fragments, bool coreObtained,
                                             Action confirm) {
    Present(ResultCard::OfTreasure(subtitle, rewards, tip, chests, beastLoot, fragments, coreObtained),
            std::move(confirm));
}

void BattleResultWindow::Present(const ResultCard& card, Action confirm) {
    // An action still waiting from an earlier card is dropped without being run.
    confirmed = std::move(confirm);
    ShowSeal(*view.outcomeSeal, card.victory);
    view.rays->SetActive(card.victory);
    view.title->SetText(card.title).SetColor(card.victory ? kit::kGoldInk : kit::kCinnabar);
    view.subtitle->SetText(card.subtitle);
    // The card has to supply a stat for each of the view's cells.
    for (size_t i = 0; i < view.stats.size(); ++i) {
        view.stats[i].label->SetText(card.stats[i].label);
        view.stats[i].value->SetText(card.stats[i].value);
    }
    const bool brief = IsBrief(card.rewardText);
    // ShowTip runs first, as an argument: it lays out the card and returns the well's height, from
    // which the room for the rewards follows. A brief well of 170 leaves 110.
    ShowLoot(card.rewardText, brief, view.ShowTip(card.tip, brief) - kWellPadding);
    view.reward->SetText(FormatRewardText(card.rewardText));
    view.confirm->SetLabel(card.confirmLabel);

    kit::Open(*this);
    view.rewardScroll->ScrollToTop();
    Restart(showRoutine, Enter());
}

/// A heading over a single remark, with no pictures: it is centred in a small well.
bool BattleResultWindow::IsBrief(std::string_view rewardText) {
    // Two entries allow for a heading and one remark. A third entry or any picture calls for the
    // full layout.
    return LootPictures(Game::Configs(), rewardText).empty() && Count(RewardItems(rewardText)) <= 2;
}

void BattleResultWindow::ShowLoot(std::string_view rewardText, bool brief, float room) {
    const auto pictures = LootPictures(Game::Configs(), rewardText);
    view.lootRow->SetActive(!pictures.empty());
    // The minimum height gives a lone remark the whole room to be centred in. The 0 undoes it when
    // a full list follows in the same window.
    view.reward->SetAlign(brief ? Align::Center : Align::TopLeft).GetNode().SetMinSize({0, brief ? room : 0});
    view.emptyMark->GetNode().SetActive(brief);
    // Slots without a picture are hidden, and pictures beyond the last slot are not shown. With 2
    // pictures and 6 slots, the last 4 are switched off.
    for (int i = 0; const kit::Slot& slot : view.loot) {
        const LootPicture* picture = At(pictures, i++);
        slot.node->SetActive(picture != nullptr);
        if (picture) slot.Show(picture->sprite, picture->rank, picture->amount);
    }
}

Routine BattleResultWindow::Enter() {
    co_await Tween(0.22f, [this](float t) {
        GetNode().SetAlpha(Ease::OutCubic(t));
        view.card->SetScale(Lerp(0.88f, 1, Ease::OutCubic(t)));
    });
}

void BattleResultWindow::Confirm() {
    // Taken out before Hide, which clears the member. Hiding comes before the call, so an action
    // that shows this window again does not have it closed afterwards, and a second confirm finds
    // nothing to run.
    const Action action = std::move(confirmed);
    Hide();
    if (action) action();
}

void BattleResultWindow::Hide() {
    confirmed = nullptr;
    SetActive(false);
}
