/*
 * Drives the weekly guard's screen from the run in the game state. A domain must first be locked
 * through a confirmation window; after that the run's current stage can be fought, and a choice of
 * builds may have to be made between fights. A challenge is entered in the run before its battle
 * is prepared, so a failure on the way to the fight is rolled back. Refresh redraws everything
 * from the run, and the module remembers only which stage it last scrolled to.
 */
#include "modes/realms/screens/weekly_guard_module.h"

#include "base/lists.h"
#include "base/log.h"
#include "base/text.h"
#include "core/rewards/resource_cost_formatter.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"
#include "modes/realms/rules/realm_domains.h"
#include "modes/realms/rules/weekly_guard_service.h"
#include "ui/kit/kit.h"
#include "ui/shell/common_confirm_window.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

namespace Rules = WeeklyGuardService;

constexpr int kLastStage = WeeklyGuardRunState::kStageCount;
constexpr Color kUnopened = Color::Hex(0x3a4640);

const WeeklyGuardRunState& Run() { return Game::State().weeklyGuardRun; }

// Stages count from one, so with highestStage at 3 the current stage is 4. With nothing locked, or
// with the last stage cleared, no row is current.
bool IsCurrent(const WeeklyGuardRunState& run, int stage) {
    return run.lockedDomain >= 0 && stage == run.highestStage + 1;
}

// The first-clear record is consulted just for stages already passed in the present climb. A stage
// ahead therefore reads as unopened even if its first clear was recorded earlier.
const char* StageState(const WeeklyGuardRunState& run, int stage) {
    if (stage <= run.highestStage) return Has(run.firstClearStages, stage) ? "已通过·首通已领" : "已通过";
    if (!IsCurrent(run, stage)) return "尚未开启";
    return run.awaitingChoice ? "等待选择构筑" : "当前可挑战";
}

// The order settles overlaps: a cleared stage loses its special picture, a boss outranks a choice
// stage, and both outrank the mark of the current stage.
const char* StagePicture(const WeeklyGuardRunState& run, int stage) {
    if (stage <= run.highestStage) return "Icons/prestige";
    if (Rules::StageConfig(Game::Configs(), run.lockedDomain, stage).boss) return "Icons/boss";
    if (WeeklyGuardRunState::IsChoiceStage(stage)) return "Icons/divination";
    return IsCurrent(run, stage) ? "Icons/power" : "Icons/defense";
}

const char* ChallengeLabel(const WeeklyGuardRunState& run, bool resolving) {
    if (run.lockedDomain < 0) return "请先锁域";
    if (resolving) return "战斗中";
    if (run.awaitingChoice) return "选择构筑";
    // A challenge still awaiting its battle while nothing is resolving was left unfinished.
    // Challenge refunds it and then starts afresh.
    return run.awaitingBattle ? "恢复挑战" : "挑战";
}

// Names are listed once per enemy, repeats included, while a seal shared by several fellows
// appears once. Enemies that are not fellows, and blank seals, add nothing to the second line.
std::string BuildEnemyPreview(const std::vector<WeeklyGuardEnemySnapshot>& enemies) {
    std::vector<std::string> names;
    std::vector<std::string> seals;
    for (const auto& enemy : enemies) {
        names.push_back(enemy.name);
        if (enemy.isFellow && !IsBlank(enemy.daoSealName)) AddUnique(seals, enemy.daoSealName);
    }
    return fmt::format("敌阵：{}\n道印：{}", names.empty() ? "尚未生成" : Join(names, "、"),
                       seals.empty() ? "本关无契灵道印" : Join(seals, "、"));
}

// Leaves the message to its caller: Challenge logs it, and the rollback joins it to the reason in
// a toast.
Outcome Refund() {
    return Game::Apply([](GameState& state) { return Rules::CancelInterruptedChallenge(state, Game::Configs()); });
}

}  // namespace

WeeklyGuardModule& WeeklyGuardModule::Build(Node& canvas) {
    Node& root = canvas.AddChild("镇脉守关");
    return root.Add<WeeklyGuardModule>(BuildWeeklyGuard(root));
}

// Brings the week up to date before reading the lock. A locked domain opens at once, whatever
// domain was asked for; otherwise the screen stays hidden until the player has confirmed one.
void WeeklyGuardModule::OpenForDomain(int domain) {
    Game::Change([](GameState& state) {
        Rules::RefreshWeek(state, GameClock::CurrentChinaTime());
        Rules::EnsureRun(state);
    });
    if (Run().lockedDomain >= 0) return kit::Open(*this);
    SetActive(false);
    RealmDomains::Exists(domain) ? SelectDomain(domain) : Toast("请先在秘境列表选择本周镇脉地域");
}

void WeeklyGuardModule::SelectDomain(int domain) {
    if (!Rules::IsDomainUnlocked(Game::State(), Game::Configs(), domain)) return Toast("该地域尚未开放");
    auto* confirm = CommonConfirmWindow::Find();
    if (!MissingWidget::PresentOrToast(confirm, "确认窗口尚未绑定，无法锁定地域")) return;
    // Captures the domain by value, because the window calls this after SelectDomain has returned.
    // The screen opens only if the lock succeeds.
    const auto lock = [this, domain] {
        if (Game::Act([&](GameState& state) { return Rules::TryLockDomain(state, Game::Configs(), domain, true); })) {
            kit::Open(*this);
        }
    };
    confirm->Show("锁定镇脉地域", fmt::format("确认进入第{}域？\n确认后本周不可更换。", domain + 1), "确认锁域", "取消",
                  lock);
}

void WeeklyGuardModule::Bind() {
    view.challengeButton->OnClick([this] { Challenge(); });
    view.resetButton->OnClick([this] { ResetChallenge(); });
    view.closeButton->OnClick([this] { Close(); });
    // Pressing a row only redraws the screen. The stage to fight always comes from
    // run.currentStage, not from the row.
    for (const auto& stage : view.stages) stage.button->OnClick([this] { Refresh(); });
    for (int i = 0; i < Count(view.choicePanel.choices); ++i) {
        view.choicePanel.choices[i].button->OnClick(
            [i] { Game::Act([i](GameState& state) { return Rules::ChooseBuild(state.weeklyGuardRun, i); }); });
    }
}

void WeeklyGuardModule::OnShow() {
    // No stage has number zero, so the next ShowLadder scrolls to the current stage even if it was
    // centred before the screen was closed.
    centredStage = 0;
    view.result.Show("首次通关发放地域奖励，并为当场参战契灵各增加1点道印。");
}

void WeeklyGuardModule::Refresh() {
    const auto& state = Game::State();
    const auto& run = Run();
    const bool locked = run.lockedDomain >= 0;
    view.statusText->SetText(fmt::format(
        "{}　进度 {}/{}　真元 {}/{}", locked ? fmt::format("本周锁定第{}域", run.lockedDomain + 1) : "本周尚未锁定地域",
        run.highestStage, kLastStage, state.stamina, state.maxStamina));
    view.progress.Show(run.highestStage, kLastStage, fmt::format("本周首通 {} 关", run.firstClearStages.size()));
    view.challengeButton->SetLabel(ChallengeLabel(run, Resolving()));
    // Stays enabled without a lock or with a choice pending, since Challenge handles both cases
    // itself.
    view.challengeButton->SetInteractable(!Resolving());
    view.resetButton->SetInteractable(locked && !Resolving());
    // Goes first because it shows or hides the field, and ShowLadder tests that before it scrolls.
    ShowBuildChoices();
    ShowLadder();
    ShowStage();
}

void WeeklyGuardModule::ShowLadder() {
    const auto& run = Run();
    for (int stage = 1; stage <= Count(view.stages); ++stage) {
        const auto& row = view.stages[stage - 1];
        const bool current = IsCurrent(run, stage);
        const Color ahead = current ? kit::kCinnabar : kUnopened;
        row.plate->SetColor(stage <= run.highestStage ? kit::kJadeInk : ahead);
        row.icon->SetPicture(kit::Picture(StagePicture(run, stage)));
        row.label->SetText(fmt::format("第{}关　{}", stage, StageState(run, stage)));
        row.button->SetInteractable(current);
        kit::SetSelected(*row.button, current);
    }
    // The exchange stores the new stage and returns the old one, so going from 4 to 5 scrolls once
    // and later refreshes leave the player's own scrolling alone. A hidden field skips the
    // exchange, which puts off the scroll until the ladder is back.
    if (view.field->IsActive() && std::exchange(centredStage, run.currentStage) != run.currentStage) {
        view.stageScroll->CenterOn(*AtClamped(view.stages, run.currentStage - 1).button);
    }
}

void WeeklyGuardModule::ShowStage() {
    const auto& configs = Game::Configs();
    const auto& run = Run();
    // The entry cost is shown even before a lock, when lockedDomain is negative, so the domain
    // goes through Nearest before it is used for lookups.
    const int domain = RealmDomains::Nearest(run.lockedDomain);
    const int stage = run.currentStage;
    // Enemies already stored in the run take precedence, so the preview matches them; a line-up is
    // built only when the run holds none.
    const auto enemies =
        run.enemySnapshot.empty() ? Rules::BuildEncounterSnapshot(run, configs, stage) : run.enemySnapshot;
    BattleUnits figures;
    for (const auto& enemy : enemies) {
        // An artId that matches no fellow gives null, and the figure is then shown with a blank
        // quality.
        const auto* fellow = configs.Fellow(enemy.artId);
        figures.push_back({.enemyRole = enemy.role, .artId = enemy.artId, .quality = fellow ? fellow->quality : ""});
    }
    view.enemies.ShowEnemies(figures);
    view.costText->SetText(
        ResourceCostFormatter::One("真元", Rules::EntryCost(configs, domain), Game::State().stamina));
    // The reward is cleared too, so nothing from an earlier run stays on the panel.
    if (run.lockedDomain < 0) {
        view.detailText->SetText("选择十二域之一，确认后本周不可更换。");
        view.enemyText->SetText("敌阵：锁定地域后生成\n道印：进入对应地域后可预览");
        view.powerText->SetText("");
        return view.reward.Show("");
    }
    const auto description = Rules::StageConfig(configs, domain, stage).description;
    view.detailText->SetText(fmt::format("<b>第{}关</b>　{}\n周构筑：{}", stage,
                                         description.empty() ? "地域怪物与契灵混合守关" : description,
                                         Colored(Rules::BuildSummary(run), kit::kJadeInk)));
    view.enemyText->SetText(BuildEnemyPreview(enemies));
    const bool paid = Has(run.firstClearStages, stage);
    view.powerText->SetText(RealmWidgets::PowerLine(Rules::EncounterPower(domain, stage)) + (paid ? "　首通已领" : ""));
    // The current builds' reward percentage is passed in, so the prize shown takes the chosen
    // builds into account.
    view.reward.Show(Rules::StageReward(configs, domain, stage, Rules::CurrentBuildEffects(run).rewardPercent));
}

void WeeklyGuardModule::ShowBuildChoices() {
    const auto& run = Run();
    view.field->SetActive(!run.awaitingChoice);
    view.choicePanel.node->SetActive(run.awaitingChoice);
    if (!run.awaitingChoice) return;
    view.choicePanel.Open(Count(run.offeredBuilds));
    // Fills the slot of an offer with no known option, which keeps the slots in step with the
    // indexes given to ChooseBuild.
    const Rules::BuildOption unknown{.name = "未知构筑"};
    for (int i = 0; i < Count(run.offeredBuilds); ++i) {
        const auto* option = Rules::GetBuildOption(run.offeredBuilds[i]);
        const auto& build = option ? *option : unknown;
        // Any reward bonus decides the picture by itself. The other branch has none left to weigh,
        // hence the 0.
        const auto picture =
            build.rewardPercent > 0
                ? "Icons/power"
                : RealmWidgets::BonusPicture(build.attackPercent, build.defensePercent, build.hpPercent, 0);
        view.choicePanel.Show(i, picture, build.name, build.description);
    }
}

// Refunds a leftover challenge before starting another, so that two are never open at once. The
// pending choice and the lock are checked after that, because the refund works on the same run.
void WeeklyGuardModule::Challenge() {
    Log::Info("[镇脉守关] 已收到挑战按钮点击。");
    if (Resolving() || BattleShown()) return Toast("镇脉战斗正在进行");
    if (Run().awaitingBattle) Log::Info("[镇脉守关] " + Refund().message);
    if (Run().awaitingChoice) return ShowBuildChoices();
    if (Run().lockedDomain < 0) return Toast("请先在秘境列表选择并锁定本周地域");
    // From here the run holds a started challenge. Each failure below must pass through
    // RollbackInterruptedChallenge, or the run would stay waiting for a battle that never began.
    const Outcome started = Game::Apply([](GameState& state) {
        return Rules::StartChallenge(state, Game::Configs(), state.weeklyGuardRun.currentStage);
    });
    if (!started) return Toast(started.message);
    // Preparing the battle may throw, and without this catch the started challenge would not be
    // undone.
    try {
        StartBattle();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[镇脉守关] {}", error.what()));
        RollbackInterruptedChallenge("周常战斗准备异常");
    }
}

// Prepares the battle, hands it to Fight and redraws. Both failures return through the rollback,
// so Challenge has nothing to check afterwards.
void WeeklyGuardModule::StartBattle() {
    auto prepared = Rules::BuildPreparedBattle(Game::State(), Game::Configs());
    if (!prepared) return RollbackInterruptedChallenge("周常敌阵或战斗窗口未就绪");
    // Keeps a pointer to this module, which must still exist when the fight is settled. The
    // message goes to the notice as well as into the outcome, so it remains readable on the
    // screen.
    const auto settle = [this](const AutoBattleResult& result) {
        Game::Act([&](GameState& state) {
            const std::string message = Rules::SettleBattle(state, Game::Configs(), result.win);
            view.result.Show(message);
            return Success(message);
        });
    };
    if (!Fight(Rules::BuildEncounter(Run(), Game::Configs()), settle, std::move(prepared))) {
        return RollbackInterruptedChallenge("周常战斗启动失败");
    }
    // Redraws once the fight has started, because the challenge label and both buttons depend on
    // Resolving().
    Refresh();
}

// Gives the reason in either case. A successful refund adds its own message, and a failed one asks
// the player to try again.
void WeeklyGuardModule::RollbackInterruptedChallenge(std::string_view reason) {
    const Outcome refund = Refund();
    Toast(refund ? fmt::format("{}；{}", reason, refund.message) : fmt::format("{}，请重新尝试", reason));
}

void WeeklyGuardModule::ResetChallenge() {
    auto* confirm = CommonConfirmWindow::Find();
    if (!MissingWidget::PresentOrToast(confirm, "确认窗口尚未绑定，无法重置镇脉进度")) return;
    // The prompt tells the player what a reset keeps, so its text must change along with
    // Rules::ResetProgress.
    confirm->Show("重置镇脉进度", "确认从第1关重新挑战？\n本周锁域、首通记录、已选构筑和永久道印都会保留。", "确认重置",
                  "取消", [] { Game::Act(Rules::ResetProgress); });
}
