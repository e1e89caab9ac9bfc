/*
 * Drives the rogue trial's screen from the run held in the game state. Opening sets a tier to
 * preview, Challenge locks it if none is locked and starts a fight, and the fight's result goes
 * back into the run through the rules service. Refresh redraws the whole screen from that run, so
 * the module itself keeps little more than the previewed tier. While a buff choice is pending, no
 * fight can start.
 */
#include "modes/realms/screens/secret_rogue_module.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle/enemy_units.h"
#include "battle/unit_power.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"
#include "modes/realms/rules/realm_domains.h"
#include "modes/realms/rules/secret_rogue_service.h"
#include "modes/realms/screens/daily_realms.h"
#include "ui/kit/kit.h"
#include "ui/shell/toast_ui.h"

namespace {

namespace Rules = SecretRogueService;

constexpr Color kDusk = Color::Hex(0x4a2c48, 0.86f);

const SecretRogueRunState& Run() { return Game::State().secretRogueRun; }

// Tiers count from zero and are shown from one, so tier 2 reads 第3域. A negative selectedTier means
// that no tier is locked yet, which is tested first because the run's progress means nothing
// before that.
std::string Status(const SecretRogueRunState& run, int tier) {
    if (run.selectedTier < 0) return fmt::format("第{}域　尚未锁定", tier + 1);
    if (run.completed) return fmt::format("第{}域　今日已通关", tier + 1);
    return fmt::format("第{}域　进度 {}/{}{}", tier + 1, run.stage, run.stageCount, run.failed ? "　当前关可重试" : "");
}

// Compares the stage with run.stage, the zero-based index of the current one: lower stages are
// cleared, higher ones lie ahead. Rewards are recorded apart from progress, so with run.stage at 2
// a rewarded stage 4 reads as open to replay for no new reward.
const char* StageState(const SecretRogueRunState& run, int stage) {
    const bool rewarded = Has(run.rewardedStages, stage);
    if (stage < run.stage) return rewarded ? "已通关领奖" : "已通关无奖励";
    // A completed run has no current stage, so it must leave here; the tests below describe the
    // current stage of an unfinished run.
    if (stage > run.stage || run.completed) return rewarded ? "已领奖，可重打" : "敌阵已生成";
    if (run.awaitingChoice) return "等待选择构筑";
    if (run.failed) return "挑战失败，可重试";
    return rewarded ? "当前重挑战，无奖励" : "当前可挑战";
}

// The first match wins. Of ten stages, index 9 shows the boss even while it is the current one,
// and turns into a star once run.stage has passed it.
const char* StagePicture(const SecretRogueRunState& run, int stage) {
    if (stage < run.stage) return "Kit/star_on";
    if (stage == run.stageCount - 1) return "Icons/boss";
    if (stage == run.stage) return "Icons/power";
    return Has(run.rewardedStages, stage) ? "Icons/attack" : "Icons/chest";
}

void ShowStage(const RogueStageView& view, const SecretRogueRunState& run, int stage) {
    const Color ahead = stage == run.stage ? kit::kCinnabar : kDusk;
    view.node->SetActive(stage < run.stageCount);
    view.plate->SetColor(stage < run.stage ? kit::kJadeInk : ahead);
    view.icon->SetPicture(kit::Picture(StagePicture(run, stage)));
    view.label->SetText(fmt::format("第 {} 关　{}", stage + 1, StageState(run, stage)));
    kit::SetSelected(*view.node, stage == run.stage);
}

std::string BuildSummary(const GameState& state, const GameConfigs& configs) {
    const auto& run = state.secretRogueRun;
    std::vector<std::string> names;
    for (const auto* buff : Rules::TakenBuffs(run, configs)) names.push_back(buff->name);
    std::string text = "临时构筑：" + (names.empty() ? "尚未取得" : Colored(Join(names, "、"), kit::kJadeInk));
    // Left out while a choice is pending, in line with the hint that the next enemies appear after
    // the choice.
    if (run.active && !run.awaitingChoice) {
        text += "\n当前关针对：" + Colored(Rules::CounterDescription(state, configs, run.stage), kit::kCinnabar);
    }
    return text;
}

// Having exactly the cost counts as enough: 20 stamina against a cost of 20 is shown in green, and
// 19 in red. ShowActions enables the button by the same comparison, so the two must change
// together.
std::string CostText(const SecretRogueRunState& run, int stamina, int cost) {
    if (run.completed) return "今日挑战已完成";
    if (run.awaitingChoice) return "选择构筑：无消耗";
    return fmt::format("<color=#000000>消耗：真元（</color><color={}>{}</color><color=#000000>/{}）</color>",
                       stamina < cost ? "#a32d2d" : "#3b6d11", stamina, cost);
}

const char* ChallengeLabel(const SecretRogueRunState& run) {
    if (run.selectedTier < 0) return "锁定并挑战";
    if (run.completed) return "今日已通关";
    return run.awaitingChoice ? "选择临时构筑" : "挑战";
}

const char* EnemyHint(const SecretRogueRunState& run) {
    if (run.completed) return "幻境已破，明日再来";
    return run.awaitingChoice ? "选定构筑后，下一关敌阵现形" : "锁定本域后，敌阵现形";
}

}  // namespace

// The layout is built under the new root before the module is added to that same node, because the
// module takes the finished view in its constructor.
SecretRogueModule& SecretRogueModule::Build(Node& canvas) {
    Node& root = canvas.AddChild("太初幻境");
    return root.Add<SecretRogueModule>(BuildSecretRogue(root));
}

void SecretRogueModule::OpenForTier(int tier) {
    // Must come before the lock is read, so that the test below is made against today's run.
    BringDailyRealmsToToday();
    const int locked = Run().selectedTier;
    if (locked >= 0 && locked != tier) return Toast(fmt::format("今日已锁定第{}域，不可改选", locked + 1));
    previewTier = RealmDomains::Nearest(tier);
    kit::Open(*this);
}

void SecretRogueModule::Bind() {
    view.challengeButton->OnClick([this] { Challenge(); });
    view.resetButton->OnClick([] { Game::Act(Rules::ResetChallenge); });
    view.closeButton->OnClick([this] { Close(); });
    // The index is captured by value, since the handlers run long after the loop variable is gone.
    for (int i = 0; i < Count(view.choicePanel.choices); ++i) {
        view.choicePanel.choices[i].button->OnClick(
            [i] { Game::Act([i](GameState& state) { return Rules::ChooseBuff(state, Game::Configs(), i); }); });
    }
}

void SecretRogueModule::Refresh() {
    BringDailyRealmsToToday();
    const auto& run = Run();
    // The locked tier replaces the previewed one before anything is drawn, so the title, reward
    // and cost below all speak of the tier being played.
    if (run.selectedTier >= 0) previewTier = run.selectedTier;
    const auto* tier = Game::Configs().SecretRogueTier(previewTier);
    view.titleText->SetText("太初幻境·" + (tier ? tier->name : "未配置"));
    view.statusText->SetText(Status(run, previewTier));
    view.buildText->SetText(BuildSummary(Game::State(), Game::Configs()));
    for (int i = 0; i < Count(view.stages); ++i) ShowStage(view.stages[i], run, i);
    ShowNextStage();
    ShowActions();
    ShowChoices();
}

// Shows the coming fight and its prize. Without an encounter the enemy strip gets an empty list,
// the power line is cleared and the hint explains why; with one, the hint is cleared instead.
void SecretRogueModule::ShowNextStage() {
    const auto& configs = Game::Configs();
    const auto& run = Run();
    const auto encounter = Rules::BuildEncounter(Game::State(), configs);
    const BattleUnits enemies = encounter ? AutoBattleEngine::BuildEnemies(*encounter, configs) : BattleUnits{};
    view.enemies.ShowEnemies(enemies);
    view.powerText->SetText(encounter ? RealmWidgets::PowerLine(AutoBattleEngine::TotalPower(enemies)) : "");
    view.enemyHint->SetText(encounter ? "" : EnemyHint(run));

    // Clamped because run.stage can reach stageCount. With ten stages cleared, 10 becomes 9 and
    // the caption still names stage 10.
    const int stage = std::min(run.stage, run.stageCount - 1);
    const bool paid = Has(run.rewardedStages, stage);
    view.reward.Show(Rules::StageReward(run, configs, previewTier, stage));
    view.rewardCaption->SetText(fmt::format("第 {} 关{}", stage + 1, paid ? "奖励已领取" : "首通奖励"));
}

void SecretRogueModule::ShowActions() {
    const auto& run = Run();
    const int stamina = Game::State().stamina;
    const int cost = Rules::StageCost(Game::Configs(), previewTier);
    view.costText->SetText(CostText(run, stamina, cost));
    view.challengeButton->SetLabel(ChallengeLabel(run));
    // A pending choice costs nothing, so it keeps the button enabled whatever the stamina.
    // Otherwise the stamina must cover the cost.
    view.challengeButton->SetInteractable(!Resolving() && !run.completed && (run.awaitingChoice || stamina >= cost));
    view.resetButton->SetInteractable(!Resolving() && run.selectedTier >= 0);
}

void SecretRogueModule::ShowChoices() {
    const auto& run = Run();
    view.path->SetActive(!run.awaitingChoice);
    view.choicePanel.node->SetActive(run.awaitingChoice);
    // The offers are read only while a choice is pending; the hidden panel keeps its old content.
    if (!run.awaitingChoice) return;
    view.choicePanel.Open(Count(run.offeredBuffs));
    // Stands in for an offered buff that the tables lack. The slot is still filled, so the index
    // clicked stays the index that ChooseBuff receives.
    const SecretRogueBuffConfig unknown{.name = "未知构筑"};
    for (int i = 0; i < Count(run.offeredBuffs); ++i) {
        const auto* row = Game::Configs().SecretRogueBuff(run.offeredBuffs[i]);
        const auto& buff = row ? *row : unknown;
        view.choicePanel.Show(
            i, RealmWidgets::BonusPicture(buff.attackPercent, buff.defensePercent, buff.hpPercent, buff.rewardPercent),
            (buff.type == "artifact" ? "临时法宝·" : "临时祝福·") + buff.name, buff.description);
    }
}

// Checks run from cheapest to last: lock, pending choice, payment, encounter. The charge comes
// after Fight has accepted the battle, so leaving at any earlier point costs no stamina.
void SecretRogueModule::Challenge() {
    if (Resolving()) return;
    BringDailyRealmsToToday();
    const auto& configs = Game::Configs();
    const auto lock = [&](GameState& state) {
        return Rules::Begin(state, configs, previewTier, GameClock::CurrentDateKey());
    };
    // Begin runs only when no tier is locked. Run() is then read again below, because Begin may
    // have changed it.
    if (Run().selectedTier < 0 && !Game::Act(lock)) return;
    if (Run().awaitingChoice || !Run().active) return;
    if (const auto allowed = Rules::CanPayForStage(Game::State(), configs); !allowed) return Toast(allowed.message);
    const auto encounter = Rules::BuildEncounter(Game::State(), configs);
    if (!encounter) return Toast("幻境战斗窗口或当日敌阵未就绪");

    // Captures no local of this method and fetches the configs again, so it stays valid however
    // long the fight lasts.
    const auto settle = [](const AutoBattleResult& result) {
        Game::Act([&](GameState& state) {
            return Success(result.win ? Rules::ResolveWin(state, Game::Configs()) : Rules::ResolveLoss(state));
        });
    };
    if (!Fight(*encounter, settle)) return Toast("幻境战斗启动失败，本次未消耗真元");
    Game::Change([&](GameState& state) { Rules::PayForStage(state, configs); });
}

// Counterpart of the charge that ends Challenge, for a fight that stops without a result to
// settle.
void SecretRogueModule::OnBattleInterrupted() {
    Game::Change([](GameState& state) { Rules::RefundStage(state, Game::Configs()); });
}
