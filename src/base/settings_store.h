#pragma once

#include <map>
#include <string>
#include <string_view>

class Host;

/// Small preferences that live outside the save. Changes reach the disk at Save.
class SettingsStore {
public:
    /// Reads the file at `path`. A missing or damaged one gives an empty store.
    SettingsStore(Host& host, std::string path);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Replaces the file atomically if anything changed. A failure is logged and leaves the old file.
    void Save();

private:
    Host& host;
    std::string path;
    std::map<std::string, std::string, std::less<>> values;
    bool changed = false;
};
