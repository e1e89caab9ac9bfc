/*
 * Puts the module on the top bar and connects three of the bar's buttons to their windows. A scene
 * without the bar gets an error and no module. Bind runs once, through GameScreen, while the
 * avatar is loaded again at every Refresh.
 */
#include "ui/shell/global_utility_module.h"

#include "companions/screens/companion_card_view.h"
#include "growth/screens/player_detail_window.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/open_on_click.h"
#include "ui/shell/qq_group_window.h"
#include "ui/shell/settings_window.h"

void GlobalUtilityModule::InstallOrUpgrade(Node& canvas) {
    Node* bar = canvas.Find("全局顶栏");
    if (MissingWidget::PresentOrError(bar, "[全局顶栏] 场景缺少全局顶栏，未执行功能绑定"))
        bar->Ensure<GlobalUtilityModule>();
}

void GlobalUtilityModule::Bind() {
    OpenOnClick<PlayerDetailWindow>(*GetNode().Find<Button>("Avatar"), "主角详情窗口尚未绑定，请生成主角详情模块");
    OpenOnClick<SettingsWindow>(*GetNode().Find<Button>("Settings"), "设置窗口尚未绑定");
    OpenOnClick<QQGroupWindow>(*GetNode().Find<Button>("QQGroup"), "仙友会窗口尚未绑定");
}

void GlobalUtilityModule::RefreshTopBarAvatar() {
    // Bind looks up the same name as a Button, so the node needs both components.
    GetNode().Find<Image>("Avatar")->SetSprite(CompanionCardView::LoadPlayerAvatar());
}
