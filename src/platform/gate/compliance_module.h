#pragma once

#include <string_view>

#include "base/event.h"
#include "platform/gate/compliance_layout.h"

/// Asks for the player's consent at the first start; later it shows the same documents for reading.
class ComplianceModule final : public Behaviour {
public:
    static constexpr std::string_view kRootName = "隐私与健康提示";

    static ComplianceModule& Build(Node& canvas);
    /// The one consent test of the whole game.
    static bool ConsentGranted();

    explicit ComplianceModule(ComplianceView view) : view(view) {}

    /// The player can only agree, or refuse and quit.
    void RequestRequiredConsent() { ShowCenterHome(false); }
    void OpenCenter() { ShowCenterHome(true); }
    void OpenPrivacyPolicy();

    /// With whether it was granted.
    Event<bool> ConsentChanged;

private:
    void OnCreate() override;
    void ShowCenterHome(bool reviewMode);
    void ShowDocument(std::string_view title, std::string_view body);
    void ShowPrivacyPolicy();
    void Agree();
    void Refuse();

    ComplianceView view;
};
