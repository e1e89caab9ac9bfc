/*
 * Ties buttons, found by their path in the scene, to the rules that decide their red dots. At
 * start the table of paths is expanded into bindings, and a badge is attached to each button that
 * is found. RefreshAll then asks the rule service about each binding and passes the answer to its
 * badge. It runs at start, on the game's state change signal, on a one-second timer and when the
 * player's switch is set. Paths are looked up from the parent of the system's own node, so that
 * node must sit directly under the canvas, where Install puts it.
 */
#include "ui/red_dots/red_dot_system.h"

#include "base/host.h"
#include "base/text.h"
#include "core/root/game_bootstrap.h"
#include "engine/ui.h"
#include "ui/red_dots/red_dot_rule_service.h"
#include "ui/shell/game_screen.h"
#include "ui/shell/missing_widget.h"

namespace {

using RedDotRuleService::kWholeGroup;

/// With a range, the path's "{}" is each of its numbers, which is also the key's argument.
struct DottedButtons {
    std::string_view path;
    RedDotKey key;
    int first = kWholeGroup;
    int last = kWholeGroup;
};

// Ranges include both ends: Slot{} with 1 and 4 binds Slot1 to Slot4, with arguments 1 to 4. A key
// may have several rows: MarketShop without a range asks about the whole group for the tab, and
// with one about a single offer for its Buy button.
constexpr DottedButtons kDottedButtons[] = {
    {"底部导航/导航_游历", RedDotKey::Adventure},
    {"底部导航/导航_修炼", RedDotKey::Cultivation},
    {"底部导航/导航_灵契", RedDotKey::Formation},
    {"底部导航/导航_洞府", RedDotKey::Cave},
    {"底部导航/导航_坊市", RedDotKey::Market},
    {"全局顶栏/Story", RedDotKey::Story},
    {"全局顶栏/Daily", RedDotKey::Daily},
    {"全局顶栏/Naji", RedDotKey::Naji},
    {"宗门入口", RedDotKey::Sect},
    {"模块容器/游历/Challenge", RedDotKey::AdventureChallenge},
    {"模块容器/游历/Next", RedDotKey::AdventureNextRegion},
    {"模块容器/游历/MainMap/SecretRealm", RedDotKey::SecretRealm},
    {"模块容器/游历/MainMap/Tower", RedDotKey::Tower},
    {"模块容器/游历/MainMap/MortalJourney", RedDotKey::MortalJourney},
    {"模块容器/修炼/BreakthroughAction/Breakthrough", RedDotKey::CultivationBreakthrough},
    {"模块容器/修炼/GrowthEntry", RedDotKey::CultivationGrowth},
    {"模块容器/阵容/Tab1", RedDotKey::RecruitSingle},
    {"模块容器/阵容/RecruitPage/Single", RedDotKey::RecruitSingle},
    {"模块容器/阵容/RecruitPage/Ten", RedDotKey::RecruitTen},
    {"模块容器/阵容/Slot{}", RedDotKey::FormationSlot, 1, 4},
    {"模块容器/洞府/Tab0", RedDotKey::CaveOverview},
    {"模块容器/洞府/Tab1", RedDotKey::Alchemy},
    {"模块容器/洞府/Tab2", RedDotKey::Forge},
    {"模块容器/洞府/Overview/Production/OfflineRewards", RedDotKey::CaveOffline},
    {"模块容器/洞府/Overview/FacilityGrid/Facility{}/Detail", RedDotKey::CaveUpgrade, 0, 3},
    {"模块容器/坊市/Tab0", RedDotKey::MarketShop},
    {"模块容器/坊市/Tab1", RedDotKey::MarketBounty},
    {"模块容器/坊市/Tab2", RedDotKey::MarketGhost},
    {"模块容器/坊市/Tab3", RedDotKey::MarketAuction},
    {"模块容器/坊市/ShopPage/OfferScroll/Content/Offer{}/Buy", RedDotKey::MarketShop, 0, 5},
    {"模块容器/坊市/BountyPage/Bounty{}/Challenge", RedDotKey::MarketBounty, 0, 2},
    {"模块容器/坊市/GhostPage/GhostOffer{}/Buy", RedDotKey::MarketGhost, 0, 3},
    {"模块容器/日课/Tab0", RedDotKey::DailyActivity},
    {"模块容器/日课/Tab1", RedDotKey::DailyWeekly},
    {"模块容器/日课/Tab2", RedDotKey::DailyAchievement},
    {"模块容器/日课/DailyPage/Task{}/Claim", RedDotKey::DailyTask, 0, 2},
    {"模块容器/日课/DailyPage/ActivityCard/Chest{}", RedDotKey::DailyActivity, 0, 3},
    {"模块容器/日课/DailyPage/DailyHeader/SignIn", RedDotKey::SignIn},
};

}  // namespace

void RedDotSystem::Install(Node& canvas) {
    // A second call on the same canvas adds nothing; two systems would bind each button twice.
    if (!canvas.FirstBelow<RedDotSystem>()) canvas.AddChild("红点系统").Add<RedDotSystem>();
}

void RedDotSystem::SetGloballyEnabled(bool enabled) {
    SettingsStore& settings = Host::Get().Settings();
    settings.SetInt(RedDotBadge::GlobalEnabledKey, enabled ? 1 : 0);
    settings.Save();
    RedDotBadge::RefreshAllVisuals();
    if (auto* system = Scene::Current().First<RedDotSystem>()) system->RefreshAll();
}

void RedDotSystem::OnStart() {
    for (const auto& [path, key, first, last] : kDottedButtons) {
        // Without a range both ends are -1, so the body runs once and passes kWholeGroup on as the
        // argument.
        for (int index = first; index <= last; ++index) Bind(ReplaceAll(path, "{}", std::to_string(index)), key, index);
    }
    Listen(Game::Root().StateChanged, [this] { RefreshAll(); });
    RefreshAll();
}

void RedDotSystem::Bind(std::string_view path, RedDotKey key, int argument) {
    auto* button = GetNode().Parent()->Find<Button>(path);
    // A button that is not found gets a warning and no binding, and is not looked for again, since
    // Bind is only called at start.
    if (!MissingWidget::PresentOrWarning(button, fmt::format("[红点] 未找到可选绑定：{}", path))) return;
    bindings.push_back({key, argument, RedDotBadge::Attach(*button)});
}

void RedDotSystem::OnUpdate() {
    refreshTimer += FrameClock::Delta();
    if (refreshTimer < 1) return;
    refreshTimer = 0;
    RefreshAll();
}

void RedDotSystem::RefreshAll() {
    // Drops bindings whose badge is gone, because the loop below dereferences each one.
    std::erase_if(bindings, [](const Binding& binding) { return !binding.badge.Get(); });
    for (const auto& [key, argument, badge] : bindings) {
        badge->SetVisible(RedDotRuleService::IsActive(key, Game::State(), Game::Configs(), argument));
    }
    RedDotBadge::RefreshAllVisuals();
}
