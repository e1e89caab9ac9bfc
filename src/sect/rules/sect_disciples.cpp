/*
 * Creates candidates, recruits them for funds and supplies, and lets disciples recover. Quality is
 * the common key: its index in `Qualities` selects the draw weight, level cap, required gate level
 * and price, so these tables must stay in the same order. A candidate carries a temporary id until
 * Recruit copies it into the sect and gives it a serial one. Power is derived, and
 * RecalculateDisciple has to run after a change to quality, aptitude, potential or level.
 */
#include "sect/rules/sect_disciples.h"

#include "base/lists.h"
#include "base/text.h"
#include "sect/rules/sect_buildings.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_income.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_training_service.h"
#include "sect/rules/sect_turns.h"

using namespace SectMath;

namespace SectService {
namespace {

// In the order of `Qualities`.
constexpr int QualityWeights[] = {55, 30, 12, 3};
constexpr int QualityCaps[] = {20, 30, 40, 50};
constexpr int kGateLevels[] = {1, 1, 3, 5};
constexpr SectRecruitmentCost kPrices[] = {{400, 100}, {800, 180}, {1800, 360}, {3600, 720}};

constexpr int kPoisonedPercent = 12;
constexpr int kFatigueRecovery = 12;

}  // namespace

// A negative index becomes 0, so an unknown quality is treated as the first one instead of reading
// before the start of a table.
int QualityIndex(std::string_view quality) { return std::max(0, IndexOf(Qualities, quality)); }

int QualityLevelCap(std::string_view quality) { return QualityCaps[QualityIndex(quality)]; }

int ExpNeeded(int level, const SectConfigs& configs) {
    // With the defaults level 1 needs 100 and level 3 needs 100 + 2 * 28 = 156.
    return configs.Setting("expBase", 100) + std::max(0, level - 1) * configs.Setting("expGrowth", 28);
}

void RecalculateDisciple(SectDiscipleState& disciple) {
    const int64_t perLevel = 5 * int64_t{std::max(0, disciple.potential)} + 24;
    // Quality index 1, aptitude 75, potential 2 and level 5 give 1500 + 45 + 25 + 4 * 34 = 1706.
    // The 64-bit step lets an extreme level saturate instead of overflowing.
    disciple.power = Saturate(1500 + 45 * QualityIndex(disciple.quality) + std::max(0, disciple.aptitude) / 3 +
                              std::max(0, disciple.level - 1) * perLevel);
}

SectDiscipleState GenerateDisciple(SectState& sect, const SectConfigs& configs) {
    // The draws stand in separate statements, which fixes their order; C++ leaves the order of
    // operands within one expression open.
    const int quality = WeightedIndex(QualityWeights, NextInt(sect, Sum(QualityWeights)));
    const auto& family = configs.Names.at(NextInt(sect, Count(configs.Names)));
    const auto& personal = configs.Names.at(NextInt(sect, Count(configs.Names)));
    // Gate level 3, the open-doors tenet and a draw of 8 give 8 + 6 + 3 = 17. With quality index 2
    // the aptitude is then 52 + 18 + 17 = 87.
    const int talent = NextInt(sect, 13) + 2 * BuildingLevel(sect, "gate") + (sect.tenet == Tenet::kOpenDoors ? 3 : 0);

    SectDiscipleState disciple;
    disciple.id = fmt::format("candidate_{}_{}", sect.turnNumber, NextInt(sect, 99999));
    disciple.name = family.surname + personal.given;
    disciple.quality = Qualities[quality];
    disciple.spiritRoot = family.root;
    disciple.trait = personal.trait;
    disciple.aptitude = std::min(100, 52 + 9 * quality + talent);
    disciple.potential = quality + 1;
    disciple.loyalty = 68 + NextInt(sect, 18);
    if (disciple.trait == "勤勉") disciple.statusEffects.push_back("勤勉·培养经验+10%");
    if (disciple.trait == "谨慎") disciple.statusEffects.push_back("谨慎·事务受伤率减半");
    if (NextInt(sect, 100) < kPoisonedPercent) disciple.statusEffects.push_back("中毒·宗门战力降低");
    RecalculateDisciple(disciple);
    return disciple;
}

void GenerateCandidates(SectState& sect, const SectConfigs& configs) {
    // The old list is replaced as a whole, so an index kept from before a refresh may name someone
    // else.
    sect.recruitCandidates.clear();
    for (int left = configs.Setting("candidateCount", 3); left > 0; --left) {
        sect.recruitCandidates.push_back(GenerateDisciple(sect, configs));
    }
}

int CandidateRefreshCost(const SectConfigs& configs) { return configs.Setting("candidateRefreshFunds", 100); }

Outcome RefreshCandidates(SectState& sect, const SectConfigs& configs) {
    if (auto allowed = CanManage(sect); !allowed) return allowed;
    const int cost = CandidateRefreshCost(configs);
    if (sect.funds < cost) return Failure(fmt::format("刷新山门名册需要灵资{}。", cost));
    sect.funds -= cost;
    GenerateCandidates(sect, configs);
    return LoggedSuccess(sect, "山门已经换上一批新的求道者名册。");
}

// Empty means the requirement is met; Recruit passes any other text on as its refusal.
std::string RecruitmentRequirement(const SectState& sect, std::string_view quality) {
    const int needed = kGateLevels[QualityIndex(quality)];
    return BuildingLevel(sect, "gate") >= needed ? "" : fmt::format("招募{}弟子需要山门达到{}级。", quality, needed);
}

SectRecruitmentCost RecruitmentCost(const SectState& sect, std::string_view quality) {
    SectRecruitmentCost cost = kPrices[QualityIndex(quality)];
    // The tenet lowers the funds alone; supplies keep their full price.
    if (sect.tenet == Tenet::kOpenDoors) cost.funds = ScaleUp(cost.funds, 0.9);
    return cost;
}

Outcome Recruit(SectState& sect, const SectConfigs& configs, int candidateIndex) {
    if (auto allowed = CanManage(sect); !allowed) return allowed;
    if (Count(sect.disciples) >= DiscipleCap(sect, configs)) return Failure("弟子名额已满，请提升宗门大殿。");
    const auto* candidate = At(sect.recruitCandidates, candidateIndex);
    if (!candidate) return Failure("该候选弟子已离开山门。");
    if (std::string unmet = RecruitmentRequirement(sect, candidate->quality); !unmet.empty()) return Failure(unmet);
    // Computed once, so the check, the payment and the message use the same discounted price.
    // Nothing is changed until every check has passed.
    const auto cost = RecruitmentCost(sect, candidate->quality);
    if (sect.funds < cost.funds || sect.supplies < cost.supplies) {
        return Failure(fmt::format("招募需要灵资{}、灵粮{}。", cost.funds, cost.supplies));
    }

    sect.funds -= cost.funds;
    sect.supplies -= cost.supplies;
    // Copied before the erase, which would leave `candidate` pointing at another entry or past the
    // end.
    auto& disciple = sect.disciples.emplace_back(*candidate);
    sect.recruitCandidates.erase(sect.recruitCandidates.begin() + candidateIndex);
    // The serial only moves forward here, so an id is not reused after a departure, as it could be
    // if it came from the number of disciples. Serial 7 gives "disciple_0007".
    disciple.id = fmt::format("disciple_{:04}", sect.nextDiscipleSerial++);
    RecalculateDisciple(disciple);
    ++sect.totalRecruited;
    // Fills an empty selection, such as the one left when the selected disciple departs.
    if (sect.selectedMemberId.empty()) {
        sect.selectedMemberKind = SectMemberKind::kDisciple;
        sect.selectedMemberId = disciple.id;
    }
    return LoggedSuccessWithMilestones(
        sect, fmt::format("{}拜入山门，成为外门弟子。消耗灵资{}、灵粮{}。", disciple.name, cost.funds, cost.supplies));
}

void RecoverDisciples(SectState& sect) {
    for (auto& disciple : sect.disciples) {
        // Whoever exerted themselves this turn, is on a mission or follows a training plan gets no
        // rest, and their injury does not count down either.
        if (disciple.lastExertionTurn >= sect.turnNumber || IsOnMission(sect, SectMemberKind::kDisciple, disciple.id) ||
            SectTrainingService::ActivePlan(sect, disciple.id)) {
            continue;
        }
        Shift(disciple.fatigue, -kFatigueRecovery);
        if (disciple.injuryTurns > 0) --disciple.injuryTurns;
        // Derived from the turns left, so an injury with 1 turn remaining heals in this very call.
        disciple.injured = disciple.injuryTurns > 0;
        RecalculateDisciple(disciple);
    }
}

}  // namespace SectService
