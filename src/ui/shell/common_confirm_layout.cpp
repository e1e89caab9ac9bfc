#include "ui/shell/common_confirm_layout.h"

#include "ui/kit/kit.h"

CommonConfirmView BuildCommonConfirm(Node& root) {
    const auto window = kit::Window(root, "", {900, 700});
    Node& well = kit::Well(window.body->AddChild("Well").Fill({.bottom = kit::kButtonHeight + kit::kMargin}));
    Node& actions = window.body->AddChild("Actions").DockBottom(kit::kButtonHeight, Insets::Symmetric(30, 0));
    actions.Add<RowLayout>(StackOptions{.spacing = 40, .equal = true});
    Button& cancel = kit::SecondaryButton(actions.AddChild("Cancel"));
    return {.titleText = window.title,
            .contentText = kit::Body(well.AddChild("Content").Fill(Insets::All(kit::kMargin)), "", Align::Center),
            .confirmButton = kit::PrimaryButton(actions.AddChild("Confirm")),
            .cancelButton = cancel,
            .closeButton = window.close};
}
