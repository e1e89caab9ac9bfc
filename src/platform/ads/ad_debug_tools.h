#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/ui.h"
#include "ui/kit/widgets.h"

class GroMoreAdManager;

namespace AdDebugConfig {

/// Only in a development build whose setting "Veyrhold.AdDebugEnabled" is 1.
bool EnableAdDebug();
/// Logs only while debugging is on.
void Log(std::string_view message);

}  // namespace AdDebugConfig

/// The last lines of the log, over the game.
class AdDebugLogOverlay final : public Behaviour {
public:
    /// Starts listening on its first call.
    static void Toggle();

    explicit AdDebugLogOverlay(kit::LongText body) : body(body) {}

private:
    void OnCreate() override;

    kit::LongText body;
    std::deque<std::string> lines;
};

/// While debugging is on, ten quick taps in the top right corner open the tools.
class AdDebugGesture final : public Behaviour {
public:
    explicit AdDebugGesture(GroMoreAdManager& ads);

private:
    void OnUpdate() override;
    void OpenAdDebugTools();

    Ref<GroMoreAdManager> ads;
    int tapCount = 0;
    float lastTapAt = 0;
    float quietUntil = 0;
};
