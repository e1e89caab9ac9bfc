/*
 * Leads a new player through the tutorial by means of marks kept in the game state. Other code
 * reports actions through Mark, and Prompt shows the hint of the first step that is neither marked
 * nor overtaken by the sect's progress. EndTurnGuard is separate from the marks: it looks at the
 * sect and tells what is still open before a turn ends.
 */
#include "sect/rules/sect_guide_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "sect/rules/sect_formations.h"
#include "sect/rules/sect_missions.h"
#include "sect/world/sect_battle_encounters.h"
#include "sect/world/sect_world_conflict_service.h"

namespace SectGuideService {
namespace {

/// The steps after the first, whose hint names the tenet.
constexpr std::pair<std::string_view, std::string_view> kHints[] = {
    {kRecruit, "已完成建设。请前往门人页招募一名弟子。"},
    {kMission, "已招募弟子。请前往事务页派遣一项宗门事务。"},
    {kEndTurn, "事务已派遣。处理完当前操作后，点击结束回合。"},
    {kWorldOpened, "首回合已完成。首次进入天下页后，可按提示编队并开始侦察。"},
    {kFormation, "天下探索：先将探索队编满5人。"},
    {kScout, "探索队已就绪：选择相邻节点并完成本回合侦察。"},
    {kLoadout, "情报已获得：分别选择一次战术和补给。"},
    {kChallenge, "战术与补给已选：确认挑战并进入宗门战斗。"},
    {kDisposition, "战斗已结束：请完成战后处置。"},
};

bool ActiveFormationFull(const SectState& sect) {
    const auto occupied = [](const auto& seat) { return !seat.memberKind.empty() && !seat.Free(); };
    return CountIf(SectService::ActiveFormation(sect).members, occupied) >= kSectSeatCount;
}

}  // namespace

void Start(GameState& state) { AddUnique(state.guideActions, kStarted); }
void MarkEntrySeen(GameState& state) { AddUnique(state.guideActions, kEntrySeen); }
void MarkUnlockSeen(GameState& state) { AddUnique(state.guideActions, kUnlockSeen); }

void Mark(GameState& state, std::string_view action) {
    auto& marks = state.guideActions;
    // Before the tutorial has started only the entry mark is accepted; other actions are dropped,
    // not remembered.
    if (IsBlank(action) || (action != kEntrySeen && !::Has(marks, kStarted))) return;
    if (action == kFormation && !ActiveFormationFull(state.sect)) return;
    AddUnique(marks, action);
    // Choosing a tactic and a supply may come in either order; whichever is second completes the
    // loadout step.
    if ((action == kTactic || action == kSupply) && ::Has(marks, kTactic) && ::Has(marks, kSupply)) {
        AddUnique(marks, kLoadout);
    }
}

// The leading :: is needed because this function hides the global list search of the same name.
bool Has(const GameState& state, std::string_view action) { return ::Has(state.guideActions, action); }

/// A step is behind the player once it is marked, or once the sect has gone past it by other ways than the tutorial's:
/// the first turn's steps once that turn has ended, the world's once a sect battle has been settled.
bool Behind(const GameState& state, std::string_view mark) {
    if (::Has(state.guideActions, mark)) return true;
    const bool firstTurnStep = mark == kBuilding || mark == kRecruit || mark == kMission || mark == kEndTurn;
    // On turn 2 the four first-turn steps count as done even if unmarked, while kWorldOpened and
    // the later ones still need a mark or a settled battle.
    return firstTurnStep ? state.sect.turnNumber > 1 : !state.sect.lastResolvedSectBattleId.empty();
}

std::string Prompt(const GameState& state) {
    if (!state.sect.founded || !::Has(state.guideActions, kStarted)) return "";
    if (!Behind(state, kBuilding))
        return fmt::format("宗旨：{}。首回合已开启，请先建设一项宗门建筑。", state.sect.tenet);
    // The table order is the tutorial order, as the first open step wins.
    for (const auto& [mark, hint] : kHints) {
        if (!Behind(state, mark)) return std::string(hint);
    }
    return "";
}

EndTurnWarning EndTurnGuard(const SectState& sect, const SectConfigs& configs) {
    if (!sect.founded || !sect.turnInProgress) return {};
    if (SectBattleService::HasPendingDecision(sect))
        return {"当前有待处置的宗门战斗，必须先完成战后处置，不能结束回合。"};

    const int forecasts =
        SectWorldConflictService::AnnouncedEventCount(sect) + SectWorldConflictService::AnnouncedIntentCount(sect);
    // With 3 slots and 1 active mission this gives 2. A negative result is ignored by the test
    // below.
    const int idleSlots = SectService::MissionSlots(configs) - Count(sect.activeMissions);
    std::vector<std::string> items;
    if (sect.actionPoints > 0) items.push_back(fmt::format("剩余宗令：{}点", sect.actionPoints));
    if (forecasts > 0) items.push_back(fmt::format("未处理预告：{}项", forecasts));
    if (idleSlots > 0) items.push_back(fmt::format("空闲事务槽：{}个", idleSlots));
    if (items.empty()) return {};
    // The flag is set only here, where a second click may go on; a pending battle returns without
    // it.
    return {fmt::format("本回合仍有未处理事项：\n{}\n再次点击“结束回合”确认继续。", Join(items, "　")), true};
}

}  // namespace SectGuideService
