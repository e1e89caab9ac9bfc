#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "base/crypto.h"
#include "base/text.h"
#include "core/rewards/offline_reward_service.h"
#include "core/save/save_envelope.h"
#include "core/save/state_json.h"
#include "core/time/calendar_reset_service.h"
#include "support/running_game.h"

namespace {

/// Aim: 20 ms.
void LoadAllTables(benchmark::State& run) {
    TestHost host;
    for (auto _ : run) benchmark::DoNotOptimize(GameConfigs::Load());
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

/// A save of a state whose JSON on one line takes 1 MB, with its read-back. Aim: 15 ms. The test host does not wait
/// for the disk.
void SaveLargeState(benchmark::State& run) {
    TestHost host;
    SaveService saves;
    GameState state = NewState();
    while (StateToJson(state).size() < 1'000'000) {
        for (int i = 0; i < 100; ++i) {
            const std::string instance = fmt::format("gear_{}", state.nextEquipmentInstanceId++);
            state.inventory.emplace_back("eq_wood_sword", 1, instance);
            state.equipmentRolls.push_back({instance, "eq_wood_sword", "锋锐", "坚韧"});
        }
    }
    for (auto _ : run) benchmark::DoNotOptimize(saves.Save(state));
    run.counters["file_mb"] = static_cast<double>(host.ReadFile(saves.MainPath()).size()) / 1e6;
}
BENCHMARK(SaveLargeState)->Unit(benchmark::kMillisecond);

/// One frame of the root's clocks, the autosave aside. Aim: 5 µs.
void FrameClocks(benchmark::State& run) {
    RunningGame game;
    for (auto _ : run) {
        game.host.Advance(Milliseconds(16));
        game.Root().Update(0.f);
    }
}
BENCHMARK(FrameClocks)->Unit(benchmark::kMicrosecond);

/// The calendar and the offline pools after 30 days away. Aim: 1 ms.
void SettleAMonthAway(benchmark::State& run) {
    RunningGame game;
    const Ticks now = game.host.utc + Days(30);
    for (auto _ : run) {
        GameState state = game.State();
        CalendarResetService::Refresh(state, ToChinaTime(now));
        benchmark::DoNotOptimize(OfflineRewardService::Capture(state, game.Configs(), now, 30 * 24 * 3600));
    }
}
BENCHMARK(SettleAMonthAway)->Unit(benchmark::kMicrosecond);

/// A save whose capped lists lie far beyond what the game keeps of them: 100,000 responses in the sect's world history,
/// which keeps 80, and 10,000 entries in each of the other capped lists of the state, the sect and their records. A
/// `padded` one has 100,000 distinct entries too in each of the lists that the repairs sort out by key and keep whole.
GameState OverlongState(bool padded) {
    constexpr int kResponses = 100'000;
    constexpr int kEntries = 10'000;
    constexpr int kUncapped = 100'000;
    GameState state = NewState();
    auto& sect = state.sect;
    sect.founded = true;
    sect.historyMigrationComplete = true;
    for (int i = 0; i < kResponses; ++i) {
        sect.worldResponses.push_back({.responseId = fmt::format("{}", i), .status = "applied"});
    }
    auto& fellow = state.fellows.emplace_back();
    auto& disciple = sect.disciples.emplace_back();
    auto& node = sect.nodes.emplace_back();
    auto& recon = sect.reconStates.emplace_back();
    for (int i = 0; i < kEntries; ++i) {
        const std::string id = fmt::format("{}", i);
        sect.factionIntents.push_back({.intentId = id, .status = "resolved"});
        sect.nodeEvents.push_back({.eventId = id, .status = "resolved"});
        sect.historyEntries.push_back({.turn = i, .category = "经营", .sequence = i + 1, .text = id});
        sect.expeditionMembers.push_back({"disciple", id});
        sect.formations.push_back({.members = {{"disciple", id}}});
        sect.sectBattleSession.memberKeys.push_back(id);
        sect.worldResponses.front().memberKeys.push_back(id);
        recon.enemyDetails.push_back(id);
        node.supplyPath.push_back(id);
        node.garrisonMembers.push_back({"disciple", id});
        disciple.pathMarks.push_back("walker");
        disciple.statusEffects.push_back(id);
        state.formation.push_back(id);
        state.equippedTechniques.push_back(id);
        fellow.soulStarEffects.emplace_back();
        fellow.danSlots.emplace_back();
    }
    for (int i = 0; padded && i < kUncapped; ++i) {
        const std::string id = fmt::format("{}", i);
        sect.assignments.push_back({.buildingId = id, .memberKind = "disciple", .memberId = id});
        sect.activeMissions.push_back({.missionId = id, .memberKind = "disciple", .memberId = id});
        sect.trainingPlans.push_back({.discipleId = id});
        sect.realmGateMaterials.push_back(id);
        state.learnedSkills.push_back(id);
        state.techniqueProgress.push_back({.skillId = fmt::format("t{}", i)});
        state.claimedSecretRealmSoulRewards.push_back(id);
    }
    return state;
}

/// A start on such a save, written as the game writes its saves. Aim: a second.
void StartOnOverlongSave(benchmark::State& run, bool padded) {
    TestHost host;
    const GameConfigs configs = GameConfigs::Load();
    const std::string save = SaveEnvelope::Seal(OverlongState(padded), host.utc);
    const std::string path = fmt::format("{}/{}", host.DataFolder(), SaveService::FileName);
    for (auto _ : run) {
        run.PauseTiming();
        host.WriteFile(path, save);
        run.ResumeTiming();
        GameBootstrap root;
        if (!root.Start([&] { return configs; })) run.SkipWithError(root.StartupError().c_str());
        run.PauseTiming();
        host.EndProcess();
        run.ResumeTiming();
    }
    run.counters["save_mb"] = static_cast<double>(save.size()) / 1e6;
}
BENCHMARK_CAPTURE(StartOnOverlongSave, capped, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(StartOnOverlongSave, padded, true)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Opening the padded save alone, its envelope and state read from JSON and nothing repaired: the share of the start
/// that no repair can take away.
void OpenOverlongSave(benchmark::State& run) {
    TestHost host;
    const std::string save = SaveEnvelope::Seal(OverlongState(true), host.utc);
    for (auto _ : run) benchmark::DoNotOptimize(SaveEnvelope::Open(save));
}
BENCHMARK(OpenOverlongSave)->Unit(benchmark::kMillisecond)->Iterations(1);

/// A settings file of a hundred thousand keys read as a start reads it, each key's value found where the last one
/// ended. Aim: a tenth of a second; looked up one by one from the first, they took some twenty-five seconds.
void SettingsOfManyKeys(benchmark::State& run) {
    TestHost host;
    std::string text = R"({"name":"无名")";
    for (int key = 0; key < 100'000; ++key) text += fmt::format(R"(,"k{}":"{}")", key, key);
    text += "}";
    for (auto _ : run) {
        run.PauseTiming();
        host.WriteFile(host.DataFolder() + "/settings.json", text);
        host.EndProcess();
        run.ResumeTiming();
        benchmark::DoNotOptimize(host.Settings().GetString("k99999"));
    }
}
BENCHMARK(SettingsOfManyKeys)->Unit(benchmark::kMillisecond);

/// A start whose notices file holds a hundred thousand lines, each told once. Aim: a tenth of a second; each looked
/// for among all the others, they took some twenty seconds.
void ManyNotices(benchmark::State& run) {
    TestHost host;
    GameState state = NewState();
    SaveService().Save(state);
    std::vector<std::string> lines;
    for (int notice = 0; notice < 100'000; ++notice) lines.push_back(fmt::format("提示{}", notice));
    const std::string body = Join(lines, "\n") + "\n";
    const std::string notices = "sha256:" + ToHex(Sha256(body)) + "\n" + body;
    for (auto _ : run) {
        run.PauseTiming();
        SaveService saves;
        host.WriteFile(saves.NoticesPath(), notices);
        run.ResumeTiming();
        benchmark::DoNotOptimize(saves.Load());
    }
}
BENCHMARK(ManyNotices)->Unit(benchmark::kMillisecond);

}  // namespace
