#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/host.h"
#include "core/save/save_envelope.h"
#include "core/save/save_worker.h"
#include "core/state/game_state.h"

/// Writes a state into the files: to a temporary file, read back, then put in place with the old main file kept as the
/// backup. It holds everything that a write touches and tells the player nothing, so that it can run on the save's
/// own thread while the service goes on on the main thread. After each write, and before the files are read or written
/// again, RemoveReplacedBackup is called.
class SaveWriter {
public:
    /// The names that a write passes through. `temp` is written and read back before anything is replaced;
    /// `spareTemp` is written instead while something that cannot be removed, such as a folder, stands at `temp`.
    /// `backupLink` is the old main file's second name on its way to `backup`, so that a main file stands at every
    /// moment. `replacedBackup` holds the backup that the write replaces until the new files are in place and their
    /// folder flushed, so that the flush never waits for the file system to let go of a large file's blocks.
    struct Paths {
        std::string main, temp, spareTemp, backup, backupLink, replacedBackup;
    };

    explicit SaveWriter(Paths paths)
        : paths(std::move(paths)), tempPath(this->paths.temp), soundPath(this->paths.main) {}

    WriteOutcome WriteState(const GameState& state);
    /// Goes on from the sound copy at `path` that a load found: from a temporary one, the next write first puts it in
    /// place.
    void GoOnFrom(const std::string& path);
    /// Puts in place a sound temporary file that a save cut off before it could.
    WriteOutcome FinishCutOffSave();
    /// Removes the backup that the last write replaced, which waits at `Paths::replacedBackup`. Nothing is logged
    /// here, as the write may have been told already: a removal that failed is logged and tried again by the next
    /// write, and one that memory ran out for is tried again too.
    void RemoveReplacedBackup();
    const std::string& SoundPath() const { return soundPath; }

private:
    // The steps of a write: each logs its own failure and throws it on as a FileError.
    /// Writes the file as `make` makes it.
    void WriteTemporaryFile(const std::function<void(const Host::Pieces&)>& make);
    bool TakeTheOtherTemporaryName();
    void PromoteTemporaryFile(WriteOutcome& outcome);
    /// Puts in place the sound temporary file that a load went on from, before a newer state is written over its
    /// name. What is told is what becomes of the newer state, so `outcome` keeps only a backup blocked on the way.
    void PutFoundTemporaryFileInPlace(WriteOutcome& outcome);
    void KeepMainAsBackup(WriteOutcome& outcome);
    void RestoreMissingMain();
    /// Whether the backup now has the second name that keeps it until RemoveReplacedBackup.
    bool KeepReplacedBackup();
    /// The lanes that help seal the state, made by the first write; none where they cannot be started.
    SaveEnvelope::SealLanes* Lanes();

    const Paths paths;
    /// The temporary name, or the spare one while that is blocked.
    std::string tempPath;
    /// The file that holds the last sound state. Nothing may overwrite it before a newer one is in place.
    std::string soundPath;
    /// Their threads are not in a process forked from this one, so a service that has written is not to be used in
    /// such a child.
    std::unique_ptr<SaveEnvelope::SealLanes> sealLanes;
    /// Whether the lanes could not be started, and the state is sealed on the writing thread alone.
    bool sealedAlone = false;
    /// Whether the replaced backup waits at its second name, for RemoveReplacedBackup to remove.
    bool replacedBackupKept = false;
    /// Why the replaced backup could not be removed, while it is still there, for the next write to log as it
    /// removes it.
    std::string replacedBackupLeft;
};
