/*
 * Runs the adventure screen: shows the current region's stages, starts fights and sweeps, and
 * opens the side modes. Bind wires the buttons; after that, Refresh redraws the view from the game
 * state, and clicks change that state through Game::Change or Game::Apply. The module itself keeps
 * the selection, the region last shown, the terms of the running challenge and the sweep window. A
 * fight spans two calls: Challenge fixes the terms and OnBattleComplete settles by them. While a
 * fight or a sweep result is open, Busy locks travel, challenges, sweeps and side entries.
 */
#include "modes/adventure/screens/adventure_module.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle/combat_power_rating_service.h"
#include "battle/power_ratings.h"
#include "battle_screen/battle_module.h"
#include "battle_screen/battle_result_window.h"
#include "battle_screen/battle_settlement_snapshot.h"
#include "battle_screen/enemy_art_service.h"
#include "companions/rules/companion_service.h"
#include "companions/screens/companion_card_view.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/adventure/rules/adventure_progression_service.h"
#include "modes/adventure/screens/adventure_texts.h"
#include "modes/adventure/screens/tower_module.h"
#include "modes/adventure/screens/treasure_map_module.h"
#include "modes/realms/screens/secret_realm_hub_module.h"
#include "modes/trade_story/screens/mortal_journey_module.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

using AdventureMapService::IsStageUnlocked;
using AdventureProgressionService::IsCleared;

constexpr Color kOutOfReach{0.66f, 0.69f, 0.69f, 1};

RegionStages CurrentStages() { return AdventureMapService::Stages(Game::Configs(), Game::State().currentRegion); }

// Cleared is tested before unlocked, so a finished stage reads as cleared. On the frame the boss
// colour goes first, so a beaten boss keeps it and shows the win by its seal and label.
void ShowStage(const StageMarker& marker, const EncounterConfig& stage, int index, bool unlocked) {
    const bool cleared = IsCleared(Game::State(), stage);
    const std::string status = cleared    ? Colored("已通关", kit::kMist)
                               : unlocked ? Colored("可挑战", kit::kPaleGold)
                                          : Colored("未解锁", kit::kMist);
    marker.label->SetText(fmt::format("第{}关 · {}\n{}", index + 1, stage.name, status));
    marker.portrait->SetSprite(EnemyArtService::Portrait(stage.artId, stage.isBoss ? "首领" : "输出"));
    marker.portrait->SetColor(unlocked ? kWhite : kOutOfReach);
    marker.frame->SetColor(stage.isBoss ? kit::kVermilion : cleared ? kit::kBrightJade : kit::kBrightGold);
    marker.lock->SetActive(!unlocked);
    marker.clearedSeal->SetActive(cleared);
    marker.bossBadge->SetActive(stage.isBoss);
    marker.approach->SetAlpha(unlocked ? 1 : 0.7f);
    marker.button->SetInteractable(unlocked);
}

// Looks for a window already present in the scene and builds none; the text is for the case that
// there is none.
template <class Window>
void OpenWindow(std::string_view missing) {
    Window* window = Scene::Current().First<Window>();
    if (MissingWidget::PresentOrToast(window, missing)) window->Open();
}

}  // namespace

AdventureModule& AdventureModule::Build(Node& panel) { return panel.Add<AdventureModule>(BuildAdventure(panel)); }

void AdventureModule::Bind() {
    view.previousButton->OnClick([this] { Move(-1); });
    view.nextButton->OnClick([this] { Move(+1); });
    view.challengeButton->OnClick([this] { Challenge(); });
    view.sweepOneButton->OnClick([this] { Sweep(1); });
    view.sweepFiveButton->OnClick([this] { Sweep(5); });
    // Each handler copies its index, since i is gone by the time of a click.
    for (int i = 0; i < Count(view.stages); ++i) view.stages[i].button->OnClick([this, i] { SelectStage(i); });
    for (const auto& side : view.entries) side.button->OnClick([this, entry = side.entry] { OpenEntry(entry); });

    // battle may be null. Challenge then stops at its first check, and Busy looks at the sweep
    // result alone.
    battle = BattleModule::Find();
    if (battle) Listen(battle->ActivityChanged, [this] { Refresh(); });
}

bool AdventureModule::Busy() const { return sweepResultOpen || (battle && battle->IsActive()); }

// Null when the region has no stage at the selected index. Callers must check it, because the
// selection can outlive a change of region until the next Refresh.
const EncounterConfig* AdventureModule::SelectedStage() const {
    const RegionStages stages = CurrentStages();
    return InRange(stages, selectedStage) ? stages[selectedStage] : nullptr;
}

void AdventureModule::Refresh() {
    const RegionStages stages = CurrentStages();
    // exchange stores the new region and compares the old one in a single step, so the selection
    // jumps to the first unfinished stage once per region change and otherwise stays where the
    // player put it. This must run before RefreshRegion, which reads shownRegion and
    // selectedStage.
    if (std::exchange(shownRegion, Game::State().currentRegion) != Game::State().currentRegion) {
        selectedStage = AdventureMapService::FirstUnfinishedStage(Game::State(), stages);
    }
    RefreshRegion(stages);
    RefreshButtons(stages);

    const EncounterConfig* stage = SelectedStage();
    view.stageFacts->SetActive(stage != nullptr);
    if (stage) return RefreshStageDetail(*stage);
    view.stageTitleText->SetText("暂无关卡");
    view.stageDetailText->SetText("");
}

void AdventureModule::RefreshRegion(const RegionStages& stages) {
    const GameState& state = Game::State();
    const RegionConfig& region = Game::Configs().Region(shownRegion);
    view.scenery->SetPicture(kit::Picture(fmt::format("Regions/region_{:02}", region.index)));
    view.regionText->SetText(fmt::format("{} · {}", region.name, region.climate));
    view.regionStoryText->SetText(region.description);
    view.regionProgressText->SetText(fmt::format("关卡进度 {}/{}   ·   地域进度 {}/{}",
                                                 AdventureMapService::ClearedCount(state, stages), stages.size(),
                                                 shownRegion + 1, Game::Configs().Regions.size()));
    // The number of markers is fixed by the layout. A region with fewer stages hides the spare
    // ones, and their footsteps separately, as these hang elsewhere in the tree.
    for (int i = 0; i < Count(view.stages); ++i) {
        const StageMarker& marker = view.stages[i];
        marker.button->SetActive(InRange(stages, i));
        marker.approach->SetActive(InRange(stages, i));
        kit::SetSelected(*marker.button, i == selectedStage);
        if (InRange(stages, i)) ShowStage(marker, *stages[i], i, IsStageUnlocked(state, stages, i));
    }
}

void AdventureModule::RefreshStageDetail(const EncounterConfig& stage) {
    const GameState& state = Game::State();
    const GameConfigs& configs = Game::Configs();
    const int power = CompanionService::FormationPower(state, configs);
    const int total = Count(configs.Encounters);
    // Numbers the stage across regions, counting each region as one full set of markers: region
    // index 2 and stage index 3 with 5 markers give 3 + 2 * 5 + 1 = 14. The clamp keeps the result
    // within the encounter table's size.
    view.stageTitleText->SetText(fmt::format(
        "主线进度 {}/{} · {} · {}", Clamp(selectedStage + shownRegion * Count(view.stages) + 1, 1, total), total,
        stage.name,
        AdventureTexts::RecommendedPower(CombatPowerRatingService::RecommendedPower(stage, configs), power)));

    const int effective = AutoBattleEngine::EffectiveFormationPower(state, configs, stage);
    view.powerText->SetText(fmt::format("当前阵力 {}　有效战力 {}（{}）", power, effective,
                                        AutoBattleEngine::EffectivePowerVerdict(power, effective)));

    const auto elements = AutoBattleEngine::EnemyElements(stage, configs);
    const std::string counter = AutoBattleEngine::RecommendCounterElement(elements);
    // Only the first element gets an icon, while the text is given the whole list. With no
    // elements the icon is hidden, since front() needs a non-empty list.
    view.elementIcon->SetActive(!elements.empty());
    if (!elements.empty()) view.elementIcon->SetSprite(ElementIcon(elements.front()));
    view.elementsText->SetText(fmt::format("敌方五行：{}{}{}", AdventureTexts::Elements(elements),
                                           counter.empty() ? "" : "　推荐克制：" + counter,
                                           IsCleared(state, stage) ? " · 已开放扫荡" : ""));
    view.rewards.Show(stage.reward);

    // A preview of the terms. Challenge plans again at the click, so the cost is judged on the
    // state of that moment.
    const StageChallenge terms = AdventureMapService::PlanChallenge(state, stage);
    std::string story = AdventureTexts::ExplorationDescription(stage.description);
    if (terms.practice) {
        story += "\n" + Colored("真元不足：可进行阵法推演，每日前三次胜利有练阵奖励，不推进主线。", kit::kCinnabar);
    }
    view.stageDetailText->SetText(story);
    view.resultText->SetText(terms.practice ? "真元不足：可进行阵法推演（无消耗）"
                                            : fmt::format("挑战消耗：{} 真元", terms.cost));
    view.challengeButton->SetLabel(terms.practice ? "推演" : "挑战");
}

void AdventureModule::RefreshButtons(const RegionStages& stages) {
    const GameState& state = Game::State();
    const GameConfigs& configs = Game::Configs();
    const bool free = !Busy();
    const EncounterConfig* stage = SelectedStage();
    view.previousButton->SetInteractable(free && shownRegion > 0);
    view.nextButton->SetInteractable(free && shownRegion < AdventureMapService::LastRegion(configs));
    view.challengeButton->SetInteractable(free && stage && IsStageUnlocked(state, stages, selectedStage));
    const bool canSweep = free && stage && AdventureMapService::CanSweep(state, *stage);
    view.sweepOneButton->SetInteractable(canSweep);
    view.sweepFiveButton->SetInteractable(canSweep);

    for (const auto& side : view.entries) {
        const bool unlocked = AdventureEntryUnlockService::IsUnlocked(side.entry, state, configs);
        // Locked entries stay clickable, so that OpenEntry can answer with the reason for the
        // lock.
        side.button->SetInteractable(free);
        side.button->SetLabel(AdventureEntryUnlockService::EntryLabel(side.entry, state, configs));
        side.button->Label()->SetColor(unlocked ? kit::kPaleGold : kit::kMist);
        side.icon->SetColor(unlocked ? kWhite : kOutOfReach);
        side.lock->SetActive(!unlocked);
    }
}

void AdventureModule::Move(int direction) {
    // Asks first so that a refusal can be shown in the panel and as a toast; Game::Apply is
    // reached only when the move is allowed.
    if (const Outcome allowed = AdventureMapService::CanMove(Game::State(), Game::Configs(), direction); !allowed) {
        view.resultText->SetText(allowed.message);
        return Toast(allowed.message);
    }
    Game::Apply([&](GameState& state) { return AdventureMapService::Move(state, Game::Configs(), direction); });
}

void AdventureModule::SelectStage(int index) {
    if (!IsStageUnlocked(Game::State(), CurrentStages(), index)) return Toast("需先通过前置主线关卡");
    selectedStage = index;
    Refresh();
}

void AdventureModule::Challenge() {
    // Comes first because the next check calls through battle.
    if (!MissingWidget::PresentOrToast(battle.Get(), "独立战斗窗口尚未绑定")) return;
    const EncounterConfig* stage = SelectedStage();
    if (battle->IsActive() || !stage) return;
    if (!IsStageUnlocked(Game::State(), CurrentStages(), selectedStage)) return Toast("前置关卡尚未完成");

    // Set before StartBattle, because the completion callback takes its terms from this member.
    activeChallenge = AdventureMapService::PlanChallenge(Game::State(), *stage);
    // A start that fails leaves here before BeginChallenge, so nothing has been charged.
    if (!battle->StartBattle(*stage, [this](bool win, const auto& fought) { OnBattleComplete(win, fought); })) {
        view.resultText->SetText("战斗窗口启动失败，本次未消耗真元");
        return;
    }
    TapDBAnalytics::TrackMainStage(activeChallenge.practice ? "practice_start" : "challenge_start", *stage, true);
    std::string announcement;
    Game::Change(
        [&](GameState& state) { announcement = AdventureMapService::BeginChallenge(state, *stage, activeChallenge); });
    view.resultText->SetText(announcement);
}

void AdventureModule::OnBattleComplete(bool win, const EncounterConfig& stage) {
    // Settles by the terms fixed at the start, so a change in true yuan since then can't turn a
    // full challenge into practice or back. The exchange also empties the member once its terms
    // are used.
    const StageChallenge challenge = std::exchange(activeChallenge, {});
    TapDBAnalytics::TrackMainStage(challenge.practice ? "practice_end" : "challenge_end", stage, win);
    ChallengeSettlement settlement;
    Game::Change([&](GameState& state) {
        settlement = AdventureMapService::SettleChallenge(state, Game::Configs(), stage, challenge, win);
    });
    if (!settlement.toast.empty()) Toast(settlement.toast);

    // Read after the settlement, so that a stage unlocked by this very win counts. The selection
    // moves on after a full win only; after a practice win, a loss or the region's last stage it
    // stays.
    const RegionStages stages = CurrentStages();
    const int next = selectedStage + 1;
    if (win && !challenge.practice && InRange(stages, next) && IsStageUnlocked(Game::State(), stages, next)) {
        selectedStage = next;
    }
    Refresh();
}

void AdventureModule::Sweep(int requested) {
    const EncounterConfig* stage = SelectedStage();
    if (Busy() || !stage) return;
    if (const Outcome allowed = AdventureMapService::CanSweep(Game::State(), *stage); !allowed) {
        return Toast(allowed.message);
    }

    const GameConfigs& configs = Game::Configs();
    // The rewards listed are the difference between the snapshots, so the two captures must stay
    // right around the sweep; another change to the state in between could be shown as loot.
    const auto before = BattleSettlementSnapshot::Capture(Game::State());
    SweepResult sweep;
    Game::Change([&](GameState& state) { sweep = AdventureMapService::Sweep(state, configs, *stage, requested); });
    const auto after = BattleSettlementSnapshot::Capture(Game::State());
    TapDBAnalytics::TrackMainStage("sweep", *stage, true, sweep.count);

    std::string rewards =
        AdventureTexts::RewardLines(BattleSettlementSnapshot::Compare(before, after, configs, stage, true).rewardText);
    // With no reward text from the comparison, the sweep's own message is used, with each 、 turned
    // into a line break.
    if (rewards.empty()) rewards = ReplaceAll(sweep.message, "、", "\n");
    if (!sweepResultWindow) {
        // Expects this module's node two levels below the canvas. The window is built on the first
        // sweep and kept for later ones.
        Node& canvas = *GetNode().Parent()->Parent();
        sweepResultWindow = BattleResultWindow::Build(canvas);
        sweepResultWindow->GetNode().SetName("SweepResultPanel");
    }
    // Set before the window is shown, so that the closing callback has the last word, and before
    // Refresh, so that the buttons lock. The callback lifts the lock again; without it Busy would
    // stay true.
    sweepResultOpen = true;
    // With 5 requested and 3 done, the title says that true yuan ran short and 3 were completed.
    sweepResultWindow->ShowRewardSummary(
        sweep.count < requested ? fmt::format("扫荡结算 · 真元不足，仅完成{}次", sweep.count) : "扫荡结算",
        fmt::format("{} × {}", stage->name, sweep.count), rewards, AdventureMapService::SweepTip(Game::State(), sweep),
        sweep.count, sweep.staminaCost, [this] {
            sweepResultOpen = false;
            Refresh();
        });
    Refresh();
}

void AdventureModule::OpenEntry(AdventureEntry entry) {
    if (!AdventureEntryUnlockService::IsUnlocked(entry, Game::State(), Game::Configs())) {
        return Toast(AdventureEntryUnlockService::LockMessage(entry, Game::State(), Game::Configs()));
    }
    switch (entry) {
        case AdventureEntry::SecretRealm: return OpenWindow<SecretRealmHubModule>("秘境窗口尚未绑定");
        case AdventureEntry::Tower: return OpenWindow<TowerModule>("问道塔窗口尚未绑定");
        case AdventureEntry::MortalJourney: return OpenWindow<MortalJourneyModule>("凡尘历练窗口尚未绑定");
        case AdventureEntry::TreasureMap: return OpenWindow<TreasureMapModule>("探宝玩法暂不可用");
    }
}
