/*
 * Drives the day's endless run, held in state.endlessSecretRealmRun, as a cycle around the
 * awaitingBattle flag. Begin locks a domain, ChooseRoute takes the stamina and raises the flag,
 * and RefundRoute, ResolveWin or ResolveLoss lowers it through CloseBattle, so one payment is
 * settled once. A win climbs a floor, updates the pressure streaks and pays what the floor still
 * owes, while a loss stays on the same floor. ApplyPressure reads the streaks that earlier wins
 * left behind.
 */
#include "modes/realms/rules/endless_secret_realm_service.h"

#include "base/hash.h"
#include "base/lists.h"
#include "base/text.h"
#include "battle/unit_kinds.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/realms/rules/realm_domains.h"

namespace EndlessSecretRealmService {
namespace {

using Run = EndlessSecretRealmRunState;

constexpr int kTopFloor = 1'000'000;
constexpr int kLastFloorWithoutPressure = 10;
constexpr int kPressureStreak = 3;
// The share of a stat that is kept, so an attack of 200 becomes 184.
constexpr int kPressurePercent = 92;
constexpr const char* kNotStarted = "本层尚未开始挑战";

void CloseBattle(Run& run, bool lost) {
    run.awaitingBattle = false;
    run.selectedRoute = -1;
    run.failed = lost;
}

// Keeps three lists matched by index: unit id, streak and last floor won. A fellow who wins floors
// 11, 12 and 13 gets streaks 1, 2 and 3 and is weakened on 14; winning 14 without that fellow sets
// the streak back to 0. A loss does not come here, so it neither extends nor breaks a streak.
void UpdatePressureAfterWin(Run& run, const std::vector<std::string>& formation, int floor) {
    for (const auto& id : formation) {
        if (!IsBlank(id) && id != AutoBattleEngine::kPlayerUnitId) AddUnique(run.pressureUnitIds, id);
    }
    // New ids have no streak or last floor yet; resizing gives them zeros before the loop indexes
    // all three lists.
    run.pressureStreaks.resize(run.pressureUnitIds.size());
    run.pressureLastFloors.resize(run.pressureUnitIds.size());
    for (int k = 0; k < Count(run.pressureUnitIds); ++k) {
        const bool fought = Has(formation, run.pressureUnitIds[k]);
        const int before = run.pressureLastFloors[k] + 1 == floor ? run.pressureStreaks[k] : 0;
        run.pressureStreaks[k] = fought && floor > kLastFloorWithoutPressure ? before + 1 : 0;
        if (fought) run.pressureLastFloors[k] = floor;
    }
}

// A floor and its checkpoint are recorded separately, so each pays once. The already-claimed text
// appears only when the floor was paid before and the checkpoint adds nothing.
std::string PayForFloor(GameState& state, const GameConfigs& configs, int floor) {
    if (floor > kLastRewardedFloor) return {};
    auto& run = state.endlessSecretRealmRun;
    const bool firstWin = AddUnique(run.rewardedFloors, floor);
    std::string text = firstWin ? GrantFloorReward(state, configs, floor) : "";
    if (floor % kCheckpointSpacing == 0 && AddUnique(run.rewardedCheckpoints, floor)) {
        // An early domain's budget can round a checkpoint's sand down to none.
        const std::string sand = GrantCheckpointReward(state, configs, floor);
        text += text.empty() || sand.empty() ? sand : "；" + sand;
    }
    return !firstWin && text.empty() ? "本层奖励今日已领取" : text;
}

int PressureValue(int value, int least) {
    return Clamp(EconomyValueService::ScalePositive(value, kPressurePercent), least, RealmDomains::kMaxBattleValue);
}

}  // namespace

int Bracket(const GameState& state, const GameConfigs& configs) {
    int highest = 0;
    for (const auto& realm : configs.SecretRealms) {
        if (realm.unlockWins <= state.mainStageClears) highest = std::max(highest, realm.regionIndex);
    }
    return RealmDomains::Nearest(highest);
}

bool IsDomainUnlocked(const GameState& state, const GameConfigs& configs, int domain) {
    return RealmDomains::Exists(domain) && RealmDomains::IsOpen(state, configs, domain);
}

bool DomainLocked(const Run& run) { return run.active; }

Outcome CanBegin(const GameState& state, const GameConfigs& configs, int domain) {
    const auto& run = state.endlessSecretRealmRun;
    if (!IsDomainUnlocked(state, configs, domain)) return Failure("该域天衍无尽境尚未解锁");
    if (run.active && run.bracket != domain) return Failure(fmt::format("今日已锁定第{}域，不可改选", run.bracket + 1));
    return Success();
}

Outcome Begin(GameState& state, const GameConfigs& configs, int domain, std::string_view dateKey) {
    // Must come before CanBegin, which reads the run's lock as the new date leaves it.
    RefreshDate(state, dateKey);
    if (auto allowed = CanBegin(state, configs, domain); !allowed) return allowed;
    auto& run = state.endlessSecretRealmRun;
    // CanBegin has refused other domains, so this is the locked one. Returning here keeps its
    // progress from being started over.
    if (run.active) return Success(fmt::format("已锁定第{}域，可继续挑战", domain + 1));
    run.Begin(dateKey, domain, PositiveHash(fmt::format("{}|endless|domain|{}", dateKey, domain)));
    return Success(fmt::format("已锁定第{}域，每层消耗真元 {}；可选择稳、险、绝三路", domain + 1, RouteCost(domain)));
}

bool CanChallenge(const GameState& state) {
    const auto& run = state.endlessSecretRealmRun;
    return run.active && !run.awaitingBattle && run.currentFloor > 0;
}

// Every check precedes the payment, so a refusal leaves the state untouched. The cost depends on
// the locked domain, not on the route.
Outcome ChooseRoute(GameState& state, int route) {
    auto& run = state.endlessSecretRealmRun;
    if (!CanChallenge(state)) return Failure("当前没有可挑战的天衍无尽境层数");
    if (route < 0 || route >= kRouteCount) return Failure("路线不存在");
    const int cost = RouteCost(run.bracket);
    if (state.stamina < cost) return Failure(fmt::format("真元不足，需要 {} 点真元", cost));
    state.stamina -= cost;
    run.awaitingBattle = true;
    run.failed = false;
    run.selectedRoute = run.lastRoute = route;
    return Success(fmt::format("已选择「{}路线」，真元 -{}", RouteName(route), cost));
}

// With no battle pending it does nothing, so a second call returns no more stamina.
void RefundRoute(GameState& state) {
    auto& run = state.endlessSecretRealmRun;
    if (!run.awaitingBattle) return;
    CloseBattle(run, false);
    state.stamina = EconomyValueService::Add(state.stamina, RouteCost(run.bracket));
}

std::string ResolveWin(GameState& state, const GameConfigs& configs) {
    auto& run = state.endlessSecretRealmRun;
    if (!run.active) return "当前没有进行中的天衍无尽境";
    if (!run.awaitingBattle) return kNotStarted;
    const int floor = run.currentFloor;
    // Compared before highestFloorToday is raised below; afterwards it would always be false.
    const bool newBest = floor > run.highestFloorToday;
    CloseBattle(run, false);
    run.currentFloor = std::min(kTopFloor, floor + 1);
    run.highestFloorToday = std::max(run.highestFloorToday, floor);
    run.historicalHighestFloor = std::max(run.historicalHighestFloor, run.highestFloorToday);
    // Rounds the floor down to a multiple of the spacing, and never lowers a checkpoint already
    // reached.
    run.checkpointFloor = std::max(run.checkpointFloor, floor - floor % kCheckpointSpacing);
    UpdatePressureAfterWin(run, state.formation, floor);
    const std::string paid = PayForFloor(state, configs, floor);
    return fmt::format("第 {} 层胜利{}{}", floor, paid.empty() ? "（无尽层不再发养成资源）" : "：" + paid,
                       newBest ? fmt::format("，当前最高层 {}", floor) : "");
}

// The run stays active on the same floor, so ChooseRoute can pay for another try. Streaks and
// records are untouched.
std::string ResolveLoss(GameState& state) {
    auto& run = state.endlessSecretRealmRun;
    if (!run.active) return "挑战失败";
    if (!run.awaitingBattle) return kNotStarted;
    CloseBattle(run, true);
    return fmt::format("第 {0} 层挑战失败，已扣除本次真元；可在第 {0} 层重试", run.currentFloor);
}

std::string ResolveInterrupted(GameState& state) {
    const auto& run = state.endlessSecretRealmRun;
    if (!run.active || !run.awaitingBattle) return {};
    return "上次战斗已中断，按失败处理，不返还本次真元。\n" + ResolveLoss(state);
}

bool IsUnderPressure(const Run& run, std::string_view fellowId) {
    const int* streak = At(run.pressureStreaks, IndexOf(run.pressureUnitIds, fellowId));
    return run.currentFloor > kLastFloorWithoutPressure && streak && *streak >= kPressureStreak;
}

// Changes the units in place, so a second call on the same units would weaken them twice.
void ApplyPressure(const Run& run, BattleUnits& allies) {
    for (auto& ally : allies) {
        if (AutoBattleEngine::IsProtagonist(ally) || !IsUnderPressure(run, ally.id)) continue;
        ally.attack = PressureValue(ally.attack, 1);
        ally.spellPower = PressureValue(ally.spellPower, 1);
        ally.defense = PressureValue(ally.defense, 0);
        ally.maxHp = PressureValue(ally.maxHp, 1);
        // Needs the reduced maximum: 200 of 200 HP becomes 184 of 184, while 150 of 200 becomes
        // 150 of 184.
        ally.hp = std::min(ally.hp, ally.maxHp);
    }
}

std::string Status(const GameState& state) {
    const auto& run = state.endlessSecretRealmRun;
    return fmt::format("今日最高第{}层 · 当前第{}层 · 奖励封顶第{}层", run.highestFloorToday, run.currentFloor,
                       kLastRewardedFloor);
}

// Falls back to the plain status when no run is active or the domain has no config row.
std::string Status(const GameState& state, const GameConfigs& configs) {
    const auto& run = state.endlessSecretRealmRun;
    const auto* realm = run.active && run.selectedDomain >= 0 ? configs.SecretRealm(run.bracket) : nullptr;
    return Status(state) + (realm ? fmt::format(" · 今日锁定第{}域 · {}", run.bracket + 1, realm->name) : "");
}

}  // namespace EndlessSecretRealmService
