#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "base/test_host.h"
#include "base/text.h"
#include "core/root/game_bootstrap.h"
#include "core/state/game_state.h"
#include "drive/driver.h"
#include "engine/desktop/offscreen_display.h"
#include "engine/widgets/button.h"
#include "ui/guide/guide_action_service.h"
#include "ui/shell/game_screen.h"

/// Every screen opened, and the taps that change, save and redraw, on a late save. Budget: 16 ms each, from the tap to
/// the end of the frame that shows it, before drawing. The taps are timed with their saves written on a thread of
/// their own and waiting for the disk, as in the window (`TapSynced/`), the same without the wait (`Tap/`), and written
/// at once without it, as in `drive` (`TapSavedAtOnce/`). `on_disk_ms` is the time from the tap until its save is in
/// place, on average over the taps after the first, and `slowest_on_disk_ms` the longest; for a tap whose result is
/// shown only once it is on disk, `shown_ms` and `slowest_shown_ms` are the same until the frame that shows it has
/// ended. `first_drawn_ms` adds
/// the drawing of the first one's frame by software at 540 x 960, with pictures decoded in the background as in the
/// window. The save is made with
///
///     build/release/playthrough --days 180 --seed 1 --data /tmp/late
///
/// and given as AMBREVAST_LATE_SAVE=/tmp/late; each benchmark plays on a copy of it.
namespace {

struct Case {
    const char* name;
    /// Run once, from the main screen: it leaves the game where `tap` can be made.
    const char* arrange;
    const char* tap;
    /// Run after each timed tap, to stand where `tap` can be made again.
    const char* back;
    /// What the tap shows once its save is on disk; empty when it shows it at once.
    const char* shown = "";
};

/// Whether the end of `node`'s path of names is `path`.
bool EndsWith(const Node& node, std::string_view path) {
    const Node* at = &node;
    while (true) {
        const size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!at || at->Name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        at = at->Parent();
    }
}

/// The topmost live button at the end of `path`, as a finger would find it.
Button* FindButton(Node& node, std::string_view path) {
    if (!node.IsActive()) return nullptr;
    Button* found = nullptr;
    for (Node* child : node.Children()) {
        if (Button* below = FindButton(*child, path)) found = below;
    }
    if (found) return found;
    return EndsWith(node, path) ? node.Get<Button>() : nullptr;
}

/// The live object at the end of `path` whose parents are all active.
const Node* FindShown(const Node& node, std::string_view path) {
    if (!node.IsActive()) return nullptr;
    if (EndsWith(node, path)) return &node;
    for (const Node* child : node.Children()) {
        if (const Node* below = FindShown(*child, path)) return below;
    }
    return nullptr;
}

/// Plays frames until `path` is shown, for ten seconds at most, and says whether it was.
bool PlayUntilShown(Driver& driver, std::string_view path) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!FindShown(Scene::Current().Root(), path)) {
        if (std::chrono::steady_clock::now() > until) return false;
        driver.Session().RunFrames(1);
    }
    return true;
}

/// Runs the steps of `script` one by one, each after what the one before handed to the save's thread is in place and
/// shown, as a player's taps come far enough apart for it.
Outcome RunApart(Driver& driver, std::string_view script) {
    for (const std::string& line : Split(script, "\n")) {
        if (GameBootstrap* game = GameBootstrap::Instance()) game->Saves().Flush();
        driver.Session().RunFrames(1);
        if (const Outcome step = driver.Run(line); !step) return step;
    }
    return Success();
}

/// A copy of the late save, in a folder of this run's own, as another run of the benchmarks would refuse it or take it
/// away while it is played. It goes with this.
struct LateSaveCopy {
    LateSaveCopy() {
        const char* source = std::getenv("AMBREVAST_LATE_SAVE");
        if (!source || !std::filesystem::is_directory(source)) return;
        folder = std::filesystem::temp_directory_path() / ("ambrevast_screens_bench_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::copy(source, folder, std::filesystem::copy_options::recursive);
    }
    ~LateSaveCopy() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
    LateSaveCopy(const LateSaveCopy&) = delete;
    LateSaveCopy& operator=(const LateSaveCopy&) = delete;

    std::string folder;
};

/// A player of half a year has opened every panel before, so the guide has nothing to note and save on the first.
void MarkPanelsSeen() {
    const Node* panels = Scene::Current().Root().FindDeep("模块容器");
    if (!panels) return;
    Game::Change([panels](GameState& state) {
        for (const Node* panel : panels->Children()) {
            const std::string action = "panel_" + panel->Name();
            if (panel->Name() != "Back" && !GuideActionService::Has(state, action)) {
                state.guideActions.push_back(action);
            }
        }
    });
}

/// How the saves are written.
struct Saving {
    /// On a thread of their own, as in the window; otherwise at once, as in `drive`.
    bool inBackground = true;
    /// Waiting for the disk, as the window's host does.
    bool synced = false;
};

void Time(benchmark::State& run, const Case& one, Saving saving) {
    const LateSaveCopy save;
    if (save.folder.empty()) return run.SkipWithError("AMBREVAST_LATE_SAVE names no save folder");
    Driver driver({.dataFolder = save.folder});
    driver.Session().GetHost().backgroundSaves = saving.inBackground;
    driver.Session().GetHost().durable = saving.synced;
    if (const Outcome entered = driver.Run("enter"); !entered) return run.SkipWithError(entered.message.c_str());
    MarkPanelsSeen();
    if (const Outcome arranged = driver.Run(one.arrange); !arranged) {
        return run.SkipWithError(arranged.message.c_str());
    }
    // The screen the tap is made on has been seen, with all its pictures.
    OffscreenDisplay& display = driver.Session().Display();
    display.pictures.DecodeInBackground();
    display.Capture(Scene::Current());
    display.pictures.WaitForDecodes();
    driver.Session().RunFrames(1);
    display.Capture(Scene::Current());
    // The first time also builds what the screen keeps, and reads its pictures' sizes.
    double first = -1;
    double firstDrawn = -1;
    double slowest = 0;
    double onDisk = 0;
    double slowestOnDisk = 0;
    double shown = 0;
    double slowestShown = 0;
    int taps = 0;
    for (auto _ : run) {
        Button* button = FindButton(Scene::Current().Root(), one.tap);
        if (!button) return run.SkipWithError((std::string("no button ") + one.tap).c_str());
        const auto start = std::chrono::steady_clock::now();
        button->Click();
        driver.Session().RunFrames(1);
        const auto ready = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(ready - start).count();
        run.SetIterationTime(seconds);
        if (first < 0) {
            first = seconds;
            display.Capture(Scene::Current());
            firstDrawn = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        slowest = std::max(slowest, seconds);
        // Until what the tap handed to the save's thread is in place, and shown; the first is drawn meanwhile, and
        // left out.
        if (*one.shown) {
            if (!PlayUntilShown(driver, one.shown))
                return run.SkipWithError((std::string("never shown: ") + one.shown).c_str());
            const double seen = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (taps > 0) {
                shown += seen;
                slowestShown = std::max(slowestShown, seen);
            }
        }
        if (GameBootstrap* game = GameBootstrap::Instance()) game->Saves().Flush();
        if (++taps > 1) {
            const double stored = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            onDisk += stored;
            slowestOnDisk = std::max(slowestOnDisk, stored);
        }
        if (const Outcome back = RunApart(driver, one.back); !back) return run.SkipWithError(back.message.c_str());
        // Taps come far enough apart for what the untimed step handed to the save's thread to be written first.
        if (GameBootstrap* game = GameBootstrap::Instance()) game->Saves().Flush();
    }
    run.counters["first_ms"] = first * 1e3;
    run.counters["first_drawn_ms"] = firstDrawn * 1e3;
    run.counters["slowest_ms"] = slowest * 1e3;
    run.counters["on_disk_ms"] = taps > 1 ? onDisk * 1e3 / (taps - 1) : 0;
    run.counters["slowest_on_disk_ms"] = slowestOnDisk * 1e3;
    if (*one.shown) {
        run.counters["shown_ms"] = taps > 1 ? shown * 1e3 / (taps - 1) : 0;
        run.counters["slowest_shown_ms"] = slowestShown * 1e3;
    }
}

// clang-format off
constexpr Case kOpenings[] = {
    {"Cultivation", "tap 导航_灵契", "导航_修炼", "tap 导航_灵契"},
    {"Formation", "", "导航_灵契", "tap 导航_修炼"},
    {"Cave", "", "导航_洞府", "tap 导航_修炼"},
    {"Market", "", "导航_坊市", "tap 导航_修炼"},
    {"Journey", "", "导航_游历", "tap 导航_修炼"},
    {"Daily", "", "全局顶栏/Daily", "tap 模块容器/Back"},
    {"StorageRing", "", "全局顶栏/Naji", "tap 模块容器/Back"},
    {"Settings", "", "全局顶栏/Settings", "tap 全局设置窗口/Card/Close"},
    {"Story", "", "全局顶栏/Story", "tap 模块容器/Back"},
    {"Divination", "", "全局顶栏/Tianji", "tap 天机卜卦窗口/ContentFrame/Close"},
    {"Community", "", "全局顶栏/QQGroup", "tap QQ加群窗口/Card/Close"},
    {"CharacterSheet", "", "全局顶栏/Avatar", "tap DetailPanel/Close"},
    {"GrowthWindow", "tap 导航_修炼", "GrowthEntry", "tap 修行养成窗口/Panel/Close"},
    {"RealmPreview", "tap 导航_修炼", "RealmPreviewEntry", "tap 境界预览/Card/Close"},
    {"FellowDetail", "tap 导航_灵契", "RosterScroll/Content/Card0", "tap DetailPanel/Close"},
    {"Recruitment", "tap 导航_灵契", "阵容/Tab1", "tap 阵容/Tab0"},
    {"Codex", "tap 导航_灵契\n tap 阵容/Tab1", "CodexButton", "tap 灵契录/ContentFrame/Close"},
    {"PillRoom", "tap 导航_洞府", "洞府/Tab1", "tap 洞府/Tab0"},
    {"Forge", "tap 导航_洞府", "洞府/Tab2", "tap 洞府/Tab0"},
    {"MarketTab1", "tap 导航_坊市", "坊市/Tab1", "tap 坊市/Tab0"},
    {"MarketTab2", "tap 导航_坊市", "坊市/Tab2", "tap 坊市/Tab0"},
    {"MarketTab3", "tap 导航_坊市", "坊市/Tab3", "tap 坊市/Tab0"},
    {"SecretRealmHub", "tap 导航_游历", "MainMap/SecretRealm", "tap 秘境总览/ContentFrame/Close"},
    {"Tower", "tap 导航_游历", "MainMap/Tower", "tap 问道塔窗口/ContentFrame/Close"},
    {"MortalJourney", "tap 导航_游历", "MortalJourney", "tap 凡尘历练窗口/ContentFrame/Close"},
    {"SectOverview", "", "宗门入口", "tap 返回个人"},
    {"SectBuildings", "tap 宗门入口", "宗门底部导航/Tab1", "tap 宗门底部导航/Tab0"},
    {"SectMembers", "tap 宗门入口", "宗门底部导航/Tab2", "tap 宗门底部导航/Tab0"},
    {"SectMissions", "tap 宗门入口", "宗门底部导航/Tab3", "tap 宗门底部导航/Tab0"},
    {"SectMap", "tap 宗门入口", "宗门底部导航/Tab4", "tap 宗门底部导航/Tab0"},
};

/// Taps that change the state, save it and redraw. The game is put back where the tap can be made again, untimed.
constexpr Case kChanges[] = {
    {"Breakthrough", "set realmIndex 8\n set realmStage 0\n set cultivation 999999999999\n tap 导航_修炼",
     "修炼/BreakthroughAction/Breakthrough", "set realmStage 0\n set cultivation 999999999999"},
    {"Forge", "grant stone:900000000|ore:9000000|sand:900000\n tap 导航_洞府\n tap 洞府/Tab2",
     "ForgeRoom/Detail/Inner/Forge", ""},
    {"Draw", "grant token:100000\n tap 导航_灵契\n tap 阵容/Tab1", "RecruitPage/Single", ""},
    {"SectBuildOrder",
     "tap 宗门入口\n set sect.turnInProgress true\n set sect.buildings.1.level 7\n set sect.buildings.1.targetLevel 7\n"
     " tap 宗门底部导航/Tab1",
     "Building1/Upgrade", "set sect.buildings.1.targetLevel 7\n set sect.buildings.1.remainingTurns 0"},
    // The first card of the 180-day save's roster is its thirtieth fellow. The roll is shown once it is on disk;
    // keeping the old stars, untimed, closes the window then too.
    {"SoulStarRoll",
     "set fellows.29.shards 999999\n tap 导航_灵契\n tap RosterScroll/Content/Card0\n tap DetailPanel/GrowthTab1\n"
     " tap StarUpAction/StarUp\n tap 命星洗炼窗口/Card/Inner/Refine",
     "命星洗炼窗口/Card/Inner/Refine",
     "tap 命星洗炼窗口/Card/Inner/KeepOld\n tap StarUpAction/StarUp\n tap 命星洗炼窗口/Card/Inner/Refine",
     "命星洗炼窗口/Card/Inner/Pairs/Candidate"},
};
// clang-format on

const bool registered = [] {
    for (const Case& one : kOpenings) {
        benchmark::RegisterBenchmark((std::string("Open/") + one.name).c_str(), Time, one, Saving{})
            ->UseManualTime()
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
    }
    constexpr std::pair<const char*, Saving> kSavings[] = {
        {"TapSynced/", {.synced = true}},
        {"Tap/", {}},
        {"TapSavedAtOnce/", {.inBackground = false}},
    };
    for (const Case& one : kChanges) {
        for (const auto& [prefix, saving] : kSavings) {
            benchmark::RegisterBenchmark((prefix + std::string(one.name)).c_str(), Time, one, saving)
                ->UseManualTime()
                ->Iterations(20)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
