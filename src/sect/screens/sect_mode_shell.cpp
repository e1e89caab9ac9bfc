/*
 * Keeps one flag, sectMode, and shows or hides the personal nodes, the sect root and the entry
 * button to match it. Build adds the controller and hands it its nodes through Configure; OnStart
 * then binds the clicks, starts on the personal side and refreshes the red dot on every state
 * change. Configure has to run before OnStart, because Bind reads the buttons it stores. A
 * configured node or button may be null and is then skipped.
 */
#include "sect/screens/sect_mode_shell.h"

#include "core/root/game_bootstrap.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/rules/sect_turns.h"
#include "sect/screens/sect_release_art.h"
#include "sect/screens/sect_screen.h"
#include "ui/red_dots/red_dot_badge.h"
#include "ui/red_dots/red_dot_rule_service.h"
#include "ui/shell/mobile_top_bar_ui.h"

namespace {

constexpr std::string_view kSwitchCaption = "宗门";

void SetShown(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

SectModeShell& SectModeShell::Build(Node& canvas, Node& sectRoot, Button& returnButton) {
    SectModeShell& shell = canvas.AddChild("宗门模式切换控制").Add<SectModeShell>();
    Node* entry = canvas.Find("宗门入口");
    shell.Configure(canvas.Find("模块容器"), canvas.Find("底部导航"), &sectRoot, entry ? entry->Get<Button>() : nullptr,
                    canvas.Find<Text>("宗门入口/Label"), &returnButton, true);
    return shell;
}

void SectModeShell::Configure(Node* content, Node* navigation, Node* root, Button* switchTo, Text* label,
                              Button* returnTo, bool enabled) {
    entryEnabled = enabled;
    personalContent = content;
    personalNavigation = navigation;
    sectRoot = root;
    switchButton = switchTo;
    switchLabel = label;
    returnButton = returnTo;
}

void SectModeShell::OnStart() {
    // Bind comes first: it finds the top bar that ShowPersonal shows and attaches the badge that
    // RefreshEntryBadge sets.
    Bind();
    ShowPersonal();
    RefreshEntryBadge();
    Listen(Game::Root().StateChanged, [this] { RefreshEntryBadge(); });
}

void SectModeShell::Bind() {
    if (!personalTopBar) {
        // Configure is not given the top bar, so it is looked for among the siblings by its
        // component.
        for (Node* sibling : GetNode().Parent()->Children()) {
            if (sibling->Get<MobileTopBarUI>()) personalTopBar = sibling;
        }
    }
    if (!switchButton) return;
    if (auto* icon = switchButton->GetNode().Find<Image>("Icon"))
        SectReleaseArt::Assign(*icon, SectReleaseArt::Navigation(0));
    // Clearing first keeps a second Bind from stacking two Toggle calls on one click, which would
    // cancel each other out.
    switchButton->ClearListeners();
    switchButton->OnClick(*this, [this] { Toggle(); });
    entryBadge = RedDotBadge::Attach(switchButton->GetNode());
    if (returnButton) {
        returnButton->ClearListeners();
        returnButton->OnClick(*this, [this] { ShowPersonal(); });
    }
}

void SectModeShell::ShowSect() {
    using namespace SectGuideService;
    const GameState& state = Game::State();
    const bool mayFound = SectService::CanUnlock(state, SectScreen::Configs()).ok;
    // The state is changed only while a mark is missing. With the entry seen and founding not yet
    // allowed, opening the sect changes nothing; the first opening after founding becomes possible
    // adds the second mark.
    if (!Has(state, kEntrySeen) || (mayFound && !Has(state, kUnlockSeen))) {
        Game::Change([&](GameState& changed) {
            MarkEntrySeen(changed);
            if (mayFound) MarkUnlockSeen(changed);
        });
    }
    sectMode = true;
    for (Node* personal : {personalContent.Get(), personalNavigation.Get(), personalTopBar.Get()})
        SetShown(personal, false);
    SetShown(sectRoot, true);
    ShowSwitchButton(false);
    if (returnButton) returnButton->GetNode().SetActive(true);
    if (switchLabel) switchLabel->SetText(kSwitchCaption);
}

void SectModeShell::ShowPersonal() {
    sectMode = false;
    for (Node* personal : {personalContent.Get(), personalNavigation.Get(), personalTopBar.Get()})
        SetShown(personal, true);
    SetShown(sectRoot, false);
    ShowSwitchButton(entryEnabled);
    if (switchLabel) switchLabel->SetText(kSwitchCaption);
}

void SectModeShell::Toggle() { sectMode ? ShowPersonal() : ShowSect(); }

void SectModeShell::SetEntryEnabled(bool enabled) {
    entryEnabled = enabled;
    // The flag is stored before this call because ShowPersonal reads it, and so leaves the entry
    // hidden on the way back.
    if (!enabled && sectMode) return ShowPersonal();
    // In sect mode the entry stays hidden even when enabled; ShowPersonal brings it back later
    // from the stored flag.
    if (!sectMode) ShowSwitchButton(enabled);
}

void SectModeShell::ShowSwitchButton(bool shown) {
    if (switchButton) switchButton->GetNode().SetActive(shown);
}

void SectModeShell::RefreshEntryBadge() {
    if (entryBadge)
        entryBadge->SetVisible(RedDotRuleService::IsActive(RedDotKey::Sect, Game::State(), Game::Configs()));
}
