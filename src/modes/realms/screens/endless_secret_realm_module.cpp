/*
 * Runs the endless realm's screen between the rules and the battle. OpenForDomain locks a domain
 * after a confirmation, Open settles a battle left over from before, and Refresh redraws
 * everything from the saved run. Challenge pays first and fights second, so each way a fight can
 * fail to start or be broken off has to lead to RefundRoute, while a finished one goes through
 * Report. The screen keeps no copy of the run; it is read from Game::State() when needed.
 */
#include "modes/realms/screens/endless_secret_realm_module.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle/enemy_units.h"
#include "battle/unit_power.h"
#include "core/rewards/resource_cost_formatter.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"
#include "modes/realms/rules/endless_secret_realm_service.h"
#include "modes/realms/screens/daily_realms.h"
#include "ui/kit/kit.h"
#include "ui/shell/common_confirm_window.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

namespace Rules = EndlessSecretRealmService;

constexpr const char* kRisks[] = {"风险较低", "风险中等", "风险较高"};

struct MechanicTitle {
    std::string_view key, name;
};

constexpr MechanicTitle kMechanicTitles[] = {{"blood_tithe", "血祭"},
                                             {"enrage_clock", "怒潮催阵"},
                                             {"purify", "清净道域"},
                                             {"rear_hunt", "猎后阵"},
                                             {"shared_barrier", "同生护阵"},
                                             {"healing_reversal", "疗愈反噬"},
                                             {"front_break", "破前阵"},
                                             {"element_cycle", "五行轮转"},
                                             {"suppression", "威压禁制"},
                                             {"poison_immunity", "百毒不侵"},
                                             {"", "阵势变化"}};

const EndlessSecretRealmRunState& Run() { return Game::State().endlessSecretRealmRun; }

// Swaps each known key for its title and puts one on each line: "purify; rear_hunt" becomes 清净道域
// over 猎后阵. The key is trimmed only for the lookup, and an unknown entry stays as it was written.
std::string MechanicName(std::string_view mechanics) {
    if (IsBlank(mechanics)) return "阵势未显";
    auto entries = Split(mechanics, ";");
    for (auto& entry : entries) {
        if (const auto* title = FindBy(kMechanicTitles, &MechanicTitle::key, TrimView(entry))) entry = title->name;
    }
    return Join(entries, "\n");
}

// The order of the tests decides which reason is shown: a running fight hides the other two, and
// lack of stamina is named only when the route could otherwise be chosen.
const char* RouteActionText(bool fighting, bool canChallenge, bool affordable) {
    if (fighting) return "战斗中";
    if (!canChallenge) return "暂不可选";
    return affordable ? "进入" : "真元不足";
}

}  // namespace

EndlessSecretRealmModule& EndlessSecretRealmModule::Build(Node& canvas) {
    Node& root = canvas.AddChild("天衍无尽境");
    return root.Add<EndlessSecretRealmModule>(BuildEndlessSecretRealm(root));
}

void EndlessSecretRealmModule::OpenForDomain(int domain) {
    BringDailyRealmsToToday();
    if (const auto allowed = Rules::CanBegin(Game::State(), Game::Configs(), domain); !allowed) {
        return Toast(allowed.message);
    }
    // With a run already active there is nothing left to lock, so the confirmation is skipped.
    if (Run().active) return Open();
    auto* confirm = CommonConfirmWindow::Find();
    if (!MissingWidget::PresentOrToast(confirm, "确认窗口尚未绑定，无法入域")) return;
    const auto lock = [this, domain] {
        const Outcome locked = Game::Apply([&](GameState& state) {
            // The date is read when the player confirms, not when the window opens, so a
            // confirmation given after midnight begins the run under the new day.
            return Rules::Begin(state, Game::Configs(), domain, GameClock::CurrentDateKey());
        });
        view.result.Show("");
        locked ? Open() : Toast(locked.message);
    };
    confirm->Show("入域确认", fmt::format("确认进入第{}域？\n今日锁定后不可更换其他域。", domain + 1), "确认入域",
                  "取消", lock);
}

void EndlessSecretRealmModule::Open() {
    BringDailyRealmsToToday();
    if (!Run().active) return Toast("请先选择今日要挑战的天衍域");
    // The flag alone is not enough, since it is also set while a battle is on screen; settling
    // then would count a running fight as lost.
    if (Run().awaitingBattle && !BattleShown()) Report(Rules::ResolveInterrupted);
    kit::Open(*this);
}

void EndlessSecretRealmModule::Bind() {
    view.closeButton->OnClick([this] { Close(); });
    for (int i = 0; i < Count(view.routes); ++i) view.routes[i].button->OnClick([this, i] { Challenge(i); });
}

void EndlessSecretRealmModule::Refresh() {
    // Done before anything is read, so a screen left open over midnight shows the new day's run.
    BringDailyRealmsToToday();
    const auto& state = Game::State();
    const auto& configs = Game::Configs();
    const auto& run = Run();
    view.statusText->SetText(
        fmt::format("{}\n真元 {}/{}", Rules::Status(state, configs), state.stamina, state.maxStamina));
    view.floorText->SetText(fmt::format("第 {} 层", run.currentFloor));
    // Floors past the last rewarded one do not count here, which keeps the bar from overflowing:
    // with a limit of 30, a highest floor of 34 shows as 30 / 30.
    const int paidFloors = std::min(run.highestFloorToday, Rules::kLastRewardedFloor);
    view.progress.Show(paidFloors, Rules::kLastRewardedFloor,
                       fmt::format("今日奖励 {} / {} 层", paidFloors, Rules::kLastRewardedFloor));
    const std::string reward = run.active ? Rules::RewardPreview(run, configs, run.currentFloor) : "";
    view.reward.Show(reward);
    view.rewardCaption->SetText(fmt::format("{}\n历史最高 {} 层", reward.empty() ? "本层不发养成资源" : "本层首胜奖励",
                                            run.historicalHighestFloor));

    const auto routes = Rules::Routes(state, configs);
    view.dayOver->SetActive(routes.empty());
    // The rules may return fewer routes than there are cards. Spare cards are hidden and not
    // filled, and with no routes the day-over panel stands in their place.
    for (int i = 0; i < Count(view.routes); ++i) {
        view.routes[i].card->SetActive(InRange(routes, i));
        if (InRange(routes, i)) ShowRoute(view.routes[i], routes[i]);
    }
}

std::string EndlessSecretRealmModule::RouteCardDescription(const EndlessSecretRealmRoute& route) {
    return fmt::format("<b>{}</b>\n{}\n{}", route.title, AtClamped(kRisks, route.i),
                       Colored(MechanicName(route.encounter ? route.encounter->towerMechanics : ""), kit::kCinnabar));
}

void EndlessSecretRealmModule::ShowRoute(const EndlessRouteView& card, const EndlessSecretRealmRoute& route) {
    const auto& state = Game::State();
    // A route without an encounter is shown with an empty enemy side and its total power, instead
    // of being dropped.
    const auto enemies =
        route.encounter ? AutoBattleEngine::BuildEnemies(*route.encounter, Game::Configs()) : BattleUnits{};
    const bool affordable = state.stamina >= route.cost;
    card.info->SetText(RouteCardDescription(route));
    card.enemies.ShowEnemies(enemies);
    card.power->SetText(RealmWidgets::PowerLine(AutoBattleEngine::TotalPower(enemies)));
    card.cost->SetText(ResourceCostFormatter::One("真元", route.cost, state.stamina));
    card.button->SetLabel(RouteActionText(Resolving() || Run().awaitingBattle, Rules::CanChallenge(state), affordable));
    card.button->SetInteractable(affordable && !Resolving() && Rules::CanChallenge(state));
}

// ChooseRoute takes the payment before the encounter is built, so from there on each early exit
// must give it back. A refusal by ChooseRoute itself only shows its message.
void EndlessSecretRealmModule::Challenge(int route) {
    if (Resolving()) return;
    const Outcome paid = Game::Apply([&](GameState& state) { return Rules::ChooseRoute(state, route); });
    if (!paid) return Toast(paid.message);
    // Runs later, when the battle reports its result, and not within Challenge. Win and loss both
    // go through Report, so they are announced alike.
    const auto settle = [this](const AutoBattleResult& result) {
        Report([&](GameState& state) {
            return result.win ? Rules::ResolveWin(state, Game::Configs()) : Rules::ResolveLoss(state);
        });
    };
    const auto encounter = Rules::BuildEncounter(Game::State(), Game::Configs(), route);
    // Once the battle has started there is no refund here; what follows belongs to settle or to
    // OnBattleInterrupted.
    if (encounter && Fight(*encounter, settle)) return;
    Game::Change(Rules::RefundRoute);
    Toast(encounter ? "战斗启动失败，本次未消耗真元" : "敌阵数据未就绪，本次未消耗真元");
}

void EndlessSecretRealmModule::OnBattleInterrupted() {
    Game::Change(Rules::RefundRoute);
    view.result.Show("战斗中断，已退回本次真元");
}

// Wraps the settlement's text in a Success so that Game::Apply can carry it out as an Outcome. The
// text then stays in the notice and also appears as a toast.
void EndlessSecretRealmModule::Report(const std::function<std::string(GameState&)>& settlement) {
    const Outcome settled = Game::Apply([&](GameState& state) { return Success(settlement(state)); });
    view.result.Show(settled.message);
    Toast(settled.message);
}
