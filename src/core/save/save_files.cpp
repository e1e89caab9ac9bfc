/*
 * Runs the file operations on saves through Host, and turns their failures into log lines and into
 * words for the player. Write and ReadsBack log a FileError and rethrow it unchanged, so that a
 * caller can still hand it to ReasonFor, which picks the words by its problem code.
 */
#include "core/save/save_files.h"

#include "base/crypto.h"

namespace SaveFiles {

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool Exists(const std::string& path) { return Host::Get().FileExists(path); }

std::string ReasonFor(const std::exception& error) {
    if (dynamic_cast<const CryptoError*>(&error)) return "无法计算存档的校验码";
    const auto* fileError = dynamic_cast<const FileError*>(&error);
    // An error that is neither a CryptoError nor a FileError counts as Other and is told as a
    // device fault.
    switch (fileError ? fileError->problem : FileProblem::Other) {
        case FileProblem::NoSpace: return "存储空间不足";
        case FileProblem::NotAllowed: return "没有写入存档文件夹的权限";
        case FileProblem::ReadOnly: return "存档文件夹所在的存储设备为只读";
        case FileProblem::InTheWay: {
            const std::string_view what = fileError->folder ? "同名文件夹" : "同名的管道、设备之类";
            if (fileError->path.empty()) return fmt::format("存档文件的位置被{}占用", what);
            return fmt::format("存档文件 {} 的位置被{}占用", NameOf(fileError->path), what);
        }
        case FileProblem::FolderGone: return std::string(kFolderGone);
        case FileProblem::TooLarge: return "存档文件超过了系统允许的文件大小";
        case FileProblem::OpenFileLimit: return std::string(kOpenFileLimit);
        case FileProblem::Other: break;
    }
    return std::string(kDeviceFault);
}

void Write(const std::string& path, const std::function<void(const Host::Pieces&)>& make,
           void (*log)(std::string_view)) {
    try {
        Host::Get().WriteFileAsMade(path, make);
    } catch (const FileError& error) {
        log(fmt::format("[存档] 文件写入失败：{}", error.what()));
        throw;
    }
}

void LogUnreadable(const std::string& path, const std::exception& error) {
    Log::Error(fmt::format("[存档] 无法读取{}：{}", NameOf(path), error.what()));
}

void LogDamaged(const std::string& path) { Log::Error("[存档] 完整性校验失败：" + NameOf(path)); }

bool ReadsBack(const std::string& path, std::string_view text) {
    try {
        // Only a thrown FileError leads to another read; text that was read but differs is logged
        // as damage at once and gives false.
        if (Retried([&] { return Host::Get().ReadFile(path); }) == text) return true;
    } catch (const FileError& error) {
        LogUnreadable(path, error);
        throw;
    }
    LogDamaged(path);
    return false;
}

}  // namespace SaveFiles
