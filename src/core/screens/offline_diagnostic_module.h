#pragma once

#include "core/screens/offline_diagnostic_layout.h"

/// Shows the report for customer service as it stood when the window opened, and copies it. It changes nothing.
class OfflineDiagnosticModule final : public Behaviour {
public:
    /// Also adds its entry to the settings window, so call it after that is built.
    static OfflineDiagnosticModule& Build(Node& canvas);

    explicit OfflineDiagnosticModule(OfflineDiagnosticView view) : view(view) {}

    void Open();

private:
    void OnCreate() override;
    void CopyLog();

    OfflineDiagnosticView view;
};
