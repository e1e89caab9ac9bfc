#include "base/desktop_host.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <openssl/rand.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/allocation.h"
#include "base/log.h"
#include "base/text.h"

namespace fs = std::filesystem;

namespace {

/// How much of a file written as it is made the storage device is set to work on at a time.
constexpr off_t kStartWritingBackAt = 256 * 1024;

FileProblem ProblemOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return FileProblem::NoSpace;
        case EACCES:
        case EPERM: return FileProblem::NotAllowed;
        case EROFS: return FileProblem::ReadOnly;
        case EISDIR:
        case ENOTDIR:
        case ENOTEMPTY: return FileProblem::InTheWay;
        case EFBIG: return FileProblem::TooLarge;
        case EMFILE:
        case ENFILE: return FileProblem::OpenFileLimit;
        default: return FileProblem::Other;
    }
}

[[noreturn]] void FailOnFolder(const std::string& folder, int error) {
    throw FileError(DesktopHost::WhyNoFolder(folder, error), ProblemOf(error));
}

/// What the system said, in the player's words, as it may reach the player.
std::string InWords(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "存储空间不足";
        case EACCES:
        case EPERM: return "没有权限";
        case EROFS: return "所在的存储设备为只读";
        case EISDIR: return "这是一个文件夹，不是文件";
        case ENOTDIR: return "路径中有一段是文件，不是文件夹";
        case ENOENT: return "没有这个文件或文件夹";
        case ELOOP: return "路径中的链接层层相连、绕回了自身";
        case ENAMETOOLONG: return "路径太长";
        case EIO: return "存储设备读写出错";
        case EFBIG: return "文件超过了系统允许的大小";
        case EOVERFLOW: return "文件太大，无法处理";
        case EINVAL: return "文件系统不接受这个名字或这项操作";
        case EEXIST: return "这里已有同名的文件或文件夹";
        case ENOTEMPTY: return "这个文件夹里还有东西";
        case EBUSY: return "正被系统或其他程序占用";
        case ETXTBSY: return "正被运行中的程序占用";
        case EMFILE:
        case ENFILE: return std::string(kOpenFileLimit);
        case ENOMEM: return "内存不足";
        case EXDEV: return "不能在两个存储设备之间移动";
        case EMLINK: return "这里的链接或文件夹数目已达上限";
        case ENXIO:
        case ENODEV: return "设备不存在或未连接";
        case ESTALE: return "网络存储上的这个文件已失效";
        case ETIMEDOUT: return "存储设备响应超时";
        case ENOTCONN:
        case ECONNABORTED:
        case ECONNRESET:
        case EHOSTDOWN:
        case EHOSTUNREACH:
        case ENETDOWN:
        case ENETUNREACH: return "网络存储已断开";
        case EAGAIN: return "暂时无法完成，请稍后再试";
        case EINTR: return "操作被中断";
        case ENOTSUP: return "文件系统不支持这项操作";
        case ENOSYS: return "系统不支持这项操作";
        case ENOLCK: return "无法给文件加锁";
        case EUCLEAN: return "文件系统已损坏，需要检查修复";
        case EBADF: return "文件已被关闭，无法再读写";
        default: return fmt::format("未知的系统错误（错误码 {}）", error);
    }
}

/// Whether a system call failed as one that the system, its file system or a sandbox that the game runs in does not
/// take, rather than for the file.
bool IsNotTaken(int error) {
    return error == EINVAL || error == ESPIPE || error == ENOSYS || error == EOPNOTSUPP || error == EPERM ||
           error == EACCES;
}

/// `words` of what is at `path`, after its name when there is one.
std::string Of(const std::string& path, std::string_view words) {
    return path.empty() ? std::string(words) : fmt::format("{}: {}", path, words);
}

/// Whether the folder that `path` is in is there, its links followed.
bool FolderOfIsThere(const std::string& path) {
    std::error_code lookup;
    return fs::is_directory(fs::absolute(path, lookup).parent_path(), lookup);
}

[[noreturn]] void Fail(const std::string& path) { throw DesktopHost::FailureAt(path, errno); }

[[noreturn]] void FailInTheWay(const std::string& path, bool folder) {
    throw FileError(Of(path, folder ? "这是一个文件夹，不是文件" : "这不是普通文件，而是管道、设备之类"),
                    FileProblem::InTheWay, path, folder);
}

/// What stands at `path`, its links followed: the type of a stat's mode, or 0 when nothing can be found there.
mode_t TypeAt(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

/// What stands at `path` itself, a link not followed.
mode_t OwnTypeAt(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

/// An open file's descriptor, closed with whatever holds it: also with an object that was only partly made, as its
/// constructor threw.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    int Number() const { return number; }
    bool IsOpen() const { return number >= 0; }
    /// Lets the file go now, and gives what the system said of it: some file systems tell of a write that did not
    /// reach the storage device only then.
    int Close() { return close(std::exchange(number, -1)); }

private:
    int number;
};

/// A file of the game's, or with O_DIRECTORY a folder, opened only if it is one, to be read. Its links are followed,
/// as a player may have made them on purpose. Anything else stands in the way and is left as it is: opening a pipe
/// would wait for a writer for good, and a device is not the game's. It is looked at first, so that nothing else is
/// opened at all, and opened without waiting and looked at again, in case it changed in between.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(Open(path, flags)) {
        if (!descriptor.IsOpen()) Fail(path);
        struct stat status {};
        if (fstat(descriptor.Number(), &status) != 0) Fail(path);
        if ((status.st_mode & S_IFMT) != Wanted(flags)) FailInTheWay(path, S_ISDIR(status.st_mode));
    }

    Descriptor descriptor;

private:
    static mode_t Wanted(int flags) { return (flags & O_DIRECTORY) != 0 ? S_IFDIR : S_IFREG; }

    static int Open(const std::string& path, int flags) {
        if (const mode_t type = TypeAt(path); type != 0 && type != Wanted(flags)) FailInTheWay(path, type == S_IFDIR);
        const int number = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        // A socket is refused so.
        if (number < 0 && errno == ENXIO) FailInTheWay(path, false);
        return number;
    }
};

/// A regular file with one name, the game's own: anything else at a name that the game writes was put there by
/// something else.
bool IsOwnFile(const struct stat& status) { return S_ISREG(status.st_mode) && status.st_nlink <= 1; }

/// What stands at `path`, which is not the game's own, for the log.
std::string WhatStands(const std::string& path, const struct stat& status) {
    switch (status.st_mode & S_IFMT) {
        case S_IFLNK: {
            std::error_code lookup;
            return fmt::format("指向 {} 的链接", fs::read_symlink(path, lookup).string());
        }
        case S_IFREG: return fmt::format("一个另有 {} 个名字的文件", status.st_nlink - 1);
        case S_IFIFO: return "一个管道";
        case S_IFSOCK: return "一个套接字";
        case S_IFCHR:
        case S_IFBLK: return "一个设备";
        default: return "一个不是普通文件的东西";
    }
}

/// The log's words for what stands at `path`, not the game's own, as its name is removed.
std::string RemovalNote(const std::string& path, const struct stat& standing) {
    return fmt::format("[文件] {} 处原有{}，已移除这个名字，未经由它写入任何内容", path, WhatStands(path, standing));
}

/// A file that could not be made the player's alone whatever the umask, as on a file system that keeps no such rights:
/// told once, as it is likely to be so for every file. The umask only takes rights away from those that the file is
/// made with, so it is still no more open than the player's alone, and the write goes on.
void NoteRightsLeft(const std::string& path, int error) {
    static std::atomic<bool> noted = false;
    if (noted.exchange(true)) return;
    Log::Warning(fmt::format("[文件] {} 无法设为仅本人可读写，按建立时的权限写入：{}（此后不再重复记录）", path,
                             InWords(error)));
}

/// The file at `path` made new, for writing: never one that stood there before, nor what a link there leads to, so
/// that nothing outside the game's folder is written through a name in it. What stands at that name is removed as a
/// name, by `removeName` (unlink's answer), and never opened: a leftover of the game's without a word, anything else
/// told in the log. A folder stands in the way. The new file is made the player's alone, whatever the umask, by
/// `ownersAlone` (fchmod's answer).
Descriptor MakeNew(const std::string& path, auto removeName, auto ownersAlone) {
    for (int tries = 0; tries < 4; ++tries) {
        Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600));
        if (file.IsOpen()) {
            struct stat status {};
            if (fstat(file.Number(), &status) != 0) {
                const int error = errno;
                removeName(path);
                errno = error;
                Fail(path);
            }
            // Given a second name in the moment since it was made: that name keeps it, empty, and this one goes.
            if (!IsOwnFile(status)) {
                removeName(path);
                FailInTheWay(path, false);
            }
            if ((status.st_mode & 07777) != 0600 && ownersAlone(file.Number()) != 0) NoteRightsLeft(path, errno);
            return file;
        }
        if (errno != EEXIST) Fail(path);
        struct stat standing {};
        if (lstat(path.c_str(), &standing) != 0) {
            if (errno == ENOENT) continue;
            Fail(path);
        }
        if (S_ISDIR(standing.st_mode)) FailInTheWay(path, true);
        if (!IsOwnFile(standing)) Log::Warning(RemovalNote(path, standing));
        if (removeName(path) != 0 && errno != ENOENT) Fail(path);
    }
    // Something puts it back as soon as it goes.
    FailInTheWay(path, false);
}

/// Makes the folder at `path`, with the folders above it that are missing, each handed to `settle` once made. A folder
/// that is there, or a link to one, is left as it is. `made` says whether the last was made. False, with errno, when
/// one could not be.
bool MakeFolders(const fs::path& path, bool& made, auto settle) {
    made = false;
    struct stat status {};
    if (path.empty() || (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))) return true;
    fs::path part;
    for (const fs::path& name : path) {
        if (name.empty()) continue;
        part /= name;
        made = mkdir(part.c_str(), 0700) == 0;
        if (made) {
            settle(part.c_str());
            continue;
        }
        if (errno != EEXIST || stat(part.c_str(), &status) != 0) return false;
        if (!S_ISDIR(status.st_mode)) {
            errno = EEXIST;
            return false;
        }
    }
    return true;
}

extern "C" void OverlookFileSize(int) {}

/// The player's home folder: HOME, or where the system's account records put it. Empty when neither knows.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1 << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    return found && found->pw_dir && found->pw_dir[0] == '/' ? found->pw_dir : "";
}

std::string ReadAll(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    std::string contents;
    for (;;) {
        char chunk[65536];
        const auto count = read(file.descriptor.Number(), chunk, sizeof chunk);
        if (count == 0) return contents;
        if (count > 0) contents.append(chunk, count);
        if (count < 0 && errno != EINTR) Fail(path);
    }
}

/// A fact that the kernel publishes as a file, or `fallback`.
std::string SystemFact(const std::string& path, const char* fallback) {
    try {
        return Trim(ReadAll(path));
    } catch (const FileError&) {
        return fallback;
    }
}

Ticks SpanOf(const timespec& time) { return Seconds(time.tv_sec) + time.tv_nsec / 100; }

Ticks ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return SpanOf(time);
}

bool HasDefaultRoute() {
    for (const auto& line : Split(SystemFact("/proc/net/route", ""), "\n")) {
        if (const auto cells = Split(line, "\t"); cells.size() > 1 && cells[1] == "00000000") return true;
    }
    return false;
}

}  // namespace

FileError DesktopHost::FailureAt(const std::string& path, int error) {
    // A folder removed from under the file is no fault of the storage device's.
    if (error == ENOENT && !FolderOfIsThere(path)) {
        return FileError(Of(path, "所在的文件夹已不存在"), FileProblem::FolderGone, path);
    }
    return FileError(Of(path, InWords(error)), ProblemOf(error), path);
}

// The part of the path that stands in the way is told of: the system calls a link to nothing, and a file where a folder
// should be, "File exists". Every reason is in the player's words, as the player reads it in a box.
std::string DesktopHost::WhyNoFolder(const std::string& folder, int error) {
    if (folder.empty()) return "文件夹的路径是空的，没有指明任何文件夹";
    fs::path part;
    for (const fs::path& name : fs::path(folder)) {
        part /= name;
        std::error_code lookup;
        const bool there = fs::exists(part, lookup);
        if (lookup.value() == ELOOP) return fmt::format("{}: 这个链接绕回了自身，无法到达任何文件夹", part.string());
        if (!there && !lookup && fs::is_symlink(fs::symlink_status(part, lookup))) {
            return fmt::format("{}: 这是指向 {} 的链接，而那里什么也没有", part.string(),
                               fs::read_symlink(part, lookup).string());
        }
        if (there && !fs::is_directory(part, lookup)) return fmt::format("{}: 这是一个文件，不是文件夹", part.string());
    }
    switch (ProblemOf(error)) {
        case FileProblem::NotAllowed: return fmt::format("{}: 没有权限建立或打开这个文件夹", folder);
        case FileProblem::ReadOnly: return fmt::format("{}: 这个文件夹所在的存储设备为只读", folder);
        case FileProblem::NoSpace: return fmt::format("{}: 存储空间不足", folder);
        default: return fmt::format("{}: 无法建立或打开这个文件夹：{}", folder, InWords(error));
    }
}

DesktopHost::DesktopHost(std::string dataFolder, std::string resourceFolder)
    : dataFolder(std::move(dataFolder)), resourceFolder(std::move(resourceFolder)) {
    DesktopHost::CreateFolder(this->dataFolder);
}

DesktopHost::~DesktopHost() {
    if (folderLock >= 0) close(folderLock);
}

std::string DesktopHost::DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fmt::format("{}/ambrevast", data);
    // Never the working folder, which differs from one start to the next.
    const std::string home = HomeFolder();
    return home.empty() ? "" : fmt::format("{}/.local/share/ambrevast", home);
}

void DesktopHost::FailWritesPastTheSizeLimit() {
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    // A handler that does nothing, not SIG_IGN, which a program that the game starts would inherit.
    struct sigaction overlooked {};
    overlooked.sa_handler = OverlookFileSize;
    sigemptyset(&overlooked.sa_mask);
    sigaction(SIGXFSZ, &overlooked, nullptr);
}

std::string DesktopHost::DefaultResourceFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "resources";
}

bool DesktopHost::LockDataFolder() {
    if (folderLock < 0) folderLock = open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (folderLock < 0) FailOnFolder(dataFolder, errno);
    // A file system without locks is no reason to refuse to play.
    return flock(folderLock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

Ticks DesktopHost::UtcNow() { return kUnixEpoch + ReadClock(CLOCK_REALTIME); }
int64_t DesktopHost::UptimeMilliseconds() { return ReadClock(CLOCK_BOOTTIME) / kTicksPerMillisecond; }
std::string DesktopHost::BootId() { return SystemFact("/proc/sys/kernel/random/boot_id", ""); }

std::string DesktopHost::RandomBytes(int count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) {
        throw std::runtime_error("the system has no entropy to give");
    }
    return bytes;
}

bool DesktopHost::FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string DesktopHost::ReadFile(const std::string& path) { return ReadAll(path); }

int DesktopHost::System(SystemCall call, const std::string& path, auto run) {
    const int refused = Refusal(call, path);
    if (refused == 0) return run();
    // A descriptor is let go even by a close that fails.
    if (call == SystemCall::Close || call == SystemCall::CloseFolder) run();
    errno = refused;
    return -1;
}

void DesktopHost::WriteFile(const std::string& path, std::string_view contents) {
    Write(path, [&](const Pieces& write) { write(contents); });
}

void DesktopHost::WriteFileAsMade(const std::string& path, const std::function<void(const Pieces&)>& make) {
    Write(path, make);
}

void DesktopHost::Write(const std::string& path, const std::function<void(const Pieces&)>& make) {
    if (const int refused = Refusal(SystemCall::Open, path)) {
        errno = refused;
        Fail(path);
    }
    const auto removeName = [&](const std::string& name) {
        return System(SystemCall::Unlink, name, [&] { return unlink(name.c_str()); });
    };
    const auto ownersAlone = [&](int number) {
        return System(SystemCall::ChangeMode, path, [&] { return fchmod(number, 0600); });
    };
    Descriptor file = MakeNew(path, removeName, ownersAlone);
    // What has been written so far.
    off_t written = 0;
    const auto writeAll = [&](std::string_view piece) {
        for (auto rest = piece; !rest.empty();) {
            // A call writes at most a gigabyte, so that what it wrote fits the count.
            const int count = System(SystemCall::Write, path, [&] {
                return static_cast<int>(::write(file.Number(), rest.data(), std::min(rest.size(), size_t{1} << 30)));
            });
            if (count > 0) {
                rest.remove_prefix(count);
                written += count;
            }
            if (count < 0 && errno != EINTR) Fail(path);
        }
    };
    // Where the storage device was last set to work on what has been written.
    off_t started = 0;
    // Whatever thread the pieces come from, the one before has gone to the kernel, which can take it to the storage
    // device while the next is made, so that the flush at the end waits for less. A whole file written at once is
    // flushed just after, and needs none. A device that fails to take what has come has lost it as surely as a write
    // that fails. Where the call is not taken at all, the flush at the end takes the whole file.
    const auto startWritingBack = [&] {
        if (!durable || written - started < kStartWritingBackAt) return;
        const int set = System(SystemCall::WriteBack, path, [&] {
            return sync_file_range(file.Number(), started, written - started, SYNC_FILE_RANGE_WRITE);
        });
        if (set != 0 && !IsNotTaken(errno)) Fail(path);
        started = written;
    };
    const auto take = [&](std::string_view piece) {
        startWritingBack();
        writeAll(piece);
    };
    // Part of a file would pass for the whole of it by its name. What cannot be removed stays, and the write has
    // failed either way.
    try {
        make(take);
        if (durable && System(SystemCall::Sync, path, [&] { return fsync(file.Number()); }) != 0) Fail(path);
    } catch (const std::exception&) {
        removeName(path);
        throw;
    }
    if (System(SystemCall::Close, path, [&] { return file.Close(); }) != 0) {
        const int error = errno;
        removeName(path);
        errno = error;
        Fail(path);
    }
}

void DesktopHost::MoveFile(const std::string& from, const std::string& to) {
    // A file is moved over a file or a link, never over anything else.
    if (const mode_t type = TypeAt(from); type != 0 && type != S_IFREG) FailInTheWay(from, type == S_IFDIR);
    if (const mode_t type = OwnTypeAt(to); type != 0 && type != S_IFREG && type != S_IFLNK) {
        FailInTheWay(to, type == S_IFDIR);
    }
    // A folder that stands at `to` is what is in the way, not `from`.
    if (System(SystemCall::Rename, to, [&] { return rename(from.c_str(), to.c_str()); }) != 0) {
        Fail(errno == EISDIR || errno == ENOTEMPTY ? to : from);
    }
}

void DesktopHost::LinkFile(const std::string& from, const std::string& to) {
    if (const mode_t type = TypeAt(from); type != 0 && type != S_IFREG) FailInTheWay(from, type == S_IFDIR);
    if (System(SystemCall::Link, to, [&] { return link(from.c_str(), to.c_str()); }) != 0) {
        Fail(errno == EEXIST ? to : from);
    }
}

void DesktopHost::SyncFolder(const std::string& path) {
    if (!durable) return;
    const std::string folder = fs::absolute(path).parent_path();
    if (const int refused = Refusal(SystemCall::OpenFolder, folder)) {
        errno = refused;
        Fail(folder);
    }
    OpenFile opened(folder, O_RDONLY | O_DIRECTORY);
    const int synced = System(SystemCall::SyncFolder, folder, [&] { return fsync(opened.descriptor.Number()); });
    const int error = errno;
    const int closed = System(SystemCall::CloseFolder, folder, [&] { return opened.descriptor.Close(); });
    if (synced != 0) errno = error;
    if (synced != 0 || closed != 0) Fail(folder);
}

void DesktopHost::DeleteFile(const std::string& path) {
    // A link goes, and what it leads to stays.
    if (const mode_t type = OwnTypeAt(path); type != 0 && type != S_IFREG && type != S_IFLNK) {
        FailInTheWay(path, type == S_IFDIR);
    }
    if (System(SystemCall::Unlink, path, [&] { return unlink(path.c_str()); }) != 0 && errno != ENOENT) Fail(path);
}

void DesktopHost::DeleteLeftover(const std::string& path, const std::string& partner) {
    struct stat standing {};
    if (lstat(path.c_str(), &standing) != 0) return DeleteFile(path);
    struct stat other {};
    const bool secondName = S_ISREG(standing.st_mode) && !partner.empty() && lstat(partner.c_str(), &other) == 0 &&
                            other.st_dev == standing.st_dev && other.st_ino == standing.st_ino;
    // Said once it has gone, in words found while it is there.
    const std::string note = IsOwnFile(standing) || secondName ? "" : RemovalNote(path, standing);
    DeleteFile(path);
    if (!note.empty()) Log::Warning(note);
}

Ticks DesktopHost::LastWriteTime(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) Fail(path);
    return kUnixEpoch + SpanOf(status.st_mtim);
}

bool DesktopHost::CreateFolder(const std::string& path) {
    if (path.empty()) FailOnFolder(path, ENOENT);
    // A data folder made again while the game runs is claimed again, as the claim went with the folder removed.
    if (folderLock >= 0 && path == dataFolder && MakeClaimedDataFolder()) return true;
    bool made = false;
    if (!MakeFolders(path, made, [&](const char* folder) { Settle(folder); })) FailOnFolder(path, errno);
    // Another made it first, or the file system cannot move a folder only where nothing stands: what is there is
    // claimed, if it still can be.
    if (made && folderLock >= 0 && path == dataFolder) {
        close(std::exchange(folderLock, -1));
        try {
            LockDataFolder();
        } catch (const FileError&) {
            // The folder is there to be written; only a second copy of the game is not kept out of it.
        }
    }
    return made;
}

// Never what a link leads to that something else put at its name in the moment since, whose rights would be changed
// instead. The umask only takes rights away from those that the folder is made with, so one whose rights cannot be
// set is still no more open than the player's alone, and is used as it is.
void DesktopHost::OwnersAlone(const char* folder) {
    // The folder is made, and what made it is to hear so, even where memory runs out here: then the rights stay as
    // they were made.
    IfMemoryAllows([&] {
        const auto set = [&] { return fchmodat(AT_FDCWD, folder, 0700, AT_SYMLINK_NOFOLLOW); };
        if (System(SystemCall::ChangeMode, folder, set) != 0) {
            Log::Warning(fmt::format("[文件] 新建的文件夹 {} 无法设为仅本人可用，按建立时的权限使用：{}", folder,
                                     InWords(errno)));
        }
    });
}

// The saves in it are flushed with it, so one whose name the storage device did not confirm is still used, and told
// in the log.
void DesktopHost::FlushNameOf(const char* folder) {
    // As above: where memory runs out, the name reaches the storage device in the system's own time.
    IfMemoryAllows([&] {
        try {
            SyncFolder(folder);
        } catch (const FileError& error) {
            Log::Warning(fmt::format("[文件] 新建的文件夹 {} 未能同步到存储设备：{}", folder, error.what()));
        }
    });
}

void DesktopHost::Settle(const char* folder) {
    // The umask may have taken away some of what the owner needs.
    OwnersAlone(folder);
    FlushNameOf(folder);
}

// Claimed before it takes its name, so that a second copy of the game starting meanwhile finds it claimed: it is made
// under a name of its own beside that name, then moved there unless something has taken the name first.
bool DesktopHost::MakeClaimedDataFolder() {
    // Its name, without the slash that may end it.
    fs::path name = fs::path(dataFolder).lexically_normal();
    if (!name.has_filename()) name = name.parent_path();
    std::error_code lookup;
    if (fs::symlink_status(name, lookup).type() != fs::file_type::not_found) return false;
    bool madeAbove = false;
    const std::string unnamed = fmt::format("{}.{}.new", name.string(), getpid());
    const auto settle = [&](const char* folder) { Settle(folder); };
    if (!MakeFolders(name.parent_path(), madeAbove, settle) || mkdir(unnamed.c_str(), 0700) != 0) return false;
    // The player's alone before it takes its name, whatever the umask.
    OwnersAlone(unnamed.c_str());
    const int claim = open(unnamed.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    // A file system without locks is no reason to refuse to play.
    if (claim >= 0) flock(claim, LOCK_EX | LOCK_NB);
    if (claim >= 0 && renameat2(AT_FDCWD, unnamed.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
        close(std::exchange(folderLock, claim));
        FlushNameOf(name.c_str());
        return true;
    }
    if (claim >= 0) close(claim);
    rmdir(unnamed.c_str());
    return false;
}

std::optional<std::string> DesktopHost::ResourcePath(std::string_view name) {
    const bool escapes = name.starts_with('/') || Contains(name, "..") || name.find_first_of("\\\0", 0, 2) != name.npos;
    auto path = fmt::format("{}/{}", resourceFolder, name);
    if (escapes || !DesktopHost::FileExists(path)) return std::nullopt;
    return path;
}

std::optional<std::string> DesktopHost::ReadResource(std::string_view name) {
    const auto path = ResourcePath(name);
    if (!path) return std::nullopt;
    return ReadAll(*path);
}

bool DesktopHost::OpenUrl(const std::string& url) {
    if (!Contains(url, "://") || url.starts_with('-')) return false;
    const char* arguments[] = {"xdg-open", url.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) return false;
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

DeviceFacts DesktopHost::Device() {
    utsname system{};
    uname(&system);
    return {
        .model = SystemFact("/sys/devices/virtual/dmi/id/product_name", "PC"),
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .processor = system.machine,
        .reachability = HasDefaultRoute() ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable};
}
