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

// As the settings are written: a temporary file put in place, so that a consent stored before is never lost part way,
// and its folder flushed, so that the new one lasts.
void MarkConsent() try {
    Host& host = Host::Get();
    const std::string path = FlagPath(), temporary = path + ".tmp";
    host.WriteFile(temporary, "1");
    host.MoveFile(temporary, path);
    host.SyncFolder(path);
} catch (const FileError& error) {
    Log::Warning(fmt::format("[合规] 同步Android原生隐私授权状态失败：{}", error.what()));
}

}  // namespace NativePrivacyGate
