#include <benchmark/benchmark.h>

#include "base/lists.h"
#include "base/random.h"
#include "base/test_host.h"
#include "companions/rules/formation_service.h"
#include "companions/rules/recruitment_service.h"
#include "equipment/rules/equipment_build_service.h"
#include "growth/rules/cultivation_growth_service.h"
#include "support/random_formation.h"

namespace {

/// A grown roster with that many more pieces in the ring.
struct Veteran {
    explicit Veteran(int pieces) {
        state.mainStageClears = 1000;
        for (int i = 0; i < pieces; ++i)
            EquipmentBuildService::Create(state, configs.Items[i % Count(configs.Items)], i);
        state.Normalize();
    }

    TestHost host;
    GameConfigs configs = GameConfigs::Load();
    SeededRandom random{1};
    GameState state = RandomFormation(configs, random, 100);
};

/// Budget: 0.5 ms.
void PreviewGrowthActions(benchmark::State& run) {
    Veteran game(200);
    // Below their caps, so that each action is really tried.
    game.state.insight = game.state.body = game.state.soul = game.state.daoHeart = game.state.luck = 5;
    game.state.meridian = 1;
    for (auto _ : run) benchmark::DoNotOptimize(CultivationGrowthService::PreviewAll(game.state, game.configs));
}
BENCHMARK(PreviewGrowthActions)->Unit(benchmark::kMicrosecond);

/// Budget: 5 ms.
void DrawAThousand(benchmark::State& run) {
    Veteran game(0);
    for (auto _ : run) {
        game.state.fateTokens = RecruitmentService::ThousandCost(game.configs);
        benchmark::DoNotOptimize(RecruitmentService::Draw(game.state, game.configs, 1000));
    }
}
BENCHMARK(DrawAThousand)->Unit(benchmark::kMicrosecond);

/// Budget: a small part of a frame.
void SortFullRoster(benchmark::State& run) {
    const Veteran game(200);
    for (auto _ : run) benchmark::DoNotOptimize(FormationService::RosterCards(game.state, game.configs, "全部"));
}
BENCHMARK(SortFullRoster)->Unit(benchmark::kMicrosecond);

/// Budget: a frame, with the copy that refills the ring.
void DismantleTwoThousandPieces(benchmark::State& run) {
    const Veteran game(2000);
    for (auto _ : run) {
        GameState state = game.state;
        benchmark::DoNotOptimize(EquipmentBuildService::BatchRecycle(state, game.configs, "", 5));
    }
}
BENCHMARK(DismantleTwoThousandPieces)->Unit(benchmark::kMillisecond);

/// Budget: grows no faster than n log n in the number of pieces.
void NormalizeFullRing(benchmark::State& run) {
    Veteran game(static_cast<int>(run.range()));
    for (auto _ : run) game.state.Normalize();
    run.SetComplexityN(run.range());
}
BENCHMARK(NormalizeFullRing)->RangeMultiplier(2)->Range(500, 4000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
