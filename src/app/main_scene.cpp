/*
 * Puts the playing interface together beneath one canvas, in two phases. BuildMainScene runs once
 * the game has started: it lays out the main screen, fills the panels that the layout returns,
 * then adds the pages and windows that cover them. InstallFirstFrameModules follows from
 * GameRoot::OnStart, when that tree stands. The sect mode's installer runs apart from both, after
 * each load of the scene.
 */
#include "app/main_scene.h"

#include "app/platform_services.h"
#include "battle_screen/battle_module.h"
#include "companions/screens/companion_screens.h"
#include "core/screens/offline_diagnostic_module.h"
#include "core/screens/offline_reward_popup.h"
#include "core/screens/save_migration_window.h"
#include "equipment/screens/equipment_module.h"
#include "equipment/screens/equipment_recast_window.h"
#include "equipment/screens/equipment_slot_growth_window.h"
#include "equipment/screens/naji_module.h"
#include "growth/screens/alchemy_module.h"
#include "growth/screens/cultivation_growth_window.h"
#include "growth/screens/cultivation_module.h"
#include "growth/screens/player_detail_window.h"
#include "growth/screens/realm_preview_window.h"
#include "modes/adventure/screens/adventure_module.h"
#include "modes/adventure/screens/cave_facility_detail_popup.h"
#include "modes/adventure/screens/cave_module.h"
#include "modes/adventure/screens/daily_module.h"
#include "modes/adventure/screens/tower_module.h"
#include "modes/adventure/screens/treasure_map_module.h"
#include "modes/realms/screens/secret_realm_hub_module.h"
#include "modes/trade_story/screens/market_module.h"
#include "modes/trade_story/screens/mortal_journey_module.h"
#include "modes/trade_story/screens/story_module.h"
#include "modes/trade_story/screens/tianji_divination_module.h"
#include "platform/ads/ad_reward_module.h"
#include "platform/gate/tap_tap_compliance_manager.h"
#include "sect/screens/sect_mode_module.h"
#include "sect/screens/sect_mode_runtime_installer.h"
#include "ui/guide/guide_module.h"
#include "ui/kit/kit.h"
#include "ui/red_dots/red_dot_system.h"
#include "ui/shell/common_confirm_window.h"
#include "ui/shell/game_screen.h"
#include "ui/shell/global_utility_module.h"
#include "ui/shell/main_screen_layout.h"
#include "ui/shell/module_help_ui.h"
#include "ui/shell/panel_tabs_ui.h"
#include "ui/shell/qq_group_window.h"
#include "ui/shell/settings_window.h"
#include "ui/shell/toast_ui.h"
#include "ui/shell/ui_experience_system.h"

namespace {

/// The cave's three rooms belong to three features.
void BuildCave(Node& panel) {
    Node& overview = panel.AddChild("Overview");
    Node& pillRoom = panel.AddChild("PillRoom");
    Node& forgeRoom = panel.AddChild("ForgeRoom");
    CaveModule::Build(overview);
    // SupplyHost comes from CaveModule::Build, as overview was empty before it, so the ad module
    // can only be built after the cave.
    AdRewardModule::Build(*overview.Find("SupplyHost"));
    EquipmentModule::Build(forgeRoom);
    AlchemyModule::Build(pillRoom);
    // Labels and rooms pair up by position, whatever order the rooms were built in: the second
    // tab, 丹房, opens pillRoom. A change to one list needs the same change in the other.
    PanelTabsUI::Attach(panel, kit::PanelTabs(panel, {"洞府", "丹房", "器室"}, "洞府"),
                        {overview, pillRoom, forgeRoom});
}

void BuildPanels(const MainScreenView& main) {
    AdventureModule::Build(*main.adventure);
    DailyModule::Build(*main.daily);
    MarketModule::Build(*main.market);
    StoryModule::Build(*main.story);
    BuildCave(*main.cave);
    CultivationModule::Build(*main.cultivation);
    NajiModule::Build(*main.storageRing);
}

/// Screens that cover the main one.
void BuildPages(Node& canvas) {
    // Back to front.
    SectModeModule::Build(canvas);
    MortalJourneyModule::Build(canvas);
    TianjiDivinationModule::Build(canvas);
    TowerModule::Build(canvas);
    TreasureMapModule::Build(canvas);
    SecretRealmHubModule::Build(canvas);
}

// Built after the pages, and again from back to front: the confirm window comes after the battle
// and the offline reward, and toasts come last, so a new window's place in this list decides what
// it can cover.
void BuildWindows(Node& canvas) {
    CultivationGrowthWindow::Build(canvas);
    RealmPreviewWindow::Build(canvas);
    PlayerDetailWindow::Build(canvas);
    CaveFacilityDetailPopup::Build(canvas);
    SettingsWindow::Build(canvas);
    SaveMigrationWindow::Build(canvas);
    OfflineDiagnosticModule::Build(canvas);
    QQGroupWindow::Build(canvas);
    EquipmentRecastWindow::Build(canvas);
    EquipmentSlotGrowthWindow::Build(canvas);
    BattleModule::Build(canvas);
    OfflineRewardPopup::Build(canvas);
    CommonConfirmWindow::Build(canvas);
    ModuleHelpUI::Build(canvas);
    GuideModule::Build(canvas);
    ToastUI::Build(canvas);
}

}  // namespace

void BuildMainScene(Scene& scene, Node& canvas) {
    canvas.Add<Image>(kit::kNight);
    BuildPanels(BuildMainScreen(canvas));
    // This panel is looked up by path, so the main screen has to be built first. Its builder takes
    // the canvas as well, unlike those in BuildPanels.
    BuildCompanionScreens(*canvas.Find("模块容器/阵容"), canvas);
    BuildPages(canvas);
    BuildWindows(canvas);
    BuildPlatformServices(scene, canvas);
    // On every load, the reload after an import too; not while the gate hides the game, or the entry would show
    // through it.
    scene.AfterLoad([] {
        // The manager is looked up afresh on each load. When there is one, it receives the
        // installer as a callback and decides when to run it; without one there is no gate to wait
        // for.
        if (auto* gate = TapTapComplianceManager::Instance())
            return gate->AfterGameplayShown(SectModeRuntimeInstaller::Install);
        SectModeRuntimeInstaller::Install();
    });
}

// GameRoot calls this only when the game is initialized. After a failed start the canvas was never
// made, and its lookup there would find nothing.
void InstallFirstFrameModules(Node& canvas) {
    GlobalUtilityModule::InstallOrUpgrade(canvas);
    ModuleHelpUI::Install(Game::Configs());
    RedDotSystem::Install(canvas);
    UIExperienceSystem::Install(canvas);
}
