/*
 * Runs a battle from start to confirmed result. Each StartBattle and StartReplay overload leads to
 * Begin, which marks the screen busy and opens it; Launch then obtains the result and starts the
 * Play routine. Play shows the recorded battle, settles it unless it is a replay, and opens the
 * result window, whose confirmation calls Close. battleActive guards the whole span, and a failed
 * launch also ends in Close.
 */
#include "battle_screen/battle_module.h"

#include "base/log.h"
#include "base/process_wide.h"
#include "battle/auto_battle_engine.h"
#include "battle_screen/battle_playback.h"
#include "battle_screen/battle_result_window.h"
#include "battle_screen/battle_settlement_snapshot.h"
#include "battle_screen/battle_stage.h"
#include "core/state/game_state.h"
#include "engine/scene/scene.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/kit/windows.h"
#include "ui/shell/game_screen.h"
#include "ui/shell/toast_ui.h"

namespace {

/// A search of a late game's whole scene takes milliseconds, so the screen built last is tried first.
ProcessWide<Ref<BattleModule>> lastBuilt;

BattleSettlementPresentation ReplayPresentation() {
    return {"历史战报回放\n本场战斗已结算，不会重复发放奖励或处理伤势。",
            "使用交战时的阵容与属性记录，不受后续培养影响。"};
}

int PreferredSpeed() {
    // Any other stored value falls back to 1, which keeps ToggleSpeed on its cycle of 1, 2 and 4.
    const int preference = Game::State().battleSpeedPreference;
    return preference == 2 || preference == 4 ? preference : 1;
}

}  // namespace

BattleModule& BattleModule::Build(Node& canvas) {
    Node& root = canvas.AddChild("战斗界面");
    return root.Add<BattleModule>(root.Add<BattleStage>(BuildBattleScreen(root, Game::Configs())));
}

BattleModule* BattleModule::Find() {
    Scene& scene = Scene::Current();
    // The remembered screen counts only if it belongs to the current scene.
    if (BattleModule* known = *lastBuilt; known && known->GetNode().IsWithin(scene.Root())) return known;
    return scene.First<BattleModule>();
}

BattleModule::BattleModule(BattleStage& stage) : stage(stage) { *lastBuilt = this; }

void BattleModule::OnCreate() {
    stage->View().speed->OnClick([this] { ToggleSpeed(); });
    stage->View().skip->OnClick([this] { stage->Skip(); });
}

void BattleModule::OnDisable() {
    // Close clears battleActive before it hides the screen, so its own deactivation stops here and
    // does not call it again.
    if (!battleActive || GetNode().IsActive()) return;
    Log::Warning("[战斗] 检测到战斗窗口被外部关闭，已自动释放陈旧战斗状态。");
    Close();
}

bool BattleModule::StartBattle(const EncounterConfig& encounter, Callback complete) {
    return Begin(encounter, std::nullopt, std::move(complete), false);
}

bool BattleModule::StartBattle(const EncounterConfig* encounter, Callback complete) {
    if (encounter) return StartBattle(*encounter, std::move(complete));
    // A missing encounter during a battle is refused quietly, without a toast over the running
    // fight.
    if (battleActive) return false;
    Log::Error("[战斗] 遭遇配置为空，已阻止进入战斗。");
    Toast("当前地域没有可用遭遇");
    return false;
}

bool BattleModule::StartBattle(const EncounterConfig& encounter, AutoBattleResult prepared, Callback complete) {
    return Begin(encounter, std::move(prepared), std::move(complete), false);
}

bool BattleModule::StartReplay(const EncounterConfig& encounter, const AutoBattleResult& result) {
    // Tested before Begin, so a refused record never opens the screen.
    return !result.allies.empty() && !result.enemies.empty() && !result.actions.empty() &&
           Begin(encounter, result, {}, true);
}

bool BattleModule::Begin(const EncounterConfig& encounter, std::optional<AutoBattleResult> prepared, Callback complete,
                         bool replay) {
    if (battleActive) return false;
    shownEncounter = encounter;
    pendingComplete = std::move(complete);
    replayMode = replay;
    // Set before the screen opens, so a start attempted from then on is refused.
    battleActive = true;
    kit::Open(*this);
    try {
        if (Launch(std::move(prepared))) return true;
        Toast("战斗单位界面恢复失败，请重新生成场景");
    } catch (...) {
        LogCurrentException(&GetNode());
        Toast("战斗启动异常，已安全返回主线地图");
    }
    // Drops the callback without running it and raises ActivityChanged, even though no battle was
    // shown.
    Close();
    return false;
}

bool BattleModule::Launch(std::optional<AutoBattleResult> prepared) {
    SetSpeed(PreferredSpeed());
    lastResult = prepared ? std::move(*prepared)
                          : AutoBattleEngine::Resolve(Game::State(), Game::Configs(), shownEncounter,
                                                      AutoBattleEngine::CreateBattleSeed());
    if (!stage->Prepare(lastResult)) return false;
    // Reported only once the stage is prepared, so a failed start is not counted.
    if (!replayMode) TapDBAnalytics::TrackBattleStarted(shownEncounter);
    Start(Play());
    return true;
}

void BattleModule::SetSpeed(int speed) {
    stage->SetSpeed(speed);
    stage->View().speed->SetLabel(fmt::format("{}倍", speed));
}

void BattleModule::ToggleSpeed() {
    const int speed = stage->Speed() == 4 ? 1 : stage->Speed() * 2;
    SetSpeed(speed);
    // A replay changes the speed for itself but leaves the saved preference alone.
    if (!replayMode) Game::Change([speed](GameState& state) { state.battleSpeedPreference = speed; });
}

Routine BattleModule::Play() {
    stage->View().title->SetText((replayMode ? "战报回放 · " : "") + shownEncounter.name);
    co_await PlayBattle(*stage, lastResult, replayMode);
    if (!replayMode) TapDBAnalytics::TrackBattleEnded(shownEncounter, lastResult);
    co_await stage->Pause(0.38f);
    // Settling waits until the playback and the pause are over. A replay skips Settle, and with it
    // the callback and the victory or failure cue.
    const BattleSettlementPresentation presentation = replayMode ? ReplayPresentation() : Settle();
    stage->View().resultWindow->Show(
        shownEncounter, lastResult, presentation, [this] { Close(); }, replayMode);
}

BattleSettlementPresentation BattleModule::Settle() {
    // Taken before the callback, so the comparison at the end shows what the callback changed.
    const auto before = BattleSettlementSnapshot::Capture(Game::State());
    try {
        // The member is emptied before the call, so the callback cannot run twice, and the local
        // copy keeps it alive should the member be reset meanwhile. If it throws, the result is
        // still shown, with whatever changes it had made by then.
        if (const Callback complete = std::exchange(pendingComplete, nullptr)) complete(lastResult.win, shownEncounter);
    } catch (...) {
        LogCurrentException(&GetNode());
        Toast("战斗玩法结算异常，请保留日志反馈");
    }
    stage->Sound(lastResult.win ? BattleStage::Cue::Victory : BattleStage::Cue::Failure);
    return BattleSettlementSnapshot::Compare(before, BattleSettlementSnapshot::Capture(Game::State()), Game::Configs(),
                                             &shownEncounter, lastResult.win);
}

void BattleModule::Close() {
    // Must come before SetActive, or OnDisable would take this for a closing from outside.
    battleActive = false;
    pendingComplete = nullptr;
    stage->View().resultWindow->Hide();
    SetActive(false);
    // Last, so that a listener may start the next battle.
    ActivityChanged.Raise();
}
