#include "core/save/save_service.h"

#include "base/host.h"
#include "base/log.h"
#include "base/text.h"
#include "core/save/save_envelope.h"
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

/// Runs a file operation and says whether it worked; `failure` begins the log line when it did not.
bool Attempt(std::string_view failure, auto operation, void (*log)(std::string_view) = Log::Error) {
    try {
        operation();
        return true;
    } catch (const FileError& error) {
        log(fmt::format("{}{}", failure, error.what()));
        return false;
    }
}

bool Write(const std::string& path, std::string_view text) {
    return Attempt("[存档] 文件写入失败：", [&] { Host::Get().WriteFile(path, text); });
}

bool Move(const std::string& from, const std::string& to) {
    return Attempt("[存档] 文件移动失败：", [&] { Host::Get().MoveFile(from, to); });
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

/// Makes the recovery copy of a file that has none yet, and says whether it did.
bool KeepAside(const std::string& path) {
    const std::string recovery = path + ".invalid.recovery";
    if (!Exists(path) || Exists(recovery)) return false;
    const std::string failure = fmt::format("[存档] 保留异常档案失败：{}，", NameOf(path));
    // Renaming needs neither a readable file nor free space, and saves the file from being rotated away.
    return Attempt(
               failure, [&] { Host::Get().CopyFile(path, recovery, false); }, Log::Warning) ||
           Attempt(
               failure, [&] { Host::Get().MoveFile(path, recovery); }, Log::Warning);
}

}  // namespace

SaveService::SaveService(std::string_view directory) {
    const std::string folder(IsBlank(directory) ? Host::Get().DataFolder() : directory);
    Host::Get().CreateFolder(folder);
    soundPath = mainPath = fmt::format("{}/{}", folder, FileName);
}

GameState SaveService::Load() {
    soundPath = mainPath;
    lastRecoveryMessage.clear();
    parseableIntegrityFailure = false;
    try {
        if (auto copy = FindNewestCopy()) {
            Restore(*copy);
            return std::move(copy->state);
        }
        if (Exists(mainPath) || Exists(TempPath()) || Exists(BackupPath())) {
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
    for (const auto& path : {TempPath(), mainPath, BackupPath()}) {
        auto contents = TryRead(path, false);
        parseableIntegrityFailure |= contents.damage == Damage::Edited;
        if (!contents.state || (newest && *contents.writtenUtcTicks <= newest->writtenUtcTicks)) continue;
        newest = Candidate{path, std::move(*contents.state), *contents.writtenUtcTicks, contents.legacy};
    }
    return newest;
}

void SaveService::Restore(Candidate& copy) {
    soundPath = copy.path;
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
        Save(copy.state);
    }
    if (soundPath == TempPath()) return;
    Attempt(
        "[存档] 清理过期临时档失败：", [&] { Host::Get().DeleteFile(TempPath()); }, Log::Warning);
}

void SaveService::KeepDamagedFiles() {
    int kept = 0;
    for (const auto& path : {mainPath, TempPath(), BackupPath()}) kept += KeepAside(path) ? 1 : 0;
    lastRecoveryMessage =
        kept == 0 ? "存档完整性异常，原文件已保留，请勿卸载游戏并联系官方协助"
                  : fmt::format("存档完整性异常，已额外保留 {} 份恢复副本，请勿卸载游戏并联系官方协助", kept);
}

bool SaveService::Save(GameState& state) {
    try {
        state.Normalize();
        if (soundPath == TempPath() && !PromoteTemporaryFile()) return false;
        const Ticks written = state.lastTrustedUtcTicks > 0 ? state.lastTrustedUtcTicks : Host::Get().UtcNow();
        const std::string text = SaveEnvelope::Seal(state, written);
        // No reader takes text that is not UTF-8, so a state holding some would be written but never opened again.
        if (!IsValidUtf8(text)) return Refuse("[存档] 存档含有无法识别的文字，保留现有主档。");
        if (!Write(TempPath(), text)) return Refuse("[存档] 临时档写入失败，保留现有主档。");
        if (!ReadsBack(TempPath(), text)) return Refuse("[存档] 临时存档写入后未通过完整性校验，保留现有主档。");
        return PromoteTemporaryFile();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[存档] 写入失败，已保留可恢复档案：{}", error.what()));
        RestoreMissingMain();
        return false;
    }
}

bool SaveService::PromoteTemporaryFile() {
    if (Exists(mainPath) && soundPath != BackupPath()) {
        if (!Move(mainPath, BackupPath())) return Refuse("[存档] 旧主档备份失败，保留现有主档。");
        if (soundPath == mainPath) soundPath = BackupPath();
    }
    if (Move(TempPath(), mainPath)) {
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
    const std::string path = MigrationBackupPath();
    try {
        if (IsSound(mainPath) && Copy(mainPath, path, true) && IsSound(path)) return NameOf(path);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[存档迁移] 覆盖前备份失败：{}", error.what()));
    }
    return std::nullopt;
}
