#include "platform/gate/native_privacy_gate.h"

#include "base/host.h"
#include "base/log.h"
#include "base/text.h"

namespace NativePrivacyGate {
namespace {

std::string FlagPath() { return Host::Get().DataFolder() + "/privacy_consent"; }

}  // namespace

bool HasConsent() try {
    return Host::Get().FileExists(FlagPath()) && Host::Get().ReadFile(FlagPath()) == "1";
} catch (const FileError& error) {
    Log::Warning(fmt::format("[合规] 无法读取Android原生隐私授权状态：{}", error.what()));
    return false;
}

void MarkConsent() try { Host::Get().WriteFile(FlagPath(), "1"); } catch (const FileError& error) {
    Log::Warning(fmt::format("[合规] 同步Android原生隐私授权状态失败：{}", error.what()));
}

}  // namespace NativePrivacyGate
