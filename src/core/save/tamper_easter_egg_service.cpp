/*
 * Rations a few toasts over the days that follow a version's first start. InitializeVersion runs
 * first in both RecordSignal and TryShowOnPopupOpen, so each works on a record already renewed or
 * disarmed for the date given. RecordSignal sets the flag without which no popup gets a toast.
 * TryShowOnPopupOpen hands TryPopupRoll a copy of the stored record and of the in-memory session,
 * and writes back what changed.
 */
#include "core/save/tamper_easter_egg_service.h"

#include "base/host.h"
#include "base/lists.h"
#include "base/process_wide.h"
#include "base/random.h"
#include "base/text.h"

namespace TamperEasterEggService {
namespace {

constexpr std::string_view kVersionKey = "qrvt.tamper.easteregg.version";
constexpr std::string_view kFirstDateKey = "qrvt.tamper.easteregg.first_china_date";
constexpr std::string_view kSignalKey = "qrvt.tamper.easteregg.signal_seen";
constexpr std::string_view kDailyDateKey = "qrvt.tamper.easteregg.daily_date";
constexpr std::string_view kDailyCountKey = "qrvt.tamper.easteregg.daily_count";

constexpr int kLastDay = 4;
constexpr int kJokesPerDay = 5;
constexpr int kChancePercent = 35;
constexpr float kSecondsApart = 60.f;
constexpr float kToastSeconds = 5.f;

constexpr std::string_view Messages[] = {
    "账本里的灵石刚学会分身，账房先生正在数第二遍。",     "有几行数据半夜换了道袍，校验符一眼就认出来了。",
    "存档里的数字正在偷偷渡劫，先让它们排队登记。",       "天机阁发现账本会自己改数字，决定先递来一张温馨提示。",
    "校验符掐指一算，账本今天的口音有些特别。",           "灵石说自己没动，账本也说没动，双方都很有礼貌。",
    "这串数值跑得比御剑还快，巡山弟子只好记下它的背影。", "数字都会自行修炼了，账房先生建议先看看校验提示。",
    "数据从后门翻墙回来，留下了一枚不太标准的小脚印。",   "今日卦象：账本无恙，数字活泼，校验符建议留意一下。",
};

// Not written to the settings, so the spacing between jokes is kept per session, while the daily
// count outlives it.
ProcessWide<LastShown> session;

// A blank version becomes a fixed word, so it still compares equal to the stored one on the next
// call.
std::string NormalizeVersion(std::string_view appVersion) { return IsBlank(appVersion) ? "unknown" : Trim(appVersion); }

/// 0 when either date does not parse, which neither expires the record nor allows a joke.
int64_t DaysSinceFirstStart(const Progress& progress, std::string_view today) {
    const auto first = ParseDateKey(progress.firstChinaDate);
    const auto now = ParseDateKey(today);
    // Integer division gives whole days: from the 1st to the 5th of a month is 4.
    return first && now ? (*now - *first) / kTicksPerDay : 0;
}

// Day 4 is still inside the window, day 5 is past it.
bool IsWindowExpired(const Progress& progress, std::string_view today) {
    return DaysSinceFirstStart(progress, today) > kLastDay;
}

Progress LoadProgress() {
    const auto& settings = Host::Get().Settings();
    // The braces fill Progress by position, so this order must follow its declaration.
    return {settings.GetString(kVersionKey), settings.GetString(kFirstDateKey), settings.GetInt(kSignalKey) == 1,
            settings.GetString(kDailyDateKey), settings.GetInt(kDailyCountKey)};
}

void SaveProgress(const Progress& progress) {
    auto& settings = Host::Get().Settings();
    settings.SetString(kVersionKey, progress.version);
    settings.SetString(kFirstDateKey, progress.firstChinaDate);
    settings.SetInt(kSignalKey, progress.signalSeen ? 1 : 0);
    settings.SetString(kDailyDateKey, progress.dailyDate);
    settings.SetInt(kDailyCountKey, std::max(0, progress.dailyCount));
    settings.Save();
}

}  // namespace

void InitializeVersion(std::string_view appVersion, std::string_view today) {
    // A record without a date would have no first day to count from, so the stored one is left
    // alone.
    if (IsBlank(today)) return;
    const Progress stored = LoadProgress();
    const std::string version = NormalizeVersion(appVersion);
    if (stored.version != version) {
        *session = {};
        // The fields left out fall back to their defaults, so a signal seen under the former
        // version does not carry over.
        SaveProgress({version, std::string(today)});
    } else if (stored.firstChinaDate.empty()) {
        // Keeps a signal already recorded and starts counting the days from today.
        SaveProgress({version, std::string(today), stored.signalSeen});
    } else if (stored.signalSeen && IsWindowExpired(stored, today)) {
        // Drops the signal but keeps the first date, since a new date here would open the window
        // again.
        SaveProgress({version, stored.firstChinaDate});
    }
}

void RecordSignal(std::string_view appVersion, std::string_view today) {
    InitializeVersion(appVersion, today);
    Progress progress = LoadProgress();
    // An expired record has already lost its flag above, so without the second test a new signal
    // would arm it again.
    if (progress.signalSeen || IsWindowExpired(progress, today)) return;
    progress.signalSeen = true;
    SaveProgress(progress);
}

bool TryShowOnPopupOpen(std::string_view popupId, std::string_view appVersion, std::string_view today,
                        float sessionSeconds, int64_t frame,
                        const std::function<void(std::string_view, float)>& showToast) {
    InitializeVersion(appVersion, today);
    const Progress stored = LoadProgress();
    // With a blank date InitializeVersion changes nothing, so the record may still belong to
    // another version.
    if (stored.version != NormalizeVersion(appVersion) || !stored.signalSeen || !showToast) return false;

    PopupState state{stored, *session};
    const bool hit = TryPopupRoll(popupId, today, sessionSeconds, frame, Random::Range(0, 100), state);
    // Needed on a miss too, because the roll may have reset the count for a new date.
    if (state.progress != stored) SaveProgress(state.progress);
    if (!hit) return false;
    *session = state.last;
    showToast(Messages[SeededRandom(FreshSeed()).Next(Count(Messages))], kToastSeconds);
    return true;
}

bool TryPopupRoll(std::string_view popupId, std::string_view today, float sessionSeconds, int64_t frame,
                  int randomPercent, PopupState& state) {
    auto& [progress, last] = state;
    if (IsBlank(today) || !progress.signalSeen) return false;
    // The reset comes before the limits, or a full count from an earlier day would block this one.
    if (progress.dailyDate != today) {
        progress.dailyDate = today;
        progress.dailyCount = 0;
    }
    const int64_t day = DaysSinceFirstStart(progress, today);
    // Day 0, the date of the first start itself, gets no joke.
    if (day < 1 || day > kLastDay || progress.dailyCount >= kJokesPerDay) return false;
    // The initial minus infinity lets a session's first joke through; after one at 100 s the next
    // can come at 160 s.
    if (sessionSeconds - last.seconds < kSecondsApart || (frame == last.frame && popupId == last.popupId)) return false;
    // Rolls 0 to 34 pass, 35 to 99 fail.
    if (randomPercent >= kChancePercent) return false;
    ++progress.dailyCount;
    last = {sessionSeconds, std::string(popupId), frame};
    return true;
}

}  // namespace TamperEasterEggService
