#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <thread>

#include <unistd.h>

#include "base/test_host.h"
#include "memory/failing_allocations.h"

namespace {

namespace fs = std::filesystem;

/// A host whose writes wait for the storage device, as the window's do, so that a write makes every system call.
struct DurableHost : TestHost {
    DurableHost() { durable = true; }
};

int64_t OpenDescriptors() { return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()); }

}  // namespace

TEST(FileShortage, MemoryThatRunsOutInAFileOperationLeavesNoFileOpenAndNoPartOfOne) {
    DurableHost host;
    const std::string file = host.DataFolder() + "/file", written = file + ".tmp", outside = host.DataFolder() + "/o";
    host.WriteFile(file, "kept");
    const auto inPieces = [](const Host::Pieces& write) {
        write("ne");
        write("w");
    };
    const struct {
        const char* name;
        std::optional<SystemCall> failing;
        std::function<void()> operation;
    } operations[] = {
        {"a read", std::nullopt, [&] { host.ReadFile(file); }},
        {"a write", std::nullopt, [&] { host.WriteFile(written, "new"); }},
        {"a write through a link", std::nullopt,
         [&] {
             fs::remove(written);
             fs::create_symlink(outside, written);
             host.WriteFile(written, "new");
         }},
        {"a write that the system fails", SystemCall::Write, [&] { host.WriteFile(written, "new"); }},
        {"a write made in pieces", std::nullopt, [&] { host.WriteFileAsMade(written, inPieces); }},
        {"a write made in pieces that the system fails", SystemCall::Write,
         [&] { host.WriteFileAsMade(written, inPieces); }},
        {"a write that the device does not confirm", SystemCall::Sync, [&] { host.WriteFile(written, "new"); }},
        {"a write that fails as the file is closed", SystemCall::Close, [&] { host.WriteFile(written, "new"); }},
        {"a flush of the folder that fails", SystemCall::SyncFolder, [&] { host.SyncFolder(file); }},
    };
    for (const auto& [name, failing, operation] : operations) {
        SCOPED_TRACE(name);
        host.systemFault = [failing](SystemCall call, const std::string&) { return call == failing ? EIO : 0; };
        // Every allocation from one on refused, which also refuses what a failure's handling would allocate.
        for (int64_t first = 0;; ++first) {
            SCOPED_TRACE(first);
            fs::remove(written);
            const int64_t before = OpenDescriptors();
            int64_t refused = 0;
            bool failed = true;
            try {
                const FailingAllocations running(first, int64_t{1} << 60);
                try {
                    operation();
                } catch (...) {
                    refused = running.Refused();
                    throw;
                }
                refused = running.Refused();
                failed = false;
            } catch (const std::bad_alloc&) {
            } catch (const FileError&) {
            }
            EXPECT_EQ(OpenDescriptors(), before);
            // Nor any part of a file whose write the system failed, which would pass for the whole of it by its name.
            if (failing && failed) {
                EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(written)));
            }
            if (refused == 0) break;
        }
        host.systemFault = nullptr;
    }
    EXPECT_FALSE(fs::exists(outside));
}

TEST(FileShortage, AFileThatTurnsIntoAFolderAsItIsOpenedIsLetGoWhenMemoryRunsOutSayingSo) {
    TestHost host;
    const std::string name = host.DataFolder() + "/file", flipped = host.DataFolder() + "/flipped",
                      file = host.DataFolder() + "/target", folder = host.DataFolder() + "/folder";
    host.WriteFile(file, "x");
    fs::create_directory(folder);
    fs::create_symlink(file, name);
    // Links to each, moved in turn over the name, so that the look at what stands there and the opening of it may
    // find different things. Nothing is allocated on the way.
    std::atomic<bool> done = false;
    std::atomic<int64_t> flips = 0;
    std::thread flipping([&] {
        for (bool toFolder = false; !done; toFolder = !toFolder) {
            symlink((toFolder ? folder : file).c_str(), flipped.c_str());
            rename(flipped.c_str(), name.c_str());
            flips.fetch_add(1, std::memory_order_relaxed);
        }
    });
    const int64_t before = OpenDescriptors();
    int64_t refused = 0;
    // However late the flipping starts and however seldom it runs, the reads go on until it has moved each link over
    // the name many times.
    for (int round = 0; round < 20000 || flips < 2000; ++round) {
        // The words of the failure, which are all that the read allocates, cannot be had.
        const FailingAllocations running(0, int64_t{1} << 60);
        try {
            host.DesktopHost::ReadFile(name);
        } catch (const std::bad_alloc&) {
            refused += running.Refused();
        }
    }
    done = true;
    flipping.join();
    EXPECT_EQ(OpenDescriptors(), before);
    // The reads did fail for want of words, some of them once the file was open.
    EXPECT_GT(refused, 0);
}
