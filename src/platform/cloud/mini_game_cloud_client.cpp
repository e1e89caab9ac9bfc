/*
 * Connects the game to the cloud service: login, one cloud save and cached leaderboards, with each
 * request going through the coroutine Send. A platform code leads through Authenticate and
 * AdoptLogin to PullCloudInfo, which compares the cloud's revision with the one stored on the
 * device and so sets `conflict`. While that flag is set, normal uploads are held back until the
 * player downloads or overwrites. `busy` marks a request under way, and uploads, refreshes and
 * board requests check it before they start. MarkSynchronised ends both a good upload and a good
 * download.
 */
#include "platform/cloud/mini_game_cloud_client.h"

#include "base/host.h"
#include "base/json.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "core/root/game_bootstrap.h"
#include "core/save/save_migration_service.h"
#include "core/save/state_json.h"
#include "engine/scene/frame_clock.h"
#include "platform/cloud/cloud_progress.h"
#include "ui/shell/game_screen.h"
#include "ui/shell/toast_ui.h"

namespace {

constexpr float ManualCloudCooldown = 30;
constexpr float CloudInfoCacheSeconds = 15;
constexpr float LeaderboardCacheSeconds = 60;
constexpr float kAutomaticUploadSeconds = 600;

// Names the player to whom the stored revision belongs; AdoptLogin resets the revision when
// another one logs in.
constexpr std::string_view PlayerKey = "veyr_cloud_player_";
/// The revision that this device last uploaded or downloaded.
constexpr std::string_view RevisionKey = "veyr_cloud_revision_";

constexpr std::string_view kLoginRoute = "/v1/auth/login";
constexpr std::string_view kBusyMessage = "云服务正在处理上一项操作";
const std::string kNoBody;

SettingsStore& Settings() { return Host::Get().Settings(); }

// A blank cell in the table falls back on the default member value of AppSettingsConfig.
std::string Setting(std::string AppSettingsConfig::*column) {
    const std::string& value = Game::Configs().AppSettings.*column;
    return IsBlank(value) ? AppSettingsConfig().*column : Trim(value);
}

std::string ApiBase() {
    // Routes begin with a slash, so every one at the end of the base is removed before they are
    // joined.
    std::string base = Setting(&AppSettingsConfig::miniGameCloudApiBaseUrl);
    while (base.ends_with('/')) base.pop_back();
    return base;
}

int64_t UnixMillisecondsNow() { return (Host::Get().UtcNow() - kUnixEpoch) / kTicksPerMillisecond; }

CloudProgressSummary BuildSummary() { return CloudProgress::BuildSummary(Game::State(), Game::Configs()); }

bool Succeeded(const HttpResponse& response) { return response.status >= 200 && response.status <= 299; }

/// What cannot be read is a record that is not `ok`.
template <class Record>
Record Parse(const HttpResponse& response) try {
    return FromJson<Record>(response.body);
} catch (const JsonError&) {
    return {};
}

// Prefers the server's own words, then the transport error, and last the bare status, such as
// "HTTP 502".
std::string SafeError(const std::string& serverError, const HttpResponse& response) {
    if (!IsBlank(serverError)) return serverError;
    return response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
}

bool Refuse(std::string_view reason) {
    Toast(reason);
    return false;
}

// `next` moves only when the action is let through, so repeated tries do not lengthen the wait. At
// second 100.4 with `next` at 130, 29.6 seconds remain and the player is told 30.
bool TryBeginManualCooldown(float& next, std::string_view action) {
    const float now = FrameClock::Now();
    if (next > now) return Refuse(fmt::format("{}操作过于频繁，请{}秒后重试", action, CeilToInt(next - now)));
    next = now + ManualCloudCooldown;
    return true;
}

}  // namespace

void MiniGameCloudClient::OnCreate() {
    // The first automatic upload is due 600 seconds after creation, not at once.
    nextAutomaticUpload = FrameClock::Now() + kAutomaticUploadSeconds;
    Listen(Game::Root().StateChanged, [this] { dirty = true; });
}

void MiniGameCloudClient::OnUpdate() {
    // The exchange stands last in the condition, so the flag is used up only in a frame where the
    // summary can really be sent. Until then it waits.
    if (IsAuthenticated() && !busy && std::exchange(pendingDisplayNameSubmit, false)) SubmitLeaderboard();
}

void MiniGameCloudClient::SetStatus(std::string_view value) {
    status = value;
    StatusChanged.Raise();
}

// `response` is written after the last suspension, so it must outlive the wait. The callers keep
// it as a local of the coroutine that awaits this one.
Routine MiniGameCloudClient::Send(std::string_view method, std::string_view route, const std::string& body,
                                  HttpResponse& response) {
    HttpRequest request{.method = std::string(method), .url = ApiBase().append(route), .body = body};
    request.timeoutSeconds = timeoutSeconds;
    request.headers.emplace_back("Content-Type", "application/json");
    // The login is the one request that goes out without a token, since it is what fetches it.
    if (route != kLoginRoute) request.headers.emplace_back("Authorization", "Bearer " + token);
    const auto call = Host::Get().SendHttp(request);
    busy = true;
    while (!call->Poll()) co_await NextFrame();
    busy = false;
    response = *call->Poll();
}

void MiniGameCloudClient::AcceptPlatformLoginCode(std::string_view platform, std::string_view code) {
    if (*EntryEnabled && !IsBlank(code)) Start(Authenticate(std::string(platform), std::string(code)));
}

// Takes its strings by value: the views given to AcceptPlatformLoginCode may be gone by the time
// this resumes.
Routine MiniGameCloudClient::Authenticate(std::string platform, std::string code) {
    SetStatus("正在连接云服务");
    const auto body = ToJson(CloudApi::LoginRequest{Setting(&AppSettingsConfig::miniGameCloudGameId), platform, code});
    HttpResponse response;
    co_await Send("POST", kLoginRoute, body, response);

    const auto login = Parse<CloudApi::LoginResponse>(response);
    if (!Succeeded(response) || !login.ok || login.token.empty()) {
        SetStatus("云服务登录失败，本地游戏不受影响");
        Log::Warning("[小游戏云服务] 登录失败：" + SafeError(login.error, response));
        co_return;
    }
    // The token must be adopted before the pull, which sends it in its header.
    AdoptLogin(login);
    SetStatus("云服务已连接");
    co_await PullCloudInfo();
}

void MiniGameCloudClient::AdoptLogin(const CloudApi::LoginResponse& login) {
    token = login.token;
    // The same player only gets a new token; the known save, the boards and the stored revision
    // stay valid.
    if (Settings().GetString(PlayerKey) == login.playerId) return;
    Settings().SetString(PlayerKey, login.playerId);
    // With 0 stored, any save already in this player's cloud counts as a conflict, so progress
    // left on the device cannot replace it without a confirmation.
    Settings().SetInt(RevisionKey, 0);
    Settings().Save();
    // Nothing that was read for another player may be offered to this one.
    cloudSave.reset();
    cloudInfoLoaded = conflict = false;
    cloudInfoFreshUntil = 0;
    boards.clear();
}

void MiniGameCloudClient::RefreshCloudInfo() {
    if (!IsAuthenticated() || busy) return;
    // Within 15 seconds of the last read no request is made, but listeners are still told, so that
    // they can show what is known.
    if (FrameClock::Now() < cloudInfoFreshUntil) return StatusChanged.Raise();
    Start(PullCloudInfo());
}

Routine MiniGameCloudClient::PullCloudInfo() {
    HttpResponse response;
    co_await Send("GET", "/v1/cloud-save", kNoBody, response);
    auto envelope = Parse<CloudApi::SaveEnvelope>(response);
    // A failed read leaves the earlier save and flags as they were.
    if (!Succeeded(response) || !envelope.ok) co_return SetStatus("云存档状态读取失败");

    cloudSave = std::move(envelope.save);
    remoteRevision = cloudSave ? cloudSave->revision : 0;
    cloudInfoLoaded = true;
    cloudInfoFreshUntil = FrameClock::Now() + CloudInfoCacheSeconds;
    // With the cloud at 7 and 5 stored here, another device has written since, which is a
    // conflict; with 7 stored there is none. An empty cloud, at 0, never conflicts.
    conflict = remoteRevision > 0 && remoteRevision != Settings().GetInt(RevisionKey);
    if (remoteRevision == 0) {
        // Marks the local state as unsaved even if it has not changed, so that UploadIfDue will
        // fill the empty cloud.
        dirty = true;
        co_return SetStatus("云端暂无存档，可上传本地进度");
    }
    SetStatus(conflict ? "发现其他设备的云存档，建议下载云端进度；覆盖云端需要二次确认"
                       : "云存档已同步，可继续自动保存");
}

bool MiniGameCloudClient::ReadyToUpload() const {
    if (!IsAuthenticated()) return Refuse("云服务尚未连接");
    return !busy || Refuse(kBusyMessage);
}

void MiniGameCloudClient::UploadNow() {
    if (!ReadyToUpload()) return;
    // Tested before the cooldown, so this refusal does not cost the player 30 seconds.
    if (conflict) return Toast("云档版本冲突，请先在云存档窗口确认保留哪一份");
    // Shares `nextManualUploadAt` with ForceOverwriteNow, so either action makes the other wait
    // too.
    if (TryBeginManualCooldown(nextManualUploadAt, "上传存档")) Start(Upload(UploadKind::Manual));
}

void MiniGameCloudClient::ForceOverwriteNow() {
    if (!ReadyToUpload() || !TryBeginManualCooldown(nextManualUploadAt, "覆盖云档")) return;
    if (!conflict || !HasCloudSave()) return Toast("当前没有需要覆盖的云档冲突");
    Start(Upload(UploadKind::Overwrite));
}

void MiniGameCloudClient::UploadIfDue() {
    if (!IsAuthenticated() || busy || conflict || !dirty || FrameClock::Now() < nextAutomaticUpload) return;
    // Moved on before the result is known: a failed upload waits another 600 seconds instead of
    // being repeated at the next call.
    nextAutomaticUpload = FrameClock::Now() + kAutomaticUploadSeconds;
    Start(Upload(UploadKind::Automatic));
}

Routine MiniGameCloudClient::Upload(UploadKind kind) {
    // Until the cloud has been read, `conflict` and `remoteRevision` say nothing about it, so
    // nothing is sent.
    if (!cloudInfoLoaded) co_return;
    const bool overwrite = kind == UploadKind::Overwrite;
    // Indexed by UploadKind, so the texts must keep the order of its enumerators.
    constexpr std::string_view kUnderWay[] = {"正在自动同步云存档", "正在上传本地存档", "正在用本地进度覆盖云端"};
    SetStatus(kUnderWay[static_cast<int>(kind)]);
    // A normal upload names the revision this device last synchronised, so that a write by another
    // device can show as a conflict. An overwrite names the cloud's own: with 5 stored here and 7
    // in the cloud, it sends 7.
    CloudApi::SaveUploadRequest request{.expectedRevision = overwrite ? remoteRevision : Settings().GetInt(RevisionKey),
                                        .idempotencyKey = NewGuid(),
                                        .payload = StateToJson(Game::State()),
                                        .clientSavedAt = UnixMillisecondsNow(),
                                        .summary = BuildSummary(),
                                        .confirmOverwrite = overwrite};
    const std::string_view route = overwrite ? "/v1/cloud-save/overwrite" : "/v1/cloud-save";
    const auto body = ToJson(request);
    HttpResponse response;
    co_await Send("PUT", route, body, response);

    const auto answer = Parse<CloudApi::SaveUploadResponse>(response);
    // Comes before the status test, so a conflict that arrives with an error status is not taken
    // for a plain failure.
    if (answer.conflict) {
        conflict = true;
        remoteRevision = answer.revision;
        // What was known of the cloud is no longer what it holds, so it must be neither described nor downloaded.
        cloudSave.reset();
        cloudInfoFreshUntil = 0;
        SetStatus("云存档已被其他设备更新，请先确认保留哪一份");
        // Fetches the save that won, which the player needs for comparing, downloading or
        // overwriting.
        co_await PullCloudInfo();
    } else if (!Succeeded(response) || !answer.ok) {
        SetStatus("云存档上传失败，本地存档不受影响");
    } else if (answer.quarantined) {
        // Neither the stored revision nor `dirty` changes here, because the cloud still holds its
        // former save.
        SetStatus("本次数据已进入复核，云档和榜单保持原状态");
        Toast("数据变化较大，本次未更新云存档和榜单");
    } else {
        AdoptUpload(std::move(request), answer);
        SetStatus(overwrite ? "已用本地进度覆盖云端" : "云存档上传成功");
        if (kind != UploadKind::Automatic) Toast(overwrite ? "云端进度已替换" : "云存档上传成功");
    }
}

void MiniGameCloudClient::AdoptUpload(CloudApi::SaveUploadRequest sent, const CloudApi::SaveUploadResponse& answer) {
    // Rebuilds the cloud's copy from what was sent and answered, which spares another read. It
    // takes the state as uploaded, not as it may have become during the wait.
    cloudSave = {.revision = answer.revision,
                 .payload = std::move(sent.payload),
                 .checksum = answer.checksum,
                 .clientSavedAt = sent.clientSavedAt,
                 .updatedAt = UnixMillisecondsNow(),
                 .summary = std::move(sent.summary)};
    MarkSynchronised();
}

// Needs `cloudSave` to be set, as it is dereferenced. The revision is written to the settings so
// that the next start can still tell its own save from another device's.
void MiniGameCloudClient::MarkSynchronised() {
    conflict = dirty = false;
    remoteRevision = cloudSave->revision;
    Settings().SetInt(RevisionKey, remoteRevision);
    Settings().Save();
}

void MiniGameCloudClient::DownloadNow() {
    // No request is made: what gets applied is the save last read or uploaded.
    if (!HasCloudSave()) return Toast("云端暂无可下载存档");
    if (busy) return Toast(kBusyMessage);
    if (!TryBeginManualCooldown(nextManualDownloadAt, "下载云档")) return;
    try {
        ApplyCloudSave();
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("[小游戏云存档] 下载应用失败：{}", error.what()));
        Toast("云存档无法应用，请稍后重试");
    }
}

void MiniGameCloudClient::ApplyCloudSave() {
    auto state = CloudProgress::ReadState(cloudSave->payload);
    if (!state) return Toast("云存档格式无效");
    // The state is validated before the running game is touched, and a refusal at either step
    // returns with the conflict and the stored revision unchanged.
    Outcome imported = SaveMigrationService::ValidateState(*state);
    if (imported) imported = Game::Root().ImportMigratedState(std::move(*state));
    if (!imported) return Toast(imported.message);
    // Must follow the import: it clears a `dirty` mark that the change of state may have set, and
    // it must not record a revision that was never applied.
    MarkSynchronised();
    SetStatus("云存档已下载并应用");
    Toast("云存档已恢复");
}

std::string MiniGameCloudClient::SaveComparisonText() const {
    return CloudProgress::ComparisonText(Game::State(), Game::Configs(), cloudSave);
}

void MiniGameCloudClient::RequestLeaderboard(std::string_view kind) {
    if (!IsAuthenticated()) return Toast("云服务尚未连接，请重新登录游戏");
    // Any kind other than the realm board is read as the power board, so only these two ever reach
    // the cache or a route.
    const std::string board(kind == kRealmBoard ? kRealmBoard : kPowerBoard);
    if (const auto cached = boards.find(board); cached != boards.end()) {
        const bool fresh = FrameClock::Now() - cached->second.fetchedAt < LeaderboardCacheSeconds;
        // While another request runs, an outdated board is better than none and is shown as such;
        // otherwise it is fetched again.
        if (fresh || busy) {
            SetStatus(fresh ? "排行榜已从本机缓存读取" : "排行榜正在更新，先显示上次结果");
            return LeaderboardReceived.Raise(cached->second.board);
        }
    }
    if (busy) return Toast(kBusyMessage);
    Start(ReadLeaderboard(board));
}

Routine MiniGameCloudClient::ReadLeaderboard(std::string kind) {
    SetStatus("正在读取排行榜");
    // The player's own summary goes first, so that the board can be read with the current power.
    // Its outcome is ignored, and the board is read even if it failed.
    co_await SubmitSummary();
    const std::string route = "/v1/leaderboards/" + kind;
    HttpResponse response;
    co_await Send("GET", route, kNoBody, response);
    const auto board = Parse<CloudLeaderboardResponse>(response);
    if (!Succeeded(response) || !board.ok) co_return SetStatus("排行榜读取失败，请稍后重试");
    boards[kind] = {board, FrameClock::Now()};
    SetStatus("排行榜已更新");
    LeaderboardReceived.Raise(board);
}

void MiniGameCloudClient::SubmitLeaderboard() {
    if (IsAuthenticated() && !busy) Start(SubmitSummary());
}

Routine MiniGameCloudClient::SubmitSummary() {
    const auto body = ToJson(CloudApi::LeaderboardUploadRequest{BuildSummary()});
    // The answer is dropped on purpose: a failed submission shows no message, and a later one
    // sends the whole summary again.
    HttpResponse unread;
    co_await Send("PUT", "/v1/leaderboards", body, unread);
}

void MiniGameCloudClient::NotifyDisplayNameChanged() {
    // The cached boards still show the old name. Sending is left to OnUpdate, so a rename made
    // while offline or busy is not lost.
    boards.clear();
    pendingDisplayNameSubmit = true;
}
