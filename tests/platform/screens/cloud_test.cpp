/*
 * Plays the cloud saves and leaderboards against a real server on a loopback port, and checks what
 * the player is told, what the server was asked and what became of the saves. The fixture writes
 * the server's address into the game's settings and restarts the game. A test then logs in with a
 * platform code, taps the window or calls the client, and lets the requests finish before it
 * looks. Tests set up the server by changing its fields directly, so no request may be under way
 * at that moment.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "core/save/state_json.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "platform/cloud/mini_game_cloud_client.h"
#include "platform/cloud/mini_game_cloud_window.h"
#include "platform/screens/cloud_server.h"
#include "support/log_capture.h"
#include "support/played_game.h"
#include "ui/shell/game_screen.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Fault = CloudServer::Fault;

namespace {

class Cloud : public PlayedGame {
protected:
    void SetUp() override { EnterWith(server); }

    // The address is written with a space before it and slashes behind it, so the tests that reach
    // the server also rely on the client to tidy it. The restart makes the game start with the new
    // table.
    void EnterWith(const CloudServer& service) {
        Machine().resources["Veyrhold/Configs/app_settings.csv"] =
            fmt::format("miniGameCloudApiBaseUrl\n {}// \n", service.Address());
        Play("restart \n enter");
    }

    MiniGameCloudClient& Client() { return The<MiniGameCloudClient>(); }

    /// Runs frames in which no game time passes until the network has answered.
    void Settle() {
        // The answer comes in real time but is taken in by frames, so both must go on. The loop
        // has no limit of its own.
        while (Client().IsBusy()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Scene::Current().RunFrame(0);
        }
    }

    // The entry is switched on first; the test of the game as shipped leaves it alone, and there
    // the same code sends nothing.
    void LogIn(std::string_view code = "good") {
        *MiniGameCloudClient::EntryEnabled = true;
        Client().AcceptPlatformLoginCode("hykb", code);
        Settle();
    }

    // The answer is looked for only after the network is done, and the 5 seconds leave time for
    // the text to appear.
    void Tap(std::string_view target, std::string_view answer) {
        Play(fmt::format("tap {}", target));
        Settle();
        Play(fmt::format("waitfor {} 5s", answer));
    }

    static Node& Board() { return *Scene::Current().Find("主界面")->FindDeep("LeaderboardPage"); }
    static std::string TextAt(std::string_view path) { return Board().Find(path)->Get<Text>()->GetText(); }
    static std::string ConfirmLabel(std::string_view button = "Confirm") {
        return Scene::Current()
            .Find("主界面")
            ->FindDeep("通用确认弹框")
            ->FindDeep(button)
            ->FirstBelow<Text>()
            ->GetText();
    }
    static std::string Cell(int row, std::string_view cell) {
        return Board().FindDeep(fmt::format("Row{}", row))->FindDeep(cell)->Get<Text>()->GetText();
    }
    /// The tab whose mark shows it chosen, or -1.
    static int ChosenTab() {
        const Node& window = *Scene::Current().Find("主界面")->Find("云存档窗口");
        for (int tab = 0; tab < 3; ++tab) {
            if (window.FindDeep(fmt::format("Tab{}", tab))->Find("Selected")->IsActive()) return tab;
        }
        return -1;
    }
    /// The height of the rows' content: 92 a row, 8 between rows and 8 above and below them.
    static float RowsHeight() { return Board().FindDeep("Row0")->Parent()->Size().y; }
    static int RowsShown() {
        int shown = 0;
        // Stops at the first row that is missing or hidden, so rows that exist but are switched
        // off do not count.
        for (const Node* row; (row = Board().FindDeep(fmt::format("Row{}", shown))) && row->IsActive();) ++shown;
        return shown;
    }

    /// Lets cooldowns and caches run out.
    void PassAMinute() { Scene::Current().RunFrame(61); }

    // Writes a changed copy of this game's state into the server without a request. The higher
    // revision is what makes this device's next upload a conflict. The time is in milliseconds,
    // exactly one day after the start of 1970.
    void UploadFromAnotherDevice(int64_t stones) {
        GameState other = Game::State();
        other.spiritStones = stones;
        other.realmIndex = 1;
        server.save = {.revision = server.save.revision + 1, .payload = StateToJson(other), .updatedAt = 86'400'000};
    }

    // Made anew for each test and before SetUp, which needs its address.
    CloudServer server;
    LogCapture log;
};

TEST_F(Cloud, AsShippedItSendsNothing) {
    Client().AcceptPlatformLoginCode("hykb", "good");
    Client().NotifyDisplayNameChanged();
    MiniGameCloudWindow::OpenGlobal(false);
    Play("see 云服务尚未连接，请重新登录游戏 \n see 尚未连接云服务 \n wait 1.5 \n audit");
    Tap("Inner/Tab2", "上传本地存档");
    EXPECT_EQ(ChosenTab(), 2);
    Tap("CloudPage/Upload", "云服务尚未连接");
    Tap("CloudPage/Download", "云端暂无可下载存档");
    // The window, its tabs and both buttons have been tried by now, and none of them may have sent
    // a request.
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(Cloud, AServerWithAnUntrustedCertificateIsToldNothing) {
    CloudServer impostor(true);
    EnterWith(impostor);
    LogIn();
    // The connection fails at the certificate check, before any HTTP is sent, so the impostor sees
    // neither the login code nor a path.
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("certificate")));
    EXPECT_THAT(impostor.TakeRequests(), IsEmpty());
}

TEST_F(Cloud, AnUploadIsRememberedUntilAnotherPlayerLogsIn) {
    LogIn("wrong");
    EXPECT_EQ(Client().Status(), "云服务登录失败，本地游戏不受影响");
    EXPECT_THAT(log.warnings, ElementsAre("[小游戏云服务] 登录失败：bad code"));
    LogIn();
    MiniGameCloudWindow::OpenGlobal(true);
    Play("see 云端暂无存档，可上传本地进度");
    Tap("上传本地存档", "云存档上传成功");
    // Settle lets no game time pass, so the cooldown of the first upload still holds.
    Tap("上传本地存档", "上传存档操作过于频繁，请30秒后重试");
    Play("settle \n audit \n shot ../gallery/platform_cloud_save.png");
    EXPECT_EQ(server.save.revision, 1);
    EXPECT_THAT(server.save.payload, HasSubstr(R"("spiritStones":500,)"));
    EXPECT_GT(server.save.summary.value().power, 0);

    // The restart shows that the remembered upload outlasts the running game: the same player
    // finds revision 1 and no conflict.
    Play("restart \n enter");
    LogIn();
    EXPECT_EQ(Client().Status(), "云存档已同步，可继续自动保存");
    // The server still holds revision 1, but what this device remembers belongs to p1, so for p2
    // it is a save never seen here.
    server.playerId = "p2";
    LogIn();
    EXPECT_TRUE(Client().HasConflict());
}

TEST_F(Cloud, AfterAConflictTheDownloadIsTheOtherDevicesSave) {
    LogIn();
    MiniGameCloudWindow::OpenGlobal(true);
    Tap("上传本地存档", "云存档上传成功");
    // The server goes from revision 1 to 2 while the client still expects 1, so its next upload is
    // refused with 409.
    UploadFromAnotherDevice(9000);
    // The upload above started a cooldown, which would stop the next tap before it reached the
    // server.
    PassAMinute();
    Tap("上传本地存档", "发现其他设备的云存档");
    Play("wait 1.5 \n audit");
    Tap("下载云端（推荐）", "云端时间：1970-01-02 08:00");
    Play("see 下载云端存档 \n see 下载后将以云端进度继续，本机当前存档会先自动备份。");
    EXPECT_EQ(ConfirmLabel(), "下载云端");
    EXPECT_EQ(ConfirmLabel("Cancel"), "取消");
    // Opening the dialog has changed nothing yet; the local 500 stays until the confirmation.
    Play("wait 0.3 \n audit \n expect spiritStones 500");
    Tap("Actions/Confirm", "云存档已恢复");
    // Read after a restart, so the downloaded 9000 must have been saved and not just loaded.
    Play("restart \n expect spiritStones 9000");
}

TEST_F(Cloud, OverwritingTakesTwoConfirmations) {
    // Put there before the login, so this device meets a revision it has never uploaded.
    UploadFromAnotherDevice(9000);
    LogIn();
    // Drops the login's requests, so that the checks below see only what comes after it.
    server.TakeRequests();
    Client().UploadNow();
    MiniGameCloudWindow::OpenGlobal(true);
    Play("see 云档版本冲突");
    Tap("用本地进度覆盖云端", "发现云存档冲突");
    Play("see 建议优先下载云端进度。只有确定本机进度正确时才继续覆盖。");
    EXPECT_EQ(ConfirmLabel(), "继续覆盖");
    EXPECT_EQ(ConfirmLabel("Cancel"), "取消");
    Tap("Actions/Confirm", "最后确认覆盖云端");
    Play("see 确认后，云端当前进度会被本机进度替换。该操作不能通过普通按钮撤销。 \n see 返回");
    EXPECT_EQ(ConfirmLabel(), "确认覆盖云端");
    // Neither UploadNow during the conflict nor the first confirmation has sent anything.
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
    Tap("Actions/Confirm", "云端进度已替换");
    EXPECT_THAT(server.TakeRequests(), ElementsAre("PUT /v1/cloud-save/overwrite"));
    EXPECT_THAT(server.save.payload, HasSubstr(R"("spiritStones":500,)"));
    EXPECT_FALSE(Client().HasConflict());
}

TEST_F(Cloud, AConflictThatClearsBeforeTheSecondConfirmationAsksNoMore) {
    UploadFromAnotherDevice(9000);
    LogIn();
    Client().UploadNow();
    Settle();
    MiniGameCloudWindow::OpenGlobal(true);
    Tap("用本地进度覆盖云端", "发现云存档冲突");
    // The other way out, taken meanwhile.
    Client().ForceOverwriteNow();
    Settle();
    ASSERT_FALSE(Client().HasConflict());
    server.TakeRequests();
    // The first dialog is still open although its conflict is gone. Confirming it must neither ask
    // again nor overwrite a second time.
    Play("tap Actions/Confirm \n wait 0.3 \n not 最后确认覆盖云端 \n see 上传本地存档 \n see 下载云端存档");
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(Cloud, ABoardThatCannotBeReadLeavesNoOtherBoardUnderItsHeading) {
    LogIn();
    server.board.entries = {{.rank = 2, .power = 800, .displayName = "山客", .isSelf = true}};
    server.board.self = server.board.entries[0];
    MiniGameCloudWindow::OpenGlobal(false);
    Settle();
    ASSERT_EQ(TextAt("Self"), "我的排名：第2名    阵容战力 800");
    server.fault = Fault::Garbage;
    Tap("境界榜", "排行榜读取失败，请稍后重试");
    // The heading already belongs to the new tab, so rows or a rank left from the power board
    // would be read as realm results.
    EXPECT_EQ(TextAt("Header/Score"), "境界");
    EXPECT_EQ(TextAt("Self"), "");
    EXPECT_EQ(RowsShown(), 0);
    Play("see 榜单尚未送达 \n not 山客");
}

TEST_F(Cloud, NoFailureTouchesTheSaveOrLogsTheToken) {
    LogIn();
    // Shorter than the 1.5 seconds for which the silent server sleeps, so that case ends in a
    // timeout.
    Client().timeoutSeconds = 1;
    const std::pair<Fault, std::string_view> cases[] = {
        {Fault::Quarantine, "本次数据已进入复核，云档和榜单保持原状态"},
        {Fault::TokenExpired, "云存档上传失败，本地存档不受影响"},
        {Fault::Garbage, "云存档上传失败，本地存档不受影响"},
        {Fault::Silence, "云存档上传失败，本地存档不受影响"},
    };
    for (const auto& [fault, status] : cases) {
        server.fault = fault;
        // Gets past the cooldown left by the previous case, so that each upload is really sent.
        PassAMinute();
        const std::string before = StateToJson(Game::State());
        Client().UploadNow();
        Settle();
        EXPECT_EQ(Client().Status(), status);
        // The quarantined answer carries revision 99, which must not be taken for the revision of
        // a stored save.
        EXPECT_EQ(Client().RemoteRevision(), 0);
        EXPECT_EQ(StateToJson(Game::State()), before);
    }
    for (const auto& lines : {log.infos, log.warnings, log.errors}) {
        EXPECT_THAT(Join(lines, "\n"), Not(HasSubstr(CloudServer::kToken)));
    }
}

TEST_F(Cloud, WhatIsNoSaveOfThisVersionIsNeverApplied) {
    // A value to recognise the local save by, after each refused download.
    Play("set spiritStones 777");
    // Broken JSON, JSON without a save in it, and a save version beyond this game's.
    for (const auto& [payload, answer] : {std::pair{"[1", "云存档格式无效"},
                                          {"{}", "云存档格式无效"},
                                          {R"({"saveVersion":9999})", "该存档版本高于当前游戏版本"}}) {
        server.save = {.revision = 1, .payload = payload};
        LogIn();
        PassAMinute();
        Client().DownloadNow();
        Play(fmt::format("see {} \n expect spiritStones 777 \n wait 1.5", answer));
    }
}

TEST_F(Cloud, BoardsAreShownAsSentAndKeptForAMinute) {
    LogIn();
    server.TakeRequests();
    // The markup in the first name must appear as plain text, and the entry without a name gets a
    // substitute.
    server.board.entries = {{.rank = 1, .power = 9100, .realmIndex = 98, .displayName = "<b>山客"},
                            {.rank = 2, .power = 800, .isSelf = true}};
    server.board.self = server.board.entries[1];
    MiniGameCloudWindow::OpenGlobal(false);
    Settle();
    Play("see <b>山客 \n see 无名（我） \n see 我的排名：第2名    阵容战力 800 \n wait 0.3 \n audit");
    EXPECT_EQ(TextAt("Self"), "我的排名：第2名    阵容战力 800");
    EXPECT_EQ(TextAt("Header/Score"), "阵容战力");
    EXPECT_EQ(ChosenTab(), 0);
    EXPECT_EQ(RowsShown(), 2);
    // Two rows, one gap and both margins: 184 + 8 + 16 = 208.
    EXPECT_FLOAT_EQ(RowsHeight(), 2 * 92 + 8 + 16);
    // No tap opens this window as shipped, so the gallery's pictures of it are taken here (tests run one down).
    Play("settle \n shot ../gallery/platform_cloud_board.png");
    // Realm indexes count from 0, so 98 is shown as the 99th.
    Tap("境界榜", "第99境 · 初期 · 1重");
    EXPECT_EQ(TextAt("Header/Score"), "境界");
    EXPECT_EQ(ChosenTab(), 1);
    EXPECT_EQ(TextAt("Self"), fmt::format("我的排名：第2名    {} · 初期", Game::Configs().Realm(0).name));
    Tap("战力榜", "排行榜已从本机缓存读取");
    // Both reads follow a PUT to the boards. Going back to the power tab within the minute adds no
    // request.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("PUT /v1/leaderboards", "GET /v1/leaderboards/power",
                                                   "PUT /v1/leaderboards", "GET /v1/leaderboards/realm"));

    // A board that comes late, for the tab that was left, is not shown under this one.
    Client().LeaderboardReceived.Raise({.ok = true,
                                        .kind = std::string(MiniGameCloudClient::kRealmBoard),
                                        .entries = {{.rank = 1, .realmIndex = 3, .displayName = "迟来者"}}});
    Play("not 迟来者 \n see <b>山客 \n see 9100");

    // The kept boards run out, so Refresh has to ask the server and meets the fault.
    PassAMinute();
    server.fault = Fault::Garbage;
    Tap("Refresh", "排行榜读取失败，请稍后重试");
    server.fault = Fault::None;
    server.board = {.ok = true};
    Tap("Refresh", "当前暂无符合条件的玩家");
    Play("not 山客 \n see 我的排名：暂未上榜（连续3天未活跃或数据正在复核）");
    // An empty board still shows one row, a placeholder with a dash for its rank, so the height is
    // 92 + 16 = 108.
    EXPECT_EQ(RowsShown(), 1);
    EXPECT_EQ(Cell(0, "Rank"), "—");
    EXPECT_EQ(Cell(0, "Score"), "稍后再试");
    EXPECT_FLOAT_EQ(RowsHeight(), 92 + 16);
}

}  // namespace
