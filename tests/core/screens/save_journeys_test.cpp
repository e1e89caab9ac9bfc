/*
 * Plays whole journeys of saving, moving and recovering a game by scripted taps on its screens.
 * The transfer tests carry a code from one installation to another as clipboard segments, in the
 * order paste, validate, confirm; a changed input takes the passed check back. The later tests
 * make the host's file calls fail, damage a file or move the clock, then check the notices and
 * that the data is still there. Clipboard and scene are reached through the current host, so one
 * driver ends before the next begins.
 */
#include <gmock/gmock.h>

#include "base/crypto.h"
#include "base/text.h"
#include "core/root/game_bootstrap.h"
#include "core/save/save_migration_service.h"
#include "platform/gate/local_store_sdk.h"
#include "platform/gate/platform_compliance.h"
#include "support/played_game.h"
#include "ui/shell/common_confirm_window.h"
#include "ui/shell/game_screen.h"

namespace {

// Cancelling the window leaves the settings open below it, so tests reopen it with a bare tap on
// SaveMigration.
constexpr std::string_view kOpenTransfer = "enter \n tap 全局顶栏/Settings \n tap SaveMigration";

/// The three segments of a game with 4321 stones, copied on an installation of its own.
std::vector<std::string> CopySegmentsElsewhere() {
    Driver other;
    // A new game has 500 stones, so 4321 tells an imported save from an untouched one.
    EXPECT_TRUE(other.Run("enter \n set spiritStones 4321"));
    // Noise does not compress, so it lengthens the code.
    Game::Change([](GameState& state) { state.redeemedCodes = {ToHex(Host::Get().RandomBytes(1500))}; });
    EXPECT_TRUE(other.Run(kOpenTransfer));
    std::vector<std::string> segments;
    // The button's label names the segment that the next press copies, and after the third it
    // offers the first again. Tapping by label checks the order too.
    const std::pair<const char*, int> copies[] = {
        {"生成并复制第1段", 1}, {"复制下一段（2/3）", 2}, {"复制下一段（3/3）", 3}, {"重新复制第1段", 1}};
    for (const auto& [label, position] : copies) {
        const Outcome copied =
            other.Run(fmt::format("tap {} \n see 第 {}/3 段已复制，请发送后返回复制下一段", label, position));
        EXPECT_TRUE(copied) << copied.message;
        // Read before the next tap, which overwrites the clipboard.
        segments.push_back(Host::Get().Clipboard());
    }
    // The fourth copy repeats the first, so going round did not make a new code. Without it,
    // segments 1 to 3 are at indexes 0 to 2.
    EXPECT_EQ(segments.back(), segments.front());
    segments.pop_back();
    return segments;
}

struct Segments {
    std::vector<std::string> segments = CopySegmentsElsewhere();
};

/// What the transfer window's preview says.
std::string PreviewText() {
    // The transfer window must exist, as each lookup goes straight into the next.
    return Scene::Current().Find("主界面")->FindDeep("存档迁移窗口")->FindDeep("Preview")->Get<Text>()->GetText();
}
// A tap would not tell: scripts below tap ConfirmImport before any check has passed and just
// expect the stones unchanged.
bool ConfirmPressable() {
    return Scene::Current().Find("主界面")->FindDeep("ConfirmImport")->Get<Button>()->Interactable();
}

// Bases are built in the order listed, so the other installation makes its segments and is
// destroyed before PlayedGame starts this test's own game. In the other order the two would
// overlap.
class SaveTransfer : protected Segments, public PlayedGame {
protected:
    // The text goes by the clipboard and not through the script, so it may hold line breaks, which
    // in a script part the steps. The answer does go into the script and has to fit on one line.
    void Paste(std::string_view text, std::string_view answer) {
        Machine().SetClipboard(text);
        Play(fmt::format("tap PasteCode \n see {}", answer));
    }

    // Looks only for "段", which the segment messages share, and leaves the result of the
    // validation for the caller to check.
    void PasteAllAndValidate() {
        Play(kOpenTransfer);
        for (const auto& segment : segments) Paste(segment, "段");
        Play("tap ValidateCode");
    }
};

TEST_F(SaveTransfer, ShuffledSegmentsCarryTheSaveToAnotherInstallation) {
    Play(kOpenTransfer);
    Paste(" \n", "剪贴板中没有迁移码");
    Paste(segments[2], "已接收第 3 段，当前 1/3 段");
    // A repeat is named as such and does not raise the count. Nor does the malformed segment after
    // it, so segments[0] makes it 2 of 3.
    Paste(segments[2], "该分段已经粘贴过，当前 1/3 段");
    Paste("QRVT1S.broken", "迁移码分段格式不正确");
    Paste(segments[0], "已接收第 1 段，当前 2/3 段");
    Play("tap ValidateCode \n see 迁移码尚未收齐，当前 2/3 段");
    Paste(segments[1], "迁移码已收齐：3/3 段");
    // No check has passed yet, so this tap must leave the game's own 500 stones.
    Play("tap ConfirmImport \n expect spiritStones 500");

    Play("tap ValidateCode \n see 即将导入的存档");
    // The whole text has to match: name and time exactly, but realm, power and check number only
    // by their shape.
    EXPECT_THAT(PreviewText(),
                testing::MatchesRegex("即将导入的存档\n角色：无名    境界：[^ ]+ · [^ ]+\n战力：[0-9]+    "
                                      "生成时间：2026-01-05 12:00\n校验编号：[0-9A-F]{8}\n"
                                      "确认后将覆盖当前进度，原存档会先自动备份。"));
    EXPECT_TRUE(ConfirmPressable());
    // Reopened, the window asks for the check again.
    Play("tap 取消 \n tap SaveMigration \n see 尚未校验迁移码");
    EXPECT_FALSE(ConfirmPressable());
    // The segments outlive the closing of the window, so validating works without another paste;
    // just the passed check was dropped.
    Play("tap ValidateCode \n see 即将导入的存档 \n tap ConfirmImport");
    // The import reloads the game, so the script has to enter again before it reads the stones.
    Play("wait 0.1 \n enter \n not 存档迁移 \n expect spiritStones 4321");
    EXPECT_TRUE(Machine().FileExists(Game::Root().Saves().MigrationBackupPath()));
    // The reloaded scene is whole.
    Play("away 7200 \n see 洞府收益 \n audit");
}

TEST_F(SaveTransfer, AnEditedCodeOrAFailedBackupImportsNothing) {
    PasteAllAndValidate();
    // Fails the backup's path alone, so it is the missing backup that stops the import, not a main
    // save that cannot be written.
    Machine().fileFault = [](FileOperation, const std::string& path) {
        return Contains(path, "before_migration") ? FileFault::Fail : FileFault::None;
    };
    Play("tap ConfirmImport \n see 当前存档备份失败，已取消迁移");
    // With files working again, what stops the next import is the edit: the code passes first,
    // then one typed letter voids the check.
    Machine().fileFault = nullptr;

    Play("tap ValidateCode \n tap MigrationCode \n type x \n see 迁移码已变化，请重新校验。");
    Play("tap ConfirmImport \n tap 取消 \n not 旧设备 \n expect spiritStones 500");
}

TEST_F(SaveTransfer, AnotherAccountCannotReadTheCode) {
    // Has to be set before PasteAllAndValidate enters the game, because the login makes the
    // account from this name.
    Machine().Settings().SetString("Ambrevast.LocalLogin.Name", "别人");
    PasteAllAndValidate();
    Play("see 不属于当前好游快爆账号 \n tap ConfirmImport \n expect spiritStones 500");
}

TEST_F(SaveTransfer, ADamagedSegmentIsToldApartFromAMissingOne) {
    std::string damaged = segments[1];
    // Swaps the last letter for a different one, A for B and anything else for A, so the length
    // and the header stay right. The segment is accepted on its own, and the damage shows only
    // when the third completes the set.
    damaged.back() = damaged.back() == 'A' ? 'B' : 'A';
    Play(kOpenTransfer);
    Paste(segments[0], "已接收第 1 段，当前 1/3 段");
    Paste(damaged, "已接收第 2 段，当前 2/3 段");
    Paste(segments[2], "迁移码分段校验失败，可能有内容被截断或修改");
    // The preview no longer counts the segments as if one were still to come.
    Play("see 已收集 3/3 段，但未能拼合成完整的迁移码 \n not 正在接收分段迁移码");
    Play("tap ValidateCode \n see 迁移码分段校验失败，可能有内容被截断或修改 \n not 尚未收齐 \n see 已收集 3/3 段");
    // A different text for a position already filled replaces the old one, where the same text
    // would be called a repeat. One good paste mends the set.
    Paste(segments[1], "全部 3 段已收齐并通过完整性校验，请点击“校验并预览”");
    Play("tap ValidateCode \n see 即将导入的存档");
}

TEST_F(SaveTransfer, AWholeCodeTakesThePlaceOfTheSegmentsAndOfTheLastPreview) {
    std::string whole(SaveMigrationService::kCodePrefix);
    // The payload of a segment is what follows its last dot; joined in order behind the prefix,
    // the payloads give the whole code.
    for (const auto& segment : segments) whole += segment.substr(segment.rfind('.') + 1);
    std::string altered = whole;
    // With one letter changed in the middle, the paste still passes for a whole code, and only the
    // validation finds the damage.
    altered[altered.size() / 2] = altered[altered.size() / 2] == 'A' ? 'B' : 'A';
    Play(kOpenTransfer);
    Paste(segments[0], "已接收第 1 段，当前 1/3 段");
    // Neither the segments that were being collected nor the save that was previewed are what the input now holds.
    Paste(whole, "已粘贴完整迁移码，请点击“校验并预览”");
    Play("see 尚未校验迁移码 \n not 正在接收分段迁移码");
    Play("tap ValidateCode \n see 迁移码校验通过 \n see 即将导入的存档");
    Paste(altered, "已粘贴完整迁移码，请点击“校验并预览”");
    Play("see 尚未校验迁移码 \n not 即将导入的存档");
    Play("tap ValidateCode \n see 迁移码已损坏、被修改 \n see 迁移码校验失败，不会修改当前存档。");
    Play("tap ConfirmImport \n expect spiritStones 500");
}

TEST_F(SaveTransfer, ASegmentOfAnotherCodeStartsTheCollectionOver) {
    Play(kOpenTransfer);
    Paste(segments[0], "已接收第 1 段，当前 1/3 段");
    // This installation's own code is another batch.
    Play("tap CopyCode \n tap PasteCode \n see 已接收第 1 段，当前 1/");
    const std::string ownFirst = Machine().Clipboard();
    // Counts 1 of 3 and not 2, because segments[0] was dropped when the other batch came in.
    Paste(segments[1], "已接收第 2 段，当前 1/3 段");
    Play("tap ValidateCode \n see 迁移码尚未收齐，当前 1/3 段");

    // Closing keeps what was handed out and what came in.
    Play("tap 取消 \n tap SaveMigration \n see 复制下一段（2/ \n tap CopyCode");
    // The same first 16 characters with a different rest mean the next segment of the same batch:
    // the window went on with the code it had.
    EXPECT_EQ(Machine().Clipboard().substr(0, 16), ownFirst.substr(0, 16));
    EXPECT_NE(Machine().Clipboard(), ownFirst);
    Paste(segments[2], "已接收第 3 段，当前 2/3 段");
}

/// Logs in through the store's window with `name` typed as it stands.
std::string LogInAs(std::string_view name) {
    // These are the steps of a first start, where the consent, the login page and the guide come
    // before the game.
    return fmt::format(R"(waitfor 健康游戏忠告
                          tap Answers/Consent
                          tap Buttons/Agree
                          tap LoginPage/Login
                          waitfor 本地模拟登录
                          type "{}"
                          tap 确认登录
                          wait 0.1
                          tap 跳过指引)",
                       name);
}

/// Every segment of the code that the logged-in machine makes, from its transfer window, which is left open.
std::vector<std::string> CopyEverySegment(Driver& machine) {
    std::vector<std::string> segments;
    EXPECT_TRUE(machine.Run("tap 全局顶栏/Settings \n tap SaveMigration \n tap CopyCode"));
    // The copies go round the segments back to the first.
    for (std::string copied = Host::Get().Clipboard(); segments.empty() || copied != segments.front();
         copied = Host::Get().Clipboard()) {
        // Kept before the next tap replaces it. A code of a single segment ends after one round,
        // as its second copy equals the first.
        segments.push_back(copied);
        EXPECT_TRUE(machine.Run("tap CopyCode"));
    }
    return segments;
}

/// What the transfer window says of the code, given whole or as its segments. It is opened from the settings, and left
/// open.
std::string Validated(Driver& machine, const std::vector<std::string>& code) {
    // Starts from the settings with no transfer window open, so a window left by an earlier call
    // or by CopyEverySegment has to be cancelled first.
    EXPECT_TRUE(machine.Run("tap SaveMigration"));
    for (const std::string& part : code) {
        Host::Get().SetClipboard(part);
        EXPECT_TRUE(machine.Run("tap PasteCode"));
    }
    EXPECT_TRUE(machine.Run("tap ValidateCode"));
    return Scene::Current().Find("主界面")->FindDeep("存档迁移窗口")->FindDeep("Status")->Get<Text>()->GetText();
}

TEST(SaveTransferAccount, TheNameShownAtTheLoginReadsACodeMadeUnderTheNameTyped) {
    // Each typed name stands beside the one shown: cut to sixteen characters, double blanks made
    // single, angle brackets turned into full-width ones.
    const std::tuple<std::string, std::string> names[] = {
        {Repeat("测", 20), Repeat("测", 16)},
        {"青  岚", "青 岚"},
        {"<剑>", "＜剑＞"},
        // The cut at the sixteenth character leaves a blank at the end, which the name shown does not keep.
        {Repeat("测", 15) + " 测测", Repeat("测", 15)},
    };
    for (const auto& [typed, shown] : names) {
        std::vector<std::string> segments;
        {
            // This machine ends with the block, before the next driver starts, and just its
            // segments go on.
            Driver old;
            ASSERT_TRUE(old.Run(LogInAs(typed)));
            segments = CopyEverySegment(old);
            EXPECT_EQ(PreviewText(), fmt::format("本机存档已生成分段迁移码\n角色：{}    共 {} 段\n"
                                                 "各段可分开发送，接收端支持乱序粘贴。",
                                                 shown, segments.size()));
        }
        Driver other;
        // Typing the name shown gives the same name back, so cleaning it twice changes nothing.
        ASSERT_TRUE(other.Run(LogInAs(shown) + "\n expect playerName \"" + shown + "\" \n tap 全局顶栏/Settings"));
        EXPECT_EQ(Validated(other, segments), "迁移码校验通过") << typed;
    }
}

// Follows the local login, whose account id is "local-" and the hex SHA-256 of the name. One blank
// more in a name gives another account.
std::string AccountBinding(std::string_view name) {
    return PlatformCompliance::BuildSaveBindingId("local-" + ToHex(Sha256(name)));
}

TEST(SaveTransferAccount, ANameKeptAsTypedByAnOlderBuildSendsItsCodesToTheNameShownAndStillReadsItsOwn) {
    const std::string foreign = "迁移码已损坏、被修改，或不属于当前好游快爆账号";
    const std::tuple<std::string, std::string> names[] = {
        {Repeat("测", 20), Repeat("测", 16)},
        {"青  岚", "青 岚"},
        {"<剑>", "＜剑＞"},
    };
    for (const auto& [kept, shown] : names) {
        SCOPED_TRACE(kept);
        std::vector<std::string> segments;
        std::string another;
        {
            Driver old;
            // Written straight into the settings, the name does not pass through the login window,
            // and the account stays tied to the raw text.
            old.Session().GetHost().Settings().SetString("Ambrevast.LocalLogin.Name", kept);
            ASSERT_TRUE(old.Run("enter \n expect playerName \"" + shown + "\""));
            segments = CopyEverySegment(old);
            ASSERT_TRUE(old.Run("tap 取消 \n set spiritStones 4321"));
            // As the older build made them on this machine, for the account of the name as it was kept.
            const std::string older =
                SaveMigrationService::TryCreate(Game::State(), AccountBinding(kept)).value.value();
            // A third account's code of the same state, to show that accepting codes for the kept
            // name does not open the door to others.
            another = SaveMigrationService::TryCreate(Game::State(), AccountBinding("别人")).value.value();
            // Both codes hold 4321 stones, so from here that number can come back only by the
            // import.
            ASSERT_TRUE(old.Run("set spiritStones 1"));
            EXPECT_EQ(Validated(old, {another}), foreign);
            ASSERT_TRUE(old.Run("tap 取消"));
            EXPECT_EQ(Validated(old, {older}), "迁移码校验通过");
            ASSERT_TRUE(old.Run("tap ConfirmImport \n wait 0.1 \n enter \n expect spiritStones 4321"));
        }
        Driver other;
        ASSERT_TRUE(other.Run(LogInAs(shown) + "\n tap 全局顶栏/Settings"));
        EXPECT_EQ(Validated(other, {another}), foreign);
        ASSERT_TRUE(other.Run("tap 取消"));
        EXPECT_EQ(Validated(other, segments), "迁移码校验通过");
    }
}

using SavedGame = PlayedGame;

TEST_F(SavedGame, ANameKeptByAnOlderBuildKeepsItsAccount) {
    // Older builds kept the name as it was typed, emoji and all, and the account is made from what is kept. Its
    // transfer codes are made for the name shown, and those made for its own account are read too.
    const std::string typed = "👨" + Repeat("测", 20);
    Machine().Settings().SetString("Ambrevast.LocalLogin.Name", typed);
    Play("enter \n expect playerName \"" + Repeat("测", 16) + "\"");
    // The id hashes the kept text whole, the emoji and all twenty characters, though the name
    // shown has sixteen.
    EXPECT_EQ(The<LocalStoreSdk>().CurrentUser()->id, "local-" + ToHex(Sha256(typed)));
    EXPECT_EQ(PlatformCompliance::FormerSaveBindingId(), AccountBinding(typed));
    EXPECT_EQ(PlatformCompliance::TryGetSaveBindingId(), AccountBinding(Repeat("测", 16)));
}

TEST_F(SavedGame, TheBackupLoadsWhenTheMainSaveIsDamaged) {
    Play("enter \n set spiritStones 777");
    const std::string path = Game::Root().Saves().MainPath();
    // Closed first, so that the running game does not write over the damaged file.
    driver.Session().Quit();
    // Cuts the JSON off in the middle, which takes a save longer than 2000 bytes. The 777 then has
    // to come from the backup.
    Machine().WriteFile(path, Machine().ReadFile(path).substr(0, 2000));
    Play("restart \n enter \n expect spiritStones 777");
}

TEST_F(SavedGame, SettingsThatCannotBeReadAreToldByWhyAndKept) {
    Play("enter");
    driver.Session().Quit();
    const std::string settings = Machine().DataFolder() + "/settings.json";
    const std::string before = Machine().ReadFile(settings);
    Machine().fileFault = [settings](FileOperation operation, const std::string& path) {
        // Only reading this one file fails, and for want of permission, so the notice must not
        // call it damaged.
        if (operation == FileOperation::Read && path == settings) throw DesktopHost::FailureAt(path, EACCES);
        return FileFault::None;
    };
    Play(
        "restart \n login \n waitfor 设置文件无法读取（没有权限），已暂用默认设置；原文件暂未能另存，在能另存之前本次的"
        "设置更改不会写入，以免覆盖它 \n see 设置提示 \n not 已损坏 \n audit \n shot "
        "../gallery/settings_unreadable.png");
    Play("tap 知道了 \n wait 0.5 \n not 设置提示");
    // The fault is still set, so the call names the base class's ReadFile to reach the file past
    // it.
    EXPECT_EQ(Machine().DesktopHost::ReadFile(settings), before);
}

TEST_F(SavedGame, AClockWarningAtTheStartWaitsForTheGate) {
    Play("enter");
    driver.Session().Quit();
    // Set back while the game is closed, so the restart finds it at once, yet the warning has to
    // wait for the login.
    Machine().utc -= Days(2);
    Play("restart \n not 设备时间异常 \n login \n see 设备时间异常");
}

TEST_F(SavedGame, ASaveNoticeWaitsForTheQuestionThatIsOpen) {
    Play("enter");
    The<CommonConfirmWindow>().Show("入域确认", "是否入域", "确认入域", "取消", {});
    Machine().fileFault = [](FileOperation operation, const std::string&) {
        return operation == FileOperation::Write ? FileFault::DiskFull : FileFault::None;
    };
    // The save fails while the question is open; cancelling the question lets the notice through.
    Play("grant ore:1 \n wait 0.5 \n see 是否入域 \n not 存档写入失败 \n tap 取消");
    Play("waitfor 存档写入失败：存储空间不足 1s \n logged 临时档写入失败 \n tap 知道了");
    Machine().fileFault = nullptr;
    Play("grant ore:1 \n waitfor 存档已恢复正常写入 1s \n tap 知道了 \n wait 0.5 \n not 存档提示 \n audit");
}

TEST_F(SavedGame, ASaveThatCannotBeReadBackAtTheLimitOnOpenFilesSaysSo) {
    Play("enter");
    Machine().fileFault = [](FileOperation operation, const std::string& path) {
        // Writing works and just the reading back of the temporary file fails, so the message has
        // to name the limit on open files, not an incomplete file.
        if (operation == FileOperation::Read && path.ends_with(".tmp")) throw DesktopHost::FailureAt(path, EMFILE);
        return FileFault::None;
    };
    Play(
        "grant ore:1 \n waitfor 存档写入失败：同时打开的文件数已达系统上限。当前进度尚未保存，游戏会继续尝试保存 1s \n "
        "not 无法完整读回 \n logged 无法读取veyrhold_save.json.tmp \n audit \n shot "
        "../gallery/save_open_file_limit.png \n tap 知道了");
    Machine().fileFault = nullptr;
    Play("grant ore:1 \n waitfor 存档已恢复正常写入 1s \n tap 知道了");
}

TEST_F(SavedGame, AClosingSaveThatTheDeviceStillDoesNotConfirmAsks) {
    Play("enter");
    Machine().fileFault = [](FileOperation operation, const std::string&) {
        // The data is written and only the sync fails, so the notice speaks of a save not
        // confirmed, not of a failed one.
        return operation == FileOperation::Sync ? FileFault::Fail : FileFault::None;
    };
    Play("grant ore:1 \n waitfor 存档已写入，但存储设备未能确认保存 1s \n logged 存档文件夹未能同步 \n tap 知道了");
    // Closing tries the save again, and as its sync fails too, the game asks before it ends.
    Play(
        "close \n see 存档未能确认 \n see "
        "存档已写入，但存储设备仍未确认保存。现在关闭游戏，若随后断电，可能回到之前的进度。");
    Play("logged 存档文件夹未能同步 \n audit \n tap 留在游戏");
    ASSERT_TRUE(driver.Session().Running());
    // With the sync working again, the same request closes the game without a question.
    Machine().fileFault = nullptr;
    Play("close");
    EXPECT_FALSE(driver.Session().Running());
}

}  // namespace
