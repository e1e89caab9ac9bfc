/*
 * Turns moments of play into named property maps and hands them to an AnalyticsSdk through one
 * process-wide Reporter. Enable supplies the service and the permission check, Observe the game to
 * describe, and Authorize attaches a player and opens the session. The public Track functions only
 * build their maps; the inner Track decides whether an event goes out, stamps it and catches what
 * the service throws. Texts pass through Safe and power ratings through Rate, which skips the work
 * while nothing can be sent.
 */
#include "platform/analytics/tap_db_analytics.h"

#include <algorithm>

#include "base/build_settings.h"
#include "base/crypto.h"
#include "base/host.h"
#include "base/log.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "battle/battle_records.h"
#include "battle/combat_power_rating_service.h"
#include "companions/rules/companion_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "platform/analytics/analytics_sdk.h"

namespace TapDBAnalytics {
namespace {

constexpr int kLongestText = 128;
constexpr const char* kRewardAdMediation = "gromore";

// The pointers are borrowed: the service, the state and the configs must stay alive while they are
// set here. Observe with nulls lets go of a game, after which events carry fallback values.
struct Reporter {
    AnalyticsSdk* sdk = nullptr;
    std::function<bool()> permitted;
    bool authorized = false;
    // Set once the service has accepted the login, the user and the provider. Only
    // ResetAuthorization clears it, so a repeated Authorize does not report a second login.
    bool sessionStarted = false;
    bool debugLog = false;
    const GameState* state = nullptr;
    const GameConfigs* configs = nullptr;
};

ProcessWide<Reporter> reporter;

// The pointer is tested first because `permitted` is an empty function until Enable has run, and
// calling it then would throw. It is asked anew each time, so a withdrawn consent counts from the
// next event on.
bool MaySend() { return reporter->sdk && reporter->permitted(); }

// Trimming comes before cutting, so blanks at the edges do not use up the limit of 128.
std::string Safe(std::string_view text) { return Utf16Prefix(TrimView(text), kLongestText); }

// Half of the digest is kept: 16 of its 32 bytes, written as 32 hex digits. The source is trimmed
// first, so stray blanks do not turn one player into two.
std::string AnonymousUserId(std::string_view source) { return ToHex(Sha256(TrimView(source)).substr(0, 16)); }

/// A power rating is costly and may throw, so it is worked out only for an event that will be sent.
int Rate(int fallback, auto rating) {
    // The rating functions dereference the state and the configs, which is allowed only because
    // this line has returned when either is null.
    if (!IsReady() || !reporter->state || !reporter->configs) return fallback;
    try {
        return rating();
    } catch (const std::exception&) {
        return fallback;
    }
}

int FormationPower() {
    return Rate(0, [] { return CompanionService::FormationPower(*reporter->state, *reporter->configs); });
}

// Serves encounters and tower floors alike, since both have a `power`. That configured number is
// reported when no rating can be worked out.
int RecommendedPower(const auto& fight) {
    return Rate(fight.power, [&] { return CombatPowerRatingService::RecommendedPower(fight, *reporter->configs); });
}

// The field is chosen by a pointer to member, so each caller names the value to use when no game
// is observed, such as 1 for the login day.
int StateValue(int GameState::*field, int fallback) { return reporter->state ? reporter->state->*field : fallback; }

// Handed to the service as the provider, so it runs for each event and reads the state as it is
// then, not as it was when the session began.
AnalyticsProperties CommonProperties() {
    return {{"#game_mode", "single_player"},
            {"#save_location", "local"},
            {"#app_version", std::string(BuildSettings::AppVersion())},
            {"#realm_index", StateValue(&GameState::realmIndex, 0)},
            {"#realm_stage", StateValue(&GameState::realmStage, 0)},
            {"#login_day", StateValue(&GameState::loginDay, 1)},
            {"#current_region", StateValue(&GameState::currentRegion, 0)},
            {"#formation_power", FormationPower()},
            {"#save_version", StateValue(&GameState::saveVersion, 0)}};
}

// Takes the map by value so that it can add the schema number. The callers have already built it
// by now, so for a dropped event only the ratings are saved, not the texts.
void Track(std::string_view name, AnalyticsProperties properties) {
    if (!IsReady()) return;
    const bool debugBuild = Host::Get().developmentBuild;
    try {
        properties["#event_schema"] = 1;
        // The call stays inside the try because the service may ask for the common properties
        // here, and a failure must not reach the game.
        reporter->sdk->LogEvent(name, properties);
        if (reporter->debugLog && debugBuild) Log::Info(fmt::format("[TapDB] 已上报事件：{}", name));
    } catch (const std::exception& error) {
        // A failure is logged with either the debug flag or a development build; a success needs
        // both.
        if (reporter->debugLog || debugBuild) {
            Log::Warning(fmt::format("[TapDB] 事件上报失败但不影响游戏：{}，{}", name, error.what()));
        }
    }
}

// The order matters: the user and the common properties are in place before the first event goes
// out. If one of these service calls throws, `sessionStarted` is still false and a later Authorize
// begins again from the device login. The closing Track catches its own failure, so a lost start
// event does not undo the session.
void StartSession(std::string_view openId, bool returningSession) {
    reporter->sdk->LogDeviceLogin();
    reporter->sdk->SetUser(AnonymousUserId(openId), {{"#account_type", "anonymous_taptap_hash"},
                                                     {"#game_mode", "single_player"},
                                                     {"#first_login_day", StateValue(&GameState::loginDay, 1)}});
    reporter->sdk->RegisterCommonProperties(CommonProperties);
    reporter->sessionStarted = true;
    Track("#game_session_start", {{"#startup_type", returningSession ? "returning" : "first_login"},
                                  {"#network_required_for_gameplay", false},
                                  {"#save_location", "local"}});
}

}  // namespace

void TrackGuide(int step, int total, std::string_view action, std::string_view title) {
    Track("#guide_step", {{"#step", step}, {"#total", total}, {"#action", Safe(action)}, {"#title", Safe(title)}});
}

void TrackBattleStarted(const EncounterConfig& encounter) {
    Track("#battle_start", {{"#encounter_id", Safe(encounter.id)},
                            {"#encounter_name", Safe(encounter.name)},
                            {"#enemy_power", RecommendedPower(encounter)},
                            {"#player_power", FormationPower()}});
}

void TrackBattleEnded(const EncounterConfig& encounter, const AutoBattleResult& result) {
    Track("#battle_end", {{"#encounter_id", Safe(encounter.id)},
                          {"#result", result.win ? "win" : "lose"},
                          {"#rounds", result.rounds},
                          {"#player_power", FormationPower()},
                          {"#enemy_power", RecommendedPower(encounter)},
                          {"#ally_damage", result.allyDamage},
                          {"#damage_taken", result.enemyDamage},
                          {"#healing", result.allyHealing},
                          {"#critical_count", result.criticalCount},
                          {"#dodge_count", result.dodgeCount}});
}

void TrackMainStage(std::string_view action, const EncounterConfig& encounter, bool success, int count) {
    Track("#main_stage", {{"#action", Safe(action)},
                          {"#stage_id", Safe(encounter.id)},
                          {"#stage_name", Safe(encounter.name)},
                          {"#success", success},
                          {"#count", std::max(1, count)},
                          {"#recommended_power", RecommendedPower(encounter)},
                          {"#player_power", FormationPower()}});
}

void TrackSecretRealm(std::string_view action, int regionIndex, int depth, int threat, bool success,
                      std::string_view nodeType) {
    Track("#secret_realm", {{"#action", Safe(action)},
                            {"#region_index", regionIndex},
                            {"#depth", depth},
                            {"#threat", threat},
                            {"#success", success},
                            {"#node_type", Safe(nodeType)}});
}

void TrackTower(std::string_view action, const TowerFloorConfig& floor, bool success) {
    Track("#tower_stage", {{"#action", Safe(action)},
                           {"#floor", floor.floor},
                           {"#success", success},
                           {"#recommended_power", RecommendedPower(floor)},
                           {"#player_power", FormationPower()}});
}

void TrackGrowth(std::string_view system, std::string_view action, std::string_view targetId, int amount) {
    Track("#growth_action",
          {{"#system", Safe(system)}, {"#action", Safe(action)}, {"#target_id", Safe(targetId)}, {"#amount", amount}});
}

void TrackRewardAd(std::string_view action, bool success, int todayCount, std::string_view adUnitId) {
    Track("#reward_ad", {{"#action", Safe(action)},
                         {"#success", success},
                         {"#today_count", todayCount},
                         {"#ad_mediation", kRewardAdMediation},
                         {"#ad_slot_id", Safe(adUnitId)},
                         {"#ad_format", "reward"}});
}

void TrackRewardAdDiagnostic(std::string_view stage, int errorCode, std::string_view message,
                             std::string_view sdkVersion, std::string_view network) {
    Track("#reward_ad_diagnostic", {{"#stage", Safe(stage)},
                                    {"#error_code", errorCode},
                                    {"#error_message", Safe(message)},
                                    {"#sdk_version", Safe(sdkVersion)},
                                    {"#network", Safe(network)},
                                    {"#ad_mediation", kRewardAdMediation}});
}

void Observe(const GameState* state, const GameConfigs* configs) {
    reporter->state = state;
    reporter->configs = configs;
}

void Enable(AnalyticsSdk& sdk, std::function<bool()> permitted, bool debugLog) {
    reporter->sdk = &sdk;
    reporter->permitted = std::move(permitted);
    reporter->debugLog = debugLog;
}

void Authorize(std::string_view openId, bool returningSession) {
    if (!MaySend() || IsBlank(openId)) return;
    // Must be set before StartSession, whose first event passes through IsReady and would
    // otherwise be dropped.
    reporter->authorized = true;
    // With a session open, the new id is not sent to the service; attaching another player takes a
    // ResetAuthorization first.
    if (reporter->sessionStarted) return;
    try {
        StartSession(openId, returningSession);
    } catch (const std::exception& error) {
        reporter->authorized = false;
        Log::Warning(fmt::format("[TapDB] 会话初始化失败，已继续以纯单机模式运行：{}", error.what()));
    }
}

void ResetAuthorization() {
    // The flags fall before the service is called, so events stop even when ClearUser throws.
    reporter->authorized = reporter->sessionStarted = false;
    try {
        if (reporter->sdk) reporter->sdk->ClearUser();
    } catch (const std::exception& error) {
        if (reporter->debugLog) Log::Warning(fmt::format("[TapDB] 清除统计账号失败：{}", error.what()));
    }
}

// The player is tested first, so the permission check is not run for events that arrive before
// anyone is attached.
bool IsReady() { return reporter->authorized && MaySend(); }

}  // namespace TapDBAnalytics
