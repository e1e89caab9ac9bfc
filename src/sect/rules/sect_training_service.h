#pragma once

#include <array>

#include "sect/rules/sect_common.h"

/// How disciples grow: training plans, experience from duties and battles, and a path at every tenth level.
namespace SectTrainingService {

inline constexpr std::array<std::string_view, 3> PlanIds = {"lecture", "specialty", "trial"};
inline constexpr std::array<std::string_view, 3> PathIds = {"guardian", "walker", "steward"};

/// From this fatigue on a disciple neither trains nor learns from its duty.
inline constexpr int kExhaustedFatigue = 80;

struct PlanView {
    std::string id;
    std::string name;
    std::string description;
    int turns = 0;
    int funds = 0;
    int supplies = 0;
    int materials = 0;
    int exp = 0;
    int specialty = 0;
    int risk = 0;
};

/// What a plan costs and gives the disciple, who may be null. An unknown id means "lecture".
PlanView Plan(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
              const SectDiscipleState* disciple, std::string_view planId);
std::string PlanName(std::string_view planId);
const SectTrainingPlanState* ActivePlan(const SectState& sect, std::string_view discipleId);
bool IsTraining(const SectState& sect, std::string_view kind, std::string_view id);

Outcome Start(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, std::string_view discipleId,
              std::string_view planId);
Outcome StartSelected(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                      std::string_view planId);
/// End of turn: advances the plans and pays those that finish.
void ResolveEndTurn(SectState& sect, const SectConfigs& configs, SectReport& report);

/// Turns experience into levels, up to the next path choice or the quality's cap. Returns the growth text.
std::string GrantExperience(SectDiscipleState& disciple, const SectConfigs& configs, int amount,
                            std::string_view source);
/// End of turn: a little experience for every disciple who served.
void ResolveDutyGrowth(SectState& sect, const SectConfigs& configs, SectReport& report);
/// For each disciple among the keys, once a turn.
void GrantBattleExperience(SectState& sect, const SectConfigs& configs, const std::vector<std::string>& memberKeys,
                           bool win);

int NextPathLevel(const SectDiscipleState& disciple);
bool PendingPathChoice(const SectDiscipleState& disciple);
/// Two different path ids, fixed by the disciple's root, trait and earlier choices.
std::array<std::string, 2> PathOffers(const SectDiscipleState& disciple);
std::string PathName(std::string_view pathId);
std::string PathDescription(std::string_view pathId);
Outcome ChoosePath(SectState& sect, const SectConfigs& configs, std::string_view discipleId, std::string_view pathId);

// The percents that a disciple's paths and specialty add; 0 for any other member.
int CombatPowerPercent(const SectDiscipleState& disciple);
int MissionBonus(const SectState& sect, std::string_view kind, std::string_view id, std::string_view roleTags);
int AssignmentBonus(const SectState& sect, std::string_view kind, std::string_view id, std::string_view roleTags);

}  // namespace SectTrainingService
