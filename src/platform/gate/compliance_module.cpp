/*
 * Runs the consent window in two modes: a required question with agree and refuse, and a reading
 * mode with a close button. The answer is kept in the host's settings, and agreement is also
 * passed to the native privacy gate, which can in turn supply a consent the settings lack.
 * Listeners learn of either answer through ConsentChanged.
 */
#include "platform/gate/compliance_module.h"

#include "base/host.h"
#include "base/text.h"
#include "companions/rules/recruitment_service.h"
#include "companions/rules/recruitment_texts.h"
#include "core/save/store_channel.h"
#include "platform/gate/compliance_documents.h"
#include "platform/gate/native_privacy_gate.h"
#include "ui/kit/texts.h"
#include "ui/kit/windows.h"
#include "ui/shell/game_screen.h"
#include "ui/shell/toast_ui.h"

namespace {

// Answers are found only under this exact key, so changing it sets aside those already stored.
constexpr std::string_view ConsentKey = "veyr_privacy_consent_20260731_native_gate";
constexpr int kAgreed = 1;
constexpr int kRefused = 2;

void StoreAnswer(int answer) {
    Host::Get().Settings().SetInt(ConsentKey, answer);
    // Saved at once, since a refusal is followed by quitting.
    Host::Get().Settings().Save();
}

}  // namespace

ComplianceModule& ComplianceModule::Build(Node& canvas) {
    Node& root = canvas.AddChild(kRootName);
    return root.Add<ComplianceModule>(BuildCompliance(root));
}

bool ComplianceModule::ConsentGranted() {
    if (Host::Get().Settings().GetInt(ConsentKey) == kAgreed) return true;
    if (!NativePrivacyGate::HasConsent()) return false;
    // Copies the native gate's consent into the settings, so later calls are answered by the first
    // test.
    StoreAnswer(kAgreed);
    return true;
}

void ComplianceModule::OnCreate() {
    view.agreeButton->OnClick([this] { Agree(); });
    view.refuseButton->OnClick([this] { Refuse(); });
    // Agreeing is possible only while the box is ticked; ShowCenterHome clears both together.
    view.consentToggle->OnChange([this](bool ticked) { view.agreeButton->SetInteractable(ticked); });
    view.privacyButton->OnClick([this] { ShowPrivacyPolicy(); });
    view.agreementButton->OnClick(
        [this] { ShowDocument("用户协议", ComplianceDocuments::UserAgreement(Game::Configs())); });
    view.probabilityButton->OnClick([this] {
        ShowDocument("契缘概率公示", RecruitmentService::ProbabilityDisclosure(Game::State(), Game::Configs()));
    });
    view.closeCenterButton->OnClick([this] { SetActive(false); });
    view.closeDocumentButton->OnClick([this] { view.documentRoot->SetActive(false); });
}

void ComplianceModule::OpenPrivacyPolicy() {
    // The order matters: opening the centre hides the document window, so the policy must be shown
    // after it.
    OpenCenter();
    ShowPrivacyPolicy();
}

void ComplianceModule::ShowCenterHome(bool reviewMode) {
    view.consentToggle->SetOn(false);
    view.agreeButton->SetInteractable(false);
    // Exactly one of the two is active: the answers when consent is required, the close button
    // when reading.
    view.answers->SetActive(!reviewMode);
    view.closeCenterButton->SetActive(reviewMode);
    view.documentRoot->SetActive(false);
    kit::Open(*this);
    view.notice.Show(kit::HeadedParagraphs(ComplianceDocuments::Notice()));
}

void ComplianceModule::ShowPrivacyPolicy() {
    ShowDocument("隐私政策", ComplianceDocuments::PrivacyPolicy(Game::Configs()));
}

void ComplianceModule::ShowDocument(std::string_view title, std::string_view body) {
    view.documentTitleText->SetText(title);
    kit::Open(*view.documentRoot);
    view.document.Show(kit::HeadedParagraphs(body));
}

void ComplianceModule::Agree() {
    if (!view.consentToggle->IsOn()) return Toast("请先勾选同意隐私政策与用户协议");
    // Stored before the event is raised, so a listener that asks ConsentGranted already gets true.
    StoreAnswer(kAgreed);
    NativePrivacyGate::MarkConsent();
    SetActive(false);
    ConsentChanged.Raise(true);
    Toast(fmt::format("已同意隐私政策，请使用{}登录", PlatformCompliance::ChannelDisplayName()));
}

void ComplianceModule::Refuse() {
    StoreAnswer(kRefused);
    ConsentChanged.Raise(false);
    Toast("未同意隐私政策，游戏即将退出");
    // Comes last, after the answer is saved and the listeners are told.
    Host::Get().Quit();
}
