#pragma once

#include <optional>
#include <string>
#include <string_view>

struct GameState;

/// The local save: a main file, the temporary file that every save is written to first, and the previous main file
/// as a backup. Whatever fails, and wherever the process dies, one of them holds the old state or the new.
/// Failures are logged and never thrown.
class SaveService {
public:
    static constexpr std::string_view FileName = "veyrhold_save.json";

    /// A blank directory means the host's data folder. The folder is created when missing.
    explicit SaveService(std::string_view directory = "");

    /// The newest sound copy, normalised. Without one it is a new game, and damaged files are first copied aside.
    GameState Load();

    /// Normalises and writes the state. True when the main file now holds it.
    bool Save(GameState& state);

    /// Copies a sound main file aside before an import, and returns the copy's file name.
    std::optional<std::string> BackupBeforeMigration();

    /// What the last Load repaired, for the player; empty when nothing was.
    const std::string& LastRecoveryMessage() const { return lastRecoveryMessage; }
    /// Whether the last Load met a save that parsed but failed its keyed checksum.
    bool LastLoadHadParseableIntegrityFailure() const { return parseableIntegrityFailure; }

    const std::string& MainPath() const { return mainPath; }
    std::string TempPath() const { return mainPath + ".tmp"; }
    std::string BackupPath() const { return mainPath + ".bak"; }
    std::string MigrationBackupPath() const { return mainPath + ".before_migration"; }

private:
    struct Candidate;

    std::optional<Candidate> FindNewestCopy();
    void Restore(Candidate& copy);
    void KeepDamagedFiles();
    bool PromoteTemporaryFile();
    void RestoreMissingMain();

    std::string mainPath;
    /// The file that holds the last sound state. Nothing may overwrite it before a newer one is in place.
    std::string soundPath;
    std::string lastRecoveryMessage;
    bool parseableIntegrityFailure = false;
};
