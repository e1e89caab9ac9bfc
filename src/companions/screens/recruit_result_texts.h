#pragma once

#include <string>
#include <vector>

#include "companions/rules/recruitment_service.h"

/// How a batch of draws is written out.
namespace RecruitResultTexts {

/// "【天】".
std::string QualityTag(const FellowConfig& config);

/// Every result in turn, in its quality's colour.
std::string List(const std::vector<RecruitResult>& results);

struct Tally {
    const FellowConfig* config = nullptr;
    int count = 0;
};
/// How often each fellow came: best quality first, then the most frequent.
std::vector<Tally> ByFellow(const std::vector<RecruitResult>& results);

std::string ThousandSummary(const std::vector<RecruitResult>& results);

}  // namespace RecruitResultTexts
