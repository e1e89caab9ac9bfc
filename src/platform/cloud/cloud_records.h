/*
 * Plain records for login, the cloud save and the leaderboards. Each lists its JSON keys in a
 * static Fields, which hands every key with a reference to its member to the given visitor; `self`
 * may be const or not, so one list can serve both writing and reading. A member that is left out
 * of Fields does not travel. Answers start with `ok` false, so a record that could not be read
 * counts as a failure.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the cloud service and the game send each other. Times are Unix milliseconds.

struct CloudProgressSummary {
    std::string displayName;
    // When this and both realm numbers are 0, CloudProgress treats the summary as empty and rates
    // the payload instead.
    int power = 0;
    int realmIndex = 0;
    int realmStage = 0;
    int rulesetVersion = 0;

    static void Fields(auto& self, auto& field) {
        field("displayName", self.displayName);
        field("power", self.power);
        field("realmIndex", self.realmIndex);
        field("realmStage", self.realmStage);
        field("rulesetVersion", self.rulesetVersion);
    }
};

struct CloudSaveData {
    /// 0: there is no save.
    int revision = 0;
    /// The state's JSON, without the envelope of the save file.
    std::string payload;
    // After an upload this is copied from the server's answer; the client does not compute it.
    std::string checksum;
    // Taken from the device's clock when the upload is put together.
    int64_t clientSavedAt = 0;
    // In a save that was just uploaded this is the device's own time, until the next read from the
    // cloud replaces it. 0 or less is shown as unknown.
    int64_t updatedAt = 0;
    // May be absent or all zeros; the progress is then worked out from the payload.
    std::optional<CloudProgressSummary> summary;

    static void Fields(auto& self, auto& field) {
        field("revision", self.revision);
        field("payload", self.payload);
        field("checksum", self.checksum);
        field("clientSavedAt", self.clientSavedAt);
        field("updatedAt", self.updatedAt);
        field("summary", self.summary);
    }
};

struct CloudLeaderboardEntry {
    int rank = 0;
    int power = 0;
    int realmIndex = 0;
    int realmStage = 0;
    std::string playerId;
    std::string displayName;
    bool isSelf = false;

    static void Fields(auto& self, auto& field) {
        field("rank", self.rank);
        field("power", self.power);
        field("realmIndex", self.realmIndex);
        field("realmStage", self.realmStage);
        field("playerId", self.playerId);
        field("displayName", self.displayName);
        field("isSelf", self.isSelf);
    }
};

struct CloudLeaderboardResponse {
    bool ok = false;
    /// "power" or "realm".
    std::string kind;
    std::string error;
    int activeWindowHours = 0;
    std::vector<CloudLeaderboardEntry> entries;
    /// Absent when the player is not ranked.
    std::optional<CloudLeaderboardEntry> self;

    // The parameter is called `board` because `self` is a member of this record.
    static void Fields(auto& board, auto& field) {
        field("ok", board.ok);
        field("kind", board.kind);
        field("error", board.error);
        field("activeWindowHours", board.activeWindowHours);
        field("entries", board.entries);
        field("self", board.self);
    }
};

namespace CloudApi {

struct LoginRequest {
    std::string gameId;
    std::string channel;
    std::string code;

    static void Fields(auto& self, auto& field) {
        field("gameId", self.gameId);
        field("channel", self.channel);
        field("code", self.code);
    }
};

// The client accepts a login only with a 2xx status, `ok` and a token that is not empty.
struct LoginResponse {
    bool ok = false;
    std::string token;
    std::string playerId;
    std::string error;

    static void Fields(auto& self, auto& field) {
        field("ok", self.ok);
        field("token", self.token);
        field("playerId", self.playerId);
        field("error", self.error);
    }
};

// `ok` without a save is a valid answer: the cloud is empty and waits for a first upload.
struct SaveEnvelope {
    bool ok = false;
    std::optional<CloudSaveData> save;

    static void Fields(auto& self, auto& field) {
        field("ok", self.ok);
        field("save", self.save);
    }
};

struct SaveUploadRequest {
    // The revision the sender believes the cloud to hold: the one stored on the device for a
    // normal upload, the one last seen in the cloud for an overwrite.
    int expectedRevision = 0;
    // A new GUID for each upload, so two uploads of the same state carry different keys.
    std::string idempotencyKey;
    std::string payload;
    int64_t clientSavedAt = 0;
    CloudProgressSummary summary;
    // True only for an upload sent to the overwrite route.
    bool confirmOverwrite = false;

    static void Fields(auto& self, auto& field) {
        field("expectedRevision", self.expectedRevision);
        field("idempotencyKey", self.idempotencyKey);
        field("payload", self.payload);
        field("clientSavedAt", self.clientSavedAt);
        field("summary", self.summary);
        field("confirmOverwrite", self.confirmOverwrite);
    }
};

// The client looks at `conflict` first, whatever `ok` and the HTTP status say, and at
// `quarantined` only in an answer that is otherwise good.
struct SaveUploadResponse {
    bool ok = false;
    bool conflict = false;
    bool quarantined = false;
    // After a conflict this is taken as the cloud's revision, after a success as that of the new
    // save.
    int revision = 0;
    std::string checksum;

    static void Fields(auto& self, auto& field) {
        field("ok", self.ok);
        field("conflict", self.conflict);
        field("quarantined", self.quarantined);
        field("revision", self.revision);
        field("checksum", self.checksum);
    }
};

struct LeaderboardUploadRequest {
    CloudProgressSummary summary;

    static void Fields(auto& self, auto& field) { field("summary", self.summary); }
};

}  // namespace CloudApi
