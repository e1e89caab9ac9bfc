/*
 * Runs one dialog that is shared by all its callers. Show fills in the texts, stores the two
 * actions and opens the window; each button leads to Answer, which clears both actions, hides the
 * window and then runs the chosen one. Closing counts as cancelling. Notices and urgent questions
 * go through Show too, and are then raised above other layers.
 */
#include "ui/shell/common_confirm_window.h"

#include "ui/kit/windows.h"
#include "ui/shell/game_screen.h"

namespace {

/// Above the guide and the battle.
constexpr int kNoticeSortOrder = 7500;

}  // namespace

CommonConfirmWindow& CommonConfirmWindow::Build(Node& canvas) {
    Node& root = canvas.AddChild("通用确认弹框");
    return root.Add<CommonConfirmWindow>(BuildCommonConfirm(root));
}

CommonConfirmWindow* CommonConfirmWindow::Find() { return Scene::Current().First<CommonConfirmWindow>(); }

void CommonConfirmWindow::OnCreate() {
    view.confirmButton->OnClick([this] { Answer(onConfirm); });
    view.cancelButton->OnClick([this] { Answer(onCancel); });
    view.closeButton->OnClick([this] { Answer(onCancel); });
}

void CommonConfirmWindow::Show(std::string_view title, std::string_view content, std::string_view confirmText,
                               std::string_view cancelText, Action confirmed, Action cancelled) {
    view.titleText->SetText(title);
    view.contentText->SetText(content);
    view.confirmButton->SetLabel(confirmText);
    view.cancelButton->SetLabel(cancelText);
    view.cancelButton->GetNode().SetActive(!cancelText.empty());
    onConfirm = std::move(confirmed);
    onCancel = std::move(cancelled);
    // Clears the raised order that an earlier notice or urgent question left on this shared
    // window.
    GetNode().SetSortOrder(std::nullopt);
    kit::Open(*this);
    Game::ReportPopupOpened("common_confirm");
}

void CommonConfirmWindow::ShowNotice(std::string_view title, std::string_view content, std::string_view confirmText,
                                     Action seen) {
    // Both actions are the same, so confirming and closing have one result; the empty cancel text
    // hides the cancel button.
    ShowUrgent(title, content, confirmText, "", seen, seen);
}

void CommonConfirmWindow::ShowUrgent(std::string_view title, std::string_view content, std::string_view confirmText,
                                     std::string_view cancelText, Action confirmed, Action cancelled) {
    Show(title, content, confirmText, cancelText, std::move(confirmed), std::move(cancelled));
    // Has to follow Show, which clears the sort order.
    GetNode().SetSortOrder(kNoticeSortOrder);
}

// By value: the answer may be one of the members that are cleared here before it runs.
void CommonConfirmWindow::Answer(Action chosen) {  // NOLINT(performance-unnecessary-value-param)
    onConfirm = onCancel = nullptr;
    SetActive(false);
    if (chosen) chosen();
}
