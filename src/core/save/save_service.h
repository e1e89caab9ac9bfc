#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct GameState;
class SaveWorker;
class SaveWriter;

/// What became of one write of the save.
enum class Written {
    /// The main file holds what it held before.
    No,
    /// The main file holds the state, and its name has reached the storage device.
    Yes,
    /// The main file holds the state, but the folder could not be flushed, so that after a power cut it may hold the
    /// one before.
    Unflushed,
};

/// Each save asked for, at once or of the save's thread, is numbered in turn, so that a later number is of a state that
/// holds every change of an earlier one.
using SaveNumber = std::uint64_t;

struct WriteOutcome {
    Written written = Written::No;
    /// Why not, or why not for certain, in the player's words.
    std::string reason;
    /// What stands at the backup's name, in the player's words, when the old main file could not become the backup
    /// for it and was replaced without one.
    std::string backupBlocked;
};

/// The local save: a main file, the temporary file that every save is written to first, and the previous main file
/// as a backup. Whatever fails, and wherever the process dies, one of them holds the old state or the new, and where
/// the file system links files there is a main file at every moment. Failures are logged and never thrown, but for
/// memory that runs out, or a checksum that cannot be taken, as a load reads the files.
class SaveService {
public:
    static constexpr std::string_view FileName = "veyrhold_save.json";

    /// A blank directory means the host's data folder. The folder is created when missing.
    explicit SaveService(std::string_view directory = "");
    /// Waits for the save's thread, which writes what it was handed first.
    ~SaveService();
    /// The save's thread writes through the one that started it.
    SaveService(const SaveService&) = delete;
    SaveService& operator=(const SaveService&) = delete;

    /// The newest sound copy, normalised. Without one it is a new game, and damaged files are first copied aside.
    /// Memory that runs out as the files are read is thrown on as std::bad_alloc, and a checksum that cannot be taken
    /// as CryptoError, as a file that could not be read for want of either is not damaged.
    GameState Load();
    /// The state that Load would go on from, only read: nothing is repaired, kept aside, told or written, and it is
    /// not normalised. Nothing without a sound copy.
    std::optional<GameState> Peek();

    /// Normalises and writes the state, after the write under way on the save's thread; a copy waiting there is
    /// dropped, as this state is newer. True when the main file now holds it, though its folder may not have reached
    /// the storage device, which is told as a failed save.
    bool Save(GameState& state);
    /// Save, tried once more when its folder did not reach the storage device; says what the file on disk came to.
    Written SaveConfirmed(GameState& state);

    /// Normalises the state and hands a copy of it to the save's own thread, where the host allows one; otherwise it
    /// is Save. Only the newest copy waits while another is written. Whatever reads the files or saves at once waits
    /// for it first. Returns the save's number, for Ended.
    SaveNumber SaveInBackground(GameState& state);
    /// Takes what the writes on the save's thread came to, as Save would have, for those that have ended.
    void Collect();
    /// Whether that save, or a later one, has ended and what it came to has been taken: the state is in place, or the
    /// write failed and is told. A save handed to the save's thread ends in the Collect after its write, or in any
    /// save at once after it; one written at once ends before it returns.
    bool Ended(SaveNumber save) const { return save <= ended; }
    /// Waits for the save's thread to write what it was handed, and takes what that came to.
    void Flush();

    /// Copies a sound main file aside before an import, and returns the copy's file name.
    std::optional<std::string> BackupBeforeMigration();

    /// What the last Load repaired, for the player; empty when nothing was.
    const std::string& LastRecoveryMessage() const { return lastRecoveryMessage; }
    /// Whether the last Load met a save that parsed but failed its keyed checksum.
    bool LastLoadHadParseableIntegrityFailure() const { return parseableIntegrityFailure; }

    /// The oldest message of the save that the player has still to see, or null: what a load repaired, the first of a
    /// run of failed saves and the save that ended it, a newer game's save kept aside, damaged files kept later.
    /// Those about the files wait on disk beside the save until they are seen, so that a start that could not show
    /// them leaves them to the next; those about this run's saves go with it.
    const std::string* PendingNotice() const { return notices.empty() ? nullptr : &notices.front().text; }
    /// The player has seen the oldest notice.
    void NoticeShown();
    /// A notice about another file of the save's folder, such as the settings: it waits on disk until it is seen, as
    /// those about the save's own files do.
    void TellOfFiles(std::string text) { Tell(std::move(text), true); }
    /// A notice of a write of the settings that failed, or that worked after one did: it goes with the run, as those of
    /// the saves do, and as theirs, writes that fail and work by turns while nothing can be shown pile no notices up.
    void TellOfSettingsWrite(std::string text);

    const std::string& MainPath() const { return mainPath; }
    /// Every file that may hold the save: the temporary ones first, as they are the newest of equal age.
    std::array<std::string, 4> Files() const { return {TempPath(), SpareTempPath(), mainPath, BackupPath()}; }
    std::string TempPath() const { return mainPath + ".tmp"; }
    /// Written instead of TempPath while something that cannot be removed, such as a folder, stands there.
    std::string SpareTempPath() const { return mainPath + ".2.tmp"; }
    std::string BackupPath() const { return mainPath + ".bak"; }
    /// The old main file's second name for a moment, as it becomes the backup; and the backup's copy, as it is made to
    /// stand in for a main file that a failed save left missing.
    std::string BackupLinkPath() const { return BackupPath() + ".tmp"; }
    /// The backup that a save replaces, for a moment after the new files are in place.
    std::string ReplacedBackupPath() const { return BackupPath() + ".old"; }
    std::string MigrationBackupPath() const { return mainPath + ".before_migration"; }
    /// Where the copy of the main file is made whole before it replaces the one at MigrationBackupPath.
    std::string MigrationBackupTempPath() const { return MigrationBackupPath() + ".tmp"; }
    /// The notices that the player has still to see, one a line, until they are.
    std::string NoticesPath() const { return mainPath + ".notices"; }

private:
    struct Candidate;
    struct Notice {
        std::string text;
        /// Kept on disk until seen.
        bool lasting = false;
    };

    /// `edited` is set when a copy parsed but failed its keyed checksum.
    std::optional<Candidate> FindNewestCopy(bool& edited) const;
    void Restore(Candidate& copy);
    void DeleteStaleTemporaryFiles();
    void KeepDamagedFiles();
    void KeepDamagedSavedOver(const Candidate& copy);
    bool KeepUnkeptDamagedFiles(std::string& reason);
    void Tell(std::string text, bool lasting);
    void ReadPendingNotices();
    void WritePendingNotices();
    void TakeOutcomes(auto outcomes);
    Written SaveOnce(GameState& state);
    /// Runs `write`, then tells what it came to and ends the save numbered `save`, and returns what the main file came
    /// to; or nothing, where `write` leaves both to the save's thread. Memory that runs out in `write` is told here, as
    /// a save not written.
    std::optional<Written> Finish(SaveNumber save, auto write);
    bool RemakeGoneFolder(std::string& reason);
    bool KeepNewerGamesSave(std::string& reason);
    /// NoteOutcome, or, when there is no memory to tell the outcome with, keeps it to be told by the next outcome or
    /// frame.
    void TellOutcome(WriteOutcome outcome) noexcept;
    /// Tells the outcome that could not be told, if there is one and there is now the memory to.
    void TellUntold() noexcept;
    /// What the player has been told of the saves' writing.
    struct Told {
        /// The outcome of the save told last: Yes until one fails.
        Written saves = Written::Yes;
        /// Whether the player was told that something stands at the backup's name.
        bool backupBlocked = false;
    };
    /// Tells the player when the saves start or stop failing, as `now` says what was told before, and brings it up to
    /// date.
    void NoteOutcome(Written written, std::string_view reason, Told& now);
    /// Tells `notice`, of a run of failed writes or of its end (`recovered`), in place of the notice of the run that
    /// still waits, `failure`, and of its end if that waits too.
    void TellOfRun(std::string notice, std::string_view recovered, std::string& failure);
    /// Tells that the old main file was replaced without a backup, as something stands at the backup's name: once,
    /// until a save keeps a backup again.
    void NoteBackupBlocked(const WriteOutcome& outcome, Told& now);

    std::string mainPath;
    /// The file of a state that a newer game wrote, which is copied aside before the first save over it.
    std::string newerGamesSave;
    /// Its version, as that file writes it.
    std::string newerGamesVersion;
    std::string lastRecoveryMessage;
    std::deque<Notice> notices;
    /// Damaged files of which no copy could be made yet. No save is written while one is left, as it could replace it.
    std::vector<std::string> unkeptDamaged;
    /// The notices on disk are not those that are pending, as the last write of them failed.
    bool noticesUnwritten = false;
    /// The data folder was made again and the player is yet to be told.
    bool folderRemadeUntold = false;
    bool parseableIntegrityFailure = false;
    Told told;
    /// The notice of the run of failures that is going on or ended last.
    std::string failureNotice;
    /// The same of the writes of the settings.
    std::string settingsFailureNotice;
    /// The last outcome, when there was no memory to tell it with.
    std::optional<WriteOutcome> untold;
    /// Whether the save's thread could not be started, and every save is written at once.
    bool savesAtOnce = false;
    /// The number of the last save asked for, and of the last that has ended.
    SaveNumber asked = 0;
    SaveNumber ended = 0;
    /// What writes the files, on the save's thread or at once, and all that a write touches. This thread touches it
    /// only while the save's thread is idle. The worker, which may be using it, goes first.
    std::unique_ptr<SaveWriter> writer;
    /// Only ever runs the writer, which nothing else runs meanwhile.
    std::unique_ptr<SaveWorker> worker;
};
