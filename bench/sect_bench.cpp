#include <benchmark/benchmark.h>

#include "base/json.h"
#include "sect/world/sect_supply_line_service.h"
#include "support/sect_game.h"

namespace {

/// A sect of 500 turns with a full roster. It stopped short of the last regions, so its rivals are still busy.
void PlayLate(SectGame& game) {
    game.FieldFellows(100, 400'000);
    PlaySectCampaign(game, 25);
    for (int index = 1; index < kSectFormationCount; ++index) game.FillFormation(index);
    for (int idle = 0; idle < 12; ++idle) game.AddDisciple();
    while (game.sect.turnNumber < 500) {
        if (game.sect.turnNumber < 450) AnswerThreats(game);
        game.NextTurn();
    }
}

/// With the copy for the roll-back. Aim: 5 ms.
void EndLateSectTurn(benchmark::State& run) {
    SectGame game(SectGame::Settings::Shipped);
    PlayLate(game);
    const SectState late = game.sect;
    for (auto _ : run) {
        benchmark::DoNotOptimize(game.EndTurn());
        run.PauseTiming();
        game.sect = late;
        run.ResumeTiming();
    }
    run.counters["savedBytes"] = static_cast<double>(ToJson(late).size());
}
BENCHMARK(EndLateSectTurn)->Unit(benchmark::kMillisecond);

/// Every node held and every gate open. Aim: 0.2 ms.
void EvaluateSupplyOfWholeMap(benchmark::State& run) {
    SectGame game(SectGame::Settings::Shipped);
    for (const auto& row : game.configs.Nodes) {
        game.sect.realmGateMaterials.push_back(row.specialMaterial);
        game.Give({row.id});
    }
    for (auto _ : run) benchmark::DoNotOptimize(SectSupplyLineService::Evaluate(game.sect, game.configs));
}
BENCHMARK(EvaluateSupplyOfWholeMap)->Unit(benchmark::kMillisecond);

}  // namespace
