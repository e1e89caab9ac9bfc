#pragma once

#include <string>

struct GameConfigs;

namespace ComplianceDocuments {

/// The health advice, and what agreeing means.
std::string Notice();
std::string PrivacyPolicy(const GameConfigs& configs);
std::string UserAgreement(const GameConfigs& configs);

}  // namespace ComplianceDocuments
