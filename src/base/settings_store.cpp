#include "base/settings_store.h"

#include <set>

#include "base/host.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"

namespace {

constexpr int kMostCopies = 999;

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

/// What the system said of a file, without the file's path, which the notice names in its own way.
std::string WhyNot(const FileError& error) {
    const std::string_view said = error.what();
    const std::string prefix = error.path + ": ";
    return std::string(!error.path.empty() && said.starts_with(prefix) ? said.substr(prefix.size()) : said);
}

}  // namespace

SettingsStore::SettingsStore(Host& host, std::string path)
    : host(host), path(std::move(path)), temporary(this->path + ".tmp") {
    if (!host.FileExists(this->path)) {
        NoteWhatStandsInTheWay();
        return;
    }
    // Keys whose value is neither text, a number nor a bool, or every key when the file does not read as an object.
    int unreadable = 0;
    bool whole = false;
    // Why the file could not be read at all, which is no damage of its own.
    std::optional<std::string> unread;
    try {
        const JsonDocument document(host.ReadFile(this->path));
        const JsonValue root = document.Root();
        if (!root.IsObject()) throw JsonError("the settings are not an object");
        // Each key's own member, found where the last one ended rather than looked up from the first, as the file may
        // be long. Of a key written twice, the first is the one read, and the others are passed over whatever they
        // hold.
        unsigned cursor = 0;
        std::set<std::string, std::less<>> seen;
        for (const auto& key : root.Keys()) {
            const JsonValue value = root.Member(key, cursor);
            if (!seen.insert(key).second) continue;
            if (const auto text = value.AsString()) {
                values.emplace(key, *text);
            } else if (value.AsBool() || value.AsNumber()) {
                // As written by hand, or by an older game: a number or a bool is read as its text.
                values.emplace(key, value.Text());
            } else {
                Log::Warning(fmt::format("[设置] 设置项 {} 的值无法识别，已恢复默认值：{}", key, value.Text()));
                ++unreadable;
            }
        }
    } catch (const FileError& error) {
        Log::Warning(fmt::format("[设置] 设置文件无法读取：{}", error.what()));
        values.clear();
        unread = WhyNot(error);
    } catch (const JsonError& error) {
        // Not JSON, or not an object: damaged. Memory that runs out is thrown on, as it says nothing of the file.
        Log::Warning(fmt::format("[设置] 设置文件无法读取：{}", error.what()));
        values.clear();
        whole = true;
    }
    if (!whole && !unread && unreadable == 0) return;
    // Until a copy of it is made, it is not written over: that also holds a file that could not be read, as what it
    // holds is not known.
    unkeptDamaged = true;
    const std::optional<std::string> copy = KeepDamaged();
    const std::string what = unread  ? fmt::format("设置文件无法读取（{}），已暂用默认设置", *unread)
                             : whole ? std::string("设置文件已损坏，已恢复默认设置")
                                     : fmt::format("设置文件中有 {} 项无法识别，已恢复为默认值", unreadable);
    notice = copy ? fmt::format("{}，原文件已另存为 {}", what, *copy)
                  : fmt::format("{}；原文件暂未能另存，在能另存之前本次的设置更改不会写入，以免覆盖它", what);
    Log::Warning(fmt::format("[设置] {}。", *notice));
}

/// A folder or the like where the file goes is not the game's to remove, and no setting can be saved past it.
void SettingsStore::NoteWhatStandsInTheWay() {
    try {
        host.ReadFile(path);
    } catch (const FileError& error) {
        if (error.problem != FileProblem::InTheWay) return;
        notice = fmt::format("设置文件 {} 的位置被{}占用，在移走它之前设置无法保存，登录等设置不会保留到下次启动",
                             NameOf(path), error.folder ? "同名文件夹" : "同名的管道、设备之类");
        inTheWayTold = true;
        Log::Warning(fmt::format("[设置] {}：{}", *notice, error.what()));
    }
}

std::optional<std::string> SettingsStore::KeepDamaged() {
    const std::string stem = path + ".invalid";
    for (int number = 1; number <= kMostCopies; ++number) {
        const std::string name = number == 1 ? stem + ".recovery" : fmt::format("{}.{}.recovery", stem, number);
        try {
            if (host.FileExists(name)) {
                if (host.ReadFile(name) != host.ReadFile(path)) continue;
            } else {
                host.CopyFile(path, name, false);
                host.SyncFolder(name);
            }
            unkeptDamaged = false;
            return NameOf(name);
        } catch (const FileError& error) {
            Log::Warning(fmt::format("[设置] 无法另存原设置文件：{}", error.what()));
            // A folder or the like at this name: the next is tried.
            if (error.problem != FileProblem::InTheWay || error.path != name) return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> SettingsStore::TakeNotice() { return std::exchange(notice, std::nullopt); }

bool SettingsStore::IsItsNotice(std::string_view notice) { return notice.starts_with("设置文件"); }

bool SettingsStore::HasKey(std::string_view key) const { return values.contains(key); }

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    return ParseInt(GetString(key)).value_or(fallback);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

void SettingsStore::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    if (HasKey(key) && GetString(key) == value) return;
    values[std::string(key)] = value;
    changed = true;
}

void SettingsStore::DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void SettingsStore::Save() {
    if (!changed) return;
    if (unkeptDamaged && !KeepDamaged()) {
        // The player was told so with the notice of the damaged or unread file.
        Log::Warning("[设置] 原设置文件尚未另存，暂不覆盖它。");
        return;
    }
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : values) {
        writer.Key(key);
        writer.String(value);
    }
    writer.EndObject();
    try {
        WriteTemporaryFile(writer.Text());
        host.MoveFile(temporary, path);
        host.SyncFolder(path);
        changed = false;
    } catch (const FileError& error) {
        Log::Warning(fmt::format("[设置] 无法保存设置：{}", error.what()));
        // Told once, as a failed save is, until a write works again; what stands at its name was told of at the start.
        const bool told = inTheWayTold && error.problem == FileProblem::InTheWay && error.path == path;
        if (!std::exchange(failing, true) && !told) {
            writeNotice = fmt::format(
                "设置文件写入失败：{}。登录、隐私授权等设置尚未保存，下次启动时可能需要重新确认，游戏会继续尝试保存",
                WhyNot(error));
        }
        return;
    }
    if (std::exchange(failing, false)) writeNotice = std::string(kWriteRecovered);
}

std::optional<std::string> SettingsStore::TakeWriteNotice() { return std::exchange(writeNotice, std::nullopt); }

/// Something that stands at the temporary name and cannot be removed, such as a folder, is left as it is, and the other
/// temporary name is written from then on, as the save does.
void SettingsStore::WriteTemporaryFile(std::string_view text) {
    try {
        host.WriteFile(temporary, text);
    } catch (const FileError& error) {
        const std::string other = temporary == path + ".tmp" ? path + ".2.tmp" : path + ".tmp";
        if (error.problem != FileProblem::InTheWay || error.path != temporary) throw;
        Log::Warning(fmt::format("[设置] 临时设置文件的位置被占用，改写 {}：{}", NameOf(other), error.what()));
        temporary = other;
        host.WriteFile(temporary, text);
    }
}
