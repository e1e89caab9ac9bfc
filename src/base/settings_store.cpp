#include "base/settings_store.h"

#include "base/host.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"

SettingsStore::SettingsStore(Host& host, std::string path) : host(host), path(std::move(path)) {
    if (!host.FileExists(this->path)) return;
    try {
        const JsonDocument document(host.ReadFile(this->path));
        for (const auto& key : document.Root().Keys()) values[key] = document.Root()[key].AsString().value_or("");
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("[设置] 无法读取设置，已恢复默认值：{}", error.what()));
    }
}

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
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : values) {
        writer.Key(key);
        writer.String(value);
    }
    writer.EndObject();
    try {
        host.WriteFile(path + ".tmp", writer.Text());
        host.MoveFile(path + ".tmp", path);
        host.SyncFolder(path);
        changed = false;
    } catch (const FileError& error) {
        Log::Warning(fmt::format("[设置] 无法保存设置：{}", error.what()));
    }
}
