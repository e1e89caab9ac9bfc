#include "ui/shell/global_utility_module.h"

#include "companions/screens/companion_card_view.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/qq_group_window.h"
#include "ui/shell/settings_window.h"

namespace {

template <class Window>
void OpenOnClick(Node& bar, std::string_view buttonName, std::string_view whenMissing) {
    bar.Find<Button>(buttonName)->OnClick([whenMissing] {
        auto* window = Scene::Current().First<Window>();
        if (MissingWidget::PresentOrToast(window, whenMissing)) window->Open();
    });
}

}  // namespace

void GlobalUtilityModule::InstallOrUpgrade(Node& canvas) {
    Node* bar = canvas.Find("全局顶栏");
    if (MissingWidget::PresentOrError(bar, "[全局顶栏] 场景缺少全局顶栏，未执行功能绑定"))
        bar->Ensure<GlobalUtilityModule>();
}

void GlobalUtilityModule::Bind() {
    OpenOnClick<SettingsWindow>(*this, "Settings", "设置窗口尚未绑定");
    OpenOnClick<QQGroupWindow>(*this, "QQGroup", "仙友会窗口尚未绑定");
}

void GlobalUtilityModule::RefreshTopBarAvatar() {
    GetNode().Find<Image>("Avatar")->SetSprite(CompanionCardView::LoadPlayerAvatar());
}
