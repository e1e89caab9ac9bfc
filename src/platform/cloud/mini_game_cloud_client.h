#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/http.h"
#include "base/process_wide.h"
#include "engine/scene/behaviour.h"
#include "platform/cloud/cloud_records.h"

/// Keeps one copy of the save on a cloud service and reads its two leaderboards. One request runs at a time and none
/// holds up a frame. A failure ends as a status or a toast and never touches the local save.
class MiniGameCloudClient final : public Behaviour {
public:
    static constexpr std::string_view kPowerBoard = "power";
    static constexpr std::string_view kRealmBoard = "realm";

    /// Off, as shipped, the client never logs in, and so sends nothing at all.
    static inline ProcessWide<bool> EntryEnabled;

    /// Trades a platform's login code for a token, then reads the cloud save.
    void AcceptPlatformLoginCode(std::string_view platform, std::string_view code);

    void RefreshCloudInfo();
    /// Refused during a conflict, which only the next two resolve.
    void UploadNow();
    void ForceOverwriteNow();
    /// Replaces the local progress by the cloud save as last read, after backing it up.
    void DownloadNow();
    /// Uploads unsynchronised progress, at most every ten minutes. The client does not call this by itself.
    void UploadIfDue();

    /// Any kind but "realm" is "power". The answer comes through LeaderboardReceived.
    void RequestLeaderboard(std::string_view kind);
    void SubmitLeaderboard();
    void NotifyDisplayNameChanged();

    const std::string& Status() const { return status; }
    bool IsAuthenticated() const { return !token.empty(); }
    bool IsBusy() const { return busy; }
    bool HasCloudSave() const { return cloudSave && !cloudSave->payload.empty(); }
    bool HasConflict() const { return conflict; }
    int RemoteRevision() const { return remoteRevision; }
    std::string SaveComparisonText() const;

    Event<> StatusChanged;
    Event<const CloudLeaderboardResponse&> LeaderboardReceived;

    int timeoutSeconds = 12;

private:
    enum class UploadKind { Automatic, Manual, Overwrite };

    struct CachedBoard {
        CloudLeaderboardResponse board;
        float fetchedAt = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    /// Routines wait for the network with `busy` set.
    Routine Send(std::string_view method, std::string_view route, const std::string& body, HttpResponse& response);
    Routine Authenticate(std::string platform, std::string code);
    Routine PullCloudInfo();
    Routine Upload(UploadKind kind);
    Routine SubmitSummary();
    Routine ReadLeaderboard(std::string kind);

    void AdoptLogin(const CloudApi::LoginResponse& login);
    void AdoptUpload(CloudApi::SaveUploadRequest sent, const CloudApi::SaveUploadResponse& answer);
    void ApplyCloudSave();
    void MarkSynchronised();
    bool ReadyToUpload() const;
    void SetStatus(std::string_view value);

    std::string status = "尚未连接云服务";
    std::string token;
    std::optional<CloudSaveData> cloudSave;
    int remoteRevision = 0;
    bool cloudInfoLoaded = false;
    bool dirty = false;
    bool busy = false;
    bool conflict = false;
    bool pendingDisplayNameSubmit = false;
    float nextAutomaticUpload = 0;
    float nextManualUploadAt = 0;
    float nextManualDownloadAt = 0;
    float cloudInfoFreshUntil = 0;
    std::map<std::string, CachedBoard> boards;
};
