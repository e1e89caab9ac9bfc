#pragma once

/// A second copy of the player's consent, kept apart from the settings. A failure is logged and counts as no consent.
namespace NativePrivacyGate {

bool HasConsent();
void MarkConsent();

}  // namespace NativePrivacyGate
