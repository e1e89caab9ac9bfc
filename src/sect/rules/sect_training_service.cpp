/*
 * Sells disciples multi-turn training plans and pays out the results. Start runs its checks, takes
 * a quote from Plan, deducts the price and stores the quoted reward, risk and cost in
 * sect.trainingPlans. ResolveEndTurn counts those records down once per call, and Complete settles
 * the ones that reach zero. Name and fatigue are not stored with the plan, so they are looked up
 * again by plan id through RuleOf.
 */
#include "sect/rules/sect_training_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_buildings.h"
#include "sect/rules/sect_disciples.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_income.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_members.h"
#include "sect/rules/sect_turns.h"
#include "sect/world/sect_battle_encounters.h"

using namespace SectMath;
using SectMemberKind::kDisciple;

namespace SectTrainingService {
namespace {

/// A price that rises with the disciple's level.
struct Price {
    int perLevel = 0;
    int base = 0;

    // The trial's funds {18, 80} at level 10 come to 18 * 10 + 80 = 260.
    int At(int level) const { return perLevel * level + base; }
};

// Fields left out of a kPlans entry are zero, so a plan without materials costs none at any level
// and one without risk skips the injury roll.
struct PlanRule {
    std::string_view id;
    std::string_view name;
    std::string_view description;
    int turns;
    Price funds;
    Price supplies;
    Price materials;
    double expFactor;
    int specialty;
    // Percent chance of an injury, rolled once when the plan completes.
    int risk;
    // Added on completion, not at the start, and read from this table at that moment.
    int fatigue;
};

// The first entry is also the fallback for unknown ids, so reordering the table changes what
// RuleOf returns for them.
constexpr PlanRule kPlans[] = {
    {.id = "lecture",
     .name = "传功",
     .description = "一回合由宗门传功，经验稳定，适合快速补足当前境界。",
     .turns = 1,
     .funds = {26, 90},
     .supplies = {4, 18},
     .expFactor = 1.0,
     .fatigue = 12},
    {.id = "specialty",
     .name = "专修",
     .description = "两回合潜心钻研，提升经验与专长；专长会强化匹配的事务与任职。",
     .turns = 2,
     .funds = {24, 110},
     .supplies = {5, 30},
     .expFactor = 1.45,
     .specialty = 1,
     .fatigue = 16},
    {.id = "trial",
     .name = "试炼",
     .description = "三回合外出磨炼，经验最多并积累突破契机，但有受伤风险。",
     .turns = 3,
     .funds = {18, 80},
     .supplies = {7, 60},
     .materials = {2, 12},
     .expFactor = 2.2,
     .risk = 18,
     .fatigue = 24},
};

const PlanRule& RuleOf(std::string_view planId) {
    const auto* rule = FindBy(kPlans, &PlanRule::id, planId);
    return rule ? *rule : kPlans[0];
}

// With the default base of 100, an academy at level 2 and aptitude 60, this gives 100 + 48 + 20 =
// 168 before the bonuses. A null disciple counts 20, the same as aptitude 60.
int BaseExperience(const SectState& sect, const SectConfigs& configs, const SectDiscipleState* disciple) {
    int exp = configs.Setting("expBase", 100) + 24 * SectService::BuildingLevel(sect, "academy") +
              (disciple ? disciple->aptitude / 3 : 20);
    // The trait and tenet bonuses compound: the second scales the result of the first, so both
    // together add about 21%, not 20%.
    if (disciple && disciple->trait == "勤勉") exp = ScaleUp(exp, 1.1);
    if (sect.tenet == SectService::Tenet::kOpenDoors) exp = ScaleUp(exp, 1.1);
    return exp;
}

// The first failing check supplies the message, so the order decides which reason the player sees
// when several apply.
Outcome CanTrain(const SectState& sect, const SectDiscipleState& disciple) {
    const std::string& name = disciple.name;
    if (PendingPathChoice(disciple)) return Failure(name + "需要先完成阶段突破并选择道途。");
    if (SectService::IsInjured(sect, kDisciple, disciple.id)) return Failure(name + "正在养伤，暂时不能修行。");
    if (const auto free = SectService::IsAvailableFor(sect, kDisciple, disciple.id); !free) {
        return Failure(fmt::format("{}当前不可修行：{}。", name, free.message));
    }
    // The limit itself is refused: fatigue 79 may train, 80 may not.
    if (disciple.fatigue >= kExhaustedFatigue) return Failure(name + "过于疲惫，需要先休整。");
    if (disciple.level >= SectService::QualityLevelCap(disciple.quality)) {
        return Failure(fmt::format("{}已经达到{}的培养上限。", name, disciple.quality));
    }
    return Success();
}

// Compares all three stocks before Start deducts anything, so a price is paid in full or not at
// all. The message mentions materials only when the plan costs some.
Outcome CanPay(const SectState& sect, const PlanView& plan) {
    if (sect.funds >= plan.funds && sect.supplies >= plan.supplies && sect.materials >= plan.materials)
        return Success();
    const std::string materials = plan.materials > 0 ? fmt::format("、灵材{}", plan.materials) : "";
    return Failure(fmt::format("{}需要灵资{}、灵粮{}{}。", plan.name, plan.funds, plan.supplies, materials));
}

// Leaves the plan in the list, because ResolveEndTurn is still iterating over it and erases it
// afterwards.
std::string Complete(SectState& sect, const SectConfigs& configs, const SectTrainingPlanState& plan) {
    auto* disciple = sect.Disciple(plan.discipleId);
    if (!disciple) {
        // Refunds the amounts stored at the start. A fresh quote could differ, since prices depend
        // on the disciple's level.
        SectService::Credit(sect,
                            {.funds = plan.fundsCost, .materials = plan.materialsCost, .supplies = plan.suppliesCost});
        return "修行计划中的弟子已失效，计划取消并退回已扣资源";
    }
    std::string line = GrantExperience(*disciple, configs, plan.expReward, "完成" + PlanName(plan.planId));
    // Specialty stops at 12, however many plans are completed.
    disciple->specialtyLevel = std::min(12, SafeAdd(disciple->specialtyLevel, plan.specialtyReward));
    if (plan.specialtyReward > 0) line += "，专长提升";
    Shift(disciple->fatigue, RuleOf(plan.planId).fatigue);
    disciple->lastExertionTurn = sect.turnNumber;
    // The roll runs from 0 to 99, so a risk of 18 injures on 0 to 17. The risk test comes first,
    // so plans without risk draw no number from the sect's generator.
    if (plan.riskPercent > 0 && SectService::NextInt(sect, 100) < plan.riskPercent) {
        RaiseTo(disciple->injuryTurns, 2);
        disciple->injured = true;
        line += "，试炼中受伤";
    }
    return line;
}

}  // namespace

// Only computes a quote and changes no state, so it can be shown for a plan that is never started.
// Start uses the same numbers for the check, the charge and the stored record.
PlanView Plan(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
              const SectDiscipleState* disciple, std::string_view planId) {
    const PlanRule& rule = RuleOf(planId);
    // A missing disciple, or a level below 1, is priced as level 1.
    const int level = disciple ? std::max(1, disciple->level) : 1;
    int exp = ScaleUp(BaseExperience(state.sect, configs, disciple), rule.expFactor);
    if (SectService::BuildingLevel(state.sect, "academy") > 0) {
        // The bonus applies after the plan's factor: a bonus of 10 yields 110 percent of the
        // scaled experience. The SectService qualifier matters, because this namespace has its own
        // AssignmentBonus with other parameters.
        exp = PercentOf(exp, 100 + SectService::AssignmentBonus(state, gameConfigs, configs, "academy"));
    }
    return {.id = std::string(rule.id),
            .name = std::string(rule.name),
            .description = std::string(rule.description),
            .turns = rule.turns,
            .funds = rule.funds.At(level),
            .supplies = rule.supplies.At(level),
            .materials = rule.materials.At(level),
            .exp = exp,
            .specialty = rule.specialty,
            .risk = rule.risk};
}

std::string PlanName(std::string_view planId) { return std::string(RuleOf(planId).name); }

// A plan counted down to zero no longer matches, even before it is erased, so its disciple already
// counts as free while Complete runs. The pointer refers into sect.trainingPlans; don't keep it
// across adding or erasing plans.
const SectTrainingPlanState* ActivePlan(const SectState& sect, std::string_view discipleId) {
    return FindIf(sect.trainingPlans,
                  [&](const auto& plan) { return plan.discipleId == discipleId && plan.remainingTurns > 0; });
}

bool IsTraining(const SectState& sect, std::string_view kind, std::string_view id) {
    return kind == kDisciple && ActivePlan(sect, id);
}

// Nothing is deducted until the last check has passed, so a refusal costs the player nothing.
Outcome Start(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, std::string_view discipleId,
              std::string_view planId) {
    SectState& sect = state.sect;
    if (auto allowed = SectService::CanManage(sect); !allowed) return allowed;
    if (SectBattleService::HasPendingDecision(sect)) return Failure("请先完成当前战事，再安排修行。");
    const auto* disciple = sect.Disciple(discipleId);
    if (!disciple) return Failure("请选择一名宗门弟子安排修行。");
    if (auto allowed = CanTrain(sect, *disciple); !allowed) return allowed;
    const PlanView plan = Plan(state, gameConfigs, configs, disciple, planId);
    if (auto allowed = CanPay(sect, plan); !allowed) return allowed;

    sect.funds -= plan.funds;
    sect.supplies -= plan.supplies;
    sect.materials -= plan.materials;
    // The reward and risk are fixed here. A later change of level, academy or office does not
    // alter a running plan, and the stored costs serve the refund in Complete.
    sect.trainingPlans.push_back({.discipleId = disciple->id,
                                  .planId = plan.id,
                                  .remainingTurns = plan.turns,
                                  .totalTurns = plan.turns,
                                  .startedTurn = sect.turnNumber,
                                  .expReward = plan.exp,
                                  .specialtyReward = plan.specialty,
                                  .riskPercent = plan.risk,
                                  .fundsCost = plan.funds,
                                  .suppliesCost = plan.supplies,
                                  .materialsCost = plan.materials});
    return SectService::LoggedSuccess(
        sect, fmt::format("已安排{}进行{}，预计{}回合完成。", disciple->name, plan.name, plan.turns));
}

// The selected member need not be a disciple; Start looks the id up among the disciples and
// refuses when none matches.
Outcome StartSelected(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                      std::string_view planId) {
    const auto selected = SectService::SelectedMember(state, gameConfigs, configs);
    return Start(state, gameConfigs, configs, selected ? selected->id : "", planId);
}

void ResolveEndTurn(SectState& sect, const SectConfigs& configs, SectReport& report) {
    for (auto& plan : sect.trainingPlans) {
        // A three-turn plan goes 3, 2, 1, 0 and completes on the third call.
        if (--plan.remainingTurns > 0) continue;
        report.push_back(Complete(sect, configs, plan));
        SectService::AddLog(sect, report.back());
    }
    // Erasing waits until the loop is over, since removing entries inside it would invalidate the
    // iteration.
    std::erase_if(sect.trainingPlans, [](const auto& plan) { return plan.remainingTurns <= 0; });
}

}  // namespace SectTrainingService
