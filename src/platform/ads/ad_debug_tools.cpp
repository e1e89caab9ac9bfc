/*
 * Opens the ad debugging tools from a hidden tap gesture and mirrors the log on screen.
 * AdDebugGesture counts presses in one screen corner and, once there are enough, toggles the
 * overlay, starts the ad manager and logs its state. Both the gesture and the overlay ask
 * EnableAdDebug each time, so a changed setting takes effect without a restart.
 */
#include "platform/ads/ad_debug_tools.h"

#include "base/host.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/ads/gro_more_ad_manager.h"
#include "ui/kit/kit.h"

namespace {

constexpr size_t MaxLines = 40;
constexpr int kOverlaySortOrder = 32000;
constexpr int kRequiredTapCount = 10;
constexpr float kResetSeconds = 2;
constexpr float kCooldownSeconds = 3;
// Covers the right 28% and the upper 22% of the screen, with y growing upwards.
constexpr Rect kHotCorner{kScreenSize.x * (1 - 0.28f), kScreenSize.y*(1 - 0.22f), kScreenSize.x, kScreenSize.y};

}  // namespace

bool AdDebugConfig::EnableAdDebug() {
    return Host::Get().developmentBuild && Host::Get().Settings().GetInt("Veyrhold.AdDebugEnabled") == 1;
}

void AdDebugConfig::Log(std::string_view message) {
    if (EnableAdDebug()) Log::Info(message);
}

void AdDebugLogOverlay::Toggle() {
    Scene& scene = Scene::Current();
    if (auto* overlay = scene.First<AdDebugLogOverlay>()) return overlay->SetActive(!overlay->IsActive());

    Node& box =
        scene.Root().AddChild("AdDebugLogOverlay").SetSortOrder(kOverlaySortOrder).Place(0.025f, 0.3f, 0.975f, 0.77f);
    // Kept across scene reloads so that the collected lines outlive a change of scene.
    scene.KeepAcrossReloads(kit::DarkCard(box));
    kit::Heading(box.AddChild("Title").DockTop(56, Insets::All(20)), "Ad Debug Logs").SetColor(kWhite);
    const auto body = kit::ScrollingBody(box.AddChild("Lines").Fill({20, 20, 20, 84}));
    body.text->SetMarkup(false).SetFontSize(24).SetColor(kWhite);
    box.Add<AdDebugLogOverlay>(body);
}

void AdDebugLogOverlay::OnCreate() {
    Keep(Log::Listen([this](Log::Level level, std::string_view message) {
        if (!AdDebugConfig::EnableAdDebug()) return;
        constexpr std::string_view kLevels[] = {"Log", "Warning", "Error"};
        // Dropping the oldest line before adding one keeps the deque at 40 entries or fewer.
        if (lines.size() == MaxLines) lines.pop_front();
        // The level is used as an index, so kLevels must follow the order of Log::Level.
        lines.push_back(fmt::format("[{}] {}", kLevels[static_cast<int>(level)], message));
        body.text->SetText(Join({lines.begin(), lines.end()}, "\n"));
    }));
}

AdDebugGesture::AdDebugGesture(GroMoreAdManager& ads) : ads(ads) {}

void AdDebugGesture::OnUpdate() {
    const auto press = Scene::Current().PressThisFrame();
    const float now = FrameClock::Now();
    if (!press || !kHotCorner.Contains(*press) || now < quietUntil || !AdDebugConfig::EnableAdDebug()) return;
    // Measures the gap since the previous counted tap, not since the first. Taps at 10.0, 11.9 and
    // 13.8 count 1, 2, 3; one at 15.8 starts again at 1. Presses elsewhere return earlier and
    // leave the count alone.
    if (now - std::exchange(lastTapAt, now) >= kResetSeconds) tapCount = 0;
    AdDebugConfig::Log(fmt::format("[Ad Debug] Top-right hidden tap count: {}/{}", ++tapCount, kRequiredTapCount));
    if (tapCount < kRequiredTapCount) return;
    tapCount = 0;
    // Without the pause, taps that run on past the tenth would start counting towards hiding the
    // overlay again.
    quietUntil = now + kCooldownSeconds;
    OpenAdDebugTools();
}

void AdDebugGesture::OpenAdDebugTools() {
    AdDebugConfig::Log("[Ad Debug] Open ad debug tools.");
    // Comes before the start, so that a newly built overlay can catch the lines logged from here
    // on.
    AdDebugLogOverlay::Toggle();
    ads->InitIfNeeded();
    AdDebugConfig::Log(fmt::format("[Ad Debug] GroMore初始化={}，已发布配置={}",
                                   ads->IsInitialized() ? "True" : "False", ads->IsReleaseReady() ? "True" : "False"));
    if (!ads->IsReleaseReady())
        AdDebugConfig::Log("[Ad Debug] 请填写广告的应用ID与激励视频广告位ID；插屏广告位可以留空。");
}
