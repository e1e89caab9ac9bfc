#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "app/start_refusal.h"
#include "base/test_host.h"
#include "base/text.h"
#include "engine/desktop/error_box.h"
#include "engine/desktop/window_host.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// What a start that was refused showed: in boxes, and on standard error.
class StartRefusal : public testing::Test {
protected:
    StartRefusal() {
        ReplaceErrorBox([this](std::string_view title, std::string_view text) {
            EXPECT_EQ(title, kStartRefusedTitle);
            boxes.emplace_back(text);
        });
    }
    ~StartRefusal() override { ReplaceErrorBox(nullptr); }

    /// Claims `data` and expects to be refused; gives the one box's text, whose every line standard error says too,
    /// but for a path cut short.
    std::string Refused(const std::string& data) {
        testing::internal::CaptureStderr();
        const auto host = ClaimDataFolder(data, "");
        said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(host, nullptr);
        EXPECT_EQ(boxes.size(), 1);
        const std::string text = boxes.empty() ? "" : boxes.back();
        for (const std::string& line : Split(text, "\n")) {
            if (!Contains(line, "…")) {
                EXPECT_THAT(said, HasSubstr(line));
            }
        }
        return text;
    }

    const TestHost folder;
    const std::string root = folder.DataFolder();
    std::vector<std::string> boxes;
    /// On standard error.
    std::string said;
};

/// The columns that a line of a box takes: a Latin letter one, a Chinese character two.
int Columns(std::string_view line) {
    int columns = 0;
    while (!line.empty()) columns += PopCodePoint(line) < 0x80 ? 1 : 2;
    return columns;
}

/// Whether every line of a box fits its width, and the box the screen.
void ExpectFits(const std::string& box) {
    const auto lines = Split(box, "\n");
    EXPECT_LE(lines.size(), kBoxLines) << box;
    for (const std::string& line : lines) EXPECT_LE(Columns(line), kBoxColumns) << line;
}

TEST_F(StartRefusal, AFolderThatCannotBeMadeOrOpenedIsToldForWhatItIs) {
    fs::create_symlink(root + "/nowhere", root + "/link");
    fs::create_symlink(root + "/loop", root + "/loop");
    std::ofstream(root + "/file") << "not a folder";
    const struct {
        std::string data;
        std::string reason;
    } cases[] = {
        {root + "/link", root + "/link: 这是指向 " + root + "/nowhere 的链接，而那里什么也没有"},
        {root + "/link/saves", root + "/link: 这是指向 " + root + "/nowhere 的链接，而那里什么也没有"},
        {root + "/file", root + "/file: 这是一个文件，不是文件夹"},
        {root + "/file/saves", root + "/file: 这是一个文件，不是文件夹"},
        {root + "/loop", root + "/loop: 这个链接绕回了自身，无法到达任何文件夹"},
        {root + "/loop/saves", root + "/loop: 这个链接绕回了自身，无法到达任何文件夹"},
        // Not even the administrator may make a folder there.
        {"/sys/ambrevast/saves", "/sys/ambrevast/saves: 没有权限建立或打开这个文件夹"},
    };
    for (const auto& [data, reason] : cases) {
        boxes.clear();
        const std::string text = Refused(data);
        EXPECT_THAT(text, HasSubstr("存档文件夹无法使用")) << data;
        EXPECT_THAT(said, HasSubstr(reason)) << data;
        ExpectFits(text);
    }
    EXPECT_FALSE(fs::exists(root + "/nowhere"));
}

TEST_F(StartRefusal, AFolderWithoutANameIsRefusedForThat) {
    EXPECT_EQ(Refused(""), "存档文件夹无法使用。\n文件夹的路径是空的，没有指明任何文件夹");
}

TEST_F(StartRefusal, APathTooLongForTheBoxIsCutInItsMiddle) {
    // Five thousand characters, far more than a folder's name may have: the box once grew wider than any screen, and
    // the display refused to show it.
    const std::string data = root + "/" + Join(std::vector(24, std::string(199, 'd')), "/") + "/ambrevast-saves";
    const std::string text = Refused(data);
    EXPECT_THAT(text, HasSubstr("存档文件夹无法使用"));
    EXPECT_THAT(text, HasSubstr("路径太长"));
    // Where it lies, and what it is; standard error has it whole.
    EXPECT_THAT(text, HasSubstr(data.substr(0, 20)));
    EXPECT_THAT(text, HasSubstr("d…d"));
    EXPECT_THAT(text, HasSubstr(data.substr(data.size() - 20)));
    EXPECT_THAT(said, HasSubstr(data));
    ExpectFits(text);
}

TEST(StartRefusalBox, WrapsAsABoxDoesAndStaysWithinTheScreen) {
    const std::string running =
        "游戏已经在运行，存档在 /home/player/.local/share/ambrevast。\n请回到已经打开的游戏窗口。";
    const std::string prose = Repeat("存档文件夹无法使用，", 8);
    const std::string words = Repeat("the folder cannot be opened ", 6);
    const std::string many = Repeat("存档\n", 40);
    const struct {
        std::string text;
        std::string box;
    } cases[] = {
        // A text that fits stays as it is.
        {running, running},
        // Chinese breaks between characters, but never before a mark that ends a clause.
        {prose,
         "存档文件夹无法使用，存档文件夹无法使用，存档文件夹无法使用，\n"
         "存档文件夹无法使用，存档文件夹无法使用，存档文件夹无法使用，\n"
         "存档文件夹无法使用，存档文件夹无法使用，"},
        {Repeat("无", 29) + "用。", Repeat("无", 29) + "\n用。"},
        // Latin words break at their spaces.
        {words,
         "the folder cannot be opened the folder cannot be opened the\n"
         "folder cannot be opened the folder cannot be opened the\n"
         "folder cannot be opened the folder cannot be opened"},
        // A word longer than a line is cut where the line is full, and a box of many lines at the last it shows.
        {std::string(70, 'x'), std::string(60, 'x') + "\n" + std::string(10, 'x')},
        {many, Repeat("存档\n", 19) + "存档…"},
        // The mark fits on the last line, though that line was full.
        {Repeat(std::string(60, 'x') + "\n", 21), Repeat(std::string(60, 'x') + "\n", 19) + std::string(58, 'x') + "…"},
    };
    for (const auto& [text, box] : cases) {
        EXPECT_EQ(BoxText(text), box) << text;
        ExpectFits(BoxText(text));
    }
}

TEST(StartRefusalBox, ShortensOnlyPathsLongerThanALine) {
    const std::string table = "配置表必须保存为UTF-8编码：Resources/Veyrhold/Configs/sect_building_levels.csv";
    EXPECT_EQ(ShortenLongPaths(table), table);
    const std::string deep = "/" + Repeat("灵泉/", 40) + "saves";
    EXPECT_EQ(ShortenLongPaths(deep), deep);
    const std::string path = "/home/player/" + std::string(100, 'd') + "/saves";
    EXPECT_EQ(ShortenLongPaths("存档在 " + path + "。"),
              "存档在 /home/player/ddddddddddddddd…dddddddddddddddddddddd/saves。");
}

TEST_F(StartRefusal, ASecondCopySaysTheGameIsRunningAndLeavesItAlone) {
    TestHost running(root + "/game");
    ASSERT_TRUE(running.LockDataFolder());
    running.Settings().SetString("kept", "yes");
    running.Settings().Save();
    const auto before = fs::last_write_time(root + "/game/settings.json");

    EXPECT_THAT(Refused(root + "/game"), HasSubstr("游戏已经在运行，存档在 " + root + "/game"));
    EXPECT_EQ(fs::last_write_time(root + "/game/settings.json"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(root + "/game"), fs::directory_iterator()), 1);
    // The running copy keeps its claim.
    EXPECT_FALSE(TestHost(root + "/game").LockDataFolder());
}

TEST_F(StartRefusal, AFolderThatCanBeUsedIsClaimedWithoutAWord) {
    const auto host = ClaimDataFolder(root + "/new/saves", "");
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(fs::is_directory(root + "/new/saves"));
    EXPECT_FALSE(TestHost(root + "/new/saves").LockDataFolder());
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
