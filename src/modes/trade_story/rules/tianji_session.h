#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/outcome.h"

struct GameState;

enum class TianjiEnding {
    Struck,   ///< The player's strike landed.
    Escaped,  ///< The spirit fled, and paid all the same.
    RoundsSpent,
    StonesGone,  ///< The only ending without a reward.
};

struct TianjiResult {
    bool rewarded = false;
    std::string message;
    std::string payout;
};

/// One divination duel. It is never saved: a session that is dropped forfeits the stones already taken.
/// Each round is SpiritStrikes, then the player's move, then NextRound or Finish.
class TianjiSession {
public:
    static int RemainingUses(const GameState& state);
    static Outcome CanStart(const GameState& state);
    /// Spends one of the day's uses and rolls the first steal; nothing when CanStart refuses.
    /// `tickCount` is the millisecond clock that makes sessions differ.
    static std::optional<TianjiSession> Start(GameState& state, int tickCount);

    /// The spirit wounds the player by 1 and takes the round's steal. Returns the stones taken.
    int SpiritStrikes(GameState& state);

    // What the player's move would meet in this round.
    bool StrikeLands() const;
    bool SpiritTriesToFlee() const;
    bool SpiritGetsAway() const;  ///< Having tried.

    /// Rolls the next round's steal, or says why the duel ends here.
    std::optional<TianjiEnding> NextRound(const GameState& state);
    /// Ends the duel and pays its reward. A second call pays nothing.
    TianjiResult Finish(GameState& state, TianjiEnding ending);

    bool Active() const { return active; }
    int Seed() const { return seed; }
    int Round() const { return round; }
    int LastSteal() const { return lastSteal; }
    int TotalStolen() const { return totalStolen; }
    std::string_view StealTrend() const { return stealTrend; }
    /// The session's balance if a strike landed now.
    int64_t ExpectedGain() const;

private:
    TianjiSession(int sessionSeed, int64_t carried);

    bool active = true;
    int seed = 0;
    int round = 1;
    int lastSteal = 0;  ///< As rolled until it is collected, then as taken.
    bool lastStealCollected = false;
    int totalStolen = 0;
    std::string_view stealTrend;
};
