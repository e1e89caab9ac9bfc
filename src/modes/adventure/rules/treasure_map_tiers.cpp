/*
 * Decides which treasure map a player may open and starts a run on it. CheckMap is the shared
 * gate: the lock texts, the tier choice and Begin use it, so the reason shown and the rule
 * enforced agree. TryAdvanceTier raises treasureTierUnlocked without a run, and Begin may raise it
 * too.
 */
#include "base/lists.h"
#include "base/text.h"
#include "companions/rules/companion_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/adventure/rules/treasure_map_service.h"

namespace TreasureMapService {
namespace {

constexpr int kHighestTier = 2;

// Reports the first unmet need in the order realm, power, fragments. Fragments are compared here,
// not taken.
Outcome CheckThresholds(const GameState& state, const GameConfigs& configs, const TreasureMapConfig& map) {
    if (state.realmIndex < map.unlockRealm) {
        if (configs.Realms.empty()) return Failure(fmt::format("需要境界：第 {} 境", map.unlockRealm));
        return Failure("需要境界：" + configs.Realm(map.unlockRealm).name);
    }
    if (const int power = CompanionService::FormationPower(state, configs); power < map.unlockPower) {
        return Failure(fmt::format("需要阵力 {}，当前 {}", map.unlockPower, power));
    }
    if (state.mapFragments < map.fragmentsNeeded) {
        return Failure(fmt::format("需要残图碎片 {}，当前 {}", map.fragmentsNeeded, state.mapFragments));
    }
    return Success("可以进入");
}

Outcome CheckMap(const GameState& state, const GameConfigs& configs, const TreasureMapConfig* map) {
    if (!map || map->tier < 0) return Failure("该藏宝图尚未配置");
    // Reaches one tier past the unlocked one: with 0 unlocked, tiers 0 and 1 get through and tier
    // 2 is refused.
    if (map->tier > state.treasureTierUnlocked + 1) return Failure("请先解锁上一图阶");
    return CheckThresholds(state, configs, *map);
}

}  // namespace

const TreasureMapConfig* ExactMap(const GameConfigs& configs, int tier) {
    return FindBy(configs.TreasureMaps, &TreasureMapConfig::tier, tier);
}

bool CanBeginTier(const GameState& state, const GameConfigs& configs, int tier) {
    return CheckMap(state, configs, ExactMap(configs, tier)).ok;
}

std::string TierLockReason(const GameState& state, const GameConfigs& configs, int tier) {
    return CheckMap(state, configs, ExactMap(configs, tier)).message;
}

// Compares tiers instead of relying on the table's order; -1 means that no map is open to the
// player.
int SelectTier(const GameState& state, const GameConfigs& configs) {
    int best = -1;
    for (const TreasureMapConfig& map : configs.TreasureMaps) {
        if (map.tier > best && CheckMap(state, configs, &map)) best = map.tier;
    }
    return best;
}

const TreasureMapConfig* OfferTier(const GameState& state, const GameConfigs& configs) {
    const int tier = SelectTier(state, configs);
    return tier < 0 ? nullptr : configs.TreasureMap(tier);
}

bool TryAdvanceTier(GameState& state, const GameConfigs& configs) {
    if (state.treasureTierUnlocked >= kHighestTier) return false;
    // The next tier is one step up by construction, so only the thresholds need checking, and a
    // call raises the tier by at most one.
    const TreasureMapConfig* next = configs.TreasureMap(state.treasureTierUnlocked + 1);
    if (!next || !CheckThresholds(state, configs, *next)) return false;
    ++state.treasureTierUnlocked;
    return true;
}

Outcome Begin(GameState& state, const GameConfigs& configs, int tier) {
    if (state.treasureMapRun.active) return Failure("已有进行中的探宝，可继续探索或携宝撤离");
    const TreasureMapConfig* map = ExactMap(configs, tier);
    if (!map) return Failure("当前没有这张藏宝图");
    if (auto allowed = CheckMap(state, configs, map); !allowed) return allowed;

    // Starting the tier above unlocks it, and max keeps a replay of a lower tier from lowering the
    // record.
    state.treasureTierUnlocked = std::max(state.treasureTierUnlocked, tier);
    // Raised before Generate, which therefore receives the state with the new number.
    ++state.treasureMapAttemptSerial;
    Generate(state, configs, *map);
    return Success(
        fmt::format("免费展开「{}」。行走与侦察不消耗真元；开启宝匣、挑战凶兽与夺取核心时消耗。先收集 {} "
                    "枚寻龙印，再前往地图顶端。",
                    map->name, map->coreSeals));
}

}  // namespace TreasureMapService
