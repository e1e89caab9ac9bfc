/*
 * Builds the consent window and, as a second window under the same root, the reader for a single
 * document. Both use the same scrolling text pane, and the returned view holds what the module
 * later fills, hides or listens to. No visibility is decided here.
 */
#include "platform/gate/compliance_layout.h"

#include "ui/kit/kit.h"

namespace {

kit::LongText AddReadingPane(Node& well) {
    return kit::ScrollingBody(kit::Well(well).AddChild("Scroll").Fill(Insets::All(26)));
}

}  // namespace

ComplianceView BuildCompliance(Node& root) {
    const auto window = kit::Window(root, "隐私与健康提示", {960, 1380});
    Node& body = window.body->Add<ColumnLayout>(22);
    // The notice takes the height that the fixed rows below it leave over.
    ComplianceView view{.notice = AddReadingPane(body.AddChild("Notice").SetFlex(1)),
                        .closeCenterButton = window.close};

    Node& documents = body.AddChild("Documents").SetHeight(kit::kSmallButtonHeight);
    documents.Add<RowLayout>(StackOptions{.spacing = kit::kGap, .equal = true});
    view.privacyButton = kit::SmallButton(documents.AddChild("Privacy"), "隐私政策");
    view.agreementButton = kit::SmallButton(documents.AddChild("Agreement"), "用户协议");
    view.probabilityButton = kit::SmallButton(documents.AddChild("Probability"), "概率公示");

    // Tick box and buttons share one parent, so that reading mode can hide them all with one
    // switch.
    view.answers = body.AddChild("Answers").SetHeight(200);
    view.consentToggle = kit::Checkbox(view.answers->AddChild("Consent").DockTop(72, Insets::Symmetric(70, 0)),
                                       "我已阅读并同意隐私政策与用户协议");
    Node& buttons = view.answers->AddChild("Buttons").DockBottom(kit::kButtonHeight, Insets::Symmetric(30, 0));
    buttons.Add<RowLayout>(StackOptions{.spacing = 40, .equal = true});
    view.refuseButton = kit::SecondaryButton(buttons.AddChild("Refuse"), "不同意并退出");
    view.agreeButton = kit::PrimaryButton(buttons.AddChild("Agree"), "同意并继续");

    // Attached to the root and not to the body, which keeps it out of the column layout.
    view.documentRoot = root.AddChild("Document");
    // The title stays empty until ShowDocument sets it.
    const auto document = kit::Window(*view.documentRoot, "", {980, 1600});
    view.documentTitleText = document.title;
    view.document = AddReadingPane(document.body->AddChild("Page"));
    view.closeDocumentButton = document.close;
    return view;
}
