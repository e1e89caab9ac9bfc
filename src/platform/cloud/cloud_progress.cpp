/*
 * Condenses a game state into the short summary that goes to the cloud, and words the comparison
 * of local and cloud progress. ComparisonText builds the local side with BuildSummary and takes
 * the cloud side from SummaryOf, which falls back on reading the saved payload. Bad input ends in
 * a placeholder text or an empty optional where it is foreseen: unreadable JSON, unknown realms
 * and times out of range.
 */
#include "platform/cloud/cloud_progress.h"

#include "base/json.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/text.h"
#include "base/ticks.h"
#include "battle/power_ratings.h"
#include "core/save/state_json.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/realm_progression_service.h"

namespace CloudProgress {
namespace {

// The last UTC moment whose China time still fits into Ticks; anything later would pass kMaxTicks
// once shifted.
constexpr Ticks kLatestShownUtc = FromChinaTime(kMaxTicks);

std::string FormatTicks(Ticks utc) {
    return utc > 0 && utc <= kLatestShownUtc ? FormatTime(ToChinaTime(utc), "yyyy-MM-dd HH:mm") : "当前游戏中";
}

std::string FormatUnixMilliseconds(int64_t milliseconds) {
    // The limit is divided down to milliseconds instead of the input being multiplied up, so a
    // huge number from the server is rejected before it can overflow.
    const bool known = milliseconds > 0 && milliseconds <= (kLatestShownUtc - kUnixEpoch) / kTicksPerMillisecond;
    return known ? FormatTicks(kUnixEpoch + Milliseconds(milliseconds)) : "未知";
}

std::string ProgressLabel(const GameConfigs& configs, const CloudProgressSummary& summary) {
    return fmt::format("{}　战力 {}", RealmLabel(configs, summary.realmIndex, summary.realmStage), summary.power);
}

/// The stored summary, unless it says nothing and the payload can.
std::optional<CloudProgressSummary> SummaryOf(const CloudSaveData& save, const GameConfigs& configs) {
    // A summary whose three numbers are all 0 counts as saying nothing, even if it has a name.
    const auto& stored = save.summary;
    if (stored && (stored->power != 0 || stored->realmIndex != 0 || stored->realmStage != 0)) return stored;
    // ReadState only swallows JSON errors; repairing or rating an odd state may throw something
    // else, and then the stored summary has to do.
    try {
        if (const auto state = ReadState(save.payload)) {
            // The rating needs a repaired state, but the realm is told as the cloud holds it.
            GameState repaired = *state;
            repaired.Normalize();
            auto summary = BuildSummary(repaired, configs);
            summary.realmIndex = std::max(0, state->realmIndex);
            summary.realmStage = std::max(0, state->realmStage);
            return summary;
        }
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("[小游戏云存档] 云档摘要解析失败：{}", error.what()));
    }
    return stored;
}

}  // namespace

CloudProgressSummary BuildSummary(const GameState& state, const GameConfigs& configs) {
    return {.displayName = IsBlank(state.playerName) ? "无名" : state.playerName,
            .power = std::max(0, AutoBattleEngine::FormationPower(state, configs)),
            .realmIndex = std::max(0, state.realmIndex),
            .realmStage = std::max(0, state.realmStage),
            .rulesetVersion = std::max(1, configs.AppSettings.miniGameCloudRulesetVersion)};
}

// The try covers the whole body, so both a text that does not parse and a state that does not
// convert give nothing. Other exceptions pass through.
std::optional<GameState> ReadState(std::string_view payload) try {
    const JsonDocument document(payload);
    if (!document.Root().HasKey("saveVersion")) return std::nullopt;
    return StateFromJson(document.Root());
} catch (const JsonError&) {
    return std::nullopt;
}

std::string RealmLabel(const GameConfigs& configs, int realmIndex, int realmStage) {
    // The index counts from 0 and the label from 1: with 10 realms, index 12 is unknown and reads
    // as 第13境.
    const bool known = realmIndex >= 0 && realmIndex < Count(configs.Realms);
    return fmt::format("{} · {}", known ? configs.Realm(realmIndex).name : fmt::format("第{}境", realmIndex + 1),
                       RealmProgressionService::StageName(realmIndex, realmStage));
}

std::string ComparisonText(const GameState& state, const GameConfigs& configs,
                           const std::optional<CloudSaveData>& cloudSave) {
    // Without a cloud save the last two lines say that the summary is unavailable and, through a
    // time of 0, that the time is unknown.
    const auto cloud = cloudSave ? SummaryOf(*cloudSave, configs) : std::nullopt;
    return fmt::format("本机进度：{}\n本机时间：{}\n云端进度：{}\n云端时间：{}",
                       ProgressLabel(configs, BuildSummary(state, configs)), FormatTicks(state.lastTrustedUtcTicks),
                       cloud ? ProgressLabel(configs, *cloud) : "摘要不可用",
                       FormatUnixMilliseconds(cloudSave ? cloudSave->updatedAt : 0));
}

}  // namespace CloudProgress
