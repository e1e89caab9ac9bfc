#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "base/host.h"
#include "base/log.h"
#include "base/text.h"
#include "core/save/save_service.h"

/// The file operations that the save's service and its writer both run, and the words that their failures are logged
/// and told in.
namespace SaveFiles {

constexpr int kReadAttempts = 3;

constexpr std::string_view kDeviceFault = "存储设备读写出错";
constexpr std::string_view kFolderGone = "存档文件夹已被移除";
/// Short enough to be held without memory from the system, as a save that ran out of it is told with it.
constexpr std::string_view kOutOfMemory = "内存不足";
static_assert(kOutOfMemory.size() <= 15, "held within the string itself");

/// A save that memory ran out for. Takes no memory.
inline WriteOutcome OutOfMemory() noexcept { return {.reason = std::string(kOutOfMemory)}; }

std::string NameOf(const std::string& path);

bool Exists(const std::string& path);

/// The player's words for why a save was not written.
std::string ReasonFor(const std::exception& error);

/// Writes the file as `make` makes it, or logs why not, `log` saying how loudly, and throws that on.
void Write(const std::string& path, const std::function<void(const Host::Pieces&)>& make,
           void (*log)(std::string_view) = Log::Error);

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

void LogUnreadable(const std::string& path, const std::exception& error);

void LogDamaged(const std::string& path);

/// Whether the file gives back exactly the text of a save just written to it. That text opens: it was sealed from a
/// state, and Save has already refused any that is not UTF-8, the one thing that could stop it from opening. A file
/// that cannot be read is logged, and why thrown on.
bool ReadsBack(const std::string& path, std::string_view text);

}  // namespace SaveFiles
