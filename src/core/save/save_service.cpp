#include "core/save/save_service.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "base/allocation.h"
#include "base/crypto.h"
#include "base/host.h"
#include "base/json.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "core/save/save_envelope.h"
#include "core/save/save_files.h"
#include "core/save/save_worker.h"
#include "core/save/save_writer.h"
#include "core/state/game_state.h"
#include "modes/adventure/rules/treasure_map_recovery.h"

using SaveEnvelope::Damage;
using namespace SaveFiles;

struct SaveService::Candidate {
    std::string path;
    GameState state;
    Ticks writtenUtcTicks;
    bool legacy;
    /// As the file writes it: a newer game's may not fit the state's field.
    std::string version;
};

namespace {

void LogOutOfMemory() noexcept {
    // Not even the line may have room; what the save came to is told without it.
    IfMemoryAllows([] { Log::Error("[存档] 内存不足，存档未能写入，保留现有档案。"); });
}

SaveEnvelope::Contents ReadOnce(const std::string& path) {
    const std::string text = Exists(path) ? Host::Get().ReadFile(path) : "";
    if (text.empty()) return {.damage = Damage::NoState};
    auto contents = SaveEnvelope::Open(text);
    if (contents.state && !contents.writtenUtcTicks) contents.writtenUtcTicks = Host::Get().LastWriteTime(path);
    return contents;
}

/// A file that could not be read for want of memory is not damaged, nor one whose checksum could not be taken, as
/// the library fails when it has no memory left: only what says the file itself cannot be read is caught, and those
/// are thrown on.
SaveEnvelope::Contents TryRead(const std::string& path, bool logFailures) {
    const auto unreadable = [&](const std::exception& error) -> SaveEnvelope::Contents {
        if (logFailures) LogUnreadable(path, error);
        return {.damage = Damage::NoState};
    };
    try {
        auto contents = Retried([&] { return ReadOnce(path); });
        const bool badChecksum = contents.damage == Damage::BadChecksum || contents.damage == Damage::Edited;
        if (badChecksum && logFailures) LogDamaged(path);
        return contents;
    } catch (const FileError& error) {
        return unreadable(error);
    } catch (const JsonError& error) {
        return unreadable(error);
    }
}

bool IsSound(const std::string& path) { return TryRead(path, true).state.has_value(); }

constexpr int kMostNumberedNames = 999;

/// `stem` + `suffix`, then `stem` + ".2" + `suffix` and so on.
std::string NumberedName(const std::string& stem, std::string_view suffix, int number) {
    return number == 1 ? stem + std::string(suffix) : fmt::format("{}.{}{}", stem, number, suffix);
}

bool SameContents(const std::string& path, const std::string& other) {
    try {
        return Host::Get().ReadFile(path) == Host::Get().ReadFile(other);
    } catch (const FileError&) {
        return false;
    }
}

enum class Kept { Made, Already, Failed };

struct KeptCopy {
    Kept kept = Kept::Failed;
    /// The copy's file name, without the folder.
    std::string name;
};

enum class Made { Yes, NameTaken, NoRoom, No };

/// Runs an operation that makes the file `name`, telling apart a failure because something that is not a file, such as
/// a folder, stands at that name, and one for lack of space. Other failures are logged, and `reason`, if given, says
/// why.
Made TryMaking(const std::string& name, std::string_view failure, auto operation, std::string* reason) {
    try {
        operation();
        return Made::Yes;
    } catch (const FileError& error) {
        Log::Warning(fmt::format("{}{}", failure, error.what()));
        if (error.problem == FileProblem::InTheWay && error.path == name) return Made::NameTaken;
        if (reason) *reason = ReasonFor(error);
        return error.problem == FileProblem::NoSpace ? Made::NoRoom : Made::No;
    }
}

/// Copies a file to the first free one of its numbered names, unless one of them holds it already. A copy once made
/// is never overwritten. `reason`, if given, says why no copy could be made.
KeptCopy KeepCopy(std::string_view failurePrefix, const std::string& path, const std::string& stem,
                  std::string_view suffix, bool moveIfCopyFails, std::string* reason = nullptr) {
    const std::string failure = fmt::format("{}{}，", failurePrefix, NameOf(path));
    for (int number = 1; number <= kMostNumberedNames; ++number) {
        const std::string name = NumberedName(stem, suffix, number);
        if (Exists(name)) {
            if (SameContents(path, name)) return {Kept::Already, NameOf(name)};
            continue;
        }
        Made made = TryMaking(
            name, failure, [&] { Host::Get().CopyFile(path, name, false); }, reason);
        // Renaming needs no readable file, and saves one that cannot be read from being rotated away. When it fails
        // too, its failure is what keeps the file where it is. A file that there is no room to copy stays where it
        // is, held back from the saves, so that a start that could not write down its notice still finds it there.
        if (made == Made::No && moveIfCopyFails) {
            made = TryMaking(
                name, failure, [&] { Host::Get().MoveFile(path, name); }, reason);
            // The move stands either way; the next save's flush of the folder takes it to the storage device too.
            if (made == Made::Yes) {
                try {
                    Host::Get().SyncFolder(name);
                } catch (const FileError& error) {
                    Log::Warning(fmt::format("{}{}", failure, error.what()));
                }
            }
        }
        if (made == Made::Yes) return {Kept::Made, NameOf(name)};
        if (made != Made::NameTaken) return {};
        // A folder stands at this name. The next is taken, as a save that waits for the copy would wait for good.
    }
    Log::Warning(fmt::format("{}已有{}份副本", failure, kMostNumberedNames));
    return {};
}

constexpr std::string_view kAdvice = "请勿卸载游戏并联系官方协助";

/// `reason` says why the `failed` files could not be kept.
std::string DamagedFilesMessage(int made, int failed, std::string_view reason) {
    if (failed > 0 && made == 0) {
        return fmt::format(
            "存档完整性异常，{} 份异常档案都未能另存恢复副本（{}），原文件仍留在原处，游戏会在能写入时再保留它们，{}",
            failed, reason, kAdvice);
    }
    if (failed > 0) {
        return fmt::format("存档完整性异常，已额外保留 {} 份恢复副本，另有 {} 份异常档案未能保留（{}），{}", made,
                           failed, reason, kAdvice);
    }
    if (made == 0) return fmt::format("存档完整性异常，原文件已保留，{}", kAdvice);
    return fmt::format("存档完整性异常，已额外保留 {} 份恢复副本，{}", made, kAdvice);
}

/// The notices file: a digest of the lines below it, then one notice a line.
constexpr std::string_view kDigestPrefix = "sha256:";

std::string NoticesText(const std::vector<std::string>& lines) {
    const std::string body = Join(lines, "\n") + "\n";
    return fmt::format("{}{}\n{}", kDigestPrefix, ToHex(Sha256(body)), body);
}

/// The notices, or nothing when the file is damaged.
std::optional<std::vector<std::string>> NoticesFrom(std::string_view text) {
    const auto end = text.find('\n');
    if (!text.starts_with(kDigestPrefix) || end == text.npos) return std::nullopt;
    const std::string_view digest = text.substr(kDigestPrefix.size(), end - kDigestPrefix.size());
    const std::string_view body = text.substr(end + 1);
    if (!FixedTimeEquals(digest, ToHex(Sha256(body))) || !IsValidUtf8(body)) return std::nullopt;
    return SplitNonEmpty(body, "\n");
}

}  // namespace

SaveService::SaveService(std::string_view directory) {
    const std::string folder(IsBlank(directory) ? Host::Get().DataFolder() : directory);
    Host::Get().CreateFolder(folder);
    mainPath = fmt::format("{}/{}", folder, FileName);
    writer = std::make_unique<SaveWriter>(
        SaveWriter::Paths{mainPath, TempPath(), SpareTempPath(), BackupPath(), BackupLinkPath(), ReplacedBackupPath()});
}

SaveService::~SaveService() { Flush(); }

GameState SaveService::Load() {
    Flush();
    writer->GoOnFrom(mainPath);
    newerGamesSave.clear();
    lastRecoveryMessage.clear();
    parseableIntegrityFailure = false;
    unkeptDamaged.clear();
    ReadPendingNotices();
    try {
        if (auto copy = FindNewestCopy(parseableIntegrityFailure)) {
            Restore(*copy);
            return std::move(copy->state);
        }
        if (AnyOf(Files(), Exists)) {
            KeepDamagedFiles();
            Log::Error(fmt::format("[存档] 主档、临时档和备份档均无法通过完整性校验，将创建临时新存档。{}。",
                                   lastRecoveryMessage));
        }
    } catch (const FileError& error) {
        // Memory that runs out is not caught: the start fails and says so, rather than take sound files for damaged
        // ones and start a new game over them.
        Log::Error(fmt::format("[存档] 恢复流程异常，将创建新存档：{}", error.what()));
        KeepDamagedFiles();
    }
    GameState state;
    state.Normalize();
    return state;
}

std::optional<GameState> SaveService::Peek() {
    Flush();
    bool edited = false;
    auto copy = FindNewestCopy(edited);
    if (!copy) return std::nullopt;
    return std::move(copy->state);
}

std::optional<SaveService::Candidate> SaveService::FindNewestCopy(bool& edited) const {
    std::optional<Candidate> newest;
    // Of copies written at the same time, the first in this order wins.
    for (const auto& path : Files()) {
        auto contents = TryRead(path, false);
        edited |= contents.damage == Damage::Edited;
        if (!contents.state || (newest && *contents.writtenUtcTicks <= newest->writtenUtcTicks)) continue;
        newest = Candidate{path, std::move(*contents.state), *contents.writtenUtcTicks, contents.legacy,
                           std::move(contents.version)};
    }
    return newest;
}

void SaveService::Restore(Candidate& copy) {
    writer->GoOnFrom(copy.path);
    // A sound temporary file newer than a sound main file, or than none, is a save that was cut off before it could be
    // put in place, as by a kill: no damage, and nothing to tell.
    const bool temporary = copy.path == TempPath() || copy.path == SpareTempPath();
    const bool cutOff = temporary && (!Exists(mainPath) || TryRead(mainPath, false).state);
    // Fields that this game does not know are lost with the first save, so the file is copied aside before it. What
    // this game writes then is a state of its own version, which a newer game migrates again.
    if (copy.state.saveVersion > GameState::kCurrentSaveVersion) {
        newerGamesSave = copy.path;
        newerGamesVersion = copy.version;
        copy.state.saveVersion = GameState::kCurrentSaveVersion;
    }
    copy.state.Normalize();
    if (TreasureMapService::RecoverInterruptedBattle(copy.state)) {
        lastRecoveryMessage = "检测到未完成的探宝凶兽战斗，已返还真元与行动力";
    } else if (copy.legacy) {
        lastRecoveryMessage = "已将旧版存档安全升级为校验存档";
    } else if (copy.path != mainPath && !cutOff) {
        lastRecoveryMessage = fmt::format("检测到主档异常，已从{}自动恢复", NameOf(copy.path));
    }
    if (copy.path != mainPath) KeepDamagedSavedOver(copy);
    if (!lastRecoveryMessage.empty()) {
        Log::Warning(fmt::format("[存档] {}。", lastRecoveryMessage));
        Tell(lastRecoveryMessage, true);
        Save(copy.state);
    } else if (cutOff) {
        TellOutcome(writer->FinishCutOffSave());
        writer->RemoveReplacedBackup();
    }
    DeleteStaleTemporaryFiles();
}

void SaveService::DeleteStaleTemporaryFiles() {
    // Each with the file whose second name a save cut off may have left there.
    const std::pair<std::string, std::string> leftovers[] = {{TempPath(), ""},
                                                             {SpareTempPath(), ""},
                                                             {BackupLinkPath(), mainPath},
                                                             {ReplacedBackupPath(), BackupPath()},
                                                             {MigrationBackupTempPath(), ""}};
    for (const auto& [path, partner] : leftovers) {
        // What is not a file, such as a folder, is not the game's to remove.
        if (path == writer->SoundPath() || !Exists(path)) continue;
        try {
            Host::Get().DeleteLeftover(path, partner);
        } catch (const FileError& error) {
            Log::Warning(fmt::format("[存档] 清理过期临时档失败：{}", error.what()));
        }
    }
}

namespace {

KeptCopy KeepDamaged(const std::string& path, std::string* reason) {
    return KeepCopy("[存档] 保留异常档案失败：", path, path + ".invalid", ".recovery", true, reason);
}

}  // namespace

void SaveService::KeepDamagedFiles() {
    int made = 0;
    std::string reason = "存储设备读写出错";
    for (const auto& path : Files()) {
        if (!Exists(path)) continue;
        const Kept kept = KeepDamaged(path, &reason).kept;
        made += kept == Kept::Made ? 1 : 0;
        if (kept == Kept::Failed) unkeptDamaged.push_back(path);
    }
    lastRecoveryMessage = DamagedFilesMessage(made, static_cast<int>(unkeptDamaged.size()), reason);
    Tell(lastRecoveryMessage, true);
}

/// A sound copy other than the main file is about to be saved, which moves the main file over the backup: those of
/// the two that are there but damaged are kept first.
void SaveService::KeepDamagedSavedOver(const Candidate& copy) {
    std::string reason = "存储设备读写出错";
    std::vector<std::string> kept, unkept;
    for (const auto& [path, what] : {std::pair(mainPath, "异常主档"), std::pair(BackupPath(), "异常备份档")}) {
        // Not logged as damaged again: the recovery is.
        if (path == copy.path || !Exists(path) || TryRead(path, false).state) continue;
        const KeptCopy copied = KeepDamaged(path, &reason);
        if (copied.kept == Kept::Failed) {
            unkeptDamaged.push_back(path);
            unkept.push_back(what);
        } else {
            kept.push_back(fmt::format("{}已另存为 {}", what, copied.name));
        }
    }
    if (kept.empty() && unkept.empty()) return;
    // Only a save cut off before it was put in place comes here with nothing to tell: its main file is sound or gone,
    // and the backup is what is damaged.
    if (lastRecoveryMessage.empty()) lastRecoveryMessage = "检测到备份档异常";
    for (const std::string& clause : kept) lastRecoveryMessage += "，" + clause;
    if (!unkept.empty()) {
        lastRecoveryMessage += fmt::format("，{}暂未能另存副本（{}），游戏会在能写入时再保留{}", Join(unkept, "和"),
                                           reason, unkept.size() == 1 ? "它" : "它们");
    }
}

/// Tried before every save while damaged files are left that no copy was made of: they are copied aside as on the
/// load, before a save could rotate them away.
bool SaveService::KeepUnkeptDamagedFiles(std::string& reason) {
    std::vector<std::string> names;
    std::erase_if(unkeptDamaged, [&](const std::string& path) {
        if (!Exists(path)) return true;
        const KeptCopy kept = KeepDamaged(path, &reason);
        if (kept.kept == Kept::Failed) return false;
        names.push_back(kept.name);
        return true;
    });
    if (!names.empty()) {
        const std::string message = fmt::format("之前未能保留的 {} 份异常档案现已另存为恢复副本：{}，{}", names.size(),
                                                Join(names, "、"), kAdvice);
        Log::Warning(fmt::format("[存档] {}。", message));
        Tell(message, true);
    }
    return unkeptDamaged.empty();
}

void SaveService::Tell(std::string text, bool lasting) {
    // A notice still waiting from an earlier start is not told twice.
    if (lasting && AnyOf(notices, [&](const Notice& notice) { return notice.lasting && notice.text == text; })) return;
    notices.push_back({std::move(text), lasting});
    // Written again before the next save, unless this writes it.
    noticesUnwritten |= lasting;
    if (lasting) WritePendingNotices();
}

void SaveService::NoticeShown() {
    if (notices.empty()) return;
    const bool lasting = notices.front().lasting;
    notices.pop_front();
    if (lasting) WritePendingNotices();
}

/// What an earlier start could not show comes first. A damaged or unreadable file is passed over: it is only notices.
void SaveService::ReadPendingNotices() {
    const std::string path = NoticesPath();
    std::optional<std::vector<std::string>> lines;
    try {
        if (!Exists(path)) return;
        lines = NoticesFrom(Retried([&] { return Host::Get().ReadFile(path); }));
    } catch (const FileError& error) {
        Log::Warning(fmt::format("[存档] 无法读取待提示的存档消息：{}", error.what()));
        return;
    } catch (const CryptoError& error) {
        // Left for the next start to read.
        Log::Warning(fmt::format("[存档] 待提示的存档消息无法校验：{}", error.what()));
        return;
    }
    if (!lines) {
        Log::Warning("[存档] 待提示的存档消息已损坏，已忽略。");
        return;
    }
    // Told already, or later in the file; found in a set rather than among all the others, as the file may be long.
    std::unordered_set<std::string_view> told;
    for (const Notice& notice : notices) told.insert(notice.text);
    for (auto it = lines->rbegin(); it != lines->rend(); ++it) {
        if (told.insert(*it).second) notices.push_front({*it, true});
    }
}

/// As a save is written: to a temporary file, read back, then moved into place. When that fails, the notices still
/// show in this run, and the file is written again before the next save.
void SaveService::WritePendingNotices() {
    std::vector<std::string> lines;
    for (const Notice& notice : notices) {
        if (notice.lasting) lines.push_back(notice.text);
    }
    const std::string path = NoticesPath(), temporary = path + ".tmp";
    noticesUnwritten = true;
    try {
        if (lines.empty()) {
            Host::Get().DeleteFile(path);
            noticesUnwritten = false;
        } else {
            const std::string text = NoticesText(lines);
            Host::Get().WriteFile(temporary, text);
            if (ReadsBack(temporary, text)) {
                Host::Get().MoveFile(temporary, path);
                Host::Get().SyncFolder(path);
                noticesUnwritten = false;
            }
        }
    } catch (const FileError& error) {
        Log::Warning(fmt::format("[存档] 待提示的存档消息写入失败：{}", error.what()));
    } catch (const CryptoError& error) {
        // As a failed write: the digest is taken again before the next save.
        Log::Warning(fmt::format("[存档] 待提示的存档消息无法计算校验码：{}", error.what()));
    }
    if (noticesUnwritten) Log::Warning("[存档] 待提示的存档消息未能写入，本次运行仍会提示。");
}

/// The one place where memory that runs out in a save of this thread is told, as what the save came to.
std::optional<Written> SaveService::Finish(SaveNumber save, auto write) {
    std::optional<WriteOutcome> outcome;
    try {
        outcome = write();
    } catch (const std::bad_alloc&) {
        LogOutOfMemory();
        outcome = OutOfMemory();
    }
    if (!outcome) return std::nullopt;
    const Written written = outcome->written;
    TellOutcome(std::move(*outcome));
    ended = std::max(ended, save);
    return written;
}

bool SaveService::Save(GameState& state) { return SaveOnce(state) != Written::No; }

Written SaveService::SaveConfirmed(GameState& state) {
    const Written written = SaveOnce(state);
    if (written != Written::Unflushed) return written;
    // A storage device that could not confirm the folder a moment ago may have been only slow. A second try that is
    // not written leaves the first one's file in place, still unconfirmed.
    const Written again = SaveOnce(state);
    return again == Written::No ? Written::Unflushed : again;
}

Written SaveService::SaveOnce(GameState& state) {
    // The state as it stands holds the changes of every save asked for before it.
    const SaveNumber save = ++asked;
    return *Finish(save, [&]() -> std::optional<WriteOutcome> {
        WriteOutcome outcome;
        // A copy still waiting for the save's thread is older than this state, which replaces it as a newer copy
        // would.
        if (worker) TakeOutcomes(worker->WaitForTheWriteUnderWay());
        state.Normalize();
        if (noticesUnwritten) WritePendingNotices();
        if (!RemakeGoneFolder(outcome.reason)) {
            // Told as it is.
        } else if (!unkeptDamaged.empty() && !KeepUnkeptDamagedFiles(outcome.reason)) {
            Log::Error("[存档] 异常档案尚未保留，保留现有文件。");
        } else if (!newerGamesSave.empty() && !KeepNewerGamesSave(outcome.reason)) {
            Log::Error("[存档] 新版本存档备份失败，保留现有主档。");
        } else {
            outcome = writer->WriteState(state);
            writer->RemoveReplacedBackup();
        }
        return outcome;
    });
}

SaveNumber SaveService::SaveInBackground(GameState& state) {
    // The first save over a newer game's file tells the player so, which only this thread may; and damaged files not
    // yet kept and notices not yet on disk are seen to here, before any write can replace the files. Notices that
    // still cannot be written do not stop Save, so they do not keep the state from its thread either.
    if (!Host::Get().backgroundSaves || savesAtOnce || !newerGamesSave.empty() || !unkeptDamaged.empty()) {
        Save(state);
        return asked;
    }
    const SaveNumber save = ++asked;
    Finish(save, [&]() -> std::optional<WriteOutcome> {
        if (std::string reason; !RemakeGoneFolder(reason)) return WriteOutcome{.reason = std::move(reason)};
        if (noticesUnwritten) WritePendingNotices();
        if (!worker) {
            try {
                worker = std::make_unique<SaveWorker>(
                    [&writer = *writer](GameState& copy) { return writer.WriteState(copy); },
                    [&writer = *writer] { writer.RemoveReplacedBackup(); });
            } catch (const std::system_error& error) {
                Log::Warning(fmt::format("[存档] 无法启动存档线程，改为立即写入：{}", error.what()));
                savesAtOnce = true;
                Save(state);
                return std::nullopt;
            }
        }
        state.Normalize();
        worker->Hand(state, save);
        // Ended as the save's thread's outcomes are taken.
        return std::nullopt;
    });
    // This save, unless it was written at once under a number of its own.
    return asked;
}

/// The folder may be removed while the game runs. It is made again before the next save, as the start makes it.
bool SaveService::RemakeGoneFolder(std::string& reason) {
    const std::string folder = mainPath.substr(0, mainPath.rfind('/'));
    try {
        // Until it is told: memory that runs out before then leaves it to the next save.
        if (Host::Get().CreateFolder(folder)) folderRemadeUntold = true;
    } catch (const FileError& error) {
        Log::Error(fmt::format("[存档] 存档文件夹无法重新建立：{}", error.what()));
        reason = fmt::format("存档文件夹无法重新建立（{}）", error.what());
        return false;
    }
    if (!folderRemadeUntold) return true;
    // What the files were known to be went with them, and a write under way was into the old folder. One that failed
    // there as the folder went, yet found it made again by now, is told by what it came from.
    if (worker) {
        auto outcomes = worker->WaitForTheWriteUnderWay();
        for (auto& outcome : outcomes) {
            if (outcome.write.written == Written::No && outcome.write.reason == kDeviceFault) {
                outcome.write.reason = kFolderGone;
            }
        }
        TakeOutcomes(std::move(outcomes));
    }
    writer->GoOnFrom(mainPath);
    newerGamesSave.clear();
    unkeptDamaged.clear();
    const std::string message =
        "存档文件夹连同其中的存档和设置文件已被移除，游戏已在原处重新建立文件夹，当前进度会重新保存在那里";
    Log::Warning(fmt::format("[存档] {}：{}。", message, folder));
    Tell(message, true);
    folderRemadeUntold = false;
    return true;
}

void SaveService::TellUntold() noexcept {
    if (auto earlier = std::exchange(untold, std::nullopt)) TellOutcome(std::move(*earlier));
}

void SaveService::Collect() {
    TellUntold();
    if (worker) TakeOutcomes(worker->Finished());
}

void SaveService::Flush() {
    if (worker) TakeOutcomes(worker->Wait());
}

void SaveService::TakeOutcomes(auto outcomes) {
    for (auto& outcome : outcomes) {
        // The lines may go; what the write came to is still told.
        IfMemoryAllows([&] { Log::Write(outcome.log); });
        if (outcome.write.reason == kOutOfMemory) LogOutOfMemory();
        TellOutcome(std::move(outcome.write));
        ended = std::max(ended, outcome.save);
    }
}

void SaveService::TellOutcome(WriteOutcome outcome) noexcept {
    // An outcome that could not be told comes first, or goes if it still cannot be, as this one is newer.
    if (untold) {
        TellUntold();
        untold.reset();
    }
    // What the player has been told changes only once the whole outcome is told: one told in part is told again.
    Told now = told;
    const bool whole = IfMemoryAllows([&] {
        NoteBackupBlocked(outcome, now);
        NoteOutcome(outcome.written, outcome.reason, now);
    });
    if (whole) {
        told = now;
    } else {
        untold = std::move(outcome);
    }
}

void SaveService::NoteBackupBlocked(const WriteOutcome& outcome, Told& now) {
    // A save that kept a backup again ends it, and the next one blocked is told of.
    if (outcome.backupBlocked.empty()) {
        now.backupBlocked &= outcome.written == Written::No;
        return;
    }
    if (now.backupBlocked) return;
    const std::string notice =
        fmt::format("{}，存档会照常保存，但在移走它之前不再保留上一份存档作为备份", outcome.backupBlocked);
    Log::Warning(fmt::format("[存档] {}。", notice));
    Tell(notice, false);
    now.backupBlocked = true;
}

namespace {

constexpr std::string_view kRecovered = "存档已恢复正常写入，当前进度已保存";

/// The outcomes told, each after the one told last: when the saves start or stop failing, and when one that was
/// written, though not confirmed, is followed by one that is not written at all. Every other outcome goes untold.
constexpr struct {
    Written last, now;
} kToldAfter[] = {
    {Written::Yes, Written::No},        {Written::Yes, Written::Unflushed}, {Written::No, Written::Yes},
    {Written::Unflushed, Written::Yes}, {Written::Unflushed, Written::No},
};

std::string NoticeOf(Written written, std::string_view reason) {
    switch (written) {
        case Written::Yes: return std::string(kRecovered);
        case Written::Unflushed:
            return fmt::format("存档已写入，但存储设备未能确认保存：{}。此时断电可能回到之前的进度，游戏会继续尝试保存",
                               reason);
        case Written::No: break;
    }
    return fmt::format("存档写入失败：{}。当前进度尚未保存，游戏会继续尝试保存", reason);
}

}  // namespace

void SaveService::NoteOutcome(Written written, std::string_view reason, Told& now) {
    if (!AnyOf(kToldAfter, [&](const auto& told) { return told.last == now.saves && told.now == written; })) return;
    now.saves = written;
    TellOfRun(NoticeOf(written, reason), kRecovered, failureNotice);
}

void SaveService::TellOfSettingsWrite(std::string text) {
    TellOfRun(std::move(text), SettingsStore::kWriteRecovered, settingsFailureNotice);
}

void SaveService::TellOfRun(std::string notice, std::string_view recovered, std::string& failure) {
    if (notice != recovered) {
        // Writes that fail and work by turns while nothing can be shown do not pile notices up: the notice of the run
        // that still waits, with its end if that waits too, gives way to the newest.
        if (notices.size() >= 2 && notices.back().text == recovered && notices.end()[-2].text == failure) {
            notices.pop_back();
        }
        if (!notices.empty() && notices.back().text == failure) notices.pop_back();
        failure = notice;
    }
    Tell(std::move(notice), false);
}

bool SaveService::KeepNewerGamesSave(std::string& reason) {
    const std::string& version = newerGamesVersion;
    const auto copy = KeepCopy("[存档] 保留新版本存档失败：", newerGamesSave, fmt::format("{}.v{}", mainPath, version),
                               ".newer", false, &reason);
    if (copy.kept == Kept::Failed) return false;
    const std::string message = fmt::format(
        "此存档来自更新版本的游戏（存档版本 {}），原存档已另存为 {}。继续游戏会丢失新版本的内容，请尽快更新游戏",
        version, copy.name);
    Log::Warning(fmt::format("[存档] {}。", message));
    Tell(message, true);
    newerGamesSave.clear();
    return true;
}

std::optional<std::string> SaveService::BackupBeforeMigration() {
    Flush();
    const std::string path = MigrationBackupPath(), temporary = MigrationBackupTempPath();
    Host& host = Host::Get();
    try {
        if (!IsSound(mainPath)) return std::nullopt;
        // The older copy stays whole until the new one is, and is then replaced in one step.
        host.CopyFile(mainPath, temporary, true);
        if (IsSound(temporary)) {
            host.MoveFile(temporary, path);
            host.SyncFolder(path);
            return NameOf(path);
        }
        host.DeleteFile(temporary);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[存档迁移] 覆盖前备份失败：{}", error.what()));
    }
    return std::nullopt;
}
