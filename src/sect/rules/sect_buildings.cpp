/*
 * Holds the rules for the sect's buildings: what an upgrade needs and costs, who may hold an
 * office and what the holders add. UpgradeBuilding() pays at once and stores a target level, which
 * ResolveBuildings() applies when the turns have run out. Offices are kept apart from the
 * buildings in sect.assignments, one entry for a building and slot, and AssignmentBonus() adds
 * them up afresh at each call. The actions check everything before they change anything, so a
 * refusal leaves the state as it was.
 */
#include "sect/rules/sect_buildings.h"

#include <cmath>

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_members.h"
#include "sect/rules/sect_training_service.h"
#include "sect/rules/sect_turns.h"
#include "sect/world/sect_garrison_service.h"

using namespace SectMath;

namespace SectService {
namespace {

constexpr char kNoSuchOffice[] = "建筑席位不存在。";

bool IsOffice(int slotIndex) { return slotIndex >= 0 && slotIndex < kOfficeCount; }

// The predicate keeps a view of the id, so it must not outlive the string behind it.
auto IsSeat(std::string_view buildingId, int slotIndex) {
    return [=](const SectAssignmentState& office) {
        return office.buildingId == buildingId && office.slotIndex == slotIndex;
    };
}

int DiscipleCapAt(int hallLevel, const SectConfigs& configs) {
    // With the default settings a hall at level 2 gives 8 + 2 * 3 = 14 places.
    return configs.Setting("baseDiscipleCap", 8) + hallLevel * configs.Setting("discipleCapPerHall", 3);
}

// The division drops the remainder: level 3 with a staffing bonus of 24 gives 6 + 4 = 10.
int ArrayBonusAt(int level, int staffingBonus) { return 2 * level + staffingBonus / 5; }

int HolderBonus(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                const SectAssignmentState& office, std::string_view roleTags) {
    const auto holder = Member(state, gameConfigs, configs, office.memberKind, office.memberId);
    // A holder who is gone, unfit or in training keeps the seat but adds nothing for now.
    if (!holder || !holder->Fit() || SectTrainingService::IsTraining(state.sect, holder->kind, holder->id)) return 0;
    // The share from power stops at 18, which is reached at 3240. With the default base, a power
    // of 1980 gives 5 + 11 = 16, and a matching type raises it to 26.
    int bonus = configs.Setting("baseAssignmentBonus", 5) + std::min(18, holder->power / 180);
    if (TagMatches(roleTags, holder->type)) bonus += 10;
    if (TagMatches(roleTags, holder->trait)) bonus += 12;
    bonus += SectTrainingService::AssignmentBonus(state.sect, holder->kind, holder->id, roleTags);
    // Slot 0 leads and counts in full, while the others count a third but at least 2: a bonus of
    // 26 becomes 8.
    return office.slotIndex == 0 ? bonus : std::max(2, bonus / 3);
}

Outcome CanTakeOffice(const SectState& sect, const SectMemberView& member, std::string_view buildingId, int slotIndex) {
    const auto& kind = member.kind;
    const auto& id = member.id;
    if (IsOnLeave(sect, kind, id)) return Failure("该弟子正在休假，暂时不能任职。");
    if (ReservedForReorganization(sect, kind, id)) return Failure(member.name + "正在等待远程整编，暂时不能任命。");
    if (MemberInRetreat(sect, kind, id)) return Failure(member.name + "正在败退途中，暂时不能任命。");
    if (IsOnMission(sect, kind, id)) return Failure(member.name + "正在执行宗门事务。");
    if (IsInAnyFormation(sect, kind, id)) return Failure(member.name + "已经上阵，请先从编队移除。");
    if (SectGarrisonService::IsAssigned(sect, kind, id)) return Failure(member.name + "正在驻点守备，请先撤回。");
    if (SectTrainingService::IsTraining(sect, kind, id)) return Failure(member.name + "正在修行，暂时不能驻阁。");
    // The seat being filled is left out, so a member can be appointed again to the seat already
    // held.
    const bool holdsAnother = AnyOf(sect.assignments, [&](const auto& office) {
        return office.Holds(kind, id) && !IsSeat(buildingId, slotIndex)(office);
    });
    if (holdsAnother) return Failure(member.name + "已在其他职位任职，请先卸任。");
    return Success();
}

}  // namespace

int BuildingLevel(const SectState& sect, std::string_view buildingId) {
    // A building that the sect has no entry for counts as level 0, the same as one not yet built.
    const auto* building = sect.Building(buildingId);
    return building ? building->level : 0;
}

int HallLevel(const SectState& sect) { return BuildingLevel(sect, "hall"); }

int BuiltBuildingCount(const SectState& sect) {
    return CountIf(sect.buildings, [](const auto& building) { return building.level > 0; });
}

int DiscipleCap(const SectState& sect, const SectConfigs& configs) { return DiscipleCapAt(HallLevel(sect), configs); }

SectBuildingCost BuildingCost(const SectState& sect, const SectConfigs&, const SectBuildingConfig& building) {
    const int level = BuildingLevel(sect, building.id);
    // Compound growth on the current level, so level 0 pays the base price.
    const double factor = std::pow(building.costGrowthPercent / 100.0, level);
    const auto price = [&](int base) {
        // Rounded up to a full ten: a base of 100 at 150 percent growth and level 2 gives 225,
        // which becomes 230. The quietude discount comes after this rounding, so its result need
        // not be a multiple of ten.
        const int inTens = TruncateToInt(std::ceil(factor * base / 10) * 10);
        return sect.tenet == Tenet::kQuietude ? ScaleUp(inTens, 0.9) : inTens;
    };
    // Every three levels already reached add one turn.
    return {price(building.baseFunds), price(building.baseMaterials), building.baseTurns + level / 3};
}

Outcome CanUpgradeBuilding(const SectState& sect, const SectConfigs& configs, std::string_view buildingId) {
    const auto* row = configs.Building(buildingId);
    const auto* building = sect.Building(buildingId);
    if (!row || !building) return Failure("建筑配置不存在。");
    if (auto allowed = CanManage(sect); !allowed) return allowed;
    if (building->remainingTurns > 0) return Failure(row->name + "正在建设中。");
    if (building->level >= row->maxLevel) return Failure(row->name + "已经达到最高等级。");
    // Even a row with unlockHall 0 needs a hall of level 1. This holds for the hall's own row too,
    // so a hall at level 0 is refused here.
    if (const int needed = std::max(1, row->unlockHall); HallLevel(sect) < needed) {
        return Failure(fmt::format("需要宗门大殿达到{}级后才能建造{}。", needed, row->name));
    }
    // No other building may pass the hall: with both at level 3 this one is refused until the hall
    // reaches 4.
    if (buildingId != "hall" && building->level >= HallLevel(sect)) {
        return Failure(fmt::format("需要先将宗门大殿提升至{}级。", building->level + 1));
    }
    const auto cost = BuildingCost(sect, configs, *row);
    if (sect.funds < cost.funds || sect.materials < cost.materials) {
        return Failure(fmt::format("资源不足，需要灵资{}、灵材{}。", cost.funds, cost.materials));
    }
    return Success();
}

Outcome UpgradeBuilding(SectState& sect, const SectConfigs& configs, std::string_view buildingId) {
    if (auto allowed = CanUpgradeBuilding(sect, configs, buildingId); !allowed) return allowed;
    const auto& row = *configs.Building(buildingId);
    auto& building = *sect.Building(buildingId);
    // Worked out from the level before the upgrade, by the same call the check used, so the price
    // paid is the price checked.
    const auto cost = BuildingCost(sect, configs, row);
    sect.funds -= cost.funds;
    sect.materials -= cost.materials;
    // The level itself does not change yet, so the building goes on working at its old level until
    // ResolveBuildings() finishes it.
    building.targetLevel = building.level + 1;
    building.remainingTurns = cost.turns;
    const std::string order = building.level > 0 ? fmt::format("已下令将{}升至{}级", row.name, building.targetLevel)
                                                 : "已下令建造" + row.name;
    return LoggedSuccess(sect, fmt::format("{}，预计{}回合完成。", order, cost.turns));
}

void ResolveBuildings(SectState& sect, const SectConfigs& configs, SectReport& report) {
    for (auto& building : sect.buildings) {
        // Expects one call a turn. Idle buildings are skipped before the countdown and so never go
        // below zero; with 2 turns left, the first call leaves 1 and the second completes the
        // work.
        if (building.remainingTurns <= 0 || --building.remainingTurns > 0) continue;
        building.level = building.targetLevel;
        const auto* row = configs.Building(building.id);
        // A building whose row is gone from the configuration still finishes, and is reported by
        // its id.
        report.push_back(fmt::format("{}升至{}级", row ? row->name : building.id, building.level));
    }
}

int AssignmentBonus(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                    std::string_view buildingId) {
    const auto* row = configs.Building(buildingId);
    int total = 0;
    for (const auto& office : state.sect.assignments) {
        if (row && office.buildingId == buildingId)
            total += HolderBonus(state, gameConfigs, configs, office, row->roleTags);
    }
    // The extra 20 is added to the limit and not to the total: with the default setting the sum
    // stops at 65.
    return std::min(total, configs.Setting("maxAssignmentBonus", 45) + 20);
}

int BuildingOutput(const SectBuildingConfig& building, int level, int staffingBonus) {
    // Widened before multiplying, so that a large level or growth cannot overflow before
    // Saturate() sees it. Levels 0 and 1 both give the base output, so callers must rule out an
    // unbuilt building themselves.
    const int base = Saturate(building.baseOutput + int64_t{std::max(0, level - 1)} * building.outputGrowth);
    // A base of 100 with a growth of 20 makes 160 at level 4, and a staffing bonus of 25 takes 125
    // percent of that, which is 200.
    return PercentOf(base, 100 + staffingBonus);
}

int ArrayDefenseBonus(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs) {
    const int level = BuildingLevel(state.sect, "array");
    return level > 0 ? ArrayBonusAt(level, AssignmentBonus(state, gameConfigs, configs, "array")) : 0;
}

Outcome AssignBuildingMember(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                             std::string_view buildingId, int slotIndex, std::string_view memberKind,
                             std::string_view memberId) {
    SectState& sect = state.sect;
    if (!IsOffice(slotIndex)) return Failure(kNoSuchOffice);
    if (auto allowed = CanManage(sect); !allowed) return allowed;
    const auto member = Member(state, gameConfigs, configs, memberKind, memberId);
    if (!member) return Failure("请选择一名已经加入宗门的门人。");
    if (auto allowed = CanTakeOffice(sect, *member, buildingId, slotIndex); !allowed) return allowed;
    const auto* row = configs.Building(buildingId);
    const int level = BuildingLevel(sect, buildingId);
    if (!row || level <= 0) return Failure("该建筑尚未建成。");

    // A seat already taken is overwritten, so its holder is replaced without being dismissed
    // first.
    auto* office = FindIf(sect.assignments, IsSeat(row->id, slotIndex));
    if (!office) office = &sect.assignments.emplace_back();
    *office = {row->id, member->kind, member->id, slotIndex};
    // The text is built after the seat is filled, so the figures include the new holder.
    return LoggedSuccess(sect,
                         fmt::format("已任命{}{}{}。\n{}", member->name, slotIndex == 0 ? "主持" : "协理", row->name,
                                     BuildingBenefitText(state, gameConfigs, configs, row->id, level)));
}

Outcome UnassignBuildingMember(SectState& sect, const SectConfigs& configs, std::string_view buildingId,
                               int slotIndex) {
    if (!IsOffice(slotIndex)) return Failure(kNoSuchOffice);
    if (auto allowed = CanManage(sect); !allowed) return allowed;
    const auto* row = configs.Building(buildingId);
    // Asks only that the building exists and not that it is built, unlike an appointment.
    if (!row || !sect.Building(buildingId)) return Failure("该建筑不存在。");
    if (std::erase_if(sect.assignments, IsSeat(row->id, slotIndex)) == 0) return Failure("该席位暂无任职门人。");
    const std::string office = slotIndex == 0 ? "主持" : fmt::format("协理{}", slotIndex);
    return LoggedSuccess(sect, fmt::format("已卸任{}{}，门人可重新安排。", row->name, office));
}

// The level comes from the caller, while the staffing bonus is read from the present office
// holders.
std::string BuildingBenefitText(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                std::string_view buildingId, int level) {
    const auto* row = configs.Building(buildingId);
    if (!row) return "建筑配置不存在";
    if (level <= 0) return "尚未建成，暂无效果";
    const int bonus = AssignmentBonus(state, gameConfigs, configs, buildingId);
    const int output = BuildingOutput(*row, level, bonus);
    if (buildingId == "hall") {
        // The staffing income grows with both factors: a bonus of 20 at level 3 shows 60 a turn.
        return fmt::format("弟子容量 {}人；其他建筑等级上限 {}级\n任职管理收益：每回合灵资 +{}",
                           DiscipleCapAt(level, configs), level, bonus * level);
    }
    if (buildingId == "gate") {
        return fmt::format("每回合声望 +{}（含任职收益）\n新招弟子资质 +{}（最高100，任职不额外提升）", output,
                           2 * level);
    }
    if (buildingId == "estate") {
        // The second figure is 60 percent of the first, which already includes the staffing bonus.
        return fmt::format("每回合灵资 +{}、灵粮 +{}（含任职收益，未计宗旨与令策）", output, PercentOf(output, 60));
    }
    if (buildingId == "academy") return fmt::format("修行经验基数 +{}；任职使修行经验额外 +{}%", 24 * level, bonus);
    if (buildingId == "mission") {
        // At level 4 with a bonus of 30 this shows 12 + 7 = 19 points of success and 20 percent
        // more reward. Staffing does not raise the reward.
        return fmt::format("事务成功率 +{}个百分点（含任职，受成功率上限限制）\n事务奖励 +{}%", 3 * level + bonus / 4,
                           5 * level);
    }
    if (buildingId == "array")
        return fmt::format("宗门出战与驻守编队全员防御 +{}%（含任职）", ArrayBonusAt(level, bonus));
    return "暂无已接入的建筑效果";
}

}  // namespace SectService
