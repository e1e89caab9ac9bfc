#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class Host;

/// Small preferences that live outside the save. Changes reach the disk at Save.
class SettingsStore {
public:
    /// Reads the file at `path`. A missing one gives an empty store. A damaged one is copied aside first, and what
    /// could not be read of it starts from the defaults, which the player is to be told, as of a folder or the like
    /// that stands where it goes.
    SettingsStore(Host& host, std::string path);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Replaces the file atomically if anything changed. A failure is logged and leaves the old file, as does a damaged
    /// or unread file that no copy could be made of yet. The first write that fails, and the one that works after it,
    /// are to be told.
    void Save();

    /// What the player is to be told of a damaged file, or of one that could not be read, once; nothing when there is
    /// nothing to tell.
    std::optional<std::string> TakeNotice();
    /// What the player is to be told of a write that failed, or that worked after one did, once; nothing when there is
    /// nothing to tell. It is of this run alone: the next start writes again what it changes.
    std::optional<std::string> TakeWriteNotice();
    /// Whether a notice, kept on with the save's until it is seen, is one of this file's: each begins by naming it.
    static bool IsItsNotice(std::string_view notice);

private:
    /// Copies the damaged file aside, unless a copy of it is there already, and says under what name; nothing when no
    /// copy could be made.
    std::optional<std::string> KeepDamaged();
    void WriteTemporaryFile(std::string_view text);
    void NoteWhatStandsInTheWay();

    Host& host;
    std::string path;
    /// The name the file is written under before it replaces the old one, or the spare one while that is blocked.
    std::string temporary;
    std::map<std::string, std::string, std::less<>> values;
    bool changed = false;
    /// The file is damaged and no copy has yet been made of it, so it is not to be written over.
    bool unkeptDamaged = false;
    std::optional<std::string> notice;
    /// Whether the last write failed.
    bool failing = false;
    std::optional<std::string> writeNotice;
};
