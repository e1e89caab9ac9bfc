/*
 * Builds one plain-text report by appending lines to a single string, section after section.
 * BuildReport makes one Report and passes it to the Write functions in turn; they share its text
 * and its idea of today. The game state and the tables are only read, so pending rewards and
 * counters are printed as they are stored, including values of an earlier day that still wait for
 * their reset. The device facts, the clock and the uptime are read live while the report is
 * written.
 */
#include "core/root/offline_diagnostic_service.h"

#include <fmt/format.h>

#include "base/build_settings.h"
#include "base/host.h"
#include "base/numbers.h"
#include "core/rewards/offline_reward_service.h"
#include "core/state/game_state.h"
#include "core/time/device_time_guard_service.h"
#include "core/time/game_clock.h"
#include "growth/rules/cultivation_economy.h"

namespace OfflineDiagnosticService {
namespace {

// The text so far and the day it is judged by. Each Write function takes it by reference and adds
// to its end.
struct Report {
    // Read once, when the report is made, so that all tags are compared with the same day even if
    // midnight passes meanwhile.
    const std::string today = GameClock::CurrentDateKey();
    std::string text;

    // Appends one line and its line break. Braces inside an argument are printed as they are,
    // since only the format itself is parsed.
    template <class... Args>
    void Line(fmt::format_string<Args...> format, Args&&... args) {
        text += fmt::format(format, std::forward<Args>(args)...) + '\n';
    }

    // The leading line break leaves an empty line between sections.
    void Section(std::string_view title) { Line("\n【{}】", title); }

    // Compares the keys as text, without ordering them: a stored day later than today also reads
    // as waiting for its reset. Only an empty key gets the tag of its own.
    std::string_view DateTag(const std::string& stored) const {
        if (stored.empty()) return "（基准空·首次/待重置）";
        return stored == today ? "（今日已重置）" : "（待跨天重置）";
    }

    // With the name 契灵1 and the count 3 this gives [契灵1:3] if the date is today, and [契灵1:3·待重置]
    // for another day or an empty date.
    std::string Counter(std::string_view name, int count, const std::string& date) const {
        return fmt::format("[{}:{}{}]", name, count, date == today ? "" : "·待重置");
    }
};

std::string_view Flag(bool value) { return value ? "True" : "False"; }

// Zero and below read as not initialised. A positive value outside the valid range is printed as
// its raw number, so it stays visible and never reaches FormatTime.
std::string FmtUtc(Ticks instant) {
    if (instant <= 0) return "未初始化(0)";
    return IsValidInstant(instant) ? FormatTime(instant, "yyyy-MM-dd HH:mm:ss") + " UTC" : std::to_string(instant);
}

// The low `bits` bits in binary, then the whole mask in hexadecimal, which also shows bits beyond
// that width: 5 in 3 bits gives 101(0x5), and 9 gives 001(0x9). `bits` must stay below 32, or the
// shift is undefined.
std::string MaskBits(int mask, int bits) {
    // Unsigned, so a negative mask prints as its bit pattern: -1 ends in 0xFFFFFFFF.
    const auto pattern = static_cast<uint32_t>(mask);
    return fmt::format("{:0{}b}(0x{:X})", pattern & ((1u << bits) - 1), bits, pattern);
}

void WriteHeader(Report& r, const GameState& s) {
    auto& host = Host::Get();
    const DeviceFacts device = host.Device();
    r.Line("==== 离线收益与每日重置诊断（Ambrevast）====");
    // This is the host's own reading in UTC, while the date below comes from GameClock and is
    // labelled as Beijing time. The two can therefore show different days.
    r.Line("生成时间: {}", FmtUtc(host.UtcNow()));
    r.Line("版本: app={} saveVersion={}", BuildSettings::AppVersion(), s.saveVersion);
    r.Line("包名: {}", BuildSettings::PackageId());
    r.Line("设备: {} / {}", device.model, device.operatingSystem);
    r.Line("平台/构建: Desktop / {}", host.developmentBuild ? "Debug" : "Release");
    r.Line("今日日期(北京时间): {}", r.today);
}

void WriteLimits(Report& r, const GameState& s, const GameConfigs& configs) {
    using OfflineRewardService::kPoolSeconds;
    // The largest 64-bit value stands for no limit and is shown as a word instead of a number.
    const int64_t cap = CultivationEconomy::StoredCultivationCap(s, configs);
    const std::string capText = cap == kInt64Max ? "无限" : std::to_string(cap);
    r.Section("离线收益配置");
    r.Line("离线封顶时长: {} 秒（{:.1f} 小时）", kPoolSeconds, TotalHours(Seconds(kPoolSeconds)));
    r.Line("修为周期: {} 秒", OfflineRewardService::kCycleSeconds);
    r.Line("真元恢复周期: {} 秒", CultivationEconomy::StaminaRecoverySeconds(s));
    r.Line("修为储存上限: {}", capText);
    r.Section("当前角色状态");
    r.Line("真元(当前/上限): {} / {}", s.stamina, s.maxStamina);
    r.Line("修为(当前/上限): {} / {}", s.cultivation, capText);
    r.Line("灵石: {}", s.spiritStones);
    r.Line("洞府等级: {}", s.caveLevel);
}

void WritePools(Report& r, const GameState& s) {
    r.Section("离线待领奖励");
    r.Line("离线时长(秒): {}", s.pendingOfflineSeconds);
    r.Line("离线修为·周期数: {}", s.pendingOfflineCultivationCycles);
    r.Line("离线修为·奖励: {}", s.pendingOfflineCultivationReward);
    r.Line("离线修为·加成: {}", s.pendingOfflineCultivationBonus);
    r.Line("离线真元·奖励: {}", s.pendingOfflineStaminaReward);
    r.Line("离线真元·加成: {}", s.pendingOfflineStaminaBonus);
    r.Line("离线灵石·奖励: {}", s.pendingOfflineStoneReward);
    r.Line("离线灵草·奖励: {}", s.pendingOfflineHerbReward);
    r.Line("离线契缘符·奖励: {}", s.pendingOfflineTokenReward);
    r.Line("离线额外时长(秒): {}", s.pendingOfflineBonusSeconds);
    // These pools are separate from the bonuses above. The migration step
    // MergeBonusesIntoVideoPool moves older bonuses into them.
    r.Line("离线索(广告)加成 → 修为:{} 真元:{} 灵石:{} 灵草:{} 契缘符:{}", s.pendingOfflineCultivationAdBonus,
           s.pendingOfflineStaminaAdBonus, s.pendingOfflineStoneAdBonus, s.pendingOfflineHerbAdBonus,
           s.pendingOfflineTokenAdBonus);
}

// Puts the guard's stored values next to live ones: the automatic time setting and the current
// uptime are asked for now, the rest comes from the state.
void WriteClocks(Report& r, const GameState& s) {
    r.Section("时间守卫");
    r.Line("自动时间开启: {}", Flag(DeviceTimeGuardService::IsAutomaticTimeEnabled()));
    r.Line("时间异常已标记: {}", Flag(s.timeAnomalyDetected));
    r.Line("异常次数: {}", s.timeAnomalyCount);
    r.Line("异常方向: {}（1=前调 / -1=回拨 / 0=无）", s.timeAnomalyDirection);
    r.Line("上次可信UTC: {}", FmtUtc(s.lastTrustedUtcTicks));
    r.Line("时间守卫运行毫秒: {}", s.timeGuardUptimeMilliseconds);
    r.Line("当前运行毫秒: {}", DeviceTimeGuardService::CurrentUptimeMilliseconds());
    r.Section("洞府采集基准");
    r.Line("灵田采集基准: {}", FmtUtc(s.fieldLastCollectUtcTicks));
    r.Line("灵脉采集基准: {}", FmtUtc(s.stoneLastCollectUtcTicks));
    r.Line("真元恢复基准: {}", FmtUtc(s.lastStaminaUtcTicks));
}

// Prints counters without applying a reset. Where a tag says that the reset is waiting, the count
// beside it belongs to the stored day, not to today.
void WriteDailyResets(Report& r, const GameState& s) {
    r.Section("每日任务与次数重置");
    r.Line("（基准日期若显示\"待跨天重置\"，说明跨天重置尚未生效，详见末尾提示）");
    r.Line("日课基准日期: {}{}", s.dailyKey, r.DateTag(s.dailyKey));
    r.Line("签到已领: {} / 日课全领标记: {}", Flag(s.dailySigned), Flag(s.dailyRewardClaimed));
    r.Line("日课总进度: {}", s.dailyQuestProgress);
    r.Line("静修/历练/养成 日课进度: {} / {} / {}", s.dailyCultivationProgress, s.dailyAdventureProgress,
           s.dailyGrowthProgress);
    // Three claim bits, one for each of the daily lines above, and four for the activity chests.
    r.Line("日课领取掩码: {} / 活跃宝箱掩码: {}", MaskBits(s.dailyClaimMask, 3), MaskBits(s.dailyActivityClaimMask, 4));
    r.Line("扫荡奖励次数(今日): {}", s.sweepRewardCountToday);
    r.Line("论道胜场(今日): {}", s.dailyPracticeWins);
    r.Line("聚灵打坐·加成/已领(今日): {} / {} {}", s.meditationBonusCyclesToday, s.meditationBonusClaimedCyclesToday,
           r.DateTag(s.meditationBonusDate));
    r.Line("");
    r.Line("广告观看次数(今日): {} {} （留影石等广告类每日硬上限10次）", s.adViewsToday, r.DateTag(s.adDate));
    r.Line("天机卜卦次数(今日/上限10): {}/10 {}", s.tianjiUsesToday, r.DateTag(s.tianjiDate));
    r.Line("凡尘历练结局(今日/上限3): {}/3 {}", s.mortalJourneyRewardClaimsToday, r.DateTag(s.mortalJourneyRewardDate));
    r.Line("爬塔每日奖励日期: {}{}", s.towerDailyRewardDate, r.DateTag(s.towerDailyRewardDate));
    r.Line("");
    r.Line("市集基准日期: {}{}", s.marketDate, r.DateTag(s.marketDate));
    r.Line("市集刷新次数: {} / 购买掩码:{} / 鬼市掩码:{} / 悬赏掩码:{}", s.marketRefreshCount,
           MaskBits(s.marketPurchaseMask, 16), MaskBits(s.ghostPurchaseMask, 16), MaskBits(s.marketBountyMask, 16));
    r.Line("市集每日购买条数: {}", s.marketDailyPurchases.size());
    r.Line("周修行基准: {}", s.weeklyKey);
    r.Line("上次登录日期: {} / 登录天数: {} / 漏签天数: {}", s.lastLoginDate, s.loginDay, s.missedSignDays);
    r.Line("契缘次数(非每日重置): {}", s.recruitCount);
}

void WritePillCounters(Report& r, const GameState& s) {
    std::string pills;
    for (const auto& usage : s.pillUsages) pills += r.Counter(usage.pillId, usage.dayCount, usage.day);
    r.Line("丹药每日使用: {}", pills.empty() ? "无" : pills);

    std::string fellows;
    // Fellows are numbered by their place in the list, starting at 1, as the number is raised
    // before it is printed.
    for (int position = 0; const auto& fellow : s.fellows) {
        fellows += r.Counter(fmt::format("契灵{}", ++position), fellow.danAbsorbedToday, fellow.danAbsorbDate);
    }
    r.Line("灵契丹药吸收(今日): {}", fellows.empty() ? "无" : fellows);
}

// Fixed text, printed whatever the state holds. The reader matches each hint against the sections
// above.
void WriteHints(Report& r) {
    r.Section("排查提示");
    r.Line("1. 若离线待领多为 0：离线收益已领取，或本次离线未达生成阈值。");
    r.Line("2. 若 时间异常已标记=是：检测到设备时间被篡改，离线收益与每日重置可能受影响，需恢复自动时间后重开游戏。");
    r.Line("3. 若 修为已达储存上限：离线修为奖励会被裁剪为 0（非 bug）。");
    r.Line("4. 若 日课/市集等基准日期≠今日：进入游戏时跨天重置未生效（极端）；若伴随时间异常，多半是设备改时间导致。");
    r.Line("==== 结束 ====");
}

}  // namespace

std::string BuildReport(const GameState& state, const GameConfigs& configs) {
    Report report;
    WriteHeader(report, state);
    WriteLimits(report, state, configs);
    WritePools(report, state);
    WriteClocks(report, state);
    WriteDailyResets(report, state);
    WritePillCounters(report, state);
    // Stays last, because the note in WriteDailyResets sends the reader to the end of the report.
    WriteHints(report);
    return report.text;
}

}  // namespace OfflineDiagnosticService
