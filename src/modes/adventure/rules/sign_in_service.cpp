/*
 * Runs the seven-day sign-in and its make-up over one claim mask in the game state. Claim goes to
 * SignToday while dailySigned is false and to MakeUp after that. CanClaim and Label repeat the
 * same conditions without changing the state, so a new condition in Claim has to reach them too.
 */
#include "modes/adventure/rules/sign_in_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/claim_mask.h"
#include "core/state/game_state.h"

namespace SignInService {
namespace {

constexpr std::string_view kGreetingReward = "stone:60|cultivation:40";

// Stops short of today's slot. With slots 0 and 2 claimed and today at 3, it gives 1.
std::optional<int> EarliestMissedSlot(const GameState& state, int today) {
    for (int slot = 0; slot < today; ++slot) {
        if (!SlotClaimed(state, slot)) return slot;
    }
    return std::nullopt;
}

std::string PaySlot(GameState& state, int slot) {
    MarkClaimed(state.signClaimMask, slot);
    return RewardUtility::Apply(state, Rewards[slot]);
}

Outcome SignToday(GameState& state) {
    const int today = TodaySlot(state);
    state.dailySigned = true;
    // TodaySlot stays at 6 once loginDay passes 7, so a claimed slot earns the small greeting
    // instead of being paid twice.
    if (SlotClaimed(state, today)) return Success("今日问安：" + RewardUtility::Apply(state, kGreetingReward));
    return Success(fmt::format("签到第{}日：{}", today + 1, PaySlot(state, today)));
}

// Every refusal comes before the first change, so a failed make-up uses up neither the missed day
// nor the weekly chance.
Outcome MakeUp(GameState& state) {
    if (state.missedSignDays <= 0) return Failure("今日已经签到");
    if (state.weeklyMakeupUsed) return Failure("本周免费补签机会已经使用");
    const std::optional<int> slot = EarliestMissedSlot(state, TodaySlot(state));
    if (!slot) return Failure("没有可补签的日期");

    --state.missedSignDays;
    state.weeklyMakeupUsed = true;
    return Success(fmt::format("免费补签第{}日：{}", *slot + 1, PaySlot(state, *slot)));
}

}  // namespace

// A loginDay of 0 gives slot 0 and one of 9 gives slot 6, so the result is a valid index into
// Rewards.
int TodaySlot(const GameState& state) { return Clamp(state.loginDay, 1, Count(Rewards)) - 1; }

bool SlotClaimed(const GameState& state, int slot) { return IsClaimed(state.signClaimMask, slot); }

bool HasMakeup(const GameState& state, int today) {
    return state.missedSignDays > 0 && !state.weeklyMakeupUsed && EarliestMissedSlot(state, today).has_value();
}

bool CanClaim(const GameState& state) { return !state.dailySigned || HasMakeup(state, TodaySlot(state)); }

Outcome Claim(GameState& state) { return state.dailySigned ? MakeUp(state) : SignToday(state); }

std::string Label(const GameState& state) {
    const int today = TodaySlot(state);
    if (state.dailySigned) return HasMakeup(state, today) ? "免费补签（每周1次）" : "今日已签到";
    return SlotClaimed(state, today) ? "每日问安" : fmt::format("领取第{}日签到", today + 1);
}

}  // namespace SignInService
