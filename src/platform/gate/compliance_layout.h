/*
 * Carries the widgets of the consent window from the layout code to the module that drives them.
 */
#pragma once

#include "engine/ui.h"
#include "ui/kit/widgets.h"

struct ComplianceView {
    kit::LongText notice;
    /// The tick box, agree and refuse.
    Ref<Node> answers;
    Ref<Toggle> consentToggle;
    Ref<Button> agreeButton;
    Ref<Button> refuseButton;
    Ref<Button> privacyButton;
    Ref<Button> agreementButton;
    Ref<Button> probabilityButton;
    Ref<Button> closeCenterButton;
    // Holds the whole document window, so hiding this node closes it.
    Ref<Node> documentRoot;
    Ref<Text> documentTitleText;
    kit::LongText document;
    Ref<Button> closeDocumentButton;
};

ComplianceView BuildCompliance(Node& root);
