#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "app/start_refusal.h"
#include "base/test_host.h"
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

    /// Claims `data` and expects to be refused; gives the one box's text, which standard error says too.
    std::string Refused(const std::string& data) {
        testing::internal::CaptureStderr();
        const auto host = ClaimDataFolder(data, "");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(host, nullptr);
        EXPECT_EQ(boxes.size(), 1);
        const std::string text = boxes.empty() ? "" : boxes.back();
        EXPECT_THAT(said, HasSubstr(text));
        return text;
    }

    const TestHost folder;
    const std::string root = folder.DataFolder();
    std::vector<std::string> boxes;
};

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
        EXPECT_THAT(text, HasSubstr(reason)) << data;
    }
    EXPECT_FALSE(fs::exists(root + "/nowhere"));
}

TEST_F(StartRefusal, AFolderWithoutANameIsRefusedForThat) {
    EXPECT_EQ(Refused(""), "存档文件夹无法使用。\n文件夹的路径是空的，没有指明任何文件夹");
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
