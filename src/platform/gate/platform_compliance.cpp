/*
 * Answers the game's questions about the login by asking the current gate, and keeps the text
 * rules for account bindings and nicknames. With no gate in the scene, the login queries report
 * that nobody is authorized. The gate itself calls BuildSaveBindingId() and
 * NormalizeTapTapNickname() at each login, and TryGetSaveBindingId() later hands out the binding
 * made there.
 */
#include "platform/gate/platform_compliance.h"

#include "base/crypto.h"
#include "base/text.h"
#include "platform/gate/compliance_module.h"
#include "platform/gate/tap_tap_compliance_manager.h"

namespace PlatformCompliance {
namespace {

/// Transfer codes carry bindings made with it, so it can never change.
constexpr std::string_view kBindingDomain = "Ambrevast.SaveBinding|";
constexpr int kLongestNickname = 16;

}  // namespace

bool IsAuthorized() {
    const auto* gate = TapTapComplianceManager::Instance();
    return gate && gate->IsAuthorized();
}

bool HasBeenAdmitted() {
    const auto* gate = TapTapComplianceManager::Instance();
    return gate && gate->HasAdmitted();
}

bool CanStartThirdPartySdks() { return IsAuthorized() && ComplianceModule::ConsentGranted(); }

std::optional<std::string> TryGetSaveBindingId() {
    // Passing this also proves that a gate exists, so Instance() is used unchecked below.
    if (!IsAuthorized()) return std::nullopt;
    // Let in again after an account switch, before the new account is known, holds none.
    const std::string& binding = TapTapComplianceManager::Instance()->SaveBindingId();
    if (IsBlank(binding)) return std::nullopt;
    return binding;
}

std::string FormerSaveBindingId() {
    return IsAuthorized() ? TapTapComplianceManager::Instance()->FormerSaveBindingId() : "";
}

std::string BuildSaveBindingId(std::string_view rawAccountId) {
    if (IsBlank(rawAccountId)) return "";
    // The channel is hashed as well as prefixed, so one account id gives a different digest on
    // each channel.
    const auto digest = Sha256(fmt::format("{}{}|{}", kBindingDomain, ChannelId(), TrimView(rawAccountId)));
    return fmt::format("{}:{}", ChannelId(), ToHex(digest));
}

bool Configured(std::string_view value) {
    const std::string text = ToLower(TrimView(value));
    return !text.empty() && text != "待配置" && !Contains(text, "your_") && !Contains(text, "client_id") &&
           !Contains(text, "client_token");
}

std::string NormalizeTapTapNickname(std::string_view value) {
    std::string name;
    while (!value.empty()) {
        const char32_t character = PopCodePoint(value);
        if (IsControl(character)) continue;
        // A run of white space becomes one blank, and the final trim takes those at the ends: "  a
        // b<" becomes "a b＜".
        if (!IsWhiteSpace(character)) {
            AppendCodePoint(name, character == '<' ? U'＜' : character == '>' ? U'＞' : character);
        } else if (!name.ends_with(' ')) {
            name += ' ';
        }
    }
    return IsBlank(name) ? "无名" : GraphemePrefix(TrimView(name), kLongestNickname);
}

}  // namespace PlatformCompliance
