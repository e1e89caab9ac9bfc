#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

/// Gentle jokes for a player whose save was edited by hand. They appear now and then when a popup opens, on the first
/// to the fourth day after this version of the game was first started. The record lives in the settings store.
namespace TamperEasterEggService {

/// Starts a new record for a version not seen before, and disarms one whose days are over.
void InitializeVersion(std::string_view appVersion, std::string_view today);

/// Arms the jokes, unless this version's days are over.
void RecordSignal(std::string_view appVersion, std::string_view today);

/// Called by a popup that has just opened. `showToast` is empty when there is nowhere to show one.
bool TryShowOnPopupOpen(std::string_view popupId, std::string_view appVersion, std::string_view today,
                        float sessionSeconds, int64_t frame,
                        const std::function<void(std::string_view text, float seconds)>& showToast);

/// What the settings store keeps.
struct Progress {
    std::string version;
    std::string firstChinaDate;
    bool signalSeen = false;
    std::string dailyDate{};
    int dailyCount = 0;

    bool operator==(const Progress&) const = default;
};

/// The last joke of this session.
struct LastShown {
    float seconds = -std::numeric_limits<float>::infinity();
    std::string popupId;
    int64_t frame = -1;
};

struct PopupState {
    Progress progress;
    LastShown last{};
};

/// Decides whether this opening gets a joke, given a roll of 0 to 99, and counts it in `state` when it does.
bool TryPopupRoll(std::string_view popupId, std::string_view today, float sessionSeconds, int64_t frame,
                  int randomPercent, PopupState& state);

}  // namespace TamperEasterEggService
