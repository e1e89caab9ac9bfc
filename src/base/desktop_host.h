#pragma once

#include "base/host.h"

/// The system calls through which a file is written, moved, linked, removed or flushed. WriteBack sets the storage
/// device to work on what a file written as it is made has had so far; ChangeMode makes a file or a folder just made
/// the player's alone.
enum class SystemCall {
    Open,
    Write,
    Sync,
    Close,
    Rename,
    Link,
    Unlink,
    OpenFolder,
    SyncFolder,
    CloseFolder,
    WriteBack,
    ChangeMode
};

/// The real Linux machine. The window adds the system's clipboard on top.
class DesktopHost : public Host {
public:
    /// Creates `dataFolder` if need be; throws FileError when it cannot.
    DesktopHost(std::string dataFolder, std::string resourceFolder);
    ~DesktopHost() override;

    /// "ambrevast" under the XDG data home, or under the home folder that the system's account records give when there
    /// is no HOME. Empty when no home folder is known at all.
    static std::string DefaultDataFolder();
    /// "resources" beside the running program.
    static std::string DefaultResourceFolder();

    /// Has a write past the file-size limit that the system may set (`ulimit -f`) fail with EFBIG, as a full storage
    /// device fails it, rather than end the process with SIGXFSZ. Called first thing by each program that runs the
    /// game; a program that the game starts gets the signal's default action back.
    static void FailWritesPastTheSizeLimit();

    /// Claims the data folder for as long as this host lives. False when another copy of the game has it.
    bool LockDataFolder();
    /// Why `folder` cannot be made or opened, the system having said `error`: in the player's words where the reason
    /// is one the player can mend.
    static std::string WhyNoFolder(const std::string& folder, int error);
    /// What a system call on `path` that failed with `error` is thrown as: the path, and why in the player's words.
    static FileError FailureAt(const std::string& path, int error);

    Ticks UtcNow() override;
    int64_t UptimeMilliseconds() override;
    std::string BootId() override;
    std::string RandomBytes(int count) override;

    const std::string& DataFolder() const override { return dataFolder; }
    bool FileExists(const std::string& path) override;
    std::string ReadFile(const std::string& path) override;
    void WriteFile(const std::string& path, std::string_view contents) override;
    void WriteFileAsMade(const std::string& path, const std::function<void(const Pieces&)>& make) override;
    void MoveFile(const std::string& from, const std::string& to) override;
    void LinkFile(const std::string& from, const std::string& to) override;
    void SyncFolder(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
    void DeleteLeftover(const std::string& path, const std::string& partner) override;
    Ticks LastWriteTime(const std::string& path) override;
    bool CreateFolder(const std::string& path) override;

    std::optional<std::string> ResourcePath(std::string_view name) override;
    std::optional<std::string> ReadResource(std::string_view name) override;

    bool OpenUrl(const std::string& url) override;
    DeviceFacts Device() override;

protected:
    /// Asked before each system call that writes, moves, links, removes or flushes `path`, or sets its rights: an error
    /// number makes the call fail with it, as if the system had said so, and 0 lets it run.
    virtual int Refusal(SystemCall /*call*/, const std::string& /*path*/) { return 0; }

    /// Whether writes wait for the storage device.
    bool durable = true;

private:
    /// Makes the data folder again, claimed, when it has gone. False when it is there or cannot be made so.
    bool MakeClaimedDataFolder();
    /// Makes the folder just made the player's alone, whatever the umask; logs it where it cannot be.
    void OwnersAlone(const char* folder);
    /// Flushes the name of the folder just made, in the folder above it, through to the storage device; logs it where
    /// that fails.
    void FlushNameOf(const char* folder);
    /// Both, for a folder just made where it stays.
    void Settle(const char* folder);
    /// Both writes: the file made new, `make` run, its pieces written, the file flushed.
    void Write(const std::string& path, const std::function<void(const Pieces&)>& make);
    /// Runs `call` unless Refusal fails it, and returns what the system call does: -1 with errno on a failure.
    int System(SystemCall call, const std::string& path, auto run);

    std::string dataFolder;
    std::string resourceFolder;
    int folderLock = -1;
};
