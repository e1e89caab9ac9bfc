#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/event.h"
#include "base/test_host.h"

TEST(Host, SettingsOutliveTheProcessOnlyOnceSaved) {
    TestHost host;
    host.Settings().SetInt("kept", 1);
    host.Settings().Save();
    host.Settings().SetString("lost", "yes");
    host.fileFault = [](auto, const auto&) { return FileFault::DiskFull; };
    host.Settings().Save();
    host.fileFault = nullptr;
    EXPECT_FALSE(std::filesystem::exists(host.DataFolder() + "/settings.json.tmp"));
    host.EndProcess();
    EXPECT_EQ(host.Settings().GetInt("kept"), 1);
    EXPECT_FALSE(host.Settings().HasKey("lost"));
}

TEST(Host, AWriteThatFailsPartWayLeavesNothingOfItself) {
    TestHost host;
    const std::string file = host.DataFolder() + "/file", folder = host.DataFolder() + "/folder";
    std::filesystem::create_directories(folder + "/kept");
    host.fileFault = [](auto, const auto&) { return FileFault::DiskFull; };
    // A new file, and one whose old contents the write had already cut away.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THROW(host.WriteFile(file, "new contents"), FileError);
        EXPECT_FALSE(std::filesystem::exists(file));
        std::ofstream(file) << "old contents";
    }
    host.fileFault = nullptr;
    // So does one that the system fails as it writes, or only as it closes the file.
    for (const SystemCall failing : {SystemCall::Write, SystemCall::Close}) {
        host.systemFault = [&](SystemCall call, const std::string&) { return call == failing ? EIO : 0; };
        EXPECT_THROW(host.WriteFile(file, "new contents"), FileError);
        EXPECT_FALSE(std::filesystem::exists(file));
        std::ofstream(file) << "old contents";
    }
    host.systemFault = nullptr;
    // A write that could not even open the file leaves what stands there.
    EXPECT_THROW(host.WriteFile(folder, "contents"), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/kept"));
}

TEST(Host, ResourcesStayInTheirFolder) {
    TestHost host;
    EXPECT_TRUE(host.ResourcePath("ChineseFont.ttf"));
    EXPECT_FALSE(host.ResourcePath("../CMakeCache.txt"));
    EXPECT_FALSE(host.ResourcePath(std::string("ChineseFont.ttf\0.png", 20)));
}

TEST(Host, ALinkReachesTheBrowserWholeAndNeverThroughAShell) {
    const TestHost folder;
    const std::string bin = folder.DataFolder() + "/bin";
    std::filesystem::create_directory(bin);
    std::ofstream(bin + "/xdg-open") << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.heard\"\n";
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH");
    setenv("PATH", (bin + ":" + path).c_str(), 1);
    DesktopHost host(folder.DataFolder(), "");

    const std::string link = "https://example.com/?q=$(touch " + folder.DataFolder() + "/ran) a&b;c";
    EXPECT_TRUE(host.OpenUrl(link));
    for (const char* refused : {"-h", "example.com", ""}) EXPECT_FALSE(host.OpenUrl(refused)) << refused;
    for (int i = 0; i < 500 && !std::filesystem::exists(bin + "/xdg-open.heard"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    setenv("PATH", path.c_str(), 1);
    std::string heard;
    std::getline(std::ifstream(bin + "/xdg-open.heard"), heard);
    EXPECT_EQ(heard, link + "|");
    EXPECT_FALSE(std::filesystem::exists(folder.DataFolder() + "/ran"));
}

TEST(Host, AFolderThatTheSystemRefusesIsToldInThePlayersWords) {
    const TestHost folder;
    const std::string saves = folder.DataFolder() + "/saves";
    const struct {
        int error;
        std::string reason;
    } cases[] = {
        {EROFS, saves + ": 这个文件夹所在的存储设备为只读"},
        {ENOSPC, saves + ": 存储空间不足"},
        {EDQUOT, saves + ": 存储空间不足"},
        {EACCES, saves + ": 没有权限建立或打开这个文件夹"},
        // What the player cannot mend keeps the system's own words.
        {EIO, saves + ": " + std::strerror(EIO)},
    };
    for (const auto& [error, reason] : cases) EXPECT_EQ(DesktopHost::WhyNoFolder(saves, error), reason) << error;
}

TEST(Host, OnlyOneCopyHoldsADataFolder) {
    TestHost first;
    EXPECT_TRUE(first.LockDataFolder());
    EXPECT_FALSE(TestHost(first.DataFolder()).LockDataFolder());
}

TEST(Event, AListenerCancelledDuringARaiseIsNotCalled) {
    Event<int> event;
    int sum = 0;
    Subscription second;
    const auto first = event.Subscribe([&](int value) {
        sum += value;
        second.Cancel();
    });
    second = event.Subscribe([&](int) { sum = -1; });
    event.Raise(2);
    event.Raise(3);
    EXPECT_EQ(sum, 5);
}
