#include "sect/screens/sect_mode_shell.h"

#include "sect/rules/sect_guide_service.h"
#include "sect/rules/sect_turns.h"
#include "sect/screens/sect_screen.h"
#include "ui/shell/mobile_top_bar_ui.h"

SectModeShell& SectModeShell::Build(Node& canvas, Node& sectRoot, Button& returnButton) {
    SectModeShell& shell = canvas.AddChild("宗门模式切换控制").Add<SectModeShell>();
    Button& entry = *canvas.Find<Button>("宗门入口");
    shell.sectRoot = sectRoot;
    shell.personal = {*canvas.Find("模块容器"), *canvas.Find("底部导航"),
                      canvas.FirstBelow<MobileTopBarUI>()->GetNode(), entry.GetNode()};
    entry.OnClick(shell, [&shell] { shell.ShowSect(); });
    returnButton.OnClick(shell, [&shell] { shell.ShowPersonal(); });
    return shell;
}

void SectModeShell::ShowSect() {
    using namespace SectGuideService;
    const bool mayFound = SectService::CanUnlock(Game::State(), SectScreen::Configs()).ok;
    if (!Has(Game::State(), kEntrySeen) || (mayFound && !Has(Game::State(), kUnlockSeen))) {
        Game::Change([&](GameState& state) {
            MarkEntrySeen(state);
            if (mayFound) MarkUnlockSeen(state);
        });
    }
    SetSectMode(true);
}

void SectModeShell::ShowPersonal() { SetSectMode(false); }

void SectModeShell::SetSectMode(bool on) {
    for (const auto& part : personal) part->SetActive(!on);
    sectRoot->SetActive(on);
}
