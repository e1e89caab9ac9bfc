#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
        {EIO, saves + ": 无法建立或打开这个文件夹：存储设备读写出错"},
        {ELOOP, saves + ": 无法建立或打开这个文件夹：路径中的链接层层相连、绕回了自身"},
        // What the game has no words for is still told in the player's language, with the system's number for it.
        {EBUSY, saves + ": 无法建立或打开这个文件夹：系统错误码 16"},
    };
    for (const auto& [error, reason] : cases) EXPECT_EQ(DesktopHost::WhyNoFolder(saves, error), reason) << error;
}

TEST(Host, ADataFolderThatIsALinkToItselfIsToldInThePlayersWords) {
    const TestHost folder;
    const std::string loop = folder.DataFolder() + "/loop";
    std::filesystem::create_symlink(loop, loop);
    for (const std::string& data : {loop, loop + "/saves"}) {
        try {
            DesktopHost host(data, "");
            ADD_FAILURE() << data;
        } catch (const FileError& error) {
            EXPECT_EQ(error.what(), loop + ": 这个链接绕回了自身，无法到达任何文件夹");
        }
    }
}

/// Runs `operation`, which must not wait on the pipe at `pipe`: one that does is let go, by the other end of the pipe
/// being opened, and fails the test.
void WithoutWaiting(const std::string& pipe, const std::function<void()>& operation) {
    auto done = std::async(std::launch::async, operation);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return done.get();
    ADD_FAILURE() << "waited on " << pipe;
    const int end = open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    done.wait();
    close(end);
}

TEST(Host, WhatIsNotAFileStandsInTheWayAndIsNeitherWaitedOnNorTouched) {
    TestHost host;
    const std::string pipe = host.DataFolder() + "/pipe", file = host.DataFolder() + "/file",
                      other = host.DataFolder() + "/other";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    host.WriteFile(file, "kept");
    // A pipe, a link to one, and a link to a device.
    const std::string pipeLink = host.DataFolder() + "/pipe-link", deviceLink = host.DataFolder() + "/device-link";
    std::filesystem::create_symlink(pipe, pipeLink);
    std::filesystem::create_symlink("/dev/null", deviceLink);
    for (const std::string& odd : {pipe, pipeLink, deviceLink}) {
        SCOPED_TRACE(odd);
        const std::pair<const char*, std::function<void()>> operations[] = {
            {"read", [&] { host.ReadFile(odd); }},
            {"write", [&] { host.WriteFile(odd, "new"); }},
            {"copy from", [&] { host.CopyFile(odd, other, true); }},
            {"copy to", [&] { host.CopyFile(file, odd, true); }},
            {"move from", [&] { host.MoveFile(odd, other); }},
        };
        for (const auto& [name, operation] : operations) {
            WithoutWaiting(pipe, [&] {
                try {
                    operation();
                    ADD_FAILURE() << name;
                } catch (const FileError& error) {
                    EXPECT_EQ(error.problem, FileProblem::InTheWay) << name;
                    EXPECT_EQ(error.path, odd) << name;
                    EXPECT_FALSE(error.folder) << name;
                }
            });
        }
        EXPECT_FALSE(host.FileExists(odd));
        EXPECT_FALSE(std::filesystem::exists(other));
    }
    // A file is never moved over a pipe, and a pipe is never removed; a link is, and what it leads to stays.
    EXPECT_THROW(host.MoveFile(file, pipe), FileError);
    EXPECT_THROW(host.DeleteFile(pipe), FileError);
    host.MoveFile(file, pipeLink);
    EXPECT_EQ(host.ReadFile(pipeLink), "kept");
    host.DeleteFile(deviceLink);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST(Host, EveryFileErrorIsToldInThePlayersWords) {
    TestHost host;
    const std::string folder = host.DataFolder(), file = folder + "/file", gone = folder + "/gone/file";
    host.WriteFile(file, "kept");
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"read what is not there", [&] { host.ReadFile(folder + "/missing"); }},
        {"copy over a file", [&] { host.CopyFile(file, file, false); }},
        {"write under a file", [&] { host.WriteFile(file + "/inside", ""); }},
        {"write into a folder that has gone", [&] { host.WriteFile(gone, ""); }},
        {"move into a folder that has gone", [&] { host.MoveFile(file, gone); }},
        {"move what is not there", [&] { host.MoveFile(folder + "/missing", file); }},
    };
    for (const auto& [name, failure] : failures) {
        try {
            failure();
            ADD_FAILURE() << name;
        } catch (const FileError& error) {
            // The path aside, no word of the system's own.
            std::string words = error.what();
            for (const std::string& path : {gone, file + "/inside", folder + "/missing", file}) {
                if (const auto at = words.find(path); at != words.npos) words.erase(at, path.size());
            }
            EXPECT_TRUE(std::ranges::none_of(words, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
                << name << ": " << error.what();
        }
    }
    EXPECT_EQ(host.ReadFile(file), "kept");
}

TEST(Host, OnlyOneCopyHoldsADataFolder) {
    TestHost first;
    EXPECT_TRUE(first.LockDataFolder());
    EXPECT_FALSE(TestHost(first.DataFolder()).LockDataFolder());
    // Also once the folder has been removed and made again.
    std::filesystem::remove_all(first.DataFolder());
    EXPECT_TRUE(first.CreateFolder(first.DataFolder()));
    EXPECT_FALSE(TestHost(first.DataFolder()).LockDataFolder());
}

TEST(Host, ADataFolderMadeAgainIsHeldFromTheMomentItIsThere) {
    const TestHost parent;
    const std::string folder = parent.DataFolder() + "/data";
    // Named with a slash at its end, as it may be given.
    TestHost first(folder + "/");
    ASSERT_TRUE(first.LockDataFolder());
    // A second copy starting over and over while the folder is removed and made again never finds it free.
    std::atomic<bool> done = false;
    std::atomic<int> taken = 0;
    std::thread second([&] {
        while (!done) {
            const int claim = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            // Only a claim on a folder that is still there counts: one opened before the removal holds nothing.
            struct stat held {};
            if (claim >= 0 && flock(claim, LOCK_EX | LOCK_NB) == 0 && fstat(claim, &held) == 0 && held.st_nlink > 0) {
                ++taken;
            }
            if (claim >= 0) close(claim);
        }
    });
    for (int round = 0; round < 2000 && taken == 0; ++round) {
        std::filesystem::remove_all(folder);
        // Made again, so that the player is told.
        if (!first.CreateFolder(first.DataFolder())) {
            ADD_FAILURE() << round;
            break;
        }
    }
    done = true;
    second.join();
    EXPECT_EQ(taken, 0);
    EXPECT_FALSE(TestHost(folder).LockDataFolder());
    // Nothing is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder).parent_path())) {
        EXPECT_FALSE(entry.path().string().starts_with(folder + ".")) << entry.path();
    }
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
