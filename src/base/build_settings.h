#pragma once

#include <string_view>

/// Values fixed when the game is configured; see cmake/settings.cmake.
namespace BuildSettings {

std::string_view AppVersion();
std::string_view PackageId();
std::string_view SaveIntegrityKey();
std::string_view TransferPassphrasePrefix();

std::string_view GroupJoinLink();
std::string_view GroupJoinHost();
std::string_view ReportPage();
std::string_view ReportHost();
std::string_view TimeRepairCode();

}  // namespace BuildSettings
