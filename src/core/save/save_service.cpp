#include "core/save/save_service.h"

#include <utility>

#include "base/host.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/text.h"
#include "core/save/save_envelope.h"
#include "core/save/save_worker.h"
#include "core/state/game_state.h"
#include "modes/adventure/rules/treasure_map_recovery.h"

using SaveEnvelope::Damage;

struct SaveService::Candidate {
    std::string path;
    GameState state;
    Ticks writtenUtcTicks;
    bool legacy;
};

namespace {

constexpr int kReadAttempts = 3;

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool Exists(const std::string& path) { return Host::Get().FileExists(path); }

/// The player's words for why a save was not written.
std::string_view ReasonFor(const std::exception& error) {
    const auto* fileError = dynamic_cast<const FileError*>(&error);
    switch (fileError ? fileError->problem : FileProblem::Other) {
        case FileProblem::NoSpace: return "存储空间不足";
        case FileProblem::NotAllowed: return "没有写入存档文件夹的权限";
        case FileProblem::InTheWay: return "存档文件的位置被同名文件夹占用";
        case FileProblem::Other: break;
    }
    return "存储设备读写出错";
}

/// Runs a file operation and says whether it worked; `failure` begins the log line when it did not, and `reason`, if
/// given, then says why in the player's words.
bool Attempt(std::string_view failure, auto operation, void (*log)(std::string_view) = Log::Error,
             std::string* reason = nullptr) {
    try {
        operation();
        return true;
    } catch (const FileError& error) {
        log(fmt::format("{}{}", failure, error.what()));
        if (reason) *reason = ReasonFor(error);
        return false;
    }
}

bool Write(const std::string& path, std::string_view text, std::string& reason,
           void (*log)(std::string_view) = Log::Error) {
    return Attempt(
        "[存档] 文件写入失败：", [&] { Host::Get().WriteFile(path, text); }, log, &reason);
}

bool Move(const std::string& from, const std::string& to, std::string* reason = nullptr) {
    return Attempt(
        "[存档] 文件移动失败：", [&] { Host::Get().MoveFile(from, to); }, Log::Error, reason);
}

bool Copy(const std::string& from, const std::string& to, bool overwrite) {
    return Attempt("[存档] 文件复制失败：", [&] { Host::Get().CopyFile(from, to, overwrite); });
}

bool Refuse(std::string_view error) {
    Log::Error(error);
    return false;
}

SaveEnvelope::Contents ReadOnce(const std::string& path) {
    const std::string text = Exists(path) ? Host::Get().ReadFile(path) : "";
    if (text.empty()) return {.damage = Damage::NoState};
    auto contents = SaveEnvelope::Open(text);
    if (contents.state && !contents.writtenUtcTicks) contents.writtenUtcTicks = Host::Get().LastWriteTime(path);
    return contents;
}

/// A passing fault of the disk must not make a sound file look damaged, so `read` is tried again after one. The last
/// fault is thrown on.
auto Retried(auto read) {
    for (int attempt = 1;; ++attempt) {
        try {
            return read();
        } catch (const FileError&) {
            if (attempt == kReadAttempts) throw;
        }
    }
}

void LogUnreadable(const std::string& path, const std::exception& error) {
    Log::Error(fmt::format("[存档] 无法读取{}：{}", NameOf(path), error.what()));
}

void LogDamaged(const std::string& path) { Log::Error("[存档] 完整性校验失败：" + NameOf(path)); }

SaveEnvelope::Contents TryRead(const std::string& path, bool logFailures) {
    try {
        auto contents = Retried([&] { return ReadOnce(path); });
        const bool badChecksum = contents.damage == Damage::BadChecksum || contents.damage == Damage::Edited;
        if (badChecksum && logFailures) LogDamaged(path);
        return contents;
    } catch (const std::exception& error) {
        if (logFailures) LogUnreadable(path, error);
    }
    return {.damage = Damage::NoState};
}

bool IsSound(const std::string& path) { return TryRead(path, true).state.has_value(); }

/// Whether the file gives back exactly the text of a save just written to it. That text opens: it was sealed from a
/// state, and Save has already refused any that is not UTF-8, the one thing that could stop it from opening.
bool ReadsBack(const std::string& path, std::string_view text) {
    try {
        if (Retried([&] { return Host::Get().ReadFile(path); }) == text) return true;
        LogDamaged(path);
    } catch (const FileError& error) {
        LogUnreadable(path, error);
    }
    return false;
}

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
        if (Attempt(
                failure, [&] { Host::Get().CopyFile(path, name, false); }, Log::Warning, reason))
            return {Kept::Made, NameOf(name)};
        // Renaming needs neither a readable file nor free space, and saves the file from being rotated away.
        if (moveIfCopyFails && Attempt(
                                   failure, [&] { Host::Get().MoveFile(path, name); }, Log::Warning))
            return {Kept::Made, NameOf(name)};
        return {};
    }
    Log::Warning(fmt::format("{}已有{}份副本", failure, kMostNumberedNames));
    return {};
}

std::string DamagedFilesMessage(int made, int failed) {
    constexpr std::string_view kAdvice = "请勿卸载游戏并联系官方协助";
    if (failed > 0) {
        return fmt::format("存档完整性异常，已额外保留 {} 份恢复副本，另有 {} 份异常档案未能保留，{}", made, failed,
                           kAdvice);
    }
    if (made == 0) return fmt::format("存档完整性异常，原文件已保留，{}", kAdvice);
    return fmt::format("存档完整性异常，已额外保留 {} 份恢复副本，{}", made, kAdvice);
}

}  // namespace

SaveService::SaveService(std::string_view directory) {
    const std::string folder(IsBlank(directory) ? Host::Get().DataFolder() : directory);
    Host::Get().CreateFolder(folder);
    soundPath = mainPath = fmt::format("{}/{}", folder, FileName);
    tempPath = TempPath();
}

SaveService::~SaveService() { Flush(); }

GameState SaveService::Load() {
    Flush();
    soundPath = mainPath;
    tempPath = TempPath();
    newerGamesSave.clear();
    lastRecoveryMessage.clear();
    parseableIntegrityFailure = false;
    try {
        if (auto copy = FindNewestCopy()) {
            Restore(*copy);
            return std::move(copy->state);
        }
        if (AnyOf(Files(), Exists)) {
            KeepDamagedFiles();
            Log::Error(fmt::format("[存档] 主档、临时档和备份档均无法通过完整性校验，将创建临时新存档。{}。",
                                   lastRecoveryMessage));
        }
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[存档] 恢复流程异常，将创建新存档：{}", error.what()));
        KeepDamagedFiles();
    }
    GameState state;
    state.Normalize();
    return state;
}

std::optional<SaveService::Candidate> SaveService::FindNewestCopy() {
    std::optional<Candidate> newest;
    // Of copies written at the same time, the first in this order wins.
    for (const auto& path : Files()) {
        auto contents = TryRead(path, false);
        parseableIntegrityFailure |= contents.damage == Damage::Edited;
        if (!contents.state || (newest && *contents.writtenUtcTicks <= newest->writtenUtcTicks)) continue;
        newest = Candidate{path, std::move(*contents.state), *contents.writtenUtcTicks, contents.legacy};
    }
    return newest;
}

void SaveService::Restore(Candidate& copy) {
    soundPath = copy.path;
    if (soundPath == SpareTempPath()) tempPath = soundPath;
    // Fields that this game does not know are lost with the first save, so the file is copied aside before it. What
    // this game writes then is a state of its own version, which a newer game migrates again.
    if (copy.state.saveVersion > GameState::kCurrentSaveVersion) {
        newerGamesSave = copy.path;
        newerGamesVersion = std::exchange(copy.state.saveVersion, GameState::kCurrentSaveVersion);
    }
    copy.state.Normalize();
    if (TreasureMapService::RecoverInterruptedBattle(copy.state)) {
        lastRecoveryMessage = "检测到未完成的探宝凶兽战斗，已返还真元与行动力";
    } else if (copy.legacy) {
        lastRecoveryMessage = "已将旧版存档安全升级为校验存档";
    } else if (copy.path != mainPath) {
        lastRecoveryMessage = fmt::format("检测到主档异常，已从{}自动恢复", NameOf(copy.path));
    }
    if (!lastRecoveryMessage.empty()) {
        Log::Warning(fmt::format("[存档] {}。", lastRecoveryMessage));
        notices.push_back(lastRecoveryMessage);
        Save(copy.state);
    }
    DeleteStaleTemporaryFiles();
}

void SaveService::DeleteStaleTemporaryFiles() {
    for (const std::string& path : {TempPath(), SpareTempPath()}) {
        // What is not a file, such as a folder, is not the game's to remove.
        if (path == soundPath || !Exists(path)) continue;
        Attempt(
            "[存档] 清理过期临时档失败：", [&] { Host::Get().DeleteFile(path); }, Log::Warning);
    }
}

void SaveService::KeepDamagedFiles() {
    int made = 0, failed = 0;
    for (const auto& path : Files()) {
        if (!Exists(path)) continue;
        const Kept kept = KeepCopy("[存档] 保留异常档案失败：", path, path + ".invalid", ".recovery", true).kept;
        made += kept == Kept::Made ? 1 : 0;
        failed += kept == Kept::Failed ? 1 : 0;
    }
    lastRecoveryMessage = DamagedFilesMessage(made, failed);
    notices.push_back(lastRecoveryMessage);
}

bool SaveService::Save(GameState& state) {
    Flush();
    state.Normalize();
    std::string reason;
    const bool saved = WriteState(state, reason);
    NoteOutcome(saved, reason);
    return saved;
}

void SaveService::SaveInBackground(GameState& state) {
    // The first save over a newer game's file tells the player so, which only this thread may.
    if (!Host::Get().backgroundSaves || !newerGamesSave.empty()) {
        Save(state);
        return;
    }
    state.Normalize();
    if (!worker) {
        worker = std::make_unique<SaveWorker>(
            [this](GameState& copy, std::string& reason) { return WriteState(copy, reason); });
    }
    worker->Hand(state);
}

void SaveService::Collect() {
    if (worker) TakeOutcomes(worker->Finished());
}

void SaveService::Flush() {
    if (worker) TakeOutcomes(worker->Wait());
}

void SaveService::TakeOutcomes(auto outcomes) {
    for (const auto& outcome : outcomes) {
        Log::Write(outcome.log);
        NoteOutcome(outcome.saved, outcome.reason);
    }
}

void SaveService::NoteOutcome(bool saved, std::string_view reason) {
    constexpr std::string_view kRecovered = "存档已恢复正常写入，当前进度已保存";
    if (saved != failing) return;
    failing = !saved;
    if (saved) {
        notices.emplace_back(kRecovered);
        return;
    }
    std::string notice = fmt::format("存档写入失败：{}。当前进度尚未保存，游戏会继续尝试保存", reason);
    // Saves that fail and work by turns while nothing can be shown do not pile notices up: a run of failures whose
    // notice and end are both still waiting is told as going on again.
    const auto count = notices.size();
    if (count >= 2 && notices.back() == kRecovered && notices[count - 2] == failureNotice) {
        notices.pop_back();
        notices.back() = notice;
    } else {
        notices.push_back(notice);
    }
    failureNotice = std::move(notice);
}

bool SaveService::WriteState(const GameState& state, std::string& reason) {
    try {
        if (!newerGamesSave.empty() && !KeepNewerGamesSave(reason)) {
            return Refuse("[存档] 新版本存档备份失败，保留现有主档。");
        }
        if (soundPath == tempPath && !PromoteTemporaryFile(reason)) return false;
        const Ticks written = state.lastTrustedUtcTicks > 0 ? state.lastTrustedUtcTicks : Host::Get().UtcNow();
        const std::string text = SaveEnvelope::Seal(state, written);
        // No reader takes text that is not UTF-8, so a state holding some would be written but never opened again.
        if (!IsValidUtf8(text)) {
            reason = "存档含有无法识别的文字";
            return Refuse("[存档] 存档含有无法识别的文字，保留现有主档。");
        }
        if (!WriteTemporaryFile(text, reason)) return Refuse("[存档] 临时档写入失败，保留现有主档。");
        if (!ReadsBack(tempPath, text)) {
            reason = "写入的存档无法完整读回";
            return Refuse("[存档] 临时存档写入后未通过完整性校验，保留现有主档。");
        }
        return PromoteTemporaryFile(reason);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[存档] 写入失败，已保留可恢复档案：{}", error.what()));
        reason = ReasonFor(error);
        RestoreMissingMain();
        return false;
    }
}

bool SaveService::KeepNewerGamesSave(std::string& reason) {
    const int version = newerGamesVersion;
    const auto copy = KeepCopy("[存档] 保留新版本存档失败：", newerGamesSave, fmt::format("{}.v{}", mainPath, version),
                               ".newer", false, &reason);
    if (copy.kept == Kept::Failed) return false;
    const std::string message = fmt::format(
        "此存档来自更新版本的游戏（存档版本 {}），原存档已另存为 {}。继续游戏会丢失新版本的内容，请尽快更新游戏",
        version, copy.name);
    Log::Warning(fmt::format("[存档] {}。", message));
    notices.push_back(message);
    newerGamesSave.clear();
    return true;
}

/// Something that stands where the temporary file goes and cannot be removed, such as a folder, is left alone: the
/// other temporary name is written instead.
bool SaveService::WriteTemporaryFile(std::string_view text, std::string& reason) {
    // Only a warning as yet: what stands in the way may be written around.
    if (Write(tempPath, text, reason, Log::Warning)) return true;
    try {
        Host::Get().DeleteFile(tempPath);
        return false;
    } catch (const FileError& error) {
        const std::string other = tempPath == TempPath() ? SpareTempPath() : TempPath();
        Log::Warning(fmt::format("[存档] 临时档位置无法清理，改写{}：{}", NameOf(other), error.what()));
        tempPath = other;
    }
    return Write(tempPath, text, reason);
}

bool SaveService::PromoteTemporaryFile(std::string& reason) {
    if (Exists(mainPath) && soundPath != BackupPath()) {
        if (!Move(mainPath, BackupPath(), &reason)) return Refuse("[存档] 旧主档备份失败，保留现有主档。");
        if (soundPath == mainPath) soundPath = BackupPath();
    }
    if (Move(tempPath, mainPath, &reason)) {
        soundPath = mainPath;
        return true;
    }
    Log::Error("[存档] 新主档提升失败，保留可恢复档案。");
    RestoreMissingMain();
    return false;
}

void SaveService::RestoreMissingMain() {
    Attempt("[存档] 写入失败后的即时恢复也失败：", [this] {
        if (!Exists(mainPath) && Exists(BackupPath())) Copy(BackupPath(), mainPath, false);
    });
}

std::optional<std::string> SaveService::BackupBeforeMigration() {
    Flush();
    const std::string path = MigrationBackupPath();
    try {
        if (IsSound(mainPath) && Copy(mainPath, path, true) && IsSound(path)) return NameOf(path);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[存档迁移] 覆盖前备份失败：{}", error.what()));
    }
    return std::nullopt;
}
