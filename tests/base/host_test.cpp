#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/event.h"
#include "base/test_host.h"
#include "support/log_capture.h"
#include "support/open_file_limit.h"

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

TEST(Host, AFileWrittenAsItIsMadeHoldsItsPiecesAndNothingOfAWriteThatFailsPartWay) {
    TestHost host;
    // Waiting for the storage device, as the window's host does, so that the device is set to work on what has come.
    host.durable = true;
    const std::string file = host.DataFolder() + "/file";
    const auto openDescriptors = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    // Pieces of 50 KB, each told apart, from a thread other than the caller's, as the save's lanes hand them.
    std::string whole;
    for (int piece = 0; piece < 40; ++piece) whole += std::string(50'000, static_cast<char>('a' + piece % 26));
    const auto inPieces = [&](int pieces, bool throws) {
        return [&whole, pieces, throws](const Host::Pieces& write) {
            // What a piece's write throws comes back with the thread.
            std::async(std::launch::async, [&] {
                for (int piece = 0; piece < pieces; ++piece)
                    write(std::string_view(whole).substr(piece * 50'000, 50'000));
            }).get();
            if (throws) throw std::runtime_error("封存失败");
        };
    };
    host.WriteFileAsMade(file, inPieces(40, false));
    EXPECT_EQ(host.ReadFile(file), whole);
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const auto before = openDescriptors();
    // What makes the pieces fails after a part of them was written: it is what the caller hears, and the file goes.
    EXPECT_THROW(
        try { host.WriteFileAsMade(file, inPieces(20, true)); } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "封存失败");
            throw;
        },
        std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(openDescriptors(), before);

    // So does a piece that the system refuses, whichever it is, told as what the system said.
    const struct {
        SystemCall call;
        int error;
        FileProblem problem;
    } refusals[] = {
        {SystemCall::Write, ENOSPC, FileProblem::NoSpace},     {SystemCall::Write, EFBIG, FileProblem::TooLarge},
        {SystemCall::Write, EIO, FileProblem::Other},          {SystemCall::Sync, EIO, FileProblem::Other},
        {SystemCall::Close, ENOSPC, FileProblem::NoSpace},     {SystemCall::WriteBack, EIO, FileProblem::Other},
        {SystemCall::WriteBack, ENOSPC, FileProblem::NoSpace},
    };
    for (const auto& [failing, error, problem] : refusals) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(failing), error));
        std::atomic<int> calls = 0;
        // The 20th write, half way.
        host.systemFault = [&, failing, error](SystemCall call, const std::string&) {
            if (call != failing) return 0;
            return failing != SystemCall::Write || ++calls == 20 ? error : 0;
        };
        try {
            host.WriteFileAsMade(file, inPieces(40, false));
            ADD_FAILURE() << "told as written";
        } catch (const FileError& failure) {
            EXPECT_EQ(failure.problem, problem);
        }
        host.systemFault = nullptr;
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(openDescriptors(), before);
    }

    // A system that cannot set the device to work on a part of the file early leaves it all to the flush at the end.
    for (const int unsupported : {EINVAL, ENOSYS, EPERM}) {
        host.systemFault = [unsupported](SystemCall call, const std::string&) {
            return call == SystemCall::WriteBack ? unsupported : 0;
        };
        host.WriteFileAsMade(file, inPieces(40, false));
        host.systemFault = nullptr;
        EXPECT_EQ(host.ReadFile(file), whole);
    }

    // A fault that the test host arranges for the write cuts the file as it cuts one written whole.
    host.fileFault = [](auto, const auto&) { return FileFault::DiskFull; };
    EXPECT_THROW(host.WriteFileAsMade(file, inPieces(40, false)), FileError);
    EXPECT_FALSE(std::filesystem::exists(file));
    host.fileFault = [](auto, const auto&) { return FileFault::ShortWrite; };
    host.WriteFileAsMade(file, inPieces(40, false));
    host.fileFault = nullptr;
    EXPECT_EQ(host.ReadFile(file), whole.substr(0, whole.size() / 2));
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
    const bool opened = host.OpenUrl(link);
    EXPECT_TRUE(opened);
    for (const char* refused : {"-h", "example.com", ""}) EXPECT_FALSE(host.OpenUrl(refused)) << refused;
    // A browser that was started has been run, and writes what it heard however long it waits for a core.
    while (opened && !std::filesystem::exists(bin + "/xdg-open.heard")) {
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
        {EBUSY, saves + ": 无法建立或打开这个文件夹：正被系统或其他程序占用"},
        {EINVAL, saves + ": 无法建立或打开这个文件夹：文件系统不接受这个名字或这项操作"},
        // What the game has no words for is still told in the player's language, with the system's number for it.
        {EDOM, saves + ": 无法建立或打开这个文件夹：未知的系统错误（错误码 33）"},
    };
    for (const auto& [error, reason] : cases) EXPECT_EQ(DesktopHost::WhyNoFolder(saves, error), reason) << error;
    // A folder without a name is refused by that, with no name before a colon.
    EXPECT_EQ(DesktopHost::WhyNoFolder("", EINVAL), "文件夹的路径是空的，没有指明任何文件夹");
    try {
        DesktopHost host("", "");
        ADD_FAILURE() << "made a folder without a name";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "文件夹的路径是空的，没有指明任何文件夹");
    }
}

TEST(Host, EveryErrorOfTheSystemThatAPlayerCanMeetIsToldInWords) {
    const TestHost folder;
    for (const int error :
         {EPERM,        ENOENT,  EIO,      ENXIO,       EBADF,        EAGAIN,     ENOMEM,   EACCES,    EBUSY,
          EEXIST,       EXDEV,   ENODEV,   ENOTDIR,     EISDIR,       EINVAL,     ENFILE,   EMFILE,    ETXTBSY,
          EFBIG,        ENOSPC,  EROFS,    EMLINK,      ENAMETOOLONG, ENOLCK,     ENOSYS,   ENOTEMPTY, ELOOP,
          EOVERFLOW,    ENOTSUP, ENETDOWN, ENETUNREACH, ECONNABORTED, ECONNRESET, ENOTCONN, ETIMEDOUT, EHOSTDOWN,
          EHOSTUNREACH, ESTALE,  EDQUOT,   EUCLEAN,     EINTR}) {
        EXPECT_THAT(DesktopHost::WhyNoFolder(folder.DataFolder() + "/saves", error),
                    testing::Not(testing::HasSubstr("错误码")))
            << error;
    }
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

/// Runs `operation`, which must not wait on the pipe at `pipe`: one that does, as its thread waits to open the pipe or
/// to read from it, is let go, by the other end being opened, and fails the test.
void WithoutWaiting(const std::string& pipe, const std::function<void()>& operation) {
    std::atomic<pid_t> thread = 0;
    auto done = std::async(std::launch::async, [&] {
        thread = gettid();
        operation();
    });
    while (done.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        std::string waiting;
        if (thread) std::getline(std::ifstream(fmt::format("/proc/self/task/{}/wchan", thread.load())), waiting);
        if (waiting != "wait_for_partner" && !waiting.ends_with("pipe_read")) continue;
        ADD_FAILURE() << "waited on " << pipe;
        const int end = open(pipe.c_str(), O_RDWR | O_NONBLOCK);
        [[maybe_unused]] const ssize_t wrote = write(end, "x", 1);
        done.wait();
        close(end);
        return;
    }
    done.get();
}

TEST(Host, WhatIsNotAFileStandsInTheWayOfAReadAndIsNeitherWaitedOnNorTouched) {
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
            {"copy from", [&] { host.CopyFile(odd, other, true); }},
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

TEST(HostDeathTest, AFileOpenedPastTheLimitOnOpenFilesIsToldSo) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers open files of their own as they check, and find none to open at the limit";
#endif
    // The limit is the real one, lowered in a process of its own so that no other file can be opened there.
    TestHost host;
    const std::string file = host.DataFolder() + "/file";
    host.WriteFile(file, "kept");
    const auto atTheLimit = [](const std::function<void()>& open) {
        try {
            open();
        } catch (const FileError& error) {
            if (error.problem == FileProblem::OpenFileLimit && std::string_view(error.what()).ends_with(kOpenFileLimit))
                return true;
            fmt::print(stderr, "told as {}\n", error.what());
        }
        return false;
    };
    EXPECT_EXIT(
        {
            LimitOpenFilesToThoseOpen();
            const bool read = atTheLimit([&] { host.ReadFile(file); });
            const bool written = atTheLimit([&] { host.WriteFile(file + ".new", "new"); });
            std::_Exit(read && written ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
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

namespace {

namespace fs = std::filesystem;

std::string BytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// What may stand at a name that the game writes, put there by something else: each leads outside the game's folder.
enum class Planted { Link, DanglingLink, HardLink, Pipe, LinkToPipe };

std::string NameOf(Planted planted) {
    switch (planted) {
        case Planted::Link: return "a link";
        case Planted::DanglingLink: return "a link to nothing";
        case Planted::HardLink: return "a hard link";
        case Planted::Pipe: return "a pipe";
        case Planted::LinkToPipe: return "a link to a pipe";
    }
    return "";
}

/// A folder outside the game's, with a file and a pipe in it whose bytes and kinds must stay as they are.
struct Outside {
    const TestHost folder;
    const std::string file = folder.DataFolder() + "/outside", gone = folder.DataFolder() + "/gone",
                      pipe = folder.DataFolder() + "/pipe";
    const std::string bytes = "the player's own bytes, outside the game's folder\n";

    Outside() {
        std::ofstream(file, std::ios::binary) << bytes;
        mkfifo(pipe.c_str(), 0600);
    }
    void Plant(Planted planted, const std::string& at) const {
        switch (planted) {
            case Planted::Link: fs::create_symlink(file, at); break;
            case Planted::DanglingLink: fs::create_symlink(gone, at); break;
            case Planted::HardLink: fs::create_hard_link(file, at); break;
            case Planted::Pipe: mkfifo(at.c_str(), 0600); break;
            case Planted::LinkToPipe: fs::create_symlink(pipe, at); break;
        }
    }
    /// Each kind with what it leads to as it was.
    void ExpectUntouched() const {
        EXPECT_EQ(BytesOf(file), bytes);
        EXPECT_EQ(fs::hard_link_count(file), 1);
        EXPECT_FALSE(fs::exists(fs::symlink_status(gone)));
        EXPECT_TRUE(fs::is_fifo(pipe));
    }
};

/// A file of the game's own: regular, with this one name, and the player's alone.
void ExpectOwnFile(const std::string& path, std::string_view bytes) {
    const auto status = fs::symlink_status(path);
    EXPECT_EQ(status.type(), fs::file_type::regular);
    EXPECT_EQ(status.permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::hard_link_count(path), 1);
    EXPECT_EQ(BytesOf(path), bytes);
}

constexpr Planted kEveryPlanted[] = {Planted::Link, Planted::DanglingLink, Planted::HardLink, Planted::Pipe,
                                     Planted::LinkToPipe};

}  // namespace

TEST(Host, NothingIsWrittenThroughWhatStandsAtTheNameOfAWrite) {
    for (const Planted planted : kEveryPlanted) {
        SCOPED_TRACE(NameOf(planted));
        const Outside outside;
        TestHost host;
        const std::string file = host.DataFolder() + "/file.tmp", copy = host.DataFolder() + "/copy";
        host.WriteFile(host.DataFolder() + "/source", "copied");
        const std::pair<std::string, std::function<void()>> writes[] = {
            {file, [&] { host.WriteFile(file, "written"); }},
            {copy, [&] { host.CopyFile(host.DataFolder() + "/source", copy, true); }},
        };
        for (const auto& [name, write] : writes) {
            outside.Plant(planted, name);
            const LogCapture log;
            WithoutWaiting(outside.pipe, write);
            ExpectOwnFile(name, name == file ? "written" : "copied");
            // Told in the log, with what stood there.
            ASSERT_EQ(log.warnings.size(), 1);
            EXPECT_THAT(log.warnings[0], testing::HasSubstr(name + " 处原有"));
            EXPECT_THAT(log.warnings[0], testing::HasSubstr("已移除这个名字"));
        }
        outside.ExpectUntouched();
    }
}

TEST(Host, AWriteMakesItsFileNewAndALeftoverGoesWithoutAWord) {
    const Outside outside;
    TestHost host;
    const std::string file = host.DataFolder() + "/file";
    host.WriteFile(file, "a leftover, longer than what replaces it");
    {
        const LogCapture log;
        host.WriteFile(file, "new");
        EXPECT_THAT(log.warnings, testing::IsEmpty());
    }
    ExpectOwnFile(file, "new");
    // A file once written keeps no name that something else gave it meanwhile.
    fs::create_hard_link(file, outside.folder.DataFolder() + "/kept");
    host.WriteFile(file, "newer");
    ExpectOwnFile(file, "newer");
    EXPECT_EQ(BytesOf(outside.folder.DataFolder() + "/kept"), "new");
}

TEST(Host, AFolderAtTheNameOfAWriteStaysAndStandsInTheWay) {
    TestHost host;
    const std::string folder = host.DataFolder() + "/file";
    fs::create_directories(folder + "/kept");
    try {
        host.WriteFile(folder, "new");
        ADD_FAILURE();
    } catch (const FileError& error) {
        EXPECT_EQ(error.problem, FileProblem::InTheWay);
        EXPECT_TRUE(error.folder);
    }
    EXPECT_TRUE(fs::is_directory(folder + "/kept"));
}

TEST(Host, ReadsFollowTheLinksThatThePlayerMade) {
    const Outside outside;
    TestHost parent;
    // A data folder that is a link to a folder on another disk, and a file in it that is a link too.
    const std::string data = parent.DataFolder() + "/data";
    fs::create_symlink(outside.folder.DataFolder(), data);
    DesktopHost host(data, "");
    EXPECT_FALSE(host.CreateFolder(data));
    fs::create_symlink(outside.file, data + "/linked");
    EXPECT_EQ(host.ReadFile(data + "/linked"), outside.bytes);
    host.WriteFile(data + "/file.tmp", "new");
    // A file moved over the link replaces the link, and writes nothing through it.
    host.MoveFile(data + "/file.tmp", data + "/linked");
    ExpectOwnFile(data + "/linked", "new");
    outside.ExpectUntouched();
    EXPECT_TRUE(fs::is_symlink(data));
}

TEST(Host, FoldersThatTheGameMakesAreThePlayersAloneWhateverTheUmask) {
    constexpr auto kOwnersAlone = fs::perms::owner_all;
    for (const mode_t mask : {0000, 0022, 0277}) {
        SCOPED_TRACE(mask);
        const TestHost parent;
        const std::string root = parent.DataFolder();
        fs::create_directory(root + "/there");
        fs::permissions(root + "/there",
                        fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read | fs::perms::others_exec);
        const auto there = fs::status(root + "/there").permissions();
        const mode_t before = umask(mask);
        {
            // Made by the host, with the folders above it; and made again, claimed, once it has gone.
            DesktopHost host(root + "/there/a/b/data", "");
            host.WriteFile(root + "/there/a/b/data/file", "new");
            ASSERT_TRUE(host.LockDataFolder());
            fs::remove_all(root + "/there/a/b/data");
            EXPECT_TRUE(host.CreateFolder(root + "/there/a/b/data"));
            EXPECT_TRUE(host.CreateFolder(root + "/there/c/d"));
            host.WriteFile(root + "/there/c/d/file", "new");
        }
        umask(before);
        // Files stay the player's alone too.
        ExpectOwnFile(root + "/there/c/d/file", "new");
        for (const char* made : {"/there/a", "/there/a/b", "/there/a/b/data", "/there/c", "/there/c/d"}) {
            EXPECT_EQ(fs::status(root + made).permissions(), kOwnersAlone) << made;
        }
        // A folder that was there is left as it was.
        EXPECT_EQ(fs::status(root + "/there").permissions(), there);
    }
}

TEST(Host, AFileOrAFolderWhoseRightsTheSystemWillNotSetIsUsedAsMadeAndToldInTheLog) {
    using testing::AllOf;
    using testing::HasSubstr;
    TestHost host;
    host.systemFault = [](SystemCall call, const std::string&) { return call == SystemCall::ChangeMode ? EPERM : 0; };
    const std::string file = host.DataFolder() + "/file", folder = host.DataFolder() + "/folder";
    // The umask takes away the owner's right to write, which the rights that the game sets would give back.
    const mode_t before = umask(0200);
    const LogCapture log;
    host.WriteFile(file, "first");
    host.WriteFile(file, "second");
    const bool made = host.CreateFolder(folder);
    umask(before);
    EXPECT_EQ(host.ReadFile(file), "second");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read);
    EXPECT_TRUE(made);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_read | fs::perms::owner_exec);
    // Once for the files, as every one is likely to be so, and for the folder.
    EXPECT_THAT(log.warnings,
                testing::ElementsAre(AllOf(HasSubstr(file + " 无法设为仅本人可读写"), HasSubstr("没有权限")),
                                     AllOf(HasSubstr(folder + " 无法设为仅本人可用"), HasSubstr("没有权限"))));
}

TEST(Host, TheNameOfAFolderThatTheGameMakesIsFlushedInTheFolderAboveIt) {
    for (const int refused : {0, EIO}) {
        SCOPED_TRACE(refused);
        const TestHost root;
        const std::string top = root.DataFolder(), data = top + "/a/data";
        TestHost host(data);
        host.durable = true;
        std::vector<std::string> flushed;
        host.systemFault = [&](SystemCall call, const std::string& path) {
            if (call != SystemCall::SyncFolder) return 0;
            flushed.push_back(path);
            return refused;
        };
        const LogCapture log;
        EXPECT_TRUE(host.CreateFolder(top + "/b/c"));
        EXPECT_THAT(flushed, testing::ElementsAre(top, top + "/b"));
        // The data folder made again, claimed, once it has gone while the game runs.
        ASSERT_TRUE(host.LockDataFolder());
        fs::remove_all(data);
        flushed.clear();
        EXPECT_TRUE(host.CreateFolder(data));
        EXPECT_THAT(flushed, testing::ElementsAre(top + "/a"));
        // A folder whose name the storage device did not confirm is still there to be used, and the log says so.
        EXPECT_TRUE(fs::is_directory(top + "/b/c"));
        EXPECT_TRUE(fs::is_directory(data));
        EXPECT_EQ(log.warnings.size(), refused ? 3u : 0u);
        for (const auto& line : log.warnings) EXPECT_THAT(line, testing::HasSubstr("未能同步到存储设备"));
    }
}

TEST(Host, AFolderSwappedForALinkAsItIsMadeLeavesWhatTheLinkLeadsToAsItWas) {
    const TestHost root;
    const std::string outside = root.DataFolder() + "/outside", folder = root.DataFolder() + "/folder";
    std::ofstream(outside) << "the player's own file";
    fs::permissions(outside,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    const auto before = fs::status(outside).permissions();
    // Something else takes the name of each folder that the game has just made, with a link to the file outside.
    std::atomic<bool> done = false;
    std::thread swapping([&] {
        while (!done) {
            if (rmdir(folder.c_str()) == 0) symlink(outside.c_str(), folder.c_str());
        }
    });
    DesktopHost host(root.DataFolder(), "");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < until && fs::status(outside).permissions() == before) {
        try {
            host.CreateFolder(folder);
        } catch (const FileError&) {
        }
        unlink(folder.c_str());
        rmdir(folder.c_str());
    }
    done = true;
    swapping.join();
    EXPECT_EQ(fs::status(outside).permissions(), before);
}

TEST(Host, AWritePastTheFileSizeLimitFailsSayingSoAndLeavesNothingOfItself) {
    DesktopHost::FailWritesPastTheSizeLimit();
    TestHost host;
    const std::string file = host.DataFolder() + "/file", kept = host.DataFolder() + "/kept";
    host.WriteFile(kept, "kept");
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    try {
        host.WriteFile(file, std::string(10000, 'x'));
        ADD_FAILURE() << "written past the limit";
    } catch (const FileError& error) {
        EXPECT_EQ(error.problem, FileProblem::TooLarge);
        EXPECT_EQ(error.what(), file + ": 文件超过了系统允许的大小");
    }
    // A smaller one is written as ever.
    host.WriteFile(file + ".small", "small");
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(host.ReadFile(kept), "kept");
    EXPECT_EQ(host.ReadFile(file + ".small"), "small");
}

TEST(Host, WithoutAHomeTheDataFolderIsInTheHomeOfTheSystemsAccountRecords) {
    const auto kept = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto home = kept("HOME"), data = kept("XDG_DATA_HOME");
    unsetenv("XDG_DATA_HOME");
    std::vector<char> buffer(1 << 16);
    passwd entry{};
    passwd* found = nullptr;
    ASSERT_EQ(getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found), 0);
    ASSERT_NE(found, nullptr);
    const std::string expected = std::string(found->pw_dir) + "/.local/share/ambrevast";
    for (const char* without : {static_cast<const char*>(nullptr), "", "relative"}) {
        if (without) {
            setenv("HOME", without, 1);
        } else {
            unsetenv("HOME");
        }
        EXPECT_EQ(DesktopHost::DefaultDataFolder(), expected) << (without ? without : "no HOME");
    }
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DesktopHost::DefaultDataFolder(), "/home/player/.local/share/ambrevast");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DesktopHost::DefaultDataFolder(), "/data/ambrevast");
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    };
    restore("HOME", home);
    restore("XDG_DATA_HOME", data);
}
