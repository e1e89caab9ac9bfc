#include "base/test_host.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>

#include "base/crypto.h"
#include "base/process_wide.h"

namespace {

/// The save's own thread writes files too (`Host::backgroundSaves`) while the main thread plays frames, so the write
/// times are kept under this lock, and the wall clock that stamps them is read and moved as a whole.
std::mutex writeTimesLock;

/// The file whose write on this thread finds the storage device full as it closes the file, as some file systems tell.
thread_local const std::string* fullAtClose = nullptr;

struct FullAtClose {
    explicit FullAtClose(const std::string& path) { fullAtClose = &path; }
    FullAtClose(const FullAtClose&) = delete;
    FullAtClose& operator=(const FullAtClose&) = delete;
    ~FullAtClose() { fullAtClose = nullptr; }
};

/// The files being written whole by a write that a fault cuts, which makes them before it writes any of them: a read of
/// one from another thread waits until it is written, as the real host has written each piece by the time the rest is
/// made.
std::mutex cutWritesLock;
std::condition_variable cutWriteEnded;
std::multiset<std::string> cutWrites;

class CutWrite {
public:
    explicit CutWrite(const std::string& path) : path(path) {
        const std::lock_guard lock(cutWritesLock);
        cutWrites.insert(path);
    }
    CutWrite(const CutWrite&) = delete;
    CutWrite& operator=(const CutWrite&) = delete;
    ~CutWrite() {
        {
            const std::lock_guard lock(cutWritesLock);
            cutWrites.erase(cutWrites.find(path));
        }
        cutWriteEnded.notify_all();
    }

private:
    const std::string& path;
};

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "ambrevast-XXXXXX";
    if (!mkdtemp(path.data())) throw FileError(path + ": cannot be created");
    return path;
}

}  // namespace

TestHost::TestHost(const std::string& dataFolder, int seed)
    : DesktopHost(dataFolder.empty() ? MakeTemporaryFolder() : dataFolder, DefaultResourceFolder()),
      temporary(dataFolder.empty()),
      entropy(seed) {
    durable = false;
    Reboot();
}

TestHost::~TestHost() {
    ResetProcessWide();
    std::error_code ignored;
    if (temporary) std::filesystem::remove_all(DataFolder(), ignored);
}

void TestHost::Advance(Ticks span) {
    std::atomic_ref(utc).fetch_add(span);
    uptime += span;
}

void TestHost::Reboot() {
    // True entropy: a run on a kept folder must not be taken for the boot of the run before it.
    bootId = ToHex(DesktopHost::RandomBytes(16));
    uptime = Minutes(10);
}

void TestHost::EndProcess() {
    ResetProcessWide();
    ForgetSettings();
    quitRequested = false;
}

std::string TestHost::RandomBytes(int count) {
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(entropy.Next(256));
    return bytes;
}

FileFault TestHost::Check(FileOperation operation, const std::string& path) const {
    const auto fault = fileFault ? fileFault(operation, path) : FileFault::None;
    if (fault == FileFault::Denied) throw FileError(path + ": Permission denied", FileProblem::NotAllowed, path);
    if (fault == FileFault::ReadOnly) throw FileError(path + ": Read-only file system", FileProblem::ReadOnly, path);
    const bool partial = operation == FileOperation::Write && fault != FileFault::Fail;
    if (fault != FileFault::None && !partial) throw FileError(path + ": Input/output error");
    return fault;
}

std::string TestHost::ReadFile(const std::string& path) {
    {
        std::unique_lock lock(cutWritesLock);
        cutWriteEnded.wait(lock, [&] { return !cutWrites.contains(path); });
    }
    Check(FileOperation::Read, path);
    return DesktopHost::ReadFile(path);
}

void TestHost::WriteFile(const std::string& path, std::string_view contents) {
    WriteWith(Check(FileOperation::Write, path), path, contents);
}

void TestHost::WriteFileAsMade(const std::string& path, const std::function<void(const Pieces&)>& make) {
    const auto fault = Check(FileOperation::Write, path);
    if (fault != FileFault::None) {
        // What is cut in half is the whole file, so the whole is made first.
        const CutWrite cut(path);
        std::string whole;
        make([&](std::string_view piece) { whole.append(piece); });
        return WriteWith(fault, path, whole);
    }
    DesktopHost::WriteFileAsMade(path, make);
    Stamp(path);
}

void TestHost::WriteWith(FileFault fault, const std::string& path, std::string_view contents) {
    const size_t half = contents.size() / 2;
    // The real write fails part way and throws, so that what follows such a failure is the real host's too: half of the
    // file is written, and the system then says that the storage device is full.
    if (fault == FileFault::DiskFull) {
        const FullAtClose full(path);
        DesktopHost::WriteFile(path, contents.substr(0, half));
    }
    DesktopHost::WriteFile(path, fault == FileFault::None ? contents : contents.substr(0, half));
    Stamp(path);
}

void TestHost::Stamp(const std::string& path) {
    const std::lock_guard lock(writeTimesLock);
    writeTimes[path] = std::atomic_ref(utc).load();
}

int TestHost::Refusal(SystemCall call, const std::string& path) {
    if (call == SystemCall::Close && fullAtClose && *fullAtClose == path) return ENOSPC;
    return systemFault ? systemFault(call, path) : 0;
}

void TestHost::MoveFile(const std::string& from, const std::string& to) {
    Check(FileOperation::Move, from);
    DesktopHost::MoveFile(from, to);
    const std::lock_guard lock(writeTimesLock);
    writeTimes.erase(to);
    if (const auto moved = writeTimes.extract(from)) writeTimes[to] = moved.mapped();
}

void TestHost::LinkFile(const std::string& from, const std::string& to) {
    Check(FileOperation::Link, from);
    DesktopHost::LinkFile(from, to);
    const std::lock_guard lock(writeTimesLock);
    if (const auto written = writeTimes.find(from); written != writeTimes.end()) writeTimes[to] = written->second;
}

void TestHost::SyncFolder(const std::string& path) {
    Check(FileOperation::Sync, path);
    DesktopHost::SyncFolder(path);
}

void TestHost::DeleteFile(const std::string& path) {
    // A file that is not there is no failure, as the host promises, whatever fault is arranged.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path))) return;
    Check(FileOperation::Delete, path);
    DesktopHost::DeleteFile(path);
}

Ticks TestHost::LastWriteTime(const std::string& path) {
    Check(FileOperation::Stat, path);
    const Ticks real = DesktopHost::LastWriteTime(path);
    const std::lock_guard lock(writeTimesLock);
    const auto written = writeTimes.find(path);
    return written == writeTimes.end() ? real : written->second;
}

std::optional<std::string> TestHost::ReadResource(std::string_view name) {
    const auto standIn = resources.find(name);
    return standIn == resources.end() ? DesktopHost::ReadResource(name) : standIn->second;
}

bool TestHost::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

DeviceFacts TestHost::Device() { return {"Test PC", "Linux", "x86_64", Reachability::ReachableViaLocalAreaNetwork}; }
