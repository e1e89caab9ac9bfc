/*
 * Runs one duel from its first roll to its payout, leaving the odds and amounts to the divination
 * service. The steal is rolled ahead of time, shown to the player, and taken from the game state
 * only when the spirit strikes. NextRound then replaces it, or Finish pays on the last one. Seed
 * and round together fix what each move meets, so the queries can be repeated without changing the
 * outcome.
 */
#include "modes/trade_story/rules/tianji_session.h"

#include <algorithm>
#include <utility>

#include "core/state/game_state.h"
#include "modes/trade_story/rules/tianji_divination_service.h"

namespace Divination = TianjiDivinationService;

namespace {

const char* EndingMessage(TianjiEnding ending) {
    switch (ending) {
        case TianjiEnding::Struck: return "镇卦正中卦心，窃运卦灵无处遁形。";
        case TianjiEnding::Escaped: return "卦灵成功遁去，却按末爻留下天机偿报。";
        case TianjiEnding::RoundsSpent: return "五十爻已满，天机闭合，按末爻收卦。";
        case TianjiEnding::StonesGone: break;
    }
    return "随身灵石已经被卦灵取尽，本次卦局就此闭合。";
}

}  // namespace

// The steal is rolled from the member seed, so seed must stay declared before lastSteal, and
// lastSteal before stealTrend. A previous steal of 0 selects the opening word.
TianjiSession::TianjiSession(int sessionSeed, int64_t carried)
    : seed(sessionSeed),
      lastSteal(Divination::InitialSteal(carried, seed)),
      stealTrend(Divination::StealTrend(lastSteal, 0)) {}

int TianjiSession::RemainingUses(const GameState& state) {
    return std::max(0, Divination::kDailyUses - state.tianjiUsesToday);
}

Outcome TianjiSession::CanStart(const GameState& state) {
    if (RemainingUses(state) == 0) return Failure("今日天机卜卦次数已用尽");
    if (state.spiritStones <= 0) return Failure("至少需要持有1枚灵石才能起卦");
    return Success();
}

std::optional<TianjiSession> TianjiSession::Start(GameState& state, int tickCount) {
    if (!CanStart(state)) return std::nullopt;
    // Counted before the seed is mixed, so two sessions started on the same tick still get
    // different seeds.
    ++state.tianjiUsesToday;
    return TianjiSession(tickCount ^ (state.tianjiUsesToday * 7919), state.spiritStones);
}

int TianjiSession::SpiritStrikes(GameState& state) {
    // The wound never kills: health stops at 1.
    state.hp = std::max(1, state.hp - 1);
    // The stones may have dwindled since the roll, so lastSteal becomes what was really taken, and
    // the reward is reckoned from that.
    lastSteal = Divination::TakeStones(state, lastSteal);
    lastStealCollected = true;
    totalStolen += lastSteal;
    return lastSteal;
}

bool TianjiSession::StrikeLands() const { return Divination::Hit(round, seed); }

bool TianjiSession::SpiritTriesToFlee() const { return Divination::FleeAttempt(round, seed); }

bool TianjiSession::SpiritGetsAway() const { return Divination::FleeSuccess(round, seed); }

std::optional<TianjiEnding> TianjiSession::NextRound(const GameState& state) {
    // Tested before the stones, so a player left with nothing after round 50 is still rewarded.
    // Both early returns keep lastSteal for Finish.
    if (++round > Divination::kMaxRounds) return TianjiEnding::RoundsSpent;
    if (state.spiritStones <= 0) return TianjiEnding::StonesGone;
    const int previous = std::exchange(lastSteal, Divination::NextSteal(state.spiritStones, round, seed));
    stealTrend = Divination::StealTrend(lastSteal, previous);
    lastStealCollected = false;
    return std::nullopt;
}

TianjiResult TianjiSession::Finish(GameState& state, TianjiEnding ending) {
    // The exchange comes first so that the session is closed even when the ending pays nothing.
    const bool rewarded = std::exchange(active, false) && ending != TianjiEnding::StonesGone;
    return {.rewarded = rewarded,
            .message = EndingMessage(ending),
            .payout = rewarded ? Divination::ApplyReward(state, lastSteal, seed + round * 101)
                               : "卦灵遁去，已窃卦资不予追回。"};
}

int64_t TianjiSession::ExpectedGain() const {
    // With 3000 stolen and 5000 pending this is 10000 - 3000 - 5000 = 2000. Once collected it is
    // 10000 - 8000, the same 2000.
    return int64_t{2} * lastSteal - totalStolen - (lastStealCollected ? 0 : lastSteal);
}
