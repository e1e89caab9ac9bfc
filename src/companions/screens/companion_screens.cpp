/*
 * Assembles the fellows' part of the interface: two tabbed pages in the panel and six windows on
 * the canvas. The windows are built up front because other screens find them by type in the
 * current scene; the detail window, for one, reaches the inner core and dao seal windows that way.
 */
#include "companions/screens/companion_screens.h"

#include "companions/screens/companion_detail_window.h"
#include "companions/screens/dao_seal_window.h"
#include "companions/screens/fellow_codex_window.h"
#include "companions/screens/fellow_dan_window.h"
#include "companions/screens/formation_module.h"
#include "companions/screens/formation_selector.h"
#include "companions/screens/recruitment_module.h"
#include "companions/screens/soul_star_refine_window.h"
#include "ui/shell/panel_tabs_ui.h"

void BuildCompanionScreens(Node& panel, Node& canvas) {
    Node& formation = FormationModule::Build(panel);
    Node& recruitment = RecruitmentModule::Build(panel, canvas);
    // Tabs and pages are matched by position, so both lists must keep the same order.
    PanelTabsUI::Attach(panel, kit::PanelTabs(panel, {"阵容", "契缘"}, "灵契"), {formation, recruitment});

    FormationSelector::Build(canvas);
    FellowCodexWindow::Build(canvas);
    CompanionDetailWindow::Build(canvas);
    FellowDanWindow::Build(canvas);
    DaoSealWindow::Build(canvas);
    SoulStarRefineWindow::Build(canvas);
}
