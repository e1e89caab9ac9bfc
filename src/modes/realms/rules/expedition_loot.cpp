/*
 * Gathers an expedition's loot in the run's temporary fields and moves it into the player's state
 * when the run ends. AddLoot fills those fields; Defeat cuts them by LossRate, while Extract keeps
 * them whole and may add sand and a first clear's reward. Both finish in CommitTemporary, which
 * pays and then clears the run, so whatever needs the run must happen before it. kLootKinds ties
 * each resource to its field and payment for scaling, summary and payout alike.
 */
#include "modes/realms/rules/expedition_loot.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/event_rule_service.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/item_quality_service.h"
#include "modes/realms/rules/expedition_floors.h"
#include "modes/realms/rules/expedition_party.h"

namespace SecretRealmService {
namespace {

using Run = SecretRealmRunState;

// Percent lost, by realm index. Indexes past either end use the nearest entry: 0 loses 25, 9 loses
// 80.
constexpr int kLossRates[] = {25, 32, 40, 50, 60, 68, 75, 80};
constexpr int kItemChanceBonus = 10;
constexpr int kSandDoublingChance = 35;

void Gain(auto& total, int amount) {
    if (amount > 0) total = EconomyValueService::Add(total, amount);
}

// Gives each field its own plain function, so the table can mix fields of different number types.
template <auto field>
void PayInto(GameState& state, int amount) {
    Gain(state.*field, amount);
}

struct LootKind {
    const char* name;
    int Run::*held;
    void (*pay)(GameState&, int);
};

constexpr LootKind kLootKinds[] = {
    {"灵石", &Run::temporaryStones, PayInto<&GameState::spiritStones>},
    {"修为", &Run::temporaryCultivation, PayInto<&GameState::cultivation>},
    {"灵草", &Run::temporaryHerbs, PayInto<&GameState::herbs>},
    {"玄铁", &Run::temporaryOre, PayInto<&GameState::ore>},
    {"太初灵砂", &Run::temporarySand, PayInto<&GameState::artifactSand>},
    {"契缘符", &Run::temporaryTokens, PayInto<&GameState::fateTokens>},
    {"契灵精魄", &Run::temporaryEssence, PayInto<&GameState::companionEssence>},
    {"尘缘线索", &Run::temporaryStoryClues, PayInto<&GameState::storyClues>},
};

// Widens before multiplying and saturates after, so a large haul does not overflow; negative
// amounts count as 0.
int Multiplied(int amount, int multiplier) {
    return SaturateToInt(int64_t{std::max(0, amount)} * NormalizeRewardMultiplier(multiplier));
}

void AddTemporaryItem(Run& run, const std::string& id) {
    if (id.empty()) return;
    if (auto* entry = FindBy(run.temporaryItems, &InventoryEntry::id, id)) {
        Gain(entry->amount, 1);
    } else {
        run.temporaryItems.emplace_back(id, 1);
    }
}

// Held modifiers add up before they multiply: with a lootMultiplier of 1.5, scale 2 and modifiers
// of +20 and -10, the factor is 1.5 × 2 × 1.1 = 3.3. The last term never falls below 0.25.
float StoneFactor(const Run& run, const GameConfigs& configs, const SecretRealmConfig& realm, float scale) {
    int lootPercent = 0;
    for (const auto* modifier : HeldModifiers(run, configs)) lootPercent += modifier->lootPercent;
    return std::max(0.1f, realm.lootMultiplier) * scale *
           std::max(0.25f, static_cast<float>(lootPercent + 100) / 100.0f);
}

std::string FellowName(const GameConfigs& configs, std::string_view id) {
    const auto* row = configs.Fellow(id);
    return row ? row->name : "契灵";
}

void ScaleTemporary(Run& run, int percent) {
    for (const auto& kind : kLootKinds) run.*kind.held = EconomyValueService::ScalePositive(run.*kind.held, percent);
    for (auto& item : run.temporaryItems) item.amount = EconomyValueService::ScalePositive(item.amount, percent);
    std::erase_if(run.temporaryItems, [](const auto& item) { return item.amount <= 0; });
}

/// Pays the loot, ends the run and returns the text that follows a settlement's headline.
std::string CommitTemporary(GameState& state, const GameConfigs& configs) {
    auto& run = state.secretRealmRun;
    // Old saves may hold soul shards as loot. They never pay: only a first clear grants shards.
    run.temporaryFellowShards = 0;
    const int multiplier = run.rewardMultiplier;
    // Built while the run still holds its loot, with the same multiplier as the payments below.
    std::string text =
        fmt::format("{}：{}", multiplier == kFivefold ? "（最终入账5倍）" : "", LootSummary(run, configs, true));
    for (const auto& kind : kLootKinds) kind.pay(state, Multiplied(run.*kind.held, multiplier));
    for (const auto& item : run.temporaryItems) {
        EventRuleService::AddInventory(state, configs, item.id, Multiplied(item.amount, multiplier));
    }
    run.Clear();
    return text;
}

std::string GrantFirstClearFellowSoul(GameState& state, const GameConfigs& configs) {
    const auto& run = state.secretRealmRun;
    const std::string key = IsBlank(run.realmId) ? fmt::format("secret_region_{}", run.regionIndex) : run.realmId;
    // The claim is recorded before the loot table is consulted, so a realm without a fellow also
    // counts as claimed, and later clears return an empty text.
    if (!AddUnique(state.claimedSecretRealmSoulRewards, key)) return {};
    const auto* loot = configs.LootTable(run.regionIndex);
    if (!loot || IsBlank(loot->fellowId)) return "秘境首通记录已保存";
    // Read before the grant, which may add the fellow.
    const bool known = state.FindFellow(loot->fellowId) != nullptr;
    const int shards = FirstClearShards(run.regionIndex);
    const std::string granted = EventRuleService::GrantFellow(state, configs, loot->fellowId, shards);
    return "秘境首通奖励：" +
           (known ? fmt::format("{}命魂 +{}", FellowName(configs, loot->fellowId), shards) : granted);
}

// Without sand no draw is made. The draw rests on the run's seed and depth, so repeating it on the
// same run gives the same answer.
std::string ApplyHiddenExitItemDouble(Run& run) {
    const int sand = run.temporarySand;
    if (sand <= 0 || Rng(run, 0, Salt::HiddenExit).Next(100) >= kSandDoublingChance) return "本次未触发太初灵砂翻倍";
    Gain(run.temporarySand, sand);
    return fmt::format("太初灵砂 ×{} → ×{}", sand, run.temporarySand);
}

}  // namespace

// Both ends can be drawn and may come in either order. Equal ends return without using the
// generator.
int RandomRange(SeededRandom& random, int min, int max) {
    const auto [low, high] = std::minmax(min, max);
    return low == high ? low : random.Next(low, SaturateToInt(int64_t{high} + 1));
}

// Only stones take the full factor. Herbs and ore ignore scales below 1, and cultivation and
// essence ignore the scale altogether. The order of the draws decides what a given generator
// yields, so moving a line changes the loot.
void AddLoot(Run& run, const GameConfigs& configs, float scale, SeededRandom& random, bool allowItem) {
    const auto* loot = configs.LootTable(run.regionIndex);
    const auto* realm = configs.SecretRealm(run.regionIndex);
    if (!loot || !realm) return;
    const auto roll = [&](float factor, int min, int max) {
        return TruncateToInt(factor * static_cast<float>(RandomRange(random, min, max)));
    };
    Gain(run.temporaryStones, roll(StoneFactor(run, configs, *realm, scale), loot->stoneMin, loot->stoneMax));
    // Cultivation borrows the stone range with half the lower bound: 100 to 200 stones gives 50 to
    // 200.
    Gain(run.temporaryCultivation, RandomRange(random, loot->stoneMin / 2, loot->stoneMax));
    Gain(run.temporaryHerbs, roll(std::max(1.0f, scale), loot->herbMin, loot->herbMax));
    Gain(run.temporaryOre, roll(std::max(1.0f, scale), loot->oreMin, loot->oreMax));
    Gain(run.temporaryEssence, RandomRange(random, loot->essenceMin, loot->essenceMax));
    if (random.Next(100) < loot->tokenChance) Gain(run.temporaryTokens, 1);
    // Item and sand are drawn last, so leaving them out does not alter the rolls above.
    if (!allowItem) return;
    if (random.Next(100) < loot->itemChance + kItemChanceBonus) AddTemporaryItem(run, loot->itemId);
    if (random.Next(100) < loot->sandChance) Gain(run.temporarySand, 1);
}

int LossRate(int realmIndex) { return AtClamped(kLossRates, realmIndex); }

// Shows the held amounts during a run and the multiplied ones at settlement, matching what
// CommitTemporary pays.
std::string LootSummary(const Run& run, const GameConfigs& configs, bool finalSettlement) {
    const auto shown = [&](int amount) { return Multiplied(amount, finalSettlement ? run.rewardMultiplier : 1); };
    std::vector<std::string> entries;
    for (const auto& kind : kLootKinds) {
        if (run.*kind.held > 0) entries.push_back(fmt::format("{} {}", kind.name, shown(run.*kind.held)));
    }
    for (const auto& item : run.temporaryItems) {
        const auto* row = configs.Item(item.id);
        const auto name = row ? ItemQualityService::RichName(row->name, ItemQualityService::Rank(*row)) : item.id;
        entries.push_back(fmt::format("{}×{}", name, shown(item.amount)));
    }
    if (run.temporaryFellowShards > 0) {
        entries.push_back(
            fmt::format("{}命魂 {}", FellowName(configs, run.temporaryFellowId), shown(run.temporaryFellowShards)));
    }
    return entries.empty() ? "暂无战利品" : Join(entries, "、");
}

// Region 3 gives 3 × 2 + 10 = 16 shards; a negative index gives 10.
int FirstClearShards(int regionIndex) { return std::max(0, regionIndex) * 2 + 10; }

std::string Defeat(GameState& state, const GameConfigs& configs) {
    if (!state.secretRealmRun.active) return "秘境探索已经结束";
    const int loss = LossRate(state.realmIndex);
    // The argument is the share kept: at realm index 2 the loss is 40, so 500 stones become 300.
    ScaleTemporary(state.secretRealmRun, 100 - loss);
    return fmt::format("战败损失 {}%，护持残留{}", loss, CommitTemporary(state, configs));
}

std::string Extract(GameState& state, const GameConfigs& configs, bool completed) {
    auto& run = state.secretRealmRun;
    if (!run.active) return "当前没有进行中的秘境";
    const std::string firstClear = completed ? GrantFirstClearFellowSoul(state, configs) : "";
    // Doubled before the payout, or the extra sand would never be paid.
    const std::string bonus = run.hiddenExitReady ? ApplyHiddenExitItemDouble(run) : "";
    // An early extraction counts toward the best depth, but only a completed one counts as a
    // clear; Defeat changes neither.
    state.secretRealmBestDepth = std::max(state.secretRealmBestDepth, run.depth);
    if (completed) ++state.secretRealmClears;

    std::string text = "撤离成功" + CommitTemporary(state, configs);
    if (!firstClear.empty()) text += "\n" + firstClear;
    if (!bonus.empty()) text += "\n隐藏撤离额外收益：" + bonus;
    return text;
}

}  // namespace SecretRealmService
