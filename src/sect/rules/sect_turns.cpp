/*
 * Founds a sect and opens its turns, paying for them from a reserve of action points that refills
 * with real time. Found checks the player and the name, then builds a complete starting state with
 * turn 1 already open. For later turns, StartTurn brings the reserve up to date through
 * RefreshReserve and then moves one turn's points out of it. The methods share
 * lastReserveUtcTicks, the moment from which recovery is counted, and recovery pauses while
 * turnInProgress is set.
 */
#include "sect/rules/sect_turns.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_disciples.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/rules/sect_members.h"
#include "sect/rules/sect_missions.h"
#include "sect/rules/sect_policy_service.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_supply_line_service.h"

namespace SectService {
namespace {

// Expects a name already trimmed, or outer spaces would count towards the length. The length is in
// UTF-16 units, where a common Chinese character is one unit although it takes three bytes in
// UTF-8.
Outcome CheckName(std::string_view trimmedName) {
    const int length = Utf16Length(trimmedName);
    return length >= 2 && length <= 8 ? Success() : Failure("宗门名称需要2至8个汉字。");
}

int RecoverSeconds(const SectConfigs& configs) { return configs.Setting("reserveRecoverSeconds", 1800); }

// A clock set back behind the stored mark yields 0 rather than a negative span, so it can't take
// points away.
Ticks SinceLastReservePoint(const SectState& sect, Ticks utc) {
    return std::max<Ticks>(0, utc - sect.lastReserveUtcTicks);
}

// The first turn's points are a gift: the reserve starts full as well, so the defaults give 6
// points to spend and 18 in reserve.
void OpenFirstTurn(SectState& sect, const SectConfigs& configs, Ticks utc) {
    sect.turnNumber = 1;
    sect.turnInProgress = true;
    sect.actionPoints = ActionPointsPerTurn(configs);
    sect.actionReserve = ReserveCap(configs);
    // The turn being opened uses up one free turn: a setting of 3 leaves 2, and a setting of 0
    // stays at 0.
    sect.freeTurnsRemaining = std::max(0, configs.Setting("freeTurns", 3) - 1);
    sect.lastReserveUtcTicks = utc;
    SectPolicyService::ResetForTurn(sect);
}

// Sets the starting stocks and empties the lists, so nothing held in the state before the founding
// carries over.
void FurnishHome(SectState& sect, const SectConfigs& configs) {
    sect.funds = configs.Setting("startFunds", 1800);
    sect.materials = configs.Setting("startMaterials", 1000);
    sect.prestige = configs.Setting("startPrestige", 120);
    sect.supplies = configs.Setting("startSupplies", 720);
    sect.buildings.clear();
    for (const auto& row : configs.Buildings) {
        // Every building in the table gets a record, but the hall alone starts built; the rest
        // wait at level 0.
        const int level = row.id == "hall" ? 1 : 0;
        sect.buildings.push_back({.id = row.id, .level = level, .targetLevel = level});
    }
    sect.disciples.clear();
    sect.assignments.clear();
    sect.activeMissions.clear();
    sect.trainingPlans.clear();
    sect.expeditionMembers.clear();
    sect.history.clear();
    sect.historyEntries.clear();
    sect.nextHistorySequence = 1;
    // The history was just emptied, so it holds no old entries to migrate.
    sect.historyMigrationComplete = true;
    sect.milestoneMask = 0;
}

}  // namespace

std::string TenetDescription(std::string_view tenet) {
    if (tenet == Tenet::kOpenDoors) return "招募花费降低10%，新弟子资质额外提高3点。";
    if (tenet == Tenet::kSword) return "宗门编队实力提高12%，完成讨伐事务时额外获得声望。";
    if (tenet == Tenet::kBenevolence) return "宗门节点与灵田的灵资、灵粮产出提高10%。";
    // Covers the first tenet as well as any unknown text, matching the fallback in Found.
    return "建筑升级花费降低10%，事务失败时受到的损失减半。";
}

Outcome CanUnlock(const GameState& state, const SectConfigs& configs) {
    if (state.realmIndex < configs.Setting("unlockRealm", 2)) return Failure("需要达到筑基境");
    if (const int needed = configs.Setting("unlockMainClears", 8); state.mainStageClears < needed) {
        return Failure(fmt::format("需要完成落霞山主线（{}/{}）", state.mainStageClears, needed));
    }
    return Success("已具备开宗立派的资格");
}

// All refusals come before the first write, so a failed founding leaves the state as it was.
Outcome Found(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs, std::string_view name,
              std::string_view tenet, Ticks utc) {
    SectState& sect = state.sect;
    if (sect.founded) return Failure("宗门已经建立。");
    if (auto allowed = CanUnlock(state, configs); !allowed) return allowed;
    if (auto allowed = CheckName(TrimView(name)); !allowed) return allowed;

    sect.founded = true;
    sect.name = Trim(name);
    sect.tenet = Has(Tenets, tenet) ? tenet : Tenets.front();
    // The same sect name, player name and clear count give the same seed. It is set ahead of the
    // generation steps below so that they start from it.
    sect.rngState = SeedFrom({sect.name, state.playerName, std::to_string(state.mainStageClears)});
    OpenFirstTurn(sect, configs, utc);
    FurnishHome(sect, configs);
    InitializeWorld(sect, configs);
    sect.activeFormationIndex = 0;
    // Must precede the next line, which indexes the first formation and its first seat and needs
    // both to exist.
    sect.Normalize();
    // The player has no separate id: the same constant serves as member kind and member id.
    sect.formations[0].members[0] = {SectMemberKind::kPlayer, SectMemberKind::kPlayer};
    SectSupplyLineService::Evaluate(sect, configs);
    GenerateCandidates(sect, configs);
    GenerateMissionOffers(sect, configs);

    AddLog(sect, fmt::format("第1回合：{}在青岚山谷立下山门。", sect.name));
    sect.lastReport = "开宗立派完成。先建设山门、招募弟子并编成编队。";
    SectGuideService::Start(state);
    NormalizeSelection(state, gameConfigs, configs);
    return Success(sect.lastReport);
}

Outcome Rename(SectState& sect, std::string_view name) {
    if (!sect.founded) return Failure(kNotFounded);
    const std::string trimmed = Trim(name);
    if (auto allowed = CheckName(trimmed); !allowed) return allowed;
    if (trimmed == sect.name) return Failure("宗门名称没有变化。");
    // Keeps the old name for the log line while the new one takes its place.
    const std::string previous = std::exchange(sect.name, trimmed);
    return LoggedSuccess(sect, fmt::format("{}正式更名为{}。", previous, trimmed));
}

std::string RandomSectName(SectState& sect, const SectConfigs& configs) {
    const auto& names = configs.SectNames;
    if (names.empty()) return "青岚宗";
    const int index = NextInt(sect, Count(names));
    // If the draw hits the current name, the next one is taken, wrapping at the end: with five
    // names, index 4 moves to 0. The sect's name itself is not changed here.
    return names[names[index] == sect.name ? (index + 1) % Count(names) : index];
}

int ActionPointsPerTurn(const SectConfigs& configs) { return configs.Setting("actionPointsPerTurn", 6); }

// With the defaults, a full reserve of 18 pays for three turns of 6 points.
int ReserveCap(const SectConfigs& configs) { return configs.Setting("reserveCap", 18); }

bool RefreshReserve(SectState& sect, const SectConfigs& configs, Ticks utc) {
    if (!sect.founded || sect.turnInProgress) return false;
    const int cap = ReserveCap(configs);
    // Time spent at the cap is not saved up: the mark moves to now, so recovery starts afresh once
    // points are spent. A mark that was never set is started the same way, without crediting
    // points.
    if (sect.actionReserve >= cap || sect.lastReserveUtcTicks <= 0) {
        sect.actionReserve = std::min(sect.actionReserve, cap);
        sect.lastReserveUtcTicks = utc;
        return false;
    }
    const Ticks period = Seconds(RecoverSeconds(configs));
    // A period of zero or less turns recovery off and would otherwise break the division below.
    if (period <= 0) return false;
    const int64_t gained = std::min<int64_t>(cap - sect.actionReserve, SinceLastReservePoint(sect, utc) / period);
    if (gained <= 0) return false;
    sect.actionReserve += static_cast<int>(gained);
    // The mark advances by whole periods, so the remainder counts towards the next point. With
    // 1800 seconds a point and 4000 elapsed, 2 points are gained, the mark moves 3600 seconds and
    // 400 stay credited. On reaching the cap the remainder is dropped.
    sect.lastReserveUtcTicks = sect.actionReserve >= cap ? utc : sect.lastReserveUtcTicks + gained * period;
    return true;
}

int ReserveSecondsRemaining(const SectState& sect, const SectConfigs& configs, Ticks utc) {
    const int period = RecoverSeconds(configs);
    if (sect.turnInProgress || sect.actionReserve >= ReserveCap(configs) || period <= 0) return 0;
    // The remainder makes this right even before RefreshReserve has run: 4000 elapsed seconds
    // leave 1800 - 400 = 1400 either way. Exactly on a period boundary it gives a full period, not
    // 0.
    return period - static_cast<int>(SinceLastReservePoint(sect, utc) / kTicksPerSecond % period);
}

Outcome StartTurn(SectState& sect, const SectConfigs& configs, Ticks utc) {
    if (!sect.founded) return Failure(kNotFounded);
    // Must come before the reserve is tested, so that points regained since the last refresh count
    // towards this turn.
    RefreshReserve(sect, configs, utc);
    if (sect.turnInProgress) return Failure("当前回合尚未结束。");
    const int points = ActionPointsPerTurn(configs);
    if (sect.actionReserve < points) return Failure(fmt::format("宗令储备不足，需要{}点后才能开启完整回合。", points));

    // Assigned, not added: points left over from an earlier turn do not carry over.
    sect.actionPoints = points;
    sect.actionReserve -= points;
    sect.turnInProgress = true;
    // Recovery restarts from here, so progress towards the next point made before the turn opened
    // is dropped.
    sect.lastReserveUtcTicks = utc;
    SectPolicyService::ResetForTurn(sect);
    AddLog(sect, fmt::format("第{}回合开始，获得{}点宗令。", sect.turnNumber, points));
    return Success(fmt::format("第{}回合开始。", sect.turnNumber));
}

}  // namespace SectService
