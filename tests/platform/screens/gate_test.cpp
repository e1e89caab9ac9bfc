/*
 * Plays through the gate that stands before the game: the privacy consent, the store login, and
 * the minor-protection results that can lock a running game. Scripts, one step to a line, drive
 * the game, and between them the tests set faults on the store SDK, the settings table or the file
 * system. After a block, ExpectLocked checks that the other parts of the game see it as well. The
 * plain tests at the end feed single values to the account helpers and the legal texts.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/text.h"
#include "core/tables/game_configs.h"
#include "engine/ui.h"
#include "platform/gate/compliance_documents.h"
#include "platform/gate/compliance_module.h"
#include "platform/gate/local_store_sdk.h"
#include "platform/gate/native_privacy_gate.h"
#include "platform/gate/platform_compliance.h"
#include "platform/gate/tap_tap_compliance_manager.h"
#include "support/played_game.h"
#include "ui/shell/toast_ui.h"

using namespace PlatformCompliance;
using testing::HasSubstr;
using testing::Not;

namespace {

class Gate : public PlayedGame {
protected:
    // Tapping Consent toggles the box, so the box must be unticked when this is called. Called on
    // a ticked box, it would untick it and the tap on Agree would do nothing.
    void Agree() { Play("waitfor 健康游戏忠告 \n tap Answers/Consent \n tap Buttons/Agree"); }

    void ExpectLocked() {
        EXPECT_FALSE(CanStartThirdPartySdks());
        EXPECT_FALSE(TryGetSaveBindingId());
        // Walks the direct children of 主界面 and passes over those that are hidden or have no
        // Graphic below them, since they draw nothing. Whatever is left must be the login gate,
        // the consent page or a toast.
        for (const Node* root : Scene::Current().Find("主界面")->Children()) {
            if (root->IsShown() && root->FirstBelow<Graphic>()) {
                EXPECT_THAT(root->Name(), testing::AnyOf("TapTap防沉迷", "隐私与健康提示", "轻提示"));
            }
        }
    }
};

TEST_F(Gate, ARefusalQuitsAndTheNextStartAsksAgain) {
    ExpectLocked();
    Play("waitfor 健康游戏忠告 \n tap 不同意并退出");
    EXPECT_FALSE(driver.Session().Running());
    Play("restart \n waitfor 同意并继续 2s");
    ExpectLocked();

    NativePrivacyGate::MarkConsent();
    EXPECT_TRUE(ComplianceModule::ConsentGranted());
}

TEST_F(Gate, AgreeingWaitsForTheBoxToBeTicked) {
    const auto agreeable = [this] {
        return The<ComplianceModule>().GetNode().FindDeep("Agree")->Get<Button>()->Interactable();
    };
    Play("waitfor 健康游戏忠告");
    EXPECT_FALSE(agreeable());
    EXPECT_FALSE(The<ComplianceModule>().GetNode().Find("Card/Close")->IsShown()) << "nothing but an answer leaves it";
    Play("tap Buttons/Agree \n tap Answers/Consent");
    EXPECT_TRUE(agreeable());
    // The second tap on Consent unticks the box, so the page must survive the tap on Agree. It
    // also leaves the box as Agree() needs it.
    Play("tap Answers/Consent \n tap Buttons/Agree \n see 健康游戏忠告");
    EXPECT_FALSE(agreeable());
    EXPECT_FALSE(ComplianceModule::ConsentGranted());
    Agree();
    EXPECT_TRUE(ComplianceModule::ConsentGranted());
    Play("see 已同意隐私政策，请使用好游快爆登录");
}

TEST_F(Gate, ConsentHoldsWhenItsSecondCopyCannotBeKept) {
    Machine().fileFault = [](FileOperation, const std::string& path) {
        return Contains(path, "privacy_consent") ? FileFault::Fail : FileFault::None;
    };
    EXPECT_FALSE(ComplianceModule::ConsentGranted());
    Play("enter \n restart \n waitfor 游历 2s \n not 设置提示");
}

TEST_F(Gate, ConsentAndALoginThatCannotBeKeptAreTold) {
    // Neither the settings nor the consent's second copy can be written: once past the gate the player is told, once,
    // and told again when the settings are written after all.
    Machine().fileFault = [](FileOperation operation, const std::string& path) {
        // Only writes to these two files fail. The save itself can still be written, which is why
        // the script expects the settings notice and no save notice.
        const bool kept = Contains(path, "settings.json") || Contains(path, "privacy_consent");
        return operation == FileOperation::Write && kept ? FileFault::DiskFull : FileFault::None;
    };
    Play(
        "login \n waitfor 设置文件写入失败：存储空间不足。登录、隐私授权等设置尚未保存，下次启动时可能需要重新确认，"
        "游戏会继续尝试保存 \n see 设置提示 \n not 存档提示 \n audit \n shot ../gallery/settings_unwritten.png");
    Play("tap 知道了 \n wait 0.5 \n not 设置提示");
    Machine().fileFault = nullptr;
    Machine().Settings().Save();
    Play("waitfor 设置文件已恢复正常写入，当前设置已保存 \n tap 知道了 \n restart \n waitfor 开始指引 2s");
}

TEST_F(Gate, TheConsentIsWrittenAsEveryOtherFileIs) {
    // Made under another name and put in place, so that a consent stored before is never lost part way, and its
    // folder flushed.
    std::vector<std::pair<FileOperation, std::string>> steps;
    // The fault hook serves as a recorder here: it notes each operation that touches the consent,
    // by file name without the folder, and answers None so that the operation goes ahead.
    Machine().fileFault = [&](FileOperation operation, const std::string& path) {
        if (Contains(path, "privacy_consent")) steps.emplace_back(operation, path.substr(path.rfind('/') + 1));
        return FileFault::None;
    };
    NativePrivacyGate::MarkConsent();
    // The hook refers to the local list of steps, so it has to come off before that list goes out
    // of scope.
    Machine().fileFault = nullptr;
    using Step = std::pair<FileOperation, std::string>;
    EXPECT_THAT(steps, testing::ElementsAre(Step(FileOperation::Write, "privacy_consent.tmp"),
                                            Step(FileOperation::Move, "privacy_consent.tmp"),
                                            Step(FileOperation::Sync, "privacy_consent")));
    EXPECT_FALSE(Machine().FileExists(Machine().DataFolder() + "/privacy_consent.tmp"));
    EXPECT_TRUE(NativePrivacyGate::HasConsent());
}

TEST_F(Gate, EveryFailureOfTheStoreBlocksUntilARetrySucceeds) {
    using enum LocalStoreSdk::Fault;
    Agree();
    const char* button = "LoginPage/Login";
    for (const auto& [fault, detail] : {std::pair{Throws, "SDK调用异常："},
                                        {FailsToStart, "请检查网络后重新登录。"},
                                        {ReturnsNoUser, "平台未返回有效用户信息"}}) {
        The<LocalStoreSdk>().fault = fault;
        // std::exchange hands out LoginPage/Login on the first pass and 重新登录 on the later ones,
        // because each of those starts from the failure before it.
        Play(fmt::format("tap {} \n waitfor {} 1s", std::exchange(button, "重新登录"), detail));
        ExpectLocked();
    }
    The<LocalStoreSdk>().fault = None;
    Play("enter \n see 游历");
}

TEST_F(Gate, WrongSettingsBlockWithoutRetry) {
    Agree();
    for (const auto& [row, status] : {std::pair{"待配置,1", "好游快爆参数未配置"}, {"52913,0", "防沉迷服务未启用"}}) {
        Machine().resources["Veyrhold/Configs/app_settings.csv"] =
            fmt::format("hykbGameId,hykbComplianceEnabled\n{}\n", row);
        Play(fmt::format("restart \n wait 1.2 \n tap LoginPage/Login \n see {} \n not 重新登录", status));
        ExpectLocked();
    }
}

TEST_F(Gate, ASilentLoginThatFindsNoUserEndsOnTheLoginPage) {
    Play("enter");
    Machine().Settings().DeleteKey("Ambrevast.LocalLogin.Name");
    Play("restart \n waitfor 未通过认证时无法进入游戏 2s \n not 本地模拟登录");
}

TEST_F(Gate, AnEventFromAnotherThreadLocksTheRunningGameAndALoginRestoresIt) {
    Play("enter \n tap 全局顶栏/Settings");
    Toast("片刻之前");
    // The store is looked up before the thread starts, and the thread is joined before the script
    // goes on, so the event has been emitted in full when the game runs its next frames.
    std::thread([&store = The<LocalStoreSdk>()] { store.EmitAntiAddiction(2005, "今日游戏时间已到"); }).join();
    Play("wait 0.1 \n see 今日游戏时间已到 \n away 7200 \n not 洞府收益");
    ExpectLocked();
    Play("login \n see 洞府收益 \n enter \n see 游戏选项 \n wait 3 \n not 片刻之前");
}

TEST_F(Gate, ALockDuringABattleLeavesTheGamePlayable) {
    Play("enter \n tap 游历/Challenge \n wait 1");
    The<LocalStoreSdk>().EmitAntiAddiction(2005, "");
    Play("wait 0.1");
    ExpectLocked();
    Play("login \n not 回合 \n set attack 5000 \n tap 游历/Challenge \n waitfor 战斗胜利");
}

TEST_F(Gate, ALockDuringATreasureBattleGivesTheStepBack) {
    // The map is a list of 25 cells, five to a row. The 4 stands at index 23 (four full rows make
    // 20, then the fourth cell of the last), and tapping Cell23 must make that index the pending
    // one.
    Play(R"(enter
            set mainStageClears 8
            tap MainMap/TreasureMap
            tap 探宝窗口/ContentFrame/Enter
            set treasureMapRun.cellType [1,1,8,1,1, 1,1,1,1,1, 1,1,1,1,1, 1,1,1,1,1, 1,1,1,4,1]
            tap Cell23
            expect treasureMapRun.pendingBeastIndex 23)");
    The<LocalStoreSdk>().EmitAntiAddiction(2005, "");
    Play("wait 0.1 \n login \n see 路线探索中 \n expect treasureMapRun.stepsTaken 0");
}

TEST_F(Gate, CodedResultsBlockAdmitAndSwitchTheAccount) {
    Play("enter");
    const auto firstBinding = TryGetSaveBindingId();
    auto& gate = The<TapTapComplianceManager>();
    // Each row holds a result code, the text that comes with it and the script that must then
    // pass. In the last row the doubled backslash gives the script the two characters \n, as a
    // real line break would end the step.
    const std::tuple<int, const char*, const char*> blocks[] = {
        {1000, "", "see 认证状态已退出 \n see 请重新登录TapTap账号并完成防沉迷认证。 \n see 重新登录"},
        {1030, "", "see 当前时段无法进入游戏 \n not 重新登录"},
        {1050, "",
         "see 今日可玩时长已用完 \n see 防沉迷系统已限制继续游戏。请根据TapTap提示退出或切换账号。 \n not 重新登录"},
        {1100, "", "see 当前账号不符合游戏适龄要求 \n not 重新登录"},
        {1200, "线路繁忙", "see 线路繁忙 \n see 重新登录"},
        {9002, "", "see 实名认证尚未完成 \n see 完成实名认证后才能进入游戏。 \n see 重新登录"},
        {77, "", "see 返回码：77 \n see 防沉迷认证未完成 \n see 实名认证与防沉迷"},
        {78, "稍后再来", "see 返回码：78\\n稍后再来"},
    };
    for (const auto& [code, extra, shown] : blocks) {
        gate.HandleComplianceCallback(code, extra);
        Play(shown);
        ExpectLocked();
    }
    gate.HandleComplianceCallback(500, "");
    EXPECT_EQ(TryGetSaveBindingId(), firstBinding);

    gate.HandleComplianceCallback(1001, "");
    // Let in again before the new account is known: there is no account to bind a transfer code to.
    gate.HandleComplianceCallback(500, "");
    EXPECT_FALSE(TryGetSaveBindingId());
    Play("type 新客 \n tap 确认登录 \n wait 0.1 \n expect playerName \"新客\"");
    // value() throws when there is no binding, so this asks for a new one, not merely for a
    // difference.
    EXPECT_NE(TryGetSaveBindingId().value(), firstBinding);
}

TEST(StoreAccount, NicknamesAreMadeFitToBeNames) {
    // The limit is 16 characters as a reader sees them: e with a combining accent, 17 times over,
    // is 34 code points and keeps 16 accented letters, not 8. Inner blanks, the wide one included,
    // shrink to one space.
    const std::pair<std::string, std::string> cases[] = {
        {"", "无名"},
        {"\x01\x02", "无名"},
        {"  青 　 岚 ", "青 岚"},
        {"<b>", "＜b＞"},
        {Repeat("道", 20), Repeat("道", 16)},
        {Repeat("e\u0301", 17), Repeat("e\u0301", 16)},
    };
    for (const auto& [nickname, name] : cases) EXPECT_EQ(NormalizeTapTapNickname(nickname), name);
}

TEST(StoreAccount, TheBindingNeverChanges) {
    EXPECT_EQ(BuildSaveBindingId(" 42 "), "hykb:0254c06bb8d9d7ad9d45bc993c0ded0e42a22ed1459c349b4dde1f924b929c33");
    EXPECT_EQ(BuildSaveBindingId(" "), "");
}

TEST(StoreAccount, PlaceholdersAreNotConfigured) {
    for (const char* value : {" ", " 待配置", "YOUR_ID", "my_client_token"}) EXPECT_FALSE(Configured(value)) << value;
    EXPECT_TRUE(Configured("52913"));
}

TEST(UserAgreement, EndsWithWhereToAsk) {
    GameConfigs configs;
    configs.AppSettings.contactEmail = "dao@example.com";
    EXPECT_THAT(ComplianceDocuments::UserAgreement(configs),
                testing::EndsWith("遇到争议时，可通过dao@example.com或当前渠道商店页联系我们。"));
}

TEST(PrivacyPolicy, ListsOnlyThisChannelsSdksWithoutGaps) {
    GameConfigs configs;
    // Two of the four rows are listed; the other channel's and the one with enabled 0 are left
    // out. Numbers go to the listed rows alone, so 视频, fourth in the table, is number 2.
    configs.ThirdPartySdks = {{.id = "tapdb", .name = "别家"},
                              {.id = "hykb", .name = "登录"},
                              {.id = "old", .name = "停用", .enabled = 0},
                              {.id = "ads", .name = "视频", .privacyUrl = "末行"}};
    EXPECT_THAT(ComplianceDocuments::PrivacyPolicy(configs),
                testing::AllOf(HasSubstr("清单\n1. 登录\n"), HasSubstr("\n\n2. 视频\n"), Not(HasSubstr("别家")),
                               Not(HasSubstr("停用")), testing::EndsWith("隐私政策：末行")));
}

}  // namespace
