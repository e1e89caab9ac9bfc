/*
 * Lets disciples act on their own once per turn, and lets the player answer those who wish to go.
 * ResolveTurn walks the disciples twice in a rotating order, first for loyalty and then for life
 * events, and both passes share one allowance of two report lines. `departureWarningTurn` carries
 * the wish to leave from the pass that sets it to Care, which clears it, or to a later pass, which
 * calms or dismisses the disciple. Warnings, care and life events all go through Record, whose
 * turn stamp spaces out the life events.
 */
#include "sect/rules/sect_disciple_autonomy_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "sect/rules/sect_duties.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_income.h"
#include "sect/rules/sect_math.h"
#include "sect/rules/sect_training_service.h"
#include "sect/world/sect_battle_encounters.h"

using namespace SectMath;
using SectMemberKind::kDisciple;

namespace SectDiscipleAutonomyService {
namespace {

constexpr int kEventsPerTurn = 2;
constexpr int kDisloyal = 25;
// Also the pause after care: a disciple cared for on turn 10 gets no new warning before turn 13.
constexpr int kWarningTurns = 3;
constexpr int kLeaveTurns = 2;
constexpr int kGiftFunds = 100;
constexpr int kWearyFatigue = 60;

struct CareRule {
    std::string_view action;
    int loyalty;
    std::string_view text;
};

// The texts repeat the values of kLeaveTurns and kGiftFunds, so a change there has to be carried
// over here.
constexpr CareRule kCare[] = {
    {"talk", 15, "经谈心打消去意。"},
    {"leave", 25, "获准休养2回合，打消去意。"},
    {"gift", 30, "获赏灵资100，打消去意。"},
};

struct LifeEvent {
    int weight;
    std::string_view text;  ///< The growth text of `exp` goes where it has "{}".
    int exp = 0;
    int fatigue = 0;
    int loyalty = 0;
    int supplies = 0;
    bool injures = false;
};

/// What may happen to this disciple today, and how likely each is.
std::array<LifeEvent, 12> LifeEvents(const SectDiscipleState& disciple, int fatigue) {
    // At fatigue 59 resting weighs 59 / 5 + 4 = 15; at 60 it weighs 60 / 5 + 44 = 56 while study
    // drops to 3, so the draw tips sharply towards rest.
    const bool weary = fatigue >= kWearyFatigue;
    const bool diligent = disciple.trait == "勤勉";
    const bool careful = disciple.trait == "谨慎";
    const bool rash = disciple.trait == "急躁";
    const int temper = rash ? 10 : 3;
    // Integer division turns this into weights: loyalty 40 gives 60, so idling weighs 60 / 12 + 8
    // = 13 unless the disciple is diligent, and homesickness 60 / 15 + 5 = 9.
    const int discontent = 100 - disciple.loyalty;
    const int study = diligent ? 26 : 16;
    return {{
        {.weight = weary ? 3 : study, .text = "潜心自修，{}，疲劳+5", .exp = 20, .fatigue = 5},
        {.weight = disciple.aptitude / 25 + 6, .text = "偶得修炼心得，{}", .exp = 35},
        {.weight = diligent ? 2 : discontent / 12 + 8, .text = "躲在廊下偷懒，今日未自修，疲劳减轻", .fatigue = -8},
        {.weight = careful ? 1 : temper + fatigue / 15,
         .text = rash || weary ? "练功岔气，疲劳+12，需养伤1回合" : "练功走岔，及时停手，疲劳+12",
         .fatigue = 12,
         .injures = rash || weary},
        {.weight = weary ? 2 : 9, .text = "与同门切磋有所收获，{}，疲劳+8", .exp = 15, .fatigue = 8},
        {.weight = disciple.trait == "亲和" ? 18 : 8, .text = "热心帮助同门，归属感增加，忠诚+3", .loyalty = 3},
        {.weight = discontent / 15 + 5, .text = "夜读家书，乡愁渐浓，忠诚-4", .loyalty = -4},
        {.weight = disciple.trait == "灵植" ? 16 : 7, .text = "在山门附近采得野蔬，灵粮+10", .supplies = 10},
        {.weight = fatigue / 5 + (weary ? 44 : 4), .text = "察觉疲乏，主动静养，疲劳减轻", .fatigue = -12},
        {.weight = careful ? 15 : 8, .text = "静心抄经，{}，忠诚+2", .exp = 10, .loyalty = 2},
        {.weight = temper, .text = "与同门争执后闷闷不乐，忠诚-3", .loyalty = -3},
        {.weight = 6, .text = "登高赏景，心情舒畅，疲劳减轻", .fatigue = -5},
    }};
}

bool Warned(const SectDiscipleState& disciple) { return disciple.departureWarningTurn >= 0; }

// A seat in the active formation or a place in a prepared world response binds the disciple.
// Departure and leave both wait for it to end, so neither list is left counting on someone who is
// away.
bool Reserved(const SectState& sect, std::string_view discipleId) {
    const std::string key = SectMemberKey(kDisciple, discipleId);
    return SectService::HoldsSeat(SectService::ActiveFormation(sect).members, kDisciple, discipleId) ||
           AnyOf(sect.worldResponses,
                 [&](const auto& response) { return response.Prepared() && Has(response.memberKeys, key); });
}

bool IdleHealthy(const SectState& sect, const SectDiscipleState& disciple) {
    return disciple.lastExertionTurn < sect.turnNumber && !SectService::IsInjured(sect, kDisciple, disciple.id) &&
           !Reserved(sect, disciple.id) && SectService::IsAvailableFor(sect, kDisciple, disciple.id).ok;
}

/// Makes the text the disciple's life record and returns its report line.
std::string Record(const SectState& sect, SectDiscipleState& disciple, std::string_view text) {
    disciple.recentLifeEvent = disciple.name + std::string(text);
    // This stamp also holds back life events for this turn and the next, whichever caller wrote
    // the record.
    disciple.lifeEventTurn = sect.turnNumber;
    return "门人近况：" + disciple.recentLifeEvent;
}

// Removes the combat conditions and the selection along with the disciple, so that neither keeps
// an id that no longer resolves.
void Dismiss(SectState& sect, const std::string& discipleId) {
    std::erase_if(sect.combatConditions, [&](const auto& condition) { return condition.Holds(kDisciple, discipleId); });
    std::erase_if(sect.disciples, [&](const auto& disciple) { return disciple.id == discipleId; });
    if (sect.selectedMemberKind == kDisciple && sect.selectedMemberId == discipleId) {
        sect.selectedMemberKind.clear();
        sect.selectedMemberId.clear();
    }
}

/// The report line; empty when nothing happened. The disciple may be gone afterwards.
std::string ResolveLoyalty(SectState& sect, SectDiscipleState& disciple) {
    const int turn = sect.turnNumber;
    if (IsOnLeave(sect, disciple.id) || disciple.lifeCareTurn == turn) return "";
    if (!Warned(disciple)) {
        const bool recentlyCaredFor = disciple.lifeCareTurn >= 0 && turn - disciple.lifeCareTurn < kWarningTurns;
        if (disciple.loyalty > kDisloyal || recentlyCaredFor) return "";
        disciple.departureWarningTurn = turn;
        return Record(sect, disciple, "忠诚低落，心生去意；至少3回合后才可能离宗，请到门人详情谈心、准假或赏赐。");
    }
    if (disciple.loyalty > kDisloyal) {
        disciple.departureWarningTurn = -1;
        return Record(sect, disciple, "心绪渐稳，打消去意。");
    }
    // A warning on turn 10 allows departure from turn 13. A busy or injured disciple stays longer,
    // with the warning still standing, until a pass finds them free.
    if (turn - disciple.departureWarningTurn < kWarningTurns || !IdleHealthy(sect, disciple)) return "";
    std::string line = Record(sect, disciple, "长期低忠诚且去意未获回应，今日离宗。");
    // The id is copied because erasing moves later disciples into earlier slots, which could
    // change a referenced id while it is still being compared. `disciple` must not be used after
    // this call.
    Dismiss(sect, std::string(disciple.id));
    return line;
}

/// Exertion is the disciple's own; rest eases its battle fatigue too.
void ChangeFatigue(SectState& sect, SectDiscipleState& disciple, int change) {
    auto* condition = SectService::Condition(sect, kDisciple, disciple.id);
    Shift(disciple.fatigue, change);
    // RecoverDisciples skips anyone whose exertion carries the current turn number, so a tiring
    // event also costs that recovery.
    if (change > 0) disciple.lastExertionTurn = sect.turnNumber;
    if (condition && change > 0) condition->lastExertionTurn = sect.turnNumber;
    if (condition && change < 0) Shift(condition->fatigue, change);
}

/// The report line; empty when nothing happened.
std::string ResolveLifeEvent(SectState& sect, const SectConfigs& configs, SectDiscipleState& disciple) {
    const int turn = sect.turnNumber;
    // After an event on turn 10 the next can come on turn 12. A line from the loyalty pass leaves
    // either a warning or a fresh stamp, so the same disciple does not get a second line this
    // turn.
    if (Warned(disciple) || disciple.lifeCareTurn == turn || disciple.lifeEventTurn >= turn - 1 ||
        !IdleHealthy(sect, disciple)) {
        return "";
    }
    const auto* condition = SectService::Condition(sect, kDisciple, disciple.id);
    // The higher of personal and battle fatigue counts, so either can make the disciple weary.
    const auto events = LifeEvents(disciple, std::max(disciple.fatigue, condition ? condition->fatigue : 0));
    std::vector<int> weights;
    for (const LifeEvent& event : events) weights.push_back(event.weight);
    // The draw runs over the sum of the weights, so a weight is a share and not a percentage:
    // changing one row shifts the odds of the others.
    const LifeEvent& event = events[WeightedIndex(weights, SectService::NextInt(sect, Sum(weights)))];

    const std::string growth =
        event.exp > 0 ? SectTrainingService::GrantExperience(disciple, configs, event.exp, "自主修行") : "";
    ChangeFatigue(sect, disciple, event.fatigue);
    Shift(disciple.loyalty, event.loyalty);
    SectService::Credit(sect, {.supplies = event.supplies});
    if (event.injures) {
        // The fatigue of the same event has just marked exertion, so RecoverDisciples cannot count
        // this injury down under the same turn number.
        disciple.injured = true;
        RaiseTo(disciple.injuryTurns, 1);
    }
    return Record(sect, disciple, ReplaceAll(event.text, "{}", growth) + "。");
}

/// Each turn a different disciple comes first.
std::vector<std::string> Rotation(const SectState& sect) {
    std::vector<std::string> ids;
    const int count = Count(sect.disciples);
    // On turn 7 with three disciples the order is 1, 2, 0. Ids are collected instead of pointers
    // because a dismissal moves the elements of `sect.disciples`. The sum is widened so that a
    // high turn number cannot overflow it.
    for (int offset = 0; offset < count; ++offset) {
        ids.push_back(sect.disciples[PositiveMod(int64_t{sect.turnNumber} + offset, count)].id);
    }
    return ids;
}

// Changes nothing, so Care can refuse before funds or loyalty are touched. Leave alone requires a
// disciple without other ties; talk and gift also work for a busy one.
Outcome CanCare(const SectState& sect, const SectDiscipleState& disciple, std::string_view action) {
    if (disciple.lifeCareTurn == sect.turnNumber) return Failure("本回合已关怀过该弟子。");
    if (!Warned(disciple)) return Failure("该弟子没有去意，无需挽留。");
    if (action == "leave") {
        if (Reserved(sect, disciple.id)) return Failure("该弟子正在编队或已承诺应对，请先完成当前安排。");
        if (const auto free = SectService::IsAvailableFor(sect, kDisciple, disciple.id); !free) {
            return Failure("请先解除当前安排再准假：" + free.message);
        }
    }
    return action == "gift" && sect.funds < kGiftFunds ? Failure("赏赐需要灵资100。") : Success();
}

}  // namespace

bool IsOnLeave(const SectState& sect, std::string_view discipleId) {
    const auto* disciple = sect.Disciple(discipleId);
    // Leave granted on turn 10 is stored as 12: turns 10 and 11 count as leave, turn 12 does not.
    return disciple && disciple->leaveUntilTurn > sect.turnNumber;
}

std::string RecentStatus(const SectState& sect, const SectDiscipleState& disciple) {
    const int turn = sect.turnNumber;
    if (disciple.leaveUntilTurn > turn) return fmt::format("准假休养中，剩余{}回合", disciple.leaveUntilTurn - turn);
    if (Warned(disciple)) {
        // Warned on turn 10 and asked on turn 11, this gives 10 - 11 + 3 = 2. The floor of 0
        // covers a disciple who is still here after the earliest date.
        return fmt::format("心生去意；请及时谈心、准假或赏赐。最早{}回合后可能离宗",
                           std::max(0, disciple.departureWarningTurn - turn + kWarningTurns));
    }
    if (disciple.recentLifeEvent.empty()) return "暂无近况";
    return fmt::format("{}（第{}回合）", disciple.recentLifeEvent, disciple.lifeEventTurn);
}

Outcome Care(SectState& sect, std::string_view discipleId, std::string_view action) {
    if (!sect.founded) return Failure(SectService::kNotFounded);
    if (!sect.turnInProgress) return Failure("请先开启宗门回合。");
    if (SectBattleService::HasPendingDecision(sect)) return Failure("请先完成战斗及战后处置。");
    auto* disciple = sect.Disciple(discipleId);
    if (!disciple) return Failure("弟子已经不在宗门。");
    const auto* care = FindBy(kCare, &CareRule::action, action);
    if (!care) return Failure("未知关怀方式。");
    if (auto allowed = CanCare(sect, *disciple, action); !allowed) return allowed;

    if (action == "gift") sect.funds -= kGiftFunds;
    if (action == "leave") disciple->leaveUntilTurn = sect.turnNumber + kLeaveTurns;
    // The floor of 35 lies above kDisloyal, so care lifts even the lowest loyalty out of the
    // warning range: 5 + 15 = 20 becomes 35.
    disciple->loyalty = Clamp(disciple->loyalty + care->loyalty, 35, 100);
    disciple->departureWarningTurn = -1;
    disciple->lifeCareTurn = sect.turnNumber;
    // Written after the loyalty change because the text quotes the new value. The success message
    // then reuses the stored record.
    Record(sect, *disciple, fmt::format("{}当前忠诚{}。", care->text, disciple->loyalty));
    return SectService::LoggedSuccess(sect, disciple->recentLifeEvent);
}

void ResolveTurn(SectState& sect, const SectConfigs& configs, SectReport& report) {
    if (!SectService::CanManage(sect) || SectBattleService::HasPendingDecision(sect) ||
        sect.lastAutonomyTurn >= sect.turnNumber) {
        return;
    }
    // Set before the passes run, so a second call under the same turn number does nothing.
    sect.lastAutonomyTurn = sect.turnNumber;
    const auto rotation = Rotation(sect);
    int events = 0;
    const auto pass = [&](auto resolve) {
        for (const std::string& id : rotation) {
            // Looked up afresh for each id, since a departure earlier in the loop may have moved
            // or removed disciples.
            auto* disciple = sect.Disciple(id);
            if (!disciple || events == kEventsPerTurn) continue;
            // An empty line costs nothing. When two others have used up the allowance, a departure
            // that is due waits for a later turn.
            if (std::string line = resolve(*disciple); !line.empty()) {
                report.push_back(std::move(line));
                ++events;
            }
        }
    };
    pass([&](auto& disciple) { return ResolveLoyalty(sect, disciple); });
    pass([&](auto& disciple) { return ResolveLifeEvent(sect, configs, disciple); });
}

}  // namespace SectDiscipleAutonomyService
