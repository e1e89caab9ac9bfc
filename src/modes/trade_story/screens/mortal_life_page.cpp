/*
 * Runs one mortal life from picking an identity through its events to the verdict. The run in the
 * game state decides which of the three panels shows; the page itself keeps only the selected card
 * and whether the player has been warned about dropping an unclaimed ending. Starting, choosing,
 * claiming and replaying change the state through Game, and the Refresh methods read it back into
 * the widgets. Choices and rewards are decided by MortalJourneyService, not here.
 */
#include "modes/trade_story/screens/mortal_life_page.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"
#include "modes/trade_story/rules/mortal_journey_service.h"
#include "ui/kit/surfaces.h"
#include "ui/red_dots/red_dot_badge.h"
#include "ui/shell/toast_ui.h"

namespace {

constexpr int kRecentEntries = 5;
constexpr float kLongToast = 3;

const MortalJourneyRunState& Run() { return Game::State().mortalJourneyRun; }

bool CanClaim() { return MortalJourneyService::CanClaimDailyReward(Game::State(), GameClock::CurrentDateKey()); }

// Null both when fewer identities are offered and when an offered id has no config, so callers
// must check.
const MortalIdentityConfig* OfferedIdentity(int index) {
    const auto* id = At(Run().offeredIdentities, index);
    return id ? Game::Configs().MortalIdentity(*id) : nullptr;
}

/// An identity goes by the picture of its best attribute.
std::string_view Emblem(const MortalIdentityConfig& who) {
    // These must follow the order of kMortalAttributePictures, as the position of the highest
    // value picks the picture. Ties go to the earlier one: with wisdom and reputation both at 8
    // and the rest lower, position 1 wins and wisdom's picture is used.
    const std::array attributes{who.physique, who.wisdom, who.reputation, who.wealth,
                                who.karma,    who.mind,   who.affinity};
    return kMortalAttributePictures[std::ranges::max_element(attributes) - attributes.begin()];
}

std::string IdentityDetail(const MortalIdentityConfig& who) {
    return fmt::format("<b>{} · {}</b>\n{}\n初始：体魄 {}  才智 {}  声望 {}  家资 {}  善恶 {}  心境 {}  仙缘 {}",
                       who.name, who.title, who.description, who.physique, who.wisdom, who.reputation, who.wealth,
                       who.karma, who.mind, who.affinity);
}

std::string DailyStatus() {
    constexpr int kLimit = MortalJourneyService::kDailyRewardLimit;
    const int claims = MortalJourneyService::ClaimsToday(Game::State(), GameClock::CurrentDateKey());
    // With a limit of 3 and 1 claim made, this reads 2/3: claims left, not claims used.
    return claims < kLimit
               ? fmt::format("今日尚可领取 {}/{} 次结局奖励；奖励领取前可继续尝试不同人生", kLimit - claims, kLimit)
               : fmt::format("今日结局奖励已领满 {} 次，明日可再来；图鉴与成就不受限制", kLimit);
}

void ClaimDailyReward() {
    const Outcome claimed = Game::Apply([](GameState& state) {
        return MortalJourneyService::ClaimDailyReward(state, Game::Configs(), GameClock::CurrentDateKey());
    });
    // The message is shown whether or not the claim went through, so a refusal is explained too.
    Toast(claimed.message, kLongToast);
}

}  // namespace

void MortalLifePage::OfferNewLife() {
    Game::Change([](GameState& state) {
        MortalJourneyService::PrepareIdentityOffers(state, Game::Configs(), WrapToInt(GameClock::CurrentUtc()));
    });
}

void MortalLifePage::Bind() {
    for (int i = 0; i < Count(view.offer.identities); ++i) {
        view.offer.identities[i].button->OnClick([this, i] {
            // The selection is not part of the game state, so the handler redraws the cards
            // itself.
            selectedIdentity = i;
            RefreshIdentitySelection();
        });
    }
    for (int i = 0; i < Count(view.event.choiceButtons); ++i)
        view.event.choiceButtons[i]->OnClick([this, i] { Choose(i); });
    view.offer.startButton->OnClick([this] { StartSelected(); });
    view.ending.claimRewardButton->OnClick(ClaimDailyReward);
    view.ending.replayButton->OnClick([this] { PrepareReplay(); });
}

void MortalLifePage::Refresh() {
    // A run that is neither active nor complete has not begun, so identities are offered. Only the
    // panels that show are filled, which keeps the event and ending lookups away from a run that
    // has none.
    const bool offering = !Run().active && !Run().complete;
    view.dailyStatus->SetText(DailyStatus());
    view.offer.identityPanel->SetActive(offering);
    view.event.eventPanel->SetActive(Run().active);
    view.ending.resultPanel->SetActive(Run().complete);
    if (offering) RefreshIdentitySelection();
    if (Run().active) RefreshEvent();
    if (Run().complete) RefreshResult();
}

void MortalLifePage::RefreshIdentitySelection() {
    // Keeps the selection within a list that may have shrunk. For an empty list the upper bound is
    // -1 and the outer max still gives 0, which OfferedIdentity then turns into null.
    selectedIdentity = std::max(0, std::min(selectedIdentity, Count(Run().offeredIdentities) - 1));
    for (int i = 0; i < Count(view.offer.identities); ++i) {
        const IdentityCardView& card = view.offer.identities[i];
        const auto* who = OfferedIdentity(i);
        card.button->SetActive(who != nullptr);
        if (!who) continue;
        card.emblem->SetPicture(kit::Picture(Emblem(*who)));
        card.label->SetText(fmt::format("<b>{}</b>\n{}", who->name, Colored(who->title, kit::kFadedInk)));
        kit::SetSelected(*card.button, i == selectedIdentity);
        card.button->GetNode().Get<Image>()->SetColor(i == selectedIdentity ? kWhite : Color{0.84f, 0.8f, 0.76f});
    }
    const auto* selected = OfferedIdentity(selectedIdentity);
    view.offer.identityDetail->SetText(selected ? IdentityDetail(*selected) : "暂无可用身份");
    view.offer.startButton->SetInteractable(selected != nullptr);
}

void MortalLifePage::RefreshEvent() {
    const GameConfigs& configs = Game::Configs();
    const MortalEventView& page = view.event;
    const auto* who = configs.MortalIdentity(Run().identityId);
    const auto* event = configs.MortalEvent(Run().currentEventId);
    const int steps = configs.MortalJourneySettings.eventSteps;

    page.progress.Show(Run().step, steps, fmt::format("凡尘进度  {}/{}", Run().step, steps));
    page.runIdentity->SetText(who ? who->name + " · " + who->title : "身份未知");
    // Turning line breaks into the three-space separator makes one flat list, while the single
    // space inside a pair such as 体魄 5 survives. There must be a part for every cell, because at()
    // throws when one is missing.
    const auto stats = Split(ReplaceAll(MortalJourneyService::Stats(Run()), "\n", "   "), "   ");
    for (int i = 0; i < Count(page.statsTexts); ++i) page.statsTexts[i]->SetText(stats.at(i));
    page.eventTitle->SetText(event ? fmt::format("「{}」{}", event->category, event->title) : "因果未明");
    page.eventBody->SetText(event ? event->body : "当前事件配置不存在");
    page.historyText->SetText("因果经历\n" + MortalJourneyService::RecentHistory(Run(), kRecentEntries));
    page.eventResult->SetText(Run().history.empty() ? "每一次抉择都会改变后续事件与最终判词。"
                                                    : "本次结果 · " + Run().history.back().result);

    const auto choices = MortalJourneyService::Choices(Game::State(), configs);
    for (int i = 0; i < Count(page.choiceButtons); ++i) {
        Button& button = *page.choiceButtons[i];
        const auto* choice = At(choices, i);
        button.SetActive(choice != nullptr);
        if (!choice) continue;
        button.SetInteractable(choice->available);
        button.SetLabel(choice->text + "\n" +
                        (choice->available ? Colored(choice->effect, kit::kPaleGold) : "需：" + choice->condition));
    }
}

void MortalLifePage::RefreshResult() {
    const MortalEndingView& page = view.ending;
    const auto* ending = Game::Configs().MortalEnding(Run().endingId);
    // Read once so that the preview, the button, its label and its badge agree.
    const bool claimable = CanClaim();
    page.endingTitle->SetText(ending ? fmt::format("「{}」{}", ending->tier, ending->title) : "凡尘判词");
    page.endingDescription->SetText(ending ? ending->description + "\n\n" + ending->epilogue : "这一世尚无判词");
    page.endingHistory->SetText("此世关键经历\n" + MortalJourneyService::RecentHistory(Run(), kRecentEntries));
    page.rewardPreview->SetText(fmt::format("{}{}\n结局奖励每日限领3次；图鉴与成就不受限制。",
                                            claimable ? "今日可领取：" : "今日结局奖励状态：",
                                            MortalJourneyService::DailyRewardPreview(Game::State(), Game::Configs())));
    page.claimRewardButton->SetInteractable(claimable);
    page.claimRewardButton->SetLabel(claimable ? "领取今日结局奖励" : "今日奖励已领取");
    RedDotBadge::Attach(*page.claimRewardButton).SetVisible(claimable);
}

void MortalLifePage::StartSelected() {
    const auto* who = OfferedIdentity(selectedIdentity);
    if (!who) return;
    discardWarning = false;
    Game::Act([&](GameState& state) { return MortalJourneyService::StartRun(state, Game::Configs(), who->id); });
}

void MortalLifePage::Choose(int displayed) {
    const auto choices = MortalJourneyService::Choices(Game::State(), Game::Configs());
    // The button's position is only a place in the displayed list; the service wants the index
    // that the choice carries. The list is fetched again on each press, so a position that no
    // longer exists does nothing.
    if (!InRange(choices, displayed)) return;
    const Outcome chosen = Game::Apply([&](GameState& state) {
        return MortalJourneyService::Choose(state, Game::Configs(), choices[displayed].index);
    });
    // A refused choice explains itself in the line of the last result.
    if (!chosen) view.event.eventResult->SetText(chosen.message);
}

void MortalLifePage::PrepareReplay() {
    // The first press with an unclaimed reward sets the flag and only warns; exchange returns the
    // old value, so the second press finds true and goes on. When nothing can be claimed, the flag
    // is not consulted and new identities are offered at once.
    if (CanClaim() && !std::exchange(discardWarning, true))
        return Toast("再次历练会替换尚未领取的本次结局；再次点击确认", kLongToast);
    discardWarning = false;
    selectedIdentity = 0;
    OfferNewLife();
}
