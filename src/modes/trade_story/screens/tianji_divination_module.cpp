/*
 * Leads the player through the divination window: the introduction, the duel and the result page.
 * StartDivination checks the rules, opens a session within a state change and hands it to the
 * duel, which plays it out and calls ShowResult with a report. The result opens while the duel's
 * page stays active beneath it. The three closing buttons all hide the whole window, and OnShow
 * puts it back to the introduction the next time.
 */
#include "modes/trade_story/screens/tianji_divination_module.h"

#include "base/host.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/root/game_bootstrap.h"
#include "modes/trade_story/rules/tianji_divination_service.h"
#include "modes/trade_story/screens/tianji_duel.h"
#include "ui/kit/windows.h"
#include "ui/shell/toast_ui.h"

namespace {

constexpr std::string_view kDescription =
    "焚香起卦，窃运卦灵会在每一爻近身夺取你的灵石。\n\n"
    "镇卦：近身攻击，命中立即结算；卦灵可能闪避。\n"
    "观卦：凝神窥见卦象；卦灵可能尝试逃跑，但未必成功。\n\n"
    "镇卦命中或卦灵成功逃脱，均按末爻双倍灵石或天机赐物结算。每日最多10次。";

std::string_view ResultVerse(int seed, bool rewarded) {
    constexpr std::string_view kWon[] = {"星盘归正，卦落有声。\n今日所得，不止灵石。",
                                         "一诀镇卦，万象归心。\n失而复得，亦是机缘。",
                                         "卦灵伏形，天机留痕。\n此签宜藏，以证此刻。"};
    constexpr std::string_view kLost[] = {"卦影随风，来去无踪。\n得失一念，且待下签。",
                                          "观象未尽，灵踪已远。\n今日留白，亦成一卦。",
                                          "星光散尽，卦不留人。\n失去之数，权当问天。"};
    // The remainder lies between -2 and 2, so its absolute value is a valid index: a seed of -5
    // gives -2 and picks verse 2. Taking the remainder first also avoids the absolute value of the
    // smallest int, which would overflow.
    return (rewarded ? kWon : kLost)[std::abs(seed % 3)];
}

}  // namespace

TianjiDivinationModule& TianjiDivinationModule::Build(Node& canvas) {
    Node& root = canvas.AddChild("天机卜卦窗口");
    auto& window = root.Add<TianjiDivinationModule>(BuildTianji(root, Game::Configs()));
    // The canvas must already hold a node named "Tianji" with a button on it when this runs.
    canvas.FindDeep("Tianji")->Get<Button>()->OnClick([&window] { window.Open(); });
    return window;
}

void TianjiDivinationModule::Bind() {
    duel = view.battle.battleRoot->SetActive(false).Add<TianjiDuel>(
        view.battle, [this](const TianjiReport& report) { ShowResult(report); });
    for (Button* button : {view.closeButton, view.result.resultConfirmButton, view.result.close})
        button->OnClick([this] { Close(); });
    view.startButton->OnClick([this] { StartDivination(); });
    view.descriptionText->SetText(kDescription);
}

void TianjiDivinationModule::Open() { kit::Open(*this); }

void TianjiDivinationModule::OnShow() {
    // The window may have been closed in mid-duel or on the result page, so all three parts are
    // set, not just the introduction.
    view.introRoot->SetActive(true);
    duel->SetActive(false);
    view.result.resultRoot->SetActive(false);
}

void TianjiDivinationModule::Refresh() {
    const int remaining = TianjiSession::RemainingUses(Game::State());
    view.remainingText->SetText(fmt::format("今日卜卦：{}/{} 次", remaining, TianjiDivinationService::kDailyUses));
    // The daily limit is named before the lack of stones when both apply. The label merely
    // informs; StartDivination does the refusing, with a message.
    view.startButton->SetLabel(remaining == 0                    ? "今日次数已用尽"
                               : Game::State().spiritStones <= 0 ? "灵石不足"
                                                                 : "开始起卦");
}

void TianjiDivinationModule::StartDivination() {
    if (duel->ActionPlaying()) return Toast("当前卦局动作尚未结束");
    // CanStart has to pass first, since the value of the started session is taken below without
    // another check.
    if (const Outcome allowed = TianjiSession::CanStart(Game::State()); !allowed) return Toast(allowed.message);
    // Uptime in milliseconds outgrows a 32-bit int after about 24.8 days, so it is brought into
    // range before use.
    const int tickCount = WrapToInt(Host::Get().UptimeMilliseconds());
    const auto session = Game::Root().Change([&](GameState& state) { return TianjiSession::Start(state, tickCount); });
    view.introRoot->SetActive(false);
    duel->Begin(session.value());
}

void TianjiDivinationModule::ShowResult(const TianjiReport& report) {
    const auto& [session, ending, result, log] = report;
    const TianjiResultView& page = view.result;
    page.seal->SetPicture(kit::Picture(result.rewarded ? "Art/result_victory" : "Art/result_failure"));
    // An escape is tested first because it can be rewarded too and has its own title, while the
    // seal and the verse depend on the reward alone.
    page.resultTitleText->SetText(ending == TianjiEnding::Escaped ? "遁卦留偿"
                                  : result.rewarded               ? "镇卦功成"
                                                                  : "卦灵遁去");
    page.resultSubtitleText->SetText(fmt::format("天机卜卦 · 第 {} 爻收卦", session.Round()));
    page.resultVerseText->SetText(ResultVerse(session.Seed(), result.rewarded));
    page.resultStatsText->SetText(fmt::format("历经爻数　{}\n累计卦资　{} 灵石\n末爻卦资　{} 灵石", session.Round(),
                                              session.TotalStolen(), session.LastSteal()));
    page.resultRewardText->SetText(result.message + "\n" + result.payout);
    page.resultRoot->SetActive(true);
    page.record.Show(log);
}
