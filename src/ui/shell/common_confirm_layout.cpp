#include "ui/shell/common_confirm_layout.h"

#include "ui/kit/kit.h"

CommonConfirmView BuildCommonConfirm(Node& root) {
    constexpr Vec2 kSize{900, 720};
    const auto window = kit::Window(root, "", kSize);
    Node& well = kit::Well(window.body->AddChild("Well").Fill({.bottom = kit::kButtonHeight + kit::kMargin}));
    // A sealed decree above the question, so that a short message does not float in an empty frame.
    kit::Icon(well.AddChild("Seal").PlaceAt(Anchor::Top, {0, -16}, {124, 124}), "Art/IconScroll");
    constexpr Insets kActionInsets = Insets::Symmetric(30, 0);
    Node& actions = window.body->AddChild("Actions").DockBottom(kit::kButtonHeight, kActionInsets);
    // Each button keeps its width, so that a notice's lone button stands in the middle rather than across the frame.
    constexpr float kSpacing = 40;
    constexpr float kButtonWidth = (kSize.x - kit::kWindowInsets.left - kit::kWindowInsets.right - kActionInsets.left -
                                    kActionInsets.right - kSpacing) /
                                   2;
    actions.Add<RowLayout>(StackOptions{.spacing = kSpacing, .align = Align::Center});
    Button& cancel = kit::SecondaryButton(actions.AddChild("Cancel").SetWidth(kButtonWidth));
    return {.titleText = window.title,
            .contentText = kit::Body(well.AddChild("Content").Fill({kit::kMargin, kit::kMargin, kit::kMargin, 140}), "",
                                     Align::Center),
            .confirmButton = kit::PrimaryButton(actions.AddChild("Confirm").SetWidth(kButtonWidth)),
            .cancelButton = cancel,
            .closeButton = window.close};
}
