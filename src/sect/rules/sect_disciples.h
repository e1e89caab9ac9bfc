#pragma once

#include <array>

#include "sect/rules/sect_common.h"

struct SectRecruitmentCost {
    int funds = 0;
    int supplies = 0;
};

/// Candidates, recruitment and the figures of a disciple.
namespace SectService {

inline constexpr std::array<std::string_view, 4> Qualities = {"凡品", "良才", "英杰", "天骄"};

/// The place in `Qualities`; 0 for any other text.
int QualityIndex(std::string_view quality);
int QualityLevelCap(std::string_view quality);
/// The experience that takes a disciple from `level` to the next.
int ExpNeeded(int level, const SectConfigs& configs);
/// Recomputes `power`.
void RecalculateDisciple(SectDiscipleState& disciple);

SectDiscipleState GenerateDisciple(SectState& sect, const SectConfigs& configs);
void GenerateCandidates(SectState& sect, const SectConfigs& configs);
int CandidateRefreshCost(const SectConfigs& configs);
Outcome RefreshCandidates(SectState& sect, const SectConfigs& configs);

/// Why the gate is too low for the quality; empty when it is high enough.
std::string RecruitmentRequirement(const SectState& sect, std::string_view quality);
SectRecruitmentCost RecruitmentCost(const SectState& sect, std::string_view quality);
Outcome Recruit(SectState& sect, const SectConfigs& configs, int candidateIndex);

/// End of turn: idle disciples shed fatigue and heal.
void RecoverDisciples(SectState& sect);

}  // namespace SectService
