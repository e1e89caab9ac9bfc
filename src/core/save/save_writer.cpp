#include "core/save/save_writer.h"

#include <new>
#include <optional>
#include <system_error>
#include <utility>

#include "base/allocation.h"
#include "base/host.h"
#include "base/log.h"
#include "base/text.h"
#include "core/save/save_files.h"

using namespace SaveFiles;

namespace {

/// Thrown through the write of a state whose text is not UTF-8, so that its file goes.
struct NotUtf8 : std::exception {};

/// The temporary file read back on a lane while the storage device takes it, or, without one, once it has: what is
/// read is the same either way, the file as the system holds it. Logged, as ReadsBack logs it, on the writing thread.
class ReadBack {
public:
    explicit ReadBack(TaskLane* lane) : lane(lane) {}
    // The read points into this.
    ~ReadBack() { Forget(); }
    ReadBack(const ReadBack&) = delete;
    ReadBack& operator=(const ReadBack&) = delete;

    /// Waits for a read that was started, and forgets what became of it: a file written again makes it stale, and
    /// what it threw would fail whatever runs next on its lane.
    void Forget() {
        if (posted) lane->Settle();
        posted = false;
    }

    /// Once the whole file has been written to `path`.
    void Start(const std::string& path) {
        if (!lane) return;
        Forget();
        posted = true;
        lane->Post([this, path] { bytes = Retried([&] { return Host::Get().ReadFile(path); }); });
    }

    /// Whether the file gives back exactly `text`. What failed the read, memory that ran out too, is thrown on.
    bool Matches(const std::string& path, std::string_view text) {
        if (!posted) return ReadsBack(path, text);
        posted = false;
        if (const std::exception_ptr failure = lane->Settle()) {
            try {
                std::rethrow_exception(failure);
            } catch (const FileError& error) {
                LogUnreadable(path, error);
                throw;
            }
        }
        if (bytes == text) return true;
        LogDamaged(path);
        return false;
    }

private:
    TaskLane* const lane;
    bool posted = false;
    std::string bytes;
};

}  // namespace

WriteOutcome SaveWriter::WriteState(const GameState& state) {
    WriteOutcome outcome;
    std::string& reason = outcome.reason;
    try {
        if (soundPath == tempPath) PutFoundTemporaryFileInPlace(outcome);
        const Ticks written = state.lastTrustedUtcTicks > 0 ? state.lastTrustedUtcTicks : Host::Get().UtcNow();
        std::optional<std::string> text;
        SaveEnvelope::SealLanes* lanes = Lanes();
        ReadBack readBack(lanes ? &lanes->checksum : nullptr);
        // The file is written while the state is sealed into it, and read back while it is flushed.
        WriteTemporaryFile([&](const Host::Pieces& write) {
            // Written again under the other name, the file before it is read no more.
            readBack.Forget();
            text = SaveEnvelope::SealChecked(state, written, lanes, &write);
            // No reader takes text that is not UTF-8, so a state holding some would be written but never opened
            // again: the file goes with the failure.
            if (!text) throw NotUtf8{};
            readBack.Start(tempPath);
        });
        // A file that could not be read back at all is told by why not, as a write that failed is.
        if (!readBack.Matches(tempPath, *text)) {
            reason = "写入的存档无法完整读回";
            Log::Error("[存档] 临时存档写入后未通过完整性校验，保留现有主档。");
            return outcome;
        }
        PromoteTemporaryFile(outcome);
    } catch (const NotUtf8&) {
        reason = "存档含有无法识别的文字";
        Log::Error("[存档] 存档含有无法识别的文字，保留现有主档。");
    } catch (const FileError& error) {
        // The step that failed has said so.
        reason = ReasonFor(error);
    } catch (const std::bad_alloc&) {
        // Told by the caller, with a reason that needs no memory. A main file that is missing, whether or not this
        // write moved it aside, is copied back from the backup as any other failure has it copied.
        IfMemoryAllows([&] { RestoreMissingMain(); });
        throw;
    } catch (const std::exception& error) {
        // A checksum that cannot be taken, or any other fault, leaves a main file: the backup's copy where there was
        // none.
        Log::Error(fmt::format("[存档] 写入失败，已保留可恢复档案：{}", error.what()));
        reason = ReasonFor(error);
        RestoreMissingMain();
    }
    return outcome;
}

void SaveWriter::PutFoundTemporaryFileInPlace(WriteOutcome& outcome) {
    PromoteTemporaryFile(outcome);
    // Only a backup blocked holds for the state written next as well.
    outcome = {.backupBlocked = std::move(outcome.backupBlocked)};
}

void SaveWriter::GoOnFrom(const std::string& path) {
    soundPath = path;
    tempPath = path == paths.spareTemp ? path : paths.temp;
}

WriteOutcome SaveWriter::FinishCutOffSave() {
    Log::Info(fmt::format("[存档] 上次存档在就位前中断，现由{}完成。", NameOf(tempPath)));
    WriteOutcome outcome;
    try {
        PromoteTemporaryFile(outcome);
    } catch (const FileError& error) {
        outcome.reason = ReasonFor(error);
    }
    return outcome;
}

SaveEnvelope::SealLanes* SaveWriter::Lanes() {
    if (!sealLanes && !sealedAlone) {
        try {
            sealLanes = std::make_unique<SaveEnvelope::SealLanes>();
        } catch (const std::system_error& error) {
            // The state is sealed on the writing thread alone, as slowly as it was before there were lanes.
            Log::Warning(fmt::format("[存档] 无法启动存档辅助线程，改为单线程写入：{}", error.what()));
            sealedAlone = true;
        }
    }
    return sealLanes.get();
}

/// Something that stands where the temporary file goes and cannot be removed, such as a folder, is left alone: the
/// other temporary name is written instead.
void SaveWriter::WriteTemporaryFile(const std::function<void(const Host::Pieces&)>& make) {
    try {
        try {
            // Only a warning as yet: what stands in the way may be written around.
            Write(tempPath, make, Log::Warning);
        } catch (const FileError&) {
            if (!TakeTheOtherTemporaryName()) throw;
            Write(tempPath, make);
        }
    } catch (const FileError&) {
        Log::Error("[存档] 临时档写入失败，保留现有主档。");
        throw;
    }
}

/// After a write to the temporary name failed: whether what stands there cannot be removed, so that the other name is
/// now the one written.
bool SaveWriter::TakeTheOtherTemporaryName() {
    try {
        // A failed write takes what it wrote with it, and what stood at the name, such as a link, went before the
        // file was made: only what cannot be removed, such as a folder, is still there to be written around.
        Host::Get().DeleteFile(tempPath);
        return false;
    } catch (const FileError& error) {
        // A storage device mounted read-only refuses the other name as it refuses this one, whatever the write said.
        if (error.problem == FileProblem::ReadOnly) throw;
        const std::string other = tempPath == paths.temp ? paths.spareTemp : paths.temp;
        Log::Warning(fmt::format("[存档] 临时档位置无法清理，改写{}：{}", NameOf(other), error.what()));
        tempPath = other;
        return true;
    }
}

/// The old main file becomes the backup and the temporary file the main one. The save is told as written only once
/// the folder that holds their names has reached the storage device.
void SaveWriter::PromoteTemporaryFile(WriteOutcome& outcome) {
    // Until the temporary file is the main one, whatever fails the write, memory that runs out too, puts back the main
    // file that it may have moved to the backup's name. A process that is killed meanwhile leaves it there.
    try {
        if (Exists(paths.main) && soundPath != paths.backup) KeepMainAsBackup(outcome);
        try {
            Host::Get().MoveFile(tempPath, paths.main);
        } catch (const FileError& error) {
            Log::Error(fmt::format("[存档] 文件移动失败：{}", error.what()));
            Log::Error("[存档] 新主档提升失败，保留可恢复档案。");
            throw;
        }
    } catch (const std::exception&) {
        RestoreMissingMain();
        throw;
    }
    soundPath = paths.main;
    try {
        Host::Get().SyncFolder(paths.main);
        outcome.written = Written::Yes;
    } catch (const FileError& error) {
        Log::Error(fmt::format("[存档] 新主档已就位，但存档文件夹未能同步到存储设备：{}", error.what()));
        outcome.reason = ReasonFor(error);
        outcome.written = Written::Unflushed;
    }
}

/// The old main file is linked to the backup's name, which it then replaces, so that the main file stays in place
/// until the new one replaces it too. Where the file system links no files, the main file is moved there instead, and
/// for a moment there is none. Where something that is not a file, such as a folder, stands at the backup's name, it
/// is left as it is, and the main file is replaced without a backup.
void SaveWriter::KeepMainAsBackup(WriteOutcome& outcome) {
    Host& host = Host::Get();
    const auto blocked = [&](const FileError& error) {
        if (error.problem != FileProblem::InTheWay || error.path != paths.backup) return false;
        outcome.backupBlocked = ReasonFor(error);
        return true;
    };
    try {
        host.DeleteFile(paths.backupLink);
        host.LinkFile(paths.main, paths.backupLink);
        // Whether or not the move below replaces it, RemoveReplacedBackup takes the second name away.
        replacedBackupKept = KeepReplacedBackup();
        host.MoveFile(paths.backupLink, paths.backup);
        // Where the backup is already the main file under another name, as after a save that could not put its
        // file in place, the move leaves both names as they were.
        host.DeleteFile(paths.backupLink);
        return;
    } catch (const FileError& error) {
        try {
            host.DeleteFile(paths.backupLink);
        } catch (const FileError& stale) {
            Log::Warning(fmt::format("[存档] 清理备份链接失败：{}", stale.what()));
        }
        if (blocked(error)) return;
        Log::Info(fmt::format("[存档] 旧主档无法链接为备份，改为移动：{}", error.what()));
    }
    try {
        host.MoveFile(paths.main, paths.backup);
    } catch (const FileError& error) {
        if (blocked(error)) return;
        Log::Error(fmt::format("[存档] 文件移动失败：{}", error.what()));
        Log::Error("[存档] 旧主档备份失败，保留现有主档。");
        throw;
    }
    if (soundPath == paths.main) soundPath = paths.backup;
}

/// Only a backup that is a file is kept, and only where nothing stands at the second name but what the game left there
/// itself: anything else is left as it is, and the backup is replaced where it stands.
bool SaveWriter::KeepReplacedBackup() {
    Host& host = Host::Get();
    // One left there by an earlier write, whose removal failed or never came, goes first.
    if (std::exchange(replacedBackupKept, false) || !replacedBackupLeft.empty()) {
        if (!replacedBackupLeft.empty()) {
            Log::Warning(fmt::format("[存档] 清理被替换的旧备份失败：{}", replacedBackupLeft));
        }
        try {
            host.DeleteFile(paths.replacedBackup);
            replacedBackupLeft.clear();
        } catch (const FileError& error) {
            replacedBackupLeft = error.what();
            return false;
        }
    }
    if (!Exists(paths.backup)) return false;
    try {
        host.LinkFile(paths.backup, paths.replacedBackup);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

void SaveWriter::RemoveReplacedBackup() {
    if (!replacedBackupKept) return;
    // The save is in place already. Where memory runs out, the backup is still kept, so that the next write removes it
    // first, as it does one whose removal failed.
    const bool done = IfMemoryAllows([&] {
        try {
            Host::Get().DeleteFile(paths.replacedBackup);
        } catch (const FileError& error) {
            replacedBackupLeft = error.what();
        }
    });
    if (done) replacedBackupKept = false;
}

/// The copy is made whole under a name of its own first, so that no part of one stands at the main name, and the main
/// name lasts once its folder is flushed.
void SaveWriter::RestoreMissingMain() {
    if (Exists(paths.main) || !Exists(paths.backup)) return;
    Host& host = Host::Get();
    try {
        host.CopyFile(paths.backup, paths.backupLink, true);
        host.MoveFile(paths.backupLink, paths.main);
        host.SyncFolder(paths.main);
    } catch (const FileError& error) {
        Log::Error(fmt::format("[存档] 写入失败后的即时恢复也失败：{}", error.what()));
    }
}
