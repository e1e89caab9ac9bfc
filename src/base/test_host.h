#pragma once

#include <functional>
#include <map>
#include <vector>

#include "base/desktop_host.h"
#include "base/random.h"

enum class FileOperation { Read, Write, Move, Link, Sync, Delete, Stat };

enum class FileFault {
    None,
    /// The operation throws and changes nothing.
    Fail,
    /// A write stores half of its bytes, then fails as on a full storage device.
    DiskFull,
    /// A write stores half of its bytes and reports success.
    ShortWrite,
    /// The operation throws and changes nothing, as in a folder that may not be written.
    Denied,
    /// The operation throws and changes nothing, as on a file system mounted read-only.
    ReadOnly,
};

/// The host of tests and tools: real files, but clocks that move only when told and entropy that repeats.
class TestHost : public DesktopHost {
public:
    /// 2026-01-05T04:00:00Z, a Monday noon in China.
    static constexpr Ticks kDefaultUtc = kUnixEpoch + Seconds(1'767'585'600);

    /// Without a folder it makes a temporary one, which goes with the host.
    explicit TestHost(const std::string& dataFolder = "", int seed = 1);
    ~TestHost() override;

    /// Moves the wall clock and the uptime together.
    void Advance(Ticks span);
    /// A new boot identity, with the uptime starting over.
    void Reboot();
    /// Forgets what a process holds in memory: unsaved settings, the quit request and every ProcessWide value.
    void EndProcess();

    Ticks utc = kDefaultUtc;
    Ticks uptime = Minutes(10);
    std::string bootId;
    bool automaticTime = true;
    /// Asked before every file operation. It may also throw, to cut the program off at that point.
    std::function<FileFault(FileOperation, const std::string& path)> fileFault;
    /// Asked before each system call under the file operations that write, as Refusal is: an error number fails it.
    /// Asked on the thread that makes the call, which for a file written as it is made may be any.
    std::function<int(SystemCall, const std::string& path)> systemFault;
    /// Stands in for the shipped resource of the same name; an empty optional hides it.
    std::map<std::string, std::optional<std::string>, std::less<>> resources;
    std::vector<std::string> openedUrls;
    /// Off: writes do not wait for the storage device, which the window's host has them do.
    using DesktopHost::durable;

    Ticks UtcNow() override { return utc; }
    int64_t UptimeMilliseconds() override { return uptime / kTicksPerMillisecond; }
    std::string BootId() override { return bootId; }
    bool AutomaticTimeEnabled() override { return automaticTime; }
    std::string RandomBytes(int count) override;

    std::string ReadFile(const std::string& path) override;
    void WriteFile(const std::string& path, std::string_view contents) override;
    /// A fault arranged for it cuts the whole file, made first, as it cuts one written at once.
    void WriteFileAsMade(const std::string& path, const std::function<void(const Pieces&)>& make) override;
    void MoveFile(const std::string& from, const std::string& to) override;
    void LinkFile(const std::string& from, const std::string& to) override;
    void SyncFolder(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
    Ticks LastWriteTime(const std::string& path) override;

    std::optional<std::string> ReadResource(std::string_view name) override;
    bool OpenUrl(const std::string& url) override;
    DeviceFacts Device() override;

protected:
    int Refusal(SystemCall call, const std::string& path) override;

private:
    FileFault Check(FileOperation operation, const std::string& path) const;
    void WriteWith(FileFault fault, const std::string& path, std::string_view contents);
    /// Notes the clock's time as the file's time of writing.
    void Stamp(const std::string& path);

    bool temporary;
    SeededRandom entropy;
    std::map<std::string, Ticks> writeTimes;
};
