/*
 * Runs an expedition from entry to its last node. Begin charges stamina and sets up the run; after
 * that a node goes through ResolvePeaceful, or through SettleBattle if it was fought. Both put
 * loot into the run's temporary fields and move the depth on, and both hand over to Defeat when
 * the party is lost. A beaten boss or an opened hidden exit marks the run as completed.
 */
#include "modes/realms/rules/secret_realm_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

namespace SecretRealmService {
namespace {

constexpr int kMaxExtraFloors = 3;
constexpr int kLeastRestPercent = 10;
constexpr const char* kDefaultArtifact = "artifact_wandering_bell";

// Threat grows by at least 1 even at a node without risk.
void Advance(SecretRealmRunState& run, int risk) {
    ++run.depth;
    run.threat += std::max(1, risk);
}

std::string OpenHiddenExit(SecretRealmRunState& run) {
    run.keys = std::max(0, run.keys - kHiddenExitKeys);
    run.hiddenExitReady = true;
    // ResolvePeaceful returns without calling Advance for this node, so the depth is raised here,
    // and the threat stays as it is.
    ++run.depth;
    return "界钥嵌入暗门，隐藏撤离阵已经稳定。";
}

std::string Rest(GameState& state, const GameConfigs& configs, const SecretRealmNode& node) {
    auto& run = state.secretRealmRun;
    // At realmIndex 3 a rest calms up to 5, but never more than the present threat, so threat
    // can't turn negative. Advance adds the node's own threat afterwards.
    const int calmed = std::min(run.threat, state.realmIndex + 2);
    run.threat -= calmed;
    if (run.wounds > 0) --run.wounds;
    return fmt::format("调息疗伤，{}，威胁 -{}",
                       HealFormation(state, configs, std::max(kLeastRestPercent, node.healPercent)), calmed);
}

std::string SpringTrap(GameState& state, const GameConfigs& configs, const SecretRealmNode& node) {
    // A risk of 4 costs each living member 4 * 3 + 8 = 20 points. This can fell the whole party,
    // which ResolvePeaceful checks after the event.
    const std::string damage = DamageFormation(state, configs, node.risk * 3 + 8);
    AddModifier(state.secretRealmRun, configs, node.modifierId, false);
    return fmt::format("禁制侵蚀队伍，{}{}", damage, node.modifierId.empty() ? "" : "，并受到诅咒");
}

std::string RecordStory(SecretRealmRunState& run, const GameConfigs& configs, SeededRandom& random) {
    run.temporaryStoryClues = EconomyValueService::Add(run.temporaryStoryClues, 1);
    // A region without a loot table still yields the clue, just no essence.
    if (const auto* loot = configs.LootTable(run.regionIndex)) {
        const int essence = RandomRange(random, loot->essenceMin, loot->essenceMax);
        run.temporaryEssence = EconomyValueService::Add(run.temporaryEssence, essence);
    }
    return "命书收录地域尘缘，线索与契灵精魄暂存行囊";
}

std::string ApplyEvent(GameState& state, const GameConfigs& configs, const SecretRealmNode& node) {
    auto& run = state.secretRealmRun;
    auto random = Rng(run, node.lane, Salt::Event);
    if (node.type == "rest") return Rest(state, configs, node);
    if (node.type == "trap" || node.type == "curse") return SpringTrap(state, configs, node);
    if (node.type == "story") return RecordStory(run, configs, random);
    if (node.type == "blessing") {
        AddModifier(run, configs, node.modifierId, true);
        return fmt::format("获得局内祝福「{}」", ModifierName(configs, node.modifierId));
    }
    if (node.type == "artifact") {
        // Replaces an artifact already held. It doesn't go through AddModifier, so the artifact's
        // threatDelta isn't applied.
        run.temporaryArtifactId = node.modifierId.empty() ? kDefaultArtifact : node.modifierId;
        return fmt::format("取得临时法宝「{}」，仅本轮秘境生效", ModifierName(configs, run.temporaryArtifactId));
    }
    if (node.type == "key") {
        run.keys += std::max(1, node.keyDelta);
        AddLoot(run, configs, node.lootScale, random, false);
        return "取得界钥，可开启封锁宝库或隐藏撤离阵";
    }
    if (node.type == "gate") {
        // The count isn't checked here; ResolvePeaceful turns away nodes marked unavailable before
        // this runs.
        --run.keys;
        AddLoot(run, configs, std::max(2.0f, node.lootScale), random, true);
        return "消耗1枚界钥开启封锁宝库";
    }
    // Any type not handled above counts as gathering, which yields no items.
    const bool cache = node.type == "cache";
    AddLoot(run, configs, node.lootScale, random, cache);
    return cache ? "开启宝匣，所得物品已放入临时行囊" : "采集完成，资源已放入临时行囊";
}

void CountProgress(GameState& state) {
    ++state.dailyAdventureProgress;
    ++state.worldProgress;
}

}  // namespace

// A multiplier other than five charges the single price: a cost of 20 becomes 100 at five, but
// stays 20 at three.
int EntryCost(const SecretRealmConfig* realm, int multiplier) {
    return realm ? SaturateToInt(int64_t{std::max(0, realm->entryCost)} * NormalizeRewardMultiplier(multiplier)) : 0;
}

Outcome CanBegin(const GameState& state, const SecretRealmConfig* realm, int multiplier) {
    if (state.secretRealmRun.active) return Failure("已有进行中的秘境，可继续探索或撤离");
    if (!realm) return Failure("当前地域没有稳定秘境入口");
    if (state.mainStageClears < realm->unlockWins) {
        return Failure(fmt::format("主线推进不足，需要首次通关 {} 关", realm->unlockWins));
    }
    const int cost = EntryCost(realm, multiplier);
    return state.stamina < cost ? Failure(fmt::format("真元不足，需要 {}", cost)) : Success();
}

Outcome Begin(GameState& state, const SecretRealmConfig* realm, int multiplier) {
    // Nothing has changed yet at this point, so a refusal costs no stamina and leaves the old run
    // as it was.
    if (auto allowed = CanBegin(state, realm, multiplier); !allowed) return allowed;
    const int cost = EntryCost(realm, multiplier);
    state.stamina -= cost;
    auto& run = state.secretRealmRun;
    // Comes before the fields are filled in, so that nothing from the last run lingers and the new
    // values aren't wiped.
    run.Clear();
    run.rewardMultiplier = NormalizeRewardMultiplier(multiplier);
    run.active = true;
    run.realmId = realm->id;
    run.regionIndex = realm->regionIndex;
    // Progress and clears feed the seed, so runs begun later differ. With worldProgress 2, region
    // 1 and no clears it is 15838 + 101 + 0 + 11490 = 27429.
    run.seed = state.worldProgress * 7919 + run.regionIndex * 101 + state.secretRealmClears * 3571 + 11490;
    // One more floor for every two realms, up to three: realmIndex 5 adds 2, and 6 or more adds 3.
    run.maxDepth = realm->baseDepth + std::min(kMaxExtraFloors, state.realmIndex / 2);
    EnsureFormationVitals(state);
    return Success(fmt::format("踏入「{}」，真元 -{}{}。每名成员的生命、阵亡与创伤会持续到本轮结束。", realm->name,
                               cost, multiplier == kFivefold ? "，五倍探索奖励已锁定" : ""));
}

bool IsFormationLocked(const GameState& state) { return state.secretRealmRun.active; }

std::string ResolvePeaceful(GameState& state, const GameConfigs& configs, const SecretRealmNode& node) {
    auto& run = state.secretRealmRun;
    if (!run.active) return "路线已经消失";
    if (!node.available) return node.unavailableReason;
    // Placed after the refusals, so a node that can't be entered doesn't count as progress.
    CountProgress(state);
    // A party with nobody standing loses before the node takes effect. The second check below
    // catches those whom the event itself felled.
    if (!HasLivingFormation(state)) return "全员重伤，" + Defeat(state, configs);
    if (node.type == "hidden_exit") return OpenHiddenExit(run);
    std::string text = ApplyEvent(state, configs, node);
    Advance(run, node.risk);
    if (!HasLivingFormation(state)) text += "。全员重伤，" + Defeat(state, configs);
    return text;
}

std::string ResolveBattleWin(GameState& state, const GameConfigs& configs, const SecretRealmNode& node) {
    auto& run = state.secretRealmRun;
    if (!run.active) return "当前战斗没有可结算的秘境节点";
    const bool boss = node.type == "boss";
    // Made before Advance changes the run that it is derived from.
    auto random = Rng(run, node.lane, Salt::BattleLoot);
    AddLoot(run, configs, node.lootScale, random, boss || node.type == "elite");
    ++run.totalBattles;
    ++state.adventureWins;
    CountProgress(state);
    Advance(run, node.risk);
    if (!boss) return "战斗胜利，战利品已放入临时行囊";
    run.bossDefeated = true;
    run.temporaryStoryClues = EconomyValueService::Add(run.temporaryStoryClues, 1);
    const auto* realm = configs.SecretRealm(run.regionIndex);
    return (realm ? realm->bossName : SecretRealmConfig{}.bossName) + "已败，深层撤离阵完全稳定";
}

std::string SettleBattle(GameState& state, const GameConfigs& configs, const SecretRealmNode& node,
                         const AutoBattleResult& result) {
    // A loss skips the aftermath, since Defeat ends the run and there is no health to carry on.
    if (!result.win) return Defeat(state, configs);
    // An empty list of allies leaves health unchanged, but the win still counts.
    ApplyBattleAftermath(state, result);
    return ResolveBattleWin(state, configs, node);
}

bool IsCompleted(const SecretRealmRunState& run) { return run.bossDefeated || run.hiddenExitReady; }

bool CanExtract(const GameState& state, const GameConfigs& configs) {
    const auto& run = state.secretRealmRun;
    // Before the first node is done, leaving is allowed just when no route is open, so that a run
    // can't get stuck at its start.
    return run.active && (run.depth > 0 || !AnyOf(Choices(state, configs), &SecretRealmNode::available));
}

}  // namespace SecretRealmService
