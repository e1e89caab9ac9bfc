/*
 * Wires the platform services together, each handed what it is built over: the ads, the cloud
 * window with its client, and the gate.
 */
#include "app/platform_services.h"

#include "platform/ads/ad_debug_tools.h"
#include "platform/ads/gro_more_ad_manager.h"
#include "platform/ads/local_ad_sdk.h"
#include "platform/ads/rewarded_ad_service.h"
#include "platform/cloud/mini_game_cloud_client.h"
#include "platform/cloud/mini_game_cloud_window.h"
#include "platform/gate/local_store_sdk.h"
#include "platform/gate/tap_tap_compliance_manager.h"

namespace {

/// Over the guide, under toasts.
constexpr int kSortOrder = 9000;

}  // namespace

void BuildPlatformServices(Scene& scene, Node& canvas) {
    Node& services = scene.Root().AddChild("平台服务").SetSortOrder(kSortOrder);
    auto& ads = services.Add<GroMoreAdManager>(LocalAdSdk::Build(services));
    RewardedAdService::Build(ads);
    services.Add<AdDebugGesture>(ads);
    MiniGameCloudWindow::Build(canvas, services.Add<MiniGameCloudClient>());

    auto& gate = TapTapComplianceManager::Build(canvas, LocalStoreSdk::Build(services));
    // Attached once both ends exist. Setting up the ads waits for the gate's Unlocked, and the
    // lambda holds `ads` by reference, so the manager must outlive the subscription.
    ads.Listen(gate.Unlocked, [&ads] { ads.InitIfNeeded(); });
}
