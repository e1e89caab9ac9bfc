/*
 * Checks that the current scene holds a complete sect interface, then opens the way into it or
 * shuts it off. InstallReleaseScene finds the main nodes by name, IsSavedSceneReady tests them
 * against two tables of paths, and DisableReleaseEntry hides them when a check fails. No node is
 * built here. The paths must match the names given where the pages are built, so renaming a node
 * there without changing the tables closes the entry.
 */
#include "sect/screens/sect_mode_runtime_installer.h"

#include "sect/screens/sect_mode_module.h"
#include "sect/screens/sect_mode_shell.h"
#include "ui/shell/missing_widget.h"

namespace SectModeRuntimeInstaller {

namespace {

constexpr std::string_view kNoCanvas = "[宗门发布阻断] 正式包未找到主界面Canvas，宗门入口保持禁用。";
constexpr std::string_view kIncomplete =
    "[宗门发布阻断] Game场景缺少已保存且完整的宗门UI或关键引用，已禁用宗门入口；正式包不会运行时重建，"
    "请在编辑器执行宗门安全补全并保存Game场景。";

// What the sect's pages reach by path: one of them missing leaves a page that cannot be played.
constexpr std::string_view kRequiredPaths[] = {
    "宗门顶栏/返回个人",
    "宗门页面/Page0",
    "宗门页面/Page1",
    "宗门页面/Page2",
    "宗门页面/Page3",
    "宗门页面/Page4",
    "宗门页面/Page2/MemberRoster/RosterCard7",
    "MemberSelector/Card/Card7",
    "MemberDetailPopup/Card/Close",
    "MemberDetailPopup/Card/IdentityCard/MemberDetail",
    "MemberDetailPopup/Card/CombatCard/Combat",
    "MemberDetailPopup/Card/StatusCard/Status",
    "MemberDetailPopup/Card/PositionCard/Assignment",
    "SectTrainingPopup/Card/Summary",
    "SectTrainingPopup/Card/Plan2",
    "SectTrainingPopup/Card/Path1",
    "RenamePopup/Card/SectName",
    "ExpeditionPopup/Card/Slot4",
    "ExpeditionPopup/Card/Slot0/FirstSlotRow",
    "ExpeditionPopup/Card/SynergyScroll/Viewport/Content/Synergy",
    "宗门页面/Page4/MapViewport/MapContent/TerritoryLayer",
    "宗门页面/Page4/MapViewport/MapContent/FogLayer",
    "宗门页面/Page4/NodeDeploymentPopup/Card/SectBattleControls/Tactics/Tactic3",
    "宗门页面/Page4/NodeDeploymentPopup/Card/SectBattleControls/Supplies/Supply2",
    "宗门页面/Page0/Overview/PolicyCard/ChoosePolicy",
    "SectPolicyPopup/Card/PolicyScroll",
    "SectResponsePopup/Card/ResponseScroll",
    "宗门页面/Page4/ForecastEntry",
    "宗门页面/Page4/FormationRail/WorldFormation4",
    "宗门页面/Page4/FormationInfoPanel/WorldFormationSummary",
    "宗门页面/Page0/Overview/PersonalRewardEntry",
    "SectPersonalRewardPopup/Card/FoundationClaim",
    "SectPersonalRewardPopup/Card/WeeklyClaim",
    "SectPersonalRewardPopup/Card/ChapterClaim",
};

// Here the node must also carry a Button. Some paths appear in both tables, since the first proves
// only that the node exists.
constexpr std::string_view kRequiredButtons[] = {
    "宗门顶栏/返回个人",
    "宗门页面/Page0/Overview/PolicyCard/ChoosePolicy",
    "宗门页面/Page4/FormationRail/ExpeditionTeamButton",
    "宗门页面/Page4/ForecastEntry",
    "ExpeditionPopup/Card/Slot0/FirstSlotRow",
    "宗门页面/Page4/NodePopup/NodePopupCard/CloseNodePopup",
    "宗门页面/Page4/NodePopup/NodePopupCard/OpenDeployment",
    "宗门页面/Page4/NodeDeploymentPopup/Card/SectBattleControls/Tactics/Tactic3",
    "宗门页面/Page4/NodeDeploymentPopup/Card/SectBattleControls/Supplies/Supply2",
};

// Accepts null, because the entry is also disabled when some of its nodes were not found.
void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

void Install() { InstallReleaseScene(); }

void InstallReleaseScene() {
    Node* canvas = Scene::Current().Find("主界面");
    // An inactive canvas counts as a missing one. Nothing below it has been looked up yet, so this
    // exit leaves every node as it was.
    if (!MissingWidget::PresentOrError(canvas && canvas->IsActive() ? canvas : nullptr, kNoCanvas)) return;
    Node* content = canvas->Find("模块容器");
    Node* navigation = canvas->Find("底部导航");
    Node* sectRoot = canvas->Find("宗门模式");
    Node* entry = canvas->Find("宗门入口");
    Node* controller = canvas->Find("宗门模式切换控制");
    SectModeShell* shell = controller ? controller->Get<SectModeShell>() : nullptr;
    // The content and navigation nodes need only exist; they are not switched here.
    const bool ready = content && navigation && IsSavedSceneReady(sectRoot, entry, controller, shell);
    if (!MissingWidget::PresentOrError(ready ? sectRoot : nullptr, kIncomplete))
        return DisableReleaseEntry(sectRoot, entry, controller);
    // The shell is known to be non-null here, as readiness requires it. A scene that is complete
    // but has its entry turned off ends up hidden too, without the incomplete message.
    if (!shell->EntryEnabled()) return DisableReleaseEntry(sectRoot, entry, controller);
    // The mode starts closed, with its entry and controller active so that it can be opened.
    sectRoot->SetActive(false);
    entry->SetActive(true);
    controller->SetActive(true);
}

bool IsSavedSceneReady(Node* sectRoot, Node* entry, Node* controller, SectModeShell* shell) {
    // Must come first: the checks below dereference these pointers.
    if (!sectRoot || !entry || !controller || !shell) return false;
    if (!sectRoot->Get<SectModeModule>() || !entry->Get<Button>()) return false;
    // A numbered path tests that one node and not its siblings. If the roster were built with
    // fewer cards, RosterCard7 would not be found and the entry would stay shut.
    for (std::string_view path : kRequiredPaths)
        if (!sectRoot->Find(path)) return false;
    for (std::string_view path : kRequiredButtons)
        if (!sectRoot->Find<Button>(path)) return false;
    return FindDispositionButton(*sectRoot) != nullptr;
}

// The button may sit directly on the card or inside a scroll view; either place satisfies the
// check, and null means neither has it.
Button* FindDispositionButton(Node& sectRoot) {
    if (auto* button = sectRoot.Find<Button>("SectDispositionPopup/Card/DispositionCard2/Disposition2")) return button;
    return sectRoot.Find<Button>(
        "SectDispositionPopup/Card/DispositionScroll/Viewport/Content/DispositionCard2/Disposition2");
}

void DisableReleaseEntry(Node* sectRoot, Node* entry, Node* controller) {
    for (Node* node : {sectRoot, entry, controller}) SetActive(node, false);
}

}  // namespace SectModeRuntimeInstaller
