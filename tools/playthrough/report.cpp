/*
 * Renders a playthrough as text and gauges the formation by trial battles. `DayHeading` and
 * `DayLine` form one table, so a column changed in one must change in the other. `AccountLines`
 * prints the books and tallies kept by `Player`. Both public win rates go through `WinRate`, which
 * picks rows by recommended power and resolves battles on a const state with fixed seeds.
 */
#include "playthrough/report.h"

#include "base/lists.h"
#include "battle/auto_battle_engine.h"
#include "battle/combat_power_rating_service.h"
#include "companions/rules/companion_service.h"
#include "growth/rules/alchemy_service.h"
#include "modes/adventure/rules/adventure_map_service.h"
#include "modes/adventure/rules/tower_service.h"
#include "modes/realms/rules/realm_domains.h"
#include "playthrough/player.h"
#include "sect/rules/sect_world_map.h"

namespace {

template <class Row>
int WinRate(const GameState& state, const GameConfigs& configs, double multiple, const std::vector<Row>& rows,
            auto encounterOf) {
    constexpr int kBattles = 20;
    constexpr double kTolerance = 0.08;
    const double wanted = CompanionService::FormationPower(state, configs) * multiple;
    // The tolerance is relative to the wanted power: a formation of 1000 with a `multiple` of 1.2
    // wants 1200 and accepts rows from about 1104 to 1296.
    const auto near = Select(rows, [&](const Row& row) {
        return std::abs(CombatPowerRatingService::RecommendedPower(row, configs) / wanted - 1) <= kTolerance;
    });
    if (near.empty()) return -1;
    int wins = 0;
    for (int seed = 0; seed < kBattles; ++seed) {
        // Battles go round the matching rows, so three rows get 7, 7 and 6 of the twenty. With
        // twenty battles the result moves in steps of 5: 13 wins give 65.
        wins += AutoBattleEngine::Resolve(state, configs, encounterOf(*near[seed % Count(near)]), seed + 1).win;
    }
    return wins * 100 / kBattles;
}

}  // namespace

int OpenedCount(const GameState& state, const GameConfigs& configs) {
    // `MaxRegion` is an index counted from zero, hence the 1 added to make it a count.
    int count = AdventureMapService::MaxRegion(state, configs) + 1 + Count(state.learnedSkills);
    for (int domain = 0; domain < RealmDomains::kCount; ++domain) count += RealmDomains::IsOpen(state, configs, domain);
    const int mastery = AlchemyService::AlchemyMastery(state);
    // Despite its name, `unlockDay` is compared with the alchemy mastery here, not with a day.
    return count + CountIf(configs.Pills, [&](const PillConfig& pill) { return pill.unlockDay <= mastery; });
}

std::string DayHeading() {
    std::string line = "day realm    power stage floor fellows story nodes opened";
    for (const Currency& currency : kCurrencies) line += fmt::format(" {:>8}", currency.name);
    return line;
}

std::string DayLine(int day, const Player& player) {
    const GameState& state = player.state;
    std::string line =
        fmt::format("{:3} {:2}.{:02} {:8} {:5} {:5} {:7} {:5} {:5} {:6}", day, state.realmIndex, state.realmStage,
                    CompanionService::FormationPower(state, player.configs), state.mainStageClears,
                    state.towerHighestFloor, CountIf(state.fellows, &FellowState::acquired), state.storyChapter,
                    SectService::OwnedNodeCount(state.sect), OpenedCount(state, player.configs));
    for (const Currency& currency : kCurrencies) {
        // The heading pads names to 8 but does not cut longer ones, so "cultivation" takes 11
        // characters and its amounts must be as wide to stay aligned.
        line += fmt::format(" {:{}}", currency.held(state), std::max(8, Count(currency.name)));
    }
    return line;
}

std::string AccountLines(const Player& player) {
    std::string lines;
    for (const auto& [feature, account] : player.Accounts()) {
        lines += fmt::format("{:15} {} deeds", feature, account.deeds);
        if (account.battles > 0) lines += fmt::format(", won {}/{}", account.wins, account.battles);
        for (size_t i = 0; i < kCurrencies.size(); ++i) {
            const int64_t net = account.earned[i] - account.spent[i];
            // Currencies that come out even are left out: 300 earned and 300 spent print nothing.
            if (net != 0) lines += fmt::format(", {} {:+}", kCurrencies[i].name, net);
        }
        lines += '\n';
    }
    for (const auto& [choice, count] : player.Tallies()) lines += fmt::format("{}: {}\n", choice, count);
    return lines + fmt::format("auction lots won: {}; the sect's campaign is {}\n", player.state.auctionWins,
                               player.state.sect.humanRealmUnificationCompleted ? "won" : "not won");
}

int MainlineWinRate(const GameState& state, const GameConfigs& configs, double multiple) {
    // The rows are encounters already, so they are passed through unchanged.
    return WinRate(state, configs, multiple, configs.Encounters, std::identity());
}

int TowerWinRate(const GameState& state, const GameConfigs& configs, double multiple) {
    return WinRate(state, configs, multiple, configs.TowerFloors, TowerService::Encounter);
}
