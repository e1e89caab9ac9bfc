/*
 * Plays single moves of a treasure hunt on the run stored in GameState. Probe refuses moves the
 * run can't accept, then StepOnto settles the cell at once, except for a beast: that step is paid
 * for, the encounter goes back to the caller and the player stays put. The caller must then finish
 * it with ResolveBeastWin, ResolveBeastLoss or CancelBeastProbe. Loot is kept in fields of the
 * run, while wounds, spent true yuan and relics change the wider state directly.
 */
#include "base/hash.h"
#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/adventure/rules/treasure_map_recovery.h"
#include "modes/adventure/rules/treasure_map_service.h"

namespace TreasureMapService {
namespace {

using namespace TreasureCell;
using enum TreasureProbeStatus;

constexpr std::string_view kBeastBagRewards[] = {"stone:12|cultivation:8", "stone:20|cultivation:14",
                                                 "stone:32|cultivation:22"};

// Tiers 0, 1 and 2 give 100, 118 and 136 percent; a tier outside that range is treated as the
// nearest end.
int BeastDifficultyPercent(int tier) { return 100 + 18 * Clamp(tier, 0, 2); }

std::string_view OperationName(int type) {
    if (type == kChest) return "开启宝匣";
    return type == kCore ? "夺取核心" : "挑战凶兽";
}

/// The hunt wounds, but never kills.
void Wound(GameState& state, int damage) { state.hp = std::max(1, state.hp - damage); }

void ClearPendingBeast(TreasureMapRunState& run) {
    run.pendingTrueYuanRefund = 0;
    run.pendingBeastIndex = -1;
}

// Returns an empty text, and grants nothing, when the cell has no relic, the id is not configured
// or the codex already holds it. AddUnique both tests and records, so the permanent effect is
// applied once per relic.
std::string CollectRelic(GameState& state, const GameConfigs& configs, int index) {
    const TreasureMapRunState& run = state.treasureMapRun;
    const std::string& id = run.cellRelic[index];
    const TreasureRelicConfig* relic = id.empty() ? nullptr : configs.TreasureRelic(id);
    if (!relic || !AddUnique(state.relicCodex, id)) return {};

    const std::string bonus = relic->effect.empty() ? "" : RewardUtility::Apply(state, relic->effect);
    return fmt::format("古迹志收录{}「{}」{}。", TileDisplayName(run.cellType[index]), relic->name,
                       bonus.empty() ? "" : "，永久增益 " + bonus);
}

std::string OpenChest(TreasureMapRunState& run) {
    ++run.keysFound;
    run.sealsSolved = std::min(run.sealsTotal, run.keysFound);
    run.coreUnlocked = run.keysFound >= run.sealsTotal;
    return fmt::format("寻得宝匣，遗珍已放入行囊，并获得寻龙印 {}/{}。{}", run.keysFound, run.sealsTotal,
                       run.coreUnlocked ? "核心入口已经开启。" : "");
}

std::string ReadClue(TreasureMapRunState& run, int index) {
    int discovered = 0;
    for (const int neighbor : NeighborsEight(run, index)) {
        if (!run.scouted[neighbor]) ++discovered;
        run.scouted[neighbor] = true;
    }
    // SpendStep has already taken a step for this move, so the point given back makes it free.
    ++run.stepsLeft;
    return fmt::format("参透残碑，侦察周围 {} 格，并恢复 1 点行动力。", discovered);
}

std::string CollectCell(GameState& state, const GameConfigs& configs, int index) {
    TreasureMapRunState& run = state.treasureMapRun;
    switch (run.cellType[index]) {
        case kPath: return "前路平静，可以继续选择路线。";
        case kVein: ++run.wardCharges; return "引动灵脉，获得 1 枚机关护符。" + CollectRelic(state, configs, index);
        case kChest: return OpenChest(run);
        case kClue: return ReadClue(run, index);
        case kFortune: run.stepsLeft += 2; return "触发仙缘，恢复 2 点行动力。" + CollectRelic(state, configs, index);
        default: return "完成勘测。";
    }
}

// A ward takes the blow first and is used up. Without one, Wound keeps at least 1 hp, so at 10 hp
// a 20 point trap leaves 1 while the text still names 20.
std::string SpringTrap(GameState& state) {
    TreasureMapRunState& run = state.treasureMapRun;
    if (run.wardCharges > 0) return fmt::format("灵脉护符挡下机关，未损失气血。剩余护符 {}。", --run.wardCharges);
    Wound(state, TrapDamage(state));
    return fmt::format("触发守墓机关，气血 -{}{}。", TrapDamage(state), state.hp < 2 ? "，已命悬一线" : "");
}

// Sets completed but leaves the run active: Probe refuses further moves from here on, and the loot
// waits for withdrawal.
std::string TakeCore(TreasureMapRunState& run, const GameConfigs& configs) {
    const TreasureMapConfig* map = configs.TreasureMap(run.tier);
    run.completed = true;
    run.coreUnlocked = true;
    run.fragmentsThisRun = map ? map->fragmentsReward : 0;
    return "已夺得藏宝核心！主奖励已放入行囊，请携宝撤离完成结算。";
}

std::string SpentText(int cost) { return fmt::format("真元 -{}。", cost); }

// Does no checks of its own; StepOnto has to make sure that a step and the true yuan are there
// before any path reaches it.
void SpendStep(GameState& state, int index, int cost) {
    TreasureMapRunState& run = state.treasureMapRun;
    --run.stepsLeft;
    ++run.stepsTaken;
    run.revealed[index] = true;
    run.scouted[index] = true;
    state.stamina -= cost;
}

// The encounter is built before anything is spent, so a missing one costs the player nothing.
// currentIndex is left alone, because the player enters the cell only in ResolveBeastWin.
TreasureProbeResult MeetBeast(GameState& state, const GameConfigs& configs, int index, int cost) {
    TreasureMapRunState& run = state.treasureMapRun;
    std::optional<EncounterConfig> encounter = BuildBeastEncounter(state, configs, run, index);
    if (!encounter) return {Refused, "当前没有可用的凶兽遭遇，请修复游戏数据后重试"};
    SpendStep(state, index, cost);
    run.pendingTrueYuanRefund = cost;
    run.pendingBeastIndex = index;
    return {Beast, SpentText(cost) + "守墓凶兽截断去路，击败它才能踏入此格。", std::move(encounter)};
}

TreasureProbeResult StepOnto(GameState& state, const GameConfigs& configs, int index) {
    TreasureMapRunState& run = state.treasureMapRun;
    // Comes before the step check, so a player with no steps left can still walk back, and a
    // cell's reward can't be taken twice.
    if (run.revealed[index]) {
        run.currentIndex = index;
        return {Retraced, "沿已探明路线折返，不消耗行动力。"};
    }
    if (run.stepsLeft <= 0) return {Refused, "行动力已经耗尽，请沿旧路线折返或携宝撤离"};
    const int type = run.cellType[index];
    if (type == kCore && run.keysFound < run.sealsTotal) {
        return {CoreSealed, fmt::format("核心入口尚未开启，还需 {} 枚寻龙印。", run.sealsTotal - run.keysFound)};
    }
    const int cost = OperationTrueYuanCost(configs, run, type);
    if (cost > 0 && state.stamina < cost) {
        return {Refused, fmt::format("{}需要 {} 真元，当前仅有 {}。可先撤离，恢复后再继续本图。", OperationName(type),
                                     cost, state.stamina)};
    }
    if (type == kBeast) return MeetBeast(state, configs, index, cost);

    // The step is paid before the cell is collected. With one step left, a clue takes stepsLeft
    // from 1 to 0 and back to 1.
    SpendStep(state, index, cost);
    run.currentIndex = index;
    if (type == kCore) return {CoreTaken, SpentText(cost) + TakeCore(run, configs)};
    if (type == kTrap) return {Trapped, SpringTrap(state)};
    return {Entered, (cost > 0 ? SpentText(cost) : "") + CollectCell(state, configs, index)};
}

const EncounterConfig* BeastTemplate(const GameState& state, const GameConfigs& configs, const TreasureMapRunState& run,
                                     int index) {
    const std::string* id = At(run.cellEncounter, index);
    if (const EncounterConfig* named = id && !id->empty() ? configs.Encounter(*id) : nullptr) return named;
    const auto pool = TreasureBeastPool(state, configs);
    // The cell index plus the seed picks the fallback, so the same cell gives the same beast while
    // the pool is unchanged: index 7, seed 100 and 5 beasts give 107 % 5 = 2. Clearing the sign
    // bit keeps the remainder from being negative.
    return pool.empty() ? nullptr : pool[WithoutSignBit(index + run.seed) % Count(pool)];
}

}  // namespace

int BeastChallengeCost(int tier) { return Clamp(tier, 0, 2) + 1; }

// A missing map makes the core free, and a negative configured cost counts as 0.
int OperationTrueYuanCost(const GameConfigs& configs, const TreasureMapRunState& run, int type) {
    if (type == kChest) return ChestOpenCost;
    if (type == kBeast) return BeastChallengeCost(run.tier);
    const TreasureMapConfig* map = configs.TreasureMap(run.tier);
    return type == kCore && map ? std::max(0, map->trueYuanCost) : 0;
}

int TrapDamage(const GameState& state) { return 20 + 6 * std::max(0, state.realmIndex); }

TreasureProbeResult Probe(GameState& state, const GameConfigs& configs, int index) {
    const TreasureMapRunState& run = state.treasureMapRun;
    if (!run.active) return {Refused, "当前没有进行中的探宝"};
    if (run.completed) return {Refused, "核心已经到手，请携宝撤离"};
    if (!IsOnGrid(run, index)) return {Refused, "目标位置无效"};
    if (!IsAdjacentStep(run, index)) return {Refused, "只能前往当前位置上下左右相邻的格子"};

    TreasureProbeResult result = StepOnto(state, configs, index);
    result.index = index;
    result.tileType = run.cellType[index];
    return result;
}

std::optional<EncounterConfig> BuildBeastEncounter(const GameState& state, const GameConfigs& configs,
                                                   const TreasureMapRunState& run, int index) {
    const EncounterConfig* source = BeastTemplate(state, configs, run, index);
    if (!source) return std::nullopt;
    // Multiplies before dividing and then rounds down: 40 attack at tier 1 is 118 * 40 / 100 = 47.
    // The floor applies last, so 10 power at tier 0 becomes 20.
    const auto scaled = [&](int value, int least) {
        return std::max(least, BeastDifficultyPercent(run.tier) * value / 100);
    };
    return EncounterConfig{.id = fmt::format("treasure_beast_{}_{}", run.seed, index),
                           .name = "守墓凶兽",
                           .description = "击败凶兽后才能继续沿此路线前进。",
                           .difficulty = "探宝遭遇",
                           .artId = source->artId,
                           .day = source->day,
                           .power = scaled(source->power, 20),
                           .hp = scaled(source->hp, 20),
                           .attack = scaled(source->attack, 5),
                           .defense = scaled(source->defense, 0)};
}

std::string ResolveBeastWin(GameState& state, const GameConfigs&, int index) {
    TreasureMapRunState& run = state.treasureMapRun;
    if (!run.active) return "探宝已经结束";
    if (!IsOnGrid(run, index) || !run.revealed[index]) return "凶兽格数据已经失效";

    // The cell keeps its encounter, which marks the reward as a beast's.
    run.cellType[index] = kPath;
    run.cellReward[index] = AtClamped(kBeastBagRewards, run.tier);
    run.currentIndex = index;
    ClearPendingBeast(run);
    return "成功降服守墓凶兽，路线已经打通。少量凶兽战利品已放入行囊，撤离时结算。";
}

std::string ResolveBeastLoss(GameState& state, const GameConfigs&, int index) {
    TreasureMapRunState& run = state.treasureMapRun;
    if (!run.active) return "探宝已经结束";
    if (!IsOnGrid(run, index)) return "凶兽格数据已经失效";

    // Twice a trap: at realm index 3 that is 2 * (20 + 18) = 76. The wound stays with the player,
    // while the run is cleared.
    const int damage = 2 * TrapDamage(state);
    Wound(state, damage);
    run.Clear();
    return fmt::format("不敌守墓凶兽，气血 -{}。本次探宝立即结束，行囊中的未结算战利品全部遗失。", damage);
}

// Does nothing once the beast is beaten, because that cell is a path by then.
void CancelBeastProbe(GameState& state, int index) {
    TreasureMapRunState& run = state.treasureMapRun;
    if (!run.active || run.completed || !IsOnGrid(run, index) || run.cellType[index] != kBeast) return;
    // Falls back to the tier's price when no refund was recorded, then leaves the rest to
    // RecoverInterruptedBattle.
    if (run.pendingTrueYuanRefund == 0) run.pendingTrueYuanRefund = BeastChallengeCost(run.tier);
    run.pendingBeastIndex = index;
    RecoverInterruptedBattle(state);
}

}  // namespace TreasureMapService
