/*
 * Carries the migration window's widgets from the builder to the class that gives them their
 * behaviour.
 */
#pragma once

#include <array>

#include "engine/ui.h"

struct SaveMigrationView {
    Ref<Text> statusText;
    Ref<InputField> codeInput;
    Ref<Button> copyButton;
    Ref<Button> pasteButton;
    Ref<Button> validateButton;
    Ref<Text> previewText;
    Ref<Button> confirmButton;
    std::array<Ref<Button>, 2> closeButtons;
};

SaveMigrationView BuildSaveMigration(Node& root);
