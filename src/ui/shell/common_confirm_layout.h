/*
 * Holds the confirm window's widgets and declares the function that builds them.
 */
#pragma once

#include "engine/ui.h"

struct CommonConfirmView {
    Ref<Text> titleText;
    Ref<Text> contentText;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;
    Ref<Button> closeButton;
};

CommonConfirmView BuildCommonConfirm(Node& root);
