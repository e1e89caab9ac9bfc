/*
 * Works out what the sect earns in a turn, pays it, and grants milestone rewards once each. The
 * preview sums buildings and nodes and then applies the tenet and the policy, leaving the state
 * unchanged; collecting evaluates the supply lines, takes that same preview and credits it. Reward
 * expressions are parsed into the same four-resource amount and credited the same way. Milestones
 * are judged from the sect's current counts, with a bit mask recording which have been paid.
 */
#include "sect/rules/sect_income.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_buildings.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_policy_service.h"
#include "sect/rules/sect_turns.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_garrison_service.h"
#include "sect/world/sect_supply_line_service.h"

using namespace SectMath;

std::string SectTurnIncome::ToString() const {
    return fmt::format("灵资 +{}  灵材 +{}  声望 +{}  灵粮 +{}", funds, materials, prestige, supplies);
}

namespace SectService {
namespace {

/// `stock` is the sect or another income.
void AddTo(auto& stock, const SectTurnIncome& income) {
    // `SafeAdd` counts a negative operand as 0, so an income can raise a stock but not lower it.
    stock.funds = SafeAdd(stock.funds, income.funds);
    stock.materials = SafeAdd(stock.materials, income.materials);
    stock.prestige = SafeAdd(stock.prestige, income.prestige);
    stock.supplies = SafeAdd(stock.supplies, income.supplies);
}

SectTurnIncome BuildingIncome(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs) {
    SectTurnIncome income;
    for (const auto& row : configs.Buildings) {
        const int level = BuildingLevel(state.sect, row.id);
        // An unbuilt building earns nothing, whatever its staff would add.
        if (level < 1) continue;
        const int bonus = AssignmentBonus(state, gameConfigs, configs, row.id);
        const int output = BuildingOutput(row, level, bonus);
        // This comes on top of the output by type below, since the three tests are independent. A
        // hall of level 3 with a bonus of 4 adds 12 funds here.
        if (row.id == "hall") AddTo(income, {.funds = level * bonus});
        if (row.outputType == "prestige") AddTo(income, {.prestige = output});
        // One output feeds two resources: 50 gives 50 funds and 30 supplies.
        if (row.outputType == "economy") AddTo(income, {.funds = output, .supplies = PercentOf(output, 60)});
    }
    return income;
}

// Chains the percentages, rounding down at each step. A supply of 80, a disposition of 50, a
// penalty of 25 and a garrison bonus of 10 go 80, 40, 30, 33.
int NodeYieldPercent(const SectWorldNodeState& node, int turn, int supplyPercent, int garrisonBonus) {
    // The disposition counts for exactly one turn, the one after it was made; a `dispositionTurn`
    // below 1 means there was none.
    const bool turnAfterDisposition = node.dispositionTurn >= 1 && turn == node.dispositionTurn + 1;
    const int disposition = turnAfterDisposition ? node.nextTurnYieldPercent : 100;
    // The last turn is included: with `eventUntilTurn` 5 the penalty still holds on turn 5 and is
    // gone on turn 6.
    const int event = node.eventUntilTurn < turn ? 100 : 100 - node.eventYieldPenaltyPercent;
    return PercentOf(PercentOf(PercentOf(supplyPercent, disposition), event), 100 + garrisonBonus);
}

SectTurnIncome NodeIncome(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs) {
    const SectState& sect = state.sect;
    const auto supply = SectSupplyLineService::Survey(sect, configs);
    SectTurnIncome income;
    // The loop goes by index because `supply[index]` belongs to `nodes[index]`; the survey must
    // list the nodes in the same order.
    for (size_t index = 0; index < sect.nodes.size(); ++index) {
        const auto& node = sect.nodes[index];
        const auto* row = node.PlayerOwned() ? configs.Node(node.id) : nullptr;
        if (!row) continue;
        const int garrisonBonus = SectGarrisonService::YieldBonusPercent(state, gameConfigs, configs, node.id);
        const int percent = NodeYieldPercent(node, sect.turnNumber, supply[index].yieldPercent, garrisonBonus);
        // The values are positional, so they must follow the member order of `SectTurnIncome`.
        AddTo(income, {PercentOf(row->funds, percent), PercentOf(row->materials, percent),
                       PercentOf(row->prestige, percent), PercentOf(row->supplies, percent)});
    }
    return income;
}

// A one-off goal. `bit` must be a distinct power of two and keep its meaning, because the sect's
// mask remembers paid rewards by it. `text` repeats the amounts of `reward` by hand, so the two
// change together.
struct Milestone {
    int bit;
    std::string_view goal;
    int (*progress)(const SectState&);
    int needed;
    SectTurnIncome reward;
    std::string_view text;
};

int DiscipleCount(const SectState& sect) { return Count(sect.disciples); }
int CompletedMissions(const SectState& sect) { return sect.completedMissions; }
int HeldNodes(const SectState& sect) { return OwnedNodeCount(sect); }

int TotalBuildingLevel(const SectState& sect) {
    int total = 0;
    for (const auto& building : sect.buildings) total += building.level;
    return total;
}

// The order matters for display, as `NextMilestone` shows the first row whose bit is unset.
constexpr Milestone kMilestones[] = {
    {1, "招收3名弟子", DiscipleCount, 3, {.funds = 500, .materials = 200}, "门庭初成：灵资+500、灵材+200"},
    {2, "建成六种基础建筑", BuiltBuildingCount, 6, {.prestige = 100, .supplies = 300}, "六堂俱备：声望+100、灵粮+300"},
    {4, "建筑总等级达到15", TotalBuildingLevel, 15, {.funds = 600, .materials = 400}, "基业渐盛：灵资+600、灵材+400"},
    {8, "完成10次宗门事务", CompletedMissions, 10, {.prestige = 200, .supplies = 500}, "名传三郡：声望+200、灵粮+500"},
    {16, "控制4个战略节点", HeldNodes, 4, {.materials = 800, .prestige = 120}, "开疆三处：灵材+800、声望+120"},
    {32, "宗门大殿达到4级", HallLevel, 4, {.funds = 1200, .supplies = 600}, "名门正宗：灵资+1200、灵粮+600"},
};

}  // namespace

SectTurnIncome PreviewIncome(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs) {
    SectTurnIncome income = BuildingIncome(state, gameConfigs, configs);
    AddTo(income, NodeIncome(state, gameConfigs, configs));
    if (state.sect.tenet == Tenet::kBenevolence) {
        // The tenet raises funds and supplies only, rounding up: 15 becomes 17. It comes before
        // the policy percentages, so those act on the raised amounts.
        income.funds = ScaleUp(income.funds, 1.1);
        income.supplies = ScaleUp(income.supplies, 1.1);
    }
    const auto& policy = SectPolicyService::CurrentPolicy(state.sect, configs);
    // The policy changes three of the resources; prestige passes through unchanged.
    income.funds = SectPolicyService::ApplyPercent(income.funds, policy.fundsIncomePercent);
    income.materials = SectPolicyService::ApplyPercent(income.materials, policy.materialsIncomePercent);
    income.supplies = SectPolicyService::ApplyPercent(income.supplies, policy.suppliesIncomePercent);
    return income;
}

SectTurnIncome CollectIncome(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs) {
    // Runs before the preview, so the income is computed from the state this call leaves behind.
    SectSupplyLineService::Evaluate(state.sect, configs);
    const SectTurnIncome income = PreviewIncome(state, gameConfigs, configs);
    Credit(state.sect, income);
    return income;
}

void Credit(SectState& sect, const SectTurnIncome& income) { AddTo(sect, income); }

SectTurnIncome ParseSectReward(std::string_view reward, int percent) {
    SectTurnIncome total;
    for (const std::string& piece : Split(reward, "|")) {
        const auto parts = Split(piece, ":");
        if (parts.size() != 2) continue;
        // A number that does not parse, or a negative one, pays 0. "funds:100|supplies:50" at 50
        // percent gives 50 funds and 25 supplies, and a repeated key adds up.
        const int gain = PercentOf(ParseInt(parts[1]).value_or(0), percent);
        if (parts[0] == "funds") AddTo(total, {.funds = gain});
        if (parts[0] == "materials") AddTo(total, {.materials = gain});
        if (parts[0] == "prestige") AddTo(total, {.prestige = gain});
        if (parts[0] == "supplies") AddTo(total, {.supplies = gain});
    }
    return total;
}

void ApplySectReward(SectState& sect, std::string_view reward, int percent) {
    Credit(sect, ParseSectReward(reward, percent));
}

std::string CheckMilestones(SectState& sect) {
    std::vector<std::string> reached;
    for (const Milestone& milestone : kMilestones) {
        // `&` binds tighter than `||`, so this skips a goal already paid or not yet reached. With
        // 5 disciples the first goal is paid once, and later calls stop at its bit.
        if (sect.milestoneMask & milestone.bit || milestone.progress(sect) < milestone.needed) continue;
        sect.milestoneMask |= milestone.bit;
        Credit(sect, milestone.reward);
        reached.emplace_back(milestone.text);
    }
    if (reached.empty()) return "";
    std::string line = "基业目标完成：" + Join(reached, "；");
    AddLog(sect, line);
    return line;
}

Outcome LoggedSuccessWithMilestones(SectState& sect, std::string message) {
    Outcome outcome = LoggedSuccess(sect, std::move(message));
    // The milestone line has already been logged separately by `CheckMilestones`; here it only
    // joins the returned message.
    if (const std::string milestones = CheckMilestones(sect); !milestones.empty()) outcome.message += "\n" + milestones;
    return outcome;
}

std::string NextMilestone(const SectState& sect) {
    // Goes by the mask and not by progress, so a goal that is met but not yet granted still shows,
    // for instance as 3/3.
    const auto* next = FindIf(kMilestones, [&](const Milestone& each) { return !(sect.milestoneMask & each.bit); });
    if (!next) return "阶段一宗门基业目标已经全部完成";
    return fmt::format("{}（{}/{}）", next->goal, next->progress(sect), next->needed);
}

}  // namespace SectService
