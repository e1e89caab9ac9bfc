#pragma once

#include "engine/ui.h"

/// One preference: what it is now, and the button that changes it.
struct OptionView {
    Ref<Text> value;
    Ref<Button> button;
};

struct SettingsView {
    OptionView speed;
    OptionView music;
    OptionView sound;
    OptionView redDots;
    OptionView summonFlip;
    Ref<InputField> redeemCodeInput;
    Ref<Button> redeemButton;
    Ref<Button> complianceButton;
    Ref<Button> bugReportButton;
    Ref<Button> close;
};

/// The nodes "SaveMigrationHost" and "OfflineDiagnosticHost" are left empty for those windows' entries.
SettingsView BuildSettingsWindow(Node& root);
