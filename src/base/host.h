#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "base/http.h"
#include "base/settings_store.h"
#include "base/ticks.h"

/// Why a file operation failed, as far as the game tells the player.
enum class FileProblem {
    Other,
    /// The storage device or the player's quota is full.
    NoSpace,
    /// The folder or the file may not be written.
    NotAllowed,
    /// The file system is mounted read-only.
    ReadOnly,
    /// A folder, or anything else that is not a file, such as a pipe or a device, stands where a file should be; or a
    /// file stands where a folder should be.
    InTheWay,
    /// The folder that the file is in, or was to be made in, has gone.
    FolderGone,
    /// The file would grow past the size that the system lets the game's files have.
    TooLarge,
    /// The game, or the whole system, has as many files open as it may, so that no more can be opened.
    OpenFileLimit,
};

/// How OpenFileLimit is told to the player, wherever a file fails so.
inline constexpr std::string_view kOpenFileLimit = "同时打开的文件数已达系统上限";

struct FileError : std::runtime_error {
    explicit FileError(const std::string& message, FileProblem problem = FileProblem::Other, std::string path = "",
                       bool folder = true)
        : std::runtime_error(message), problem(problem), path(std::move(path)), folder(folder) {}

    FileProblem problem;
    /// The file that the problem lies with, when it is known: for InTheWay, what stands in the way.
    std::string path;
    /// For InTheWay: whether what stands there is a folder, rather than a pipe, a device or the like.
    bool folder;
};

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct DeviceFacts {
    std::string model;
    std::string operatingSystem;
    std::string processor;
    Reachability reachability = Reachability::NotReachable;
};

/// Everything the game asks of the machine. Creating a host makes it the current one until it is destroyed.
class Host {
public:
    static Host& Get();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// The device's wall clock, which the player can set. Rules read the trusted clock instead.
    virtual Ticks UtcNow() = 0;
    /// Since boot, counting through suspend.
    virtual int64_t UptimeMilliseconds() = 0;
    /// Differs after every reboot.
    virtual std::string BootId() = 0;
    virtual bool AutomaticTimeEnabled() { return true; }

    /// Secure random bytes.
    virtual std::string RandomBytes(int count) = 0;

    /// The game's private folder, which exists.
    virtual const std::string& DataFolder() const = 0;

    // File operations throw FileError. Only files are read, copied, moved or removed: a pipe, a device or anything else
    // that is not a file, at a name or at the end of its link, stands in the way as a folder there does. A write goes
    // around all that by making its file new (WriteFile).
    virtual bool FileExists(const std::string& path) = 0;
    virtual std::string ReadFile(const std::string& path) = 0;
    /// Makes the file new and flushes it through to the storage device. Nothing is ever written through what stood at
    /// `path`: a file, a link, or a pipe or the like there is removed as a name first, never opened, so that the file
    /// that another name or a link leads to stays as it was. A folder there stands in the way. A write that fails part
    /// way leaves no part of itself at `path`, as far as that can be removed.
    virtual void WriteFile(const std::string& path, std::string_view contents) = 0;
    /// Takes a file's bytes in order, a piece at a time.
    using Pieces = std::function<void(std::string_view)>;
    /// As WriteFile, with the contents written as they are made: `make` hands them to the function it is given, in
    /// order, one piece at a time, from any thread, before it returns. The storage device is set to work on what has
    /// come while the rest is made, so that the flush at the end waits for less. A `make` that throws fails the write,
    /// which leaves no part of itself at `path`, and what it threw goes on.
    virtual void WriteFileAsMade(const std::string& path, const std::function<void(const Pieces&)>& make) = 0;
    /// Atomic; replaces `to`. The new name lasts through a power cut once the folder is synced.
    virtual void MoveFile(const std::string& from, const std::string& to) = 0;
    /// Gives the file `from` a second name, `to`, where nothing stands. Throws where the file system has no such links.
    /// The new name lasts through a power cut once the folder is synced.
    virtual void LinkFile(const std::string& from, const std::string& to) = 0;
    /// Flushes the names made, moved and linked in the folder that holds `path` through to the storage device.
    virtual void SyncFolder(const std::string& path) = 0;
    /// A file that is not there is no failure.
    virtual void DeleteFile(const std::string& path) = 0;
    /// As DeleteFile, for a file that the game may have left at `path`, which is a file of one name or, for a moment,
    /// a second name of `partner`. Anything else that goes, such as a link or a file with other names, is noted in the
    /// log, as a write notes what stood at its name.
    virtual void DeleteLeftover(const std::string& path, const std::string& partner) = 0;
    virtual Ticks LastWriteTime(const std::string& path) = 0;
    /// With the folders above it, each made the player's alone, whatever the umask; a folder that is there is left as
    /// it is. True when it was not there before.
    virtual bool CreateFolder(const std::string& path) = 0;
    /// A copy that fails leaves no part of itself at `to`, as far as that can be removed.
    void CopyFile(const std::string& from, const std::string& to, bool overwrite);

    /// The file of a resource such as "Veyrhold/Art/Panel.png". Nothing when there is none, or when the name would
    /// lead out of the resource folder.
    virtual std::optional<std::string> ResourcePath(std::string_view name) = 0;
    virtual std::optional<std::string> ReadResource(std::string_view name) = 0;

    SettingsStore& Settings();

    virtual std::string Clipboard() { return clipboard; }
    virtual void SetClipboard(std::string_view text) { clipboard = text; }

    /// Hands a link to the system; false when it could not.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual std::unique_ptr<HttpCall> SendHttp(const HttpRequest& request) { return StartHttpCall(request); }
    virtual DeviceFacts Device() = 0;

    /// Asks the main loop to end the game after this frame.
    void Quit() { quitRequested = true; }

    bool quitRequested = false;
    bool developmentBuild = false;
    /// Whether the game may write its save on a thread of its own. Tests and tools leave it off, so that a save is on
    /// disk when the call that asked for it returns.
    bool backgroundSaves = false;

protected:
    Host();

    /// Drops the settings held in memory, as the end of the process would.
    void ForgetSettings() { settings.reset(); }

private:
    Host* previous;
    std::optional<SettingsStore> settings;
    std::string clipboard;
};
