/*
 * Turns duties, battles and self-study into experience, levels and path marks, and turns the marks
 * into percentage bonuses. Every source of experience here goes through GrantExperience, which
 * lets Absorb spend it on levels and then refreshes the power. Levels stop at 10, 20, 30 and 40
 * until a path is chosen; experience is stored up to a limit meanwhile, and ChoosePath releases
 * it. Separate turn stamps for duty and battle let a disciple gain from both in one turn, but from
 * each only once.
 */
#include "sect/rules/sect_training_service.h"

#include "base/hash.h"
#include "base/lists.h"
#include "base/text.h"
#include "sect/rules/sect_disciples.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_math.h"
#include "sect/world/sect_battle_encounters.h"
#include "sect/world/sect_garrison_service.h"

using SectMemberKind::kDisciple;

namespace SectTrainingService {
namespace {

constexpr int kMaxPathMarks = 4;
constexpr int kPercentPerMark = 5;

struct Duty {
    std::string_view source;
    int exp = 0;
};

// Repeated marks of one path add up: two "walker" marks give 10.
int PathPercent(const SectDiscipleState& disciple, std::string_view pathId) {
    return kPercentPerMark * CountIf(disciple.pathMarks, [&](const auto& mark) { return mark == pathId; });
}

int DutyBonus(const SectState& sect, std::string_view kind, std::string_view id, std::string_view roleTags,
              std::string_view pathId) {
    const auto* disciple = kind == kDisciple ? sect.Disciple(id) : nullptr;
    if (!disciple) return 0;
    // A match on either trait or spirit root is enough, and matching both adds nothing more. With
    // two marks of the path and specialty level 3, a suited disciple gets 10 + 2 * 3 = 16.
    const bool suited =
        SectService::TagMatches(roleTags, disciple->trait) || SectService::TagMatches(roleTags, disciple->spiritRoot);
    return PathPercent(*disciple, pathId) + (suited ? 2 * disciple->specialtyLevel : 0);
}

/// Spends the stored and the new experience on levels, and returns how much of the new was not lost.
int Absorb(SectDiscipleState& disciple, const SectConfigs& configs, int amount) {
    // At least 1, so the loop below makes progress even if the settings yield zero or less.
    const auto needed = [&](int level) { return int64_t{std::max(1, SectService::ExpNeeded(level, configs))}; };
    const int cap = SectService::QualityLevelCap(disciple.quality);
    // Whichever comes first, the quality cap or the next path choice, stops the levelling.
    const int limit = std::min(cap, NextPathLevel(disciple));
    int64_t pool = int64_t{std::max(0, disciple.exp)} + amount;
    while (disciple.level < limit && pool >= needed(disciple.level)) pool -= needed(disciple.level++);

    // Below the cap, two levels' worth can wait. With the default settings a disciple held at
    // level 10 stores up to 352 + 380 = 732; at the cap nothing is kept.
    const int64_t storable = disciple.level < cap ? needed(disciple.level) + needed(disciple.level + 1) : 0;
    disciple.exp = SaturateToInt(std::min(pool, storable));
    // What did not fit is taken off the gain: 700 stored plus 60 new makes 760 at that limit of
    // 732, so 28 are lost and 32 are reported.
    return SectMath::Saturate(amount - (pool - disciple.exp));
}

// The stamp limits duty growth to once per turn. A disciple with an active training plan is left
// out, so the plan and the duty do not both pay.
bool LearnsFromDuty(const SectState& sect, const SectDiscipleState& disciple) {
    const auto* condition = SectService::Condition(sect, kDisciple, disciple.id);
    const int fatigue = std::max(disciple.fatigue, condition ? condition->fatigue : 0);
    return disciple.lastDutyGrowthTurn < sect.turnNumber && fatigue < kExhaustedFatigue &&
           !SectService::IsInjured(sect, kDisciple, disciple.id) && !ActivePlan(sect, disciple.id) &&
           !SectService::IsOnLeave(sect, kDisciple, disciple.id);
}

// The first match wins and duties do not add up: a disciple on a mission who also holds a post
// gets 35, not 60.
Duty DutyOf(const SectState& sect, std::string_view discipleId) {
    if (SectService::IsOnMission(sect, kDisciple, discipleId)) return {"事务历练", 35};
    if (SectService::IsAssigned(sect, kDisciple, discipleId)) return {"任职研习", 25};
    if (SectGarrisonService::IsAssigned(sect, kDisciple, discipleId)) return {"驻守修行", 25};
    const auto* formation = SectService::FormationOf(sect, kDisciple, discipleId);
    if (formation && !formation->Retreating() && !formation->Reorganizing()) return {"随队修行", 20};
    return {};
}

}  // namespace

std::string GrantExperience(SectDiscipleState& disciple, const SectConfigs& configs, int amount,
                            std::string_view source) {
    // Brings the power up to date first, so that the reported increase comes from the new levels
    // and not from an outdated value.
    SectService::RecalculateDisciple(disciple);
    if (disciple.level >= SectService::QualityLevelCap(disciple.quality)) {
        // At the cap leftover experience is dropped, so later grants leave level and experience
        // unchanged.
        disciple.exp = 0;
        return disciple.recentGrowth = disciple.name + "已达培养上限";
    }
    const int oldLevel = disciple.level;
    const int oldPower = disciple.power;
    const int gained = Absorb(disciple, configs, std::max(0, amount));
    SectService::RecalculateDisciple(disciple);

    std::string text = fmt::format("{} · {}：经验+{}", disciple.name, source, gained);
    if (disciple.level > oldLevel) {
        text += fmt::format("，{}→{}级，战力+{}", oldLevel, disciple.level, disciple.power - oldPower);
    }
    if (PendingPathChoice(disciple)) text += "；待选道途，经验暂存";
    return disciple.recentGrowth = text;
}

void ResolveDutyGrowth(SectState& sect, const SectConfigs& configs, SectReport& report) {
    if (!SectService::CanManage(sect)) return;
    int learners = 0;
    for (auto& disciple : sect.disciples) {
        const Duty duty = DutyOf(sect, disciple.id);
        if (duty.exp == 0 || !LearnsFromDuty(sect, disciple)) continue;
        const int oldLevel = disciple.level;
        const int oldExp = disciple.exp;
        // Set even if the grant brings nothing, as at the cap, so the turn's chance is used either
        // way.
        disciple.lastDutyGrowthTurn = sect.turnNumber;
        const std::string growth = GrantExperience(disciple, configs, duty.exp, duty.source);
        // Both are compared because a level-up can leave the same remainder, and a full store or
        // the cap changes neither.
        if (disciple.level != oldLevel || disciple.exp != oldExp) ++learners;
        if (disciple.level > oldLevel) report.push_back(growth);
    }
    if (learners > 0) report.push_back(fmt::format("随职修行：{}名弟子获得经验，个人进度可在弟子近况查看。", learners));
}

void GrantBattleExperience(SectState& sect, const SectConfigs& configs, const std::vector<std::string>& memberKeys,
                           bool win) {
    const Duty battle = win ? Duty{"战斗历练获胜", 60} : Duty{"战斗历练落败", 30};
    for (const auto& member : SectService::SeatsFromKeys(memberKeys)) {
        auto* disciple = member.memberKind == kDisciple ? sect.Disciple(member.memberId) : nullptr;
        // Only the first battle of a turn counts: after a defeat worth 30, a victory in the same
        // turn adds nothing.
        if (!disciple || disciple->lastBattleGrowthTurn >= sect.turnNumber) continue;
        disciple->lastBattleGrowthTurn = sect.turnNumber;
        SectService::AddLog(sect, GrantExperience(*disciple, configs, battle.exp, battle.source));
    }
}

int NextPathLevel(const SectDiscipleState& disciple) {
    const int marks = Count(disciple.pathMarks);
    // No marks gives 10, three give 40. With all four marks only the quality cap is left as a
    // limit.
    return marks < kMaxPathMarks ? 10 * marks + 10 : SectService::QualityLevelCap(disciple.quality);
}

bool PendingPathChoice(const SectDiscipleState& disciple) {
    // The mark count is checked too, because with four marks NextPathLevel returns the cap and a
    // capped disciple would otherwise be asked forever.
    return disciple.level >= NextPathLevel(disciple) && Count(disciple.pathMarks) < kMaxPathMarks;
}

std::array<std::string, 2> PathOffers(const SectDiscipleState& disciple) {
    // The offers depend on root, trait and number of marks alone, so the list shown and the check
    // in ChoosePath agree until a mark is added.
    const int hash = Hash31(disciple.spiritRoot + disciple.trait, 17 * Count(disciple.pathMarks));
    const int first = std::abs(hash % 3);
    // Adds 1 or 2 modulo 3, so the two offers differ. A hash of -8 gives first 2 and second (2 + 1
    // + 1) % 3 = 1. Taking the remainder or quotient before std::abs keeps the lowest int from
    // overflowing.
    const int second = (first + std::abs(hash / 7) % 2 + 1) % 3;
    return {std::string(PathIds[first]), std::string(PathIds[second])};
}

std::string PathName(std::string_view pathId) {
    if (pathId == "guardian") return "守山";
    return pathId == "walker" ? "行走" : "司业";
}

std::string PathDescription(std::string_view pathId) {
    if (pathId == "guardian") return "宗门战斗战力提高5%";
    return pathId == "walker" ? "执行宗门事务成功率提高5%" : "匹配任职的经营加成提高5%";
}

Outcome ChoosePath(SectState& sect, const SectConfigs& configs, std::string_view discipleId, std::string_view pathId) {
    if (auto allowed = SectService::CanManage(sect); !allowed) return allowed;
    if (SectBattleService::HasPendingDecision(sect)) return Failure("请先完成当前战事，再选择道途。");
    auto* disciple = sect.Disciple(discipleId);
    if (!disciple) return Failure("弟子不存在。");
    if (SectService::IsOnLeave(sect, kDisciple, discipleId)) return Failure("弟子正在休假，归来后再选择道途。");
    if (!PendingPathChoice(*disciple)) return Failure(disciple->name + "当前不需要选择道途。");
    if (!Has(PathOffers(*disciple), pathId)) return Failure("该道途不在本次突破选择中。");

    const std::string& path = disciple->pathMarks.emplace_back(pathId);
    // The new mark has raised the level limit, so a grant of 0 spends what was stored: 732 at
    // level 10 pays 352 and 380 and reaches level 12 under the default settings.
    const std::string growth = GrantExperience(*disciple, configs, 0, "突破消化积累");
    return SectService::LoggedSuccess(
        sect, fmt::format("{}选择了“{}”道途：{}。{}", disciple->name, PathName(path), PathDescription(path), growth));
}

int CombatPowerPercent(const SectDiscipleState& disciple) { return PathPercent(disciple, "guardian"); }

int MissionBonus(const SectState& sect, std::string_view kind, std::string_view id, std::string_view roleTags) {
    return DutyBonus(sect, kind, id, roleTags, "walker");
}

int AssignmentBonus(const SectState& sect, std::string_view kind, std::string_view id, std::string_view roleTags) {
    return DutyBonus(sect, kind, id, roleTags, "steward");
}

}  // namespace SectTrainingService
