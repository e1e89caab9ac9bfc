/*
 * Keeps the rules of dao seals: which type a fellow has, how points become ranks, and which
 * numbers a rank gives. AddPoint updates the stored progress of a fellow; ApplySnapshot then
 * carries a type and rank onto a battle unit, where Holds decides whether the seal is active. The
 * rank functions feed both the battle numbers and the texts for the player, so the two stay in
 * step. NormalizeEnemySources works on units that already carry their seals, so it has to follow
 * ApplySnapshot.
 */
#include "battle/dao_seal_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/text.h"
#include "battle/unit_kinds.h"
#include "core/state/fellow_state.h"
#include "core/tables/game_configs.h"

namespace DaoSealService {
namespace {

constexpr int kMostEnemyControlSeals = 2;

/// A number's values at ranks 1, 5, 10, 15 and 20; 0 below the first.
int MilestoneValue(int rank, const std::array<int, 5>& values) {
    // Ranks 1 to 4 give index 0, 5 to 9 index 1, and 20 index 4. Normalizing first keeps higher
    // ranks inside the array.
    return rank <= 0 ? 0 : values[static_cast<std::size_t>(NormalizeRank(rank) / 5)];
}

bool IsControlType(std::string_view type) { return type == kStunSeal || type == kConfusionSeal; }

// An empty or unlisted role ends up with the confusion seal.
std::string_view TypeOfRole(std::string_view role) {
    if (role == "控制") return kStunSeal;
    if (role == "守御") return kArmorSeal;
    if (role == "治疗" || role == "辅助") return kCleanseSeal;
    if (role == "群攻" || role == "输出" || role == "突袭") return kComboSeal;
    return kConfusionSeal;
}

std::string CleanseSummary(int rank) {
    if (rank <= 0) return "尚未激活，首次获得10点后升至1阶";
    auto text = fmt::format("治疗或辅助技能可额外净化一个负面状态，冷却{}回合", CleanseCooldown(rank));
    if (const int rounds = CleanseControlProtectionRounds(rank); rounds > 0) {
        text += fmt::format("；净化后获得{}回合控制保护", rounds);
    }
    return text;
}

}  // namespace

std::string Type(const GameConfigs& configs, const FellowConfig& fellow) {
    if (const auto* seal = configs.DaoSeal(fellow.id); seal && !seal->type.empty()) return seal->type;
    const auto* role = configs.FellowRole(fellow.id);
    return std::string(TypeOfRole(role ? std::string_view(role->role) : ""));
}

std::string ResolveType(const GameConfigs& configs, std::string_view fellowId) {
    const auto* fellow = configs.Fellow(fellowId);
    // An unknown fellow gets the same type as one without a role.
    return fellow ? Type(configs, *fellow) : std::string(TypeOfRole(""));
}

bool IsKnownType(std::string_view type) {
    return IsControlType(type) || type == kComboSeal || type == kArmorSeal || type == kCleanseSeal;
}

int Rank(int points) { return NormalizeRank(points / kPointsPerRank); }

int ProgressInRank(int points) { return std::max(0, points) % kPointsPerRank; }

int NormalizeRank(int rank) { return std::clamp(rank, 0, kMaxRank); }

int GetStoredRank(const FellowState& fellow) {
    // A stored rank wins over the points, even if they would give another one.
    return fellow.daoSealRank > 0 ? NormalizeRank(fellow.daoSealRank) : Rank(fellow.daoSealPoints);
}

bool AddPoint(FellowState& fellow, const GameConfigs& configs, std::string_view weekKey) {
    // The type is refreshed before any check, so it can change even when no point is added.
    fellow.daoSealType = ResolveType(configs, fellow.id);
    if (IsBlank(fellow.id) || IsBlank(weekKey)) return false;
    // The weekly count must restart before the cap is tested, or a full previous week would block
    // the new one.
    if (fellow.daoSealWeekKey != weekKey) {
        fellow.daoSealWeekKey = weekKey;
        fellow.daoSealWeekPoints = 0;
    }
    if (fellow.daoSealWeekPoints >= kWeeklyPointCap || fellow.daoSealPoints >= kMaxPoints) return false;
    ++fellow.daoSealWeekPoints;
    // The rank comes from the raised total: the step from 49 to 50 points stores rank 5.
    fellow.daoSealRank = Rank(++fellow.daoSealPoints);
    return true;
}

// Rank 0 still allows a chain of 3.
int ComboCount(int rank) { return rank <= 0 ? 3 : MilestoneValue(rank, {4, 5, 6, 8, 10}); }
int ControlRate(int rank) { return MilestoneValue(rank, {2, 3, 5, 6, 8}); }
int ShieldTransferPercent(int rank) { return MilestoneValue(rank, {5, 7, 10, 12, 15}); }
int ShieldBeneficiaryCapPercent(int rank) { return MilestoneValue(rank, {2, 3, 4, 4, 5}); }
int ShieldBreakReductionPercent(int rank) { return MilestoneValue(rank, {5, 7, 10, 12, 15}); }
int CleanseCooldown(int rank) { return MilestoneValue(rank, {6, 5, 4, 3, 3}); }
int CleanseControlProtectionRounds(int rank) { return MilestoneValue(rank, {0, 0, 0, 0, 3}); }

// Hits 2 and 3 deal 0.84 and 0.68, then the scale drops in steps. It reaches 0 after hit 10, which
// is also the longest chain ComboCount gives.
float ComboScale(int index) {
    if (index < 2) return 1.0f;
    if (index <= 3) return 1.0f - 0.16f * static_cast<float>(index - 1);
    if (index <= 5) return 0.24f;
    if (index <= 8) return 0.14f;
    return index <= 10 ? 0.08f : 0.0f;
}

int ControlChance(std::string_view type, int rank, const BattleUnitSnapshot& target) {
    if (!IsControlType(type)) return 0;
    const bool elite = target.daoSealIsElite || target.enemyRole == "精英";
    // Whole-number division: a rate of 3 becomes 1 against an elite.
    const int chance = ControlRate(rank) / (elite ? 2 : 1);
    // The boss cap comes after the halving. At rank 20 the rate is 8: stun keeps 8 against an
    // ordinary boss, confusion falls to 2.
    return CountsAsBoss(target) ? std::min(chance, type == kConfusionSeal ? 2 : 8) : chance;
}

std::string MechanicSummary(std::string_view type, int rank) {
    if (type == kComboSeal) return fmt::format("连击上限{}段，追加段不递归触发控制与连锁效果", ComboCount(rank));
    if (type == kStunSeal) {
        return fmt::format("主动技能首次有效命中有最高{}%定身，目标获得三回合控制保护", ControlRate(rank));
    }
    if (type == kConfusionSeal) {
        return fmt::format("主动技能首次有效命中有最高{}%混乱，仅影响目标下一次行动", ControlRate(rank));
    }
    if (type == kArmorSeal) {
        return fmt::format("新增护盾传递{}%，单次不超过受益者最大生命{}%", ShieldTransferPercent(rank),
                           ShieldBeneficiaryCapPercent(rank));
    }
    return type == kCleanseSeal ? CleanseSummary(rank) : "道印机制随阶位自动成长";
}

std::string Summary(const GameConfigs& configs, std::string_view fellowId, int rank) {
    const auto* seal = configs.DaoSeal(fellowId);
    // The seal row is read first, so a seal without a fellow row still shows its own type.
    return MechanicSummary(seal && !seal->type.empty() ? seal->type : ResolveType(configs, fellowId), rank);
}

void ApplySnapshot(BattleUnitSnapshot& unit, std::string_view type, int rank) {
    unit.daoSealType = std::string(IsKnownType(type) ? type : "");
    unit.daoSealRank = NormalizeRank(rank);
    unit.confusedTurns = unit.daoSealControlProtectionTurns = unit.daoSealCleanseCooldown = 0;
    unit.daoSealShieldTransferRound = -1;
    unit.daoSealShieldTransferred = unit.daoSealBreakGuard = false;
    unit.daoSealLastCleansedStatus.clear();
    // Holds reads the type and rank set above, so this has to come after them. At rank 10, a count
    // of 5 rises to 6, while 12 is cut to 10.
    if (Holds(unit, kComboSeal)) unit.comboCount = std::clamp(unit.comboCount, ComboCount(rank), ComboCount(kMaxRank));
}

// Earlier units take precedence. Of confusion, confusion, stun, stun, the first and third stay
// active and the result is 2.
int NormalizeEnemySources(BattleUnits& enemies) {
    int kept = 0;
    bool confusionKept = false;
    for (auto& unit : enemies) {
        const bool confuses = Holds(unit, kConfusionSeal);
        if (!confuses && !Holds(unit, kStunSeal)) continue;
        if (kept >= kMostEnemyControlSeals || (confuses && confusionKept)) {
            // Rank 0 switches the seal off, since Holds needs a positive rank; the type stays on
            // the unit.
            unit.daoSealRank = 0;
            continue;
        }
        ++kept;
        confusionKept = confusionKept || confuses;
    }
    return kept;
}

bool Holds(const BattleUnitSnapshot& unit, std::string_view type) {
    return unit.daoSealRank > 0 && unit.daoSealType == type;
}

bool CountsAsBoss(const BattleUnitSnapshot& target) {
    // Either the flag or the role is enough.
    return target.daoSealIsBoss || target.enemyRole == AutoBattleEngine::kBossRole;
}

}  // namespace DaoSealService
