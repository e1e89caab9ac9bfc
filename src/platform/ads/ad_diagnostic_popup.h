#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "base/process_wide.h"
#include "engine/ui.h"
#include "ui/kit/widgets.h"

/// For developers: the last few ad failures on screen, with a button that copies them.
class AdDiagnosticPopup final : public Behaviour {
public:
    /// Off, as shipped, nothing is recorded or shown.
    static inline ProcessWide<bool> PopupEnabled;

    static void ShowFailure(std::string_view title, std::string_view details);

    AdDiagnosticPopup(kit::LongText body, Button& copyButton) : body(body), copyButton(copyButton) {}

private:
    static AdDiagnosticPopup& Ensure();
    void Add(std::string record);
    void CopyRecords();

    kit::LongText body;
    Ref<Button> copyButton;
    std::deque<std::string> records;
};
