/*
 * Runs the sect tournament in seasons: the player registers, and `ResolveTournament` settles the
 * season at the end of the turn in which it falls due. Player and rivals are measured by the same
 * formula in `Score`, but their team power comes from different sources: the player's strongest
 * formation, or a force built from the rival's total power. Scores are worked out at settlement,
 * so what the player gains or loses after registering still counts. Settling replaces the whole
 * tournament record and thereby opens the next season.
 */
#include "sect/world/sect_society_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle/power_ratings.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_battle_encounters.h"
#include "sect/world/sect_world_terms.h"

using namespace SectMath;

namespace SectSocietyService {
namespace {

constexpr int kSeasonTurns = 4;
constexpr int kMinimumEntrants = 3;
/// By rank; the last is for every lower one too.
constexpr int kPrizes[] = {300, 220, 160, 100};

// Prestige counts double and each owned node 180: prestige 500, power 3000 and 2 nodes give 1000 +
// 3000 + 360 = 4360. Negative prestige or power counts as 0, and the sum is saturated to an int.
int Score(const SectState& sect, std::string_view factionId, int prestige, int formationPower) {
    return Saturate(int64_t{2} * std::max(0, prestige) + std::max(0, formationPower) +
                    int64_t{180} * SectService::OwnedNodeCount(sect, factionId));
}

int StrongestFormation(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs) {
    // Takes the best single formation, not the sum, so further weak formations don't raise the
    // score.
    int power = 0;
    for (int index = 0; index < Count(state.sect.formations); ++index) {
        RaiseTo(power, SectService::FormationPower(state, gameConfigs, configs, index));
    }
    return power;
}

/// A rival's power is spread over all its disciples, of whom five compete.
int RivalTeamPower(const SectFactionState& rival, const GameConfigs& gameConfigs) {
    // At least 1, as it is the divisor below.
    const int disciples = std::max(1, rival.discipleCount);
    // Power 1000 over 20 disciples leaves 250 for the five who compete; with 3 disciples all
    // compete and the full 1000 counts. It multiplies in 64 bits before dividing, to lose no more
    // than the final rounding.
    const int power = Saturate(int64_t{rival.power} * std::min(kSectSeatCount, disciples) / disciples);
    return AutoBattleEngine::EnemyFormationPower(SectBattleService::RivalForce("sect_tournament_" + rival.id, 0, power),
                                                 gameConfigs);
}

int Rank(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, int playerScore) {
    // Only strictly higher scores push the player down, so a tie goes to the player: 4360 against
    // rivals with 5000, 4360 and 4000 is rank 2.
    return 1 + CountIf(state.sect.factions, [&](const auto& faction) {
               return SectService::IsRival(faction.id) &&
                      TournamentScore(state, gameConfigs, configs, faction.id) > playerScore;
           });
}

}  // namespace

Outcome RegisterTournament(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs) {
    auto& tournament = state.sect.tournament;
    if (!state.sect.founded) return Failure("请先建立宗门。");
    // Regions count from 0, so 0 is the first region and anything above it opens the tournament.
    if (MaxReachedRegion(state.sect, configs) <= 0) return Failure("控制第2域至少一处疆域后开放宗门大比。");
    if (tournament.registered) return Failure("本届宗门大比已经报名。");
    // Checked at registration only; members lost later don't cancel the entry.
    if (Count(SectService::ExpeditionMembers(state, gameConfigs, configs)) < kMinimumEntrants) {
        return Failure("至少编入三名可战成员才能报名。");
    }
    tournament.registered = true;
    return Success(fmt::format("已报名第{}届宗门大比，将在第{}回合结算。", tournament.season, tournament.nextTurn));
}

int TournamentScore(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                    std::string_view factionId) {
    const SectState& sect = state.sect;
    if (factionId == SectOwner::kPlayer) {
        return Score(sect, factionId, sect.prestige, StrongestFormation(state, gameConfigs, configs));
    }
    const auto* rival = sect.Faction(factionId);
    return rival ? Score(sect, factionId, rival->prestige, RivalTeamPower(*rival, gameConfigs)) : 0;
}

void ResolveTournament(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, int turn,
                       SectReport& report) {
    SectState& sect = state.sect;
    auto& tournament = sect.tournament;
    if (turn < tournament.nextTurn) return;
    Synchronize(sect, configs);

    // A score of 0 stands for no entry, and rank and prize then stay 0 as well. The season is
    // still closed and the next one opened.
    const int score = tournament.registered ? TournamentScore(state, gameConfigs, configs, SectOwner::kPlayer) : 0;
    const int rank = score > 0 ? Rank(state, gameConfigs, configs, score) : 0;
    // Rank 1 reads index 0. Ranks past the end of the table are held to its last entry, so rank 7
    // gets 100.
    const int prize = rank > 0 ? AtClamped(kPrizes, rank - 1) : 0;
    sect.contribution = SafeAdd(sect.contribution, prize);
    const std::string result = rank > 0 ? fmt::format("名列第{}，获得宗门贡献{}", rank, prize) : "本宗未报名";
    // Has to come before the record is replaced, since it names the season that is ending.
    SectService::LogAndReport(sect, SectCategory::kWorld,
                              fmt::format("第{}届宗门大比结算：{}。", tournament.season, result), report);
    // Fields not named here, `registered` among them, go back to their defaults. The next date
    // counts from the turn of settlement, not from the old due date: due in 8 but settled in 10
    // means 14.
    tournament = {.season = tournament.season + 1,
                  .nextTurn = turn + kSeasonTurns,
                  .lastResolvedTurn = turn,
                  .playerScore = score,
                  .playerRank = rank,
                  .rewardClaimed = true};
}

}  // namespace SectSocietyService
