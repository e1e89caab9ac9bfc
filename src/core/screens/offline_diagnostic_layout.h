/*
 * Hands the built widgets to the module; either of the two close buttons hides it.
 */
#pragma once

#include <array>

#include "ui/kit/widgets.h"

struct OfflineDiagnosticView {
    kit::LongText log;
    Ref<Text> statusText;
    Ref<Button> copyButton;
    std::array<Ref<Button>, 2> closeButtons;
};

OfflineDiagnosticView BuildOfflineDiagnostic(Node& root);
