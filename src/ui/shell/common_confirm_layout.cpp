#include "ui/shell/common_confirm_layout.h"

#include "ui/kit/kit.h"

CommonConfirmView BuildCommonConfirm(Node& root) {
    const auto window = kit::Window(root, "", {900, 720});
    Node& well = kit::Well(window.body->AddChild("Well").Fill({.bottom = kit::kButtonHeight + kit::kMargin}));
    // A sealed decree above the question, so that a short message does not float in an empty frame.
    kit::Icon(well.AddChild("Seal").PlaceAt(Anchor::Top, {0, -16}, {124, 124}), "Art/IconScroll");
    Node& actions = window.body->AddChild("Actions").DockBottom(kit::kButtonHeight, Insets::Symmetric(30, 0));
    actions.Add<RowLayout>(StackOptions{.spacing = 40, .equal = true});
    Button& cancel = kit::SecondaryButton(actions.AddChild("Cancel"));
    return {.titleText = window.title,
            .contentText = kit::Body(well.AddChild("Content").Fill({kit::kMargin, kit::kMargin, kit::kMargin, 140}), "",
                                     Align::Center),
            .confirmButton = kit::PrimaryButton(actions.AddChild("Confirm")),
            .cancelButton = cancel,
            .closeButton = window.close};
}
