/*
 * Works out what a won floor pays and books it in the run. Event weights and loot tables give an
 * average yield per stamina point, which BudgetTarget stretches over thirty floors as a rising
 * cumulative curve. Issue pays the gap between that curve and what the run has already issued, so
 * a skipped floor's share is made up by the next payment. The preview and the grants share this
 * path, but the preview spends from a copy of the run. The grants do not look at rewardedFloors,
 * so the caller decides whether a floor is still due.
 */
#include "modes/realms/rules/endless_budget.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/realms/rules/decimal.h"
#include "modes/realms/rules/realm_domains.h"

namespace EndlessSecretRealmService {
namespace {

using Run = EndlessSecretRealmRunState;

constexpr int64_t kMicros = 1'000'000;
constexpr std::string_view kLootingTypes[] = {"resource", "key", "cache", "gate", "battle", "elite", "boss"};
constexpr std::string_view kSandTypes[] = {"gate", "cache", "elite", "boss"};

// Ties a resource to its reward key and, through a member pointer, to the run's counter, so that
// Issue can serve them all.
struct Share {
    Resource resource;
    const char* key;
    int Run::*issued;
};

constexpr Share kFloorShares[] = {{Resource::Stone, "stone", &Run::issuedStone},
                                  {Resource::Herb, "herb", &Run::issuedHerb},
                                  {Resource::Ore, "ore", &Run::issuedOre},
                                  {Resource::Essence, "essence", &Run::issuedEssence}};
constexpr Share kCheckpointShare = {Resource::Sand, "sand", &Run::issuedSand};

// Cumulative, not per floor: floor 10 gives 700, floor 20 gives 1700, and floor 30 and beyond give
// 3000.
int WeightedFloor(int floor) {
    int weight = 0;
    for (int i = 1; i <= std::min(floor, kLastRewardedFloor); ++i) weight += i <= 10 ? 70 : i <= 20 ? 100 : 130;
    return weight;
}

Decimal RegionalEventContribution(const SecretEventConfig& event, Resource resource) {
    if (resource == Resource::Sand) return Has(kSandTypes, event.type) ? 1 : 0;
    const bool loots = Has(kLootingTypes, event.type);
    if (resource == Resource::Essence) return loots || event.type == "story" ? 1 : 0;
    if (!loots) return 0;
    // The least that an event counts for, whatever its lootScale. At 0.5 a battle counts 0.5 for
    // stone but 1 for herb and ore, and a gate counts 2 for all three.
    const float least = event.type == "gate" ? 2.0f : resource == Resource::Stone ? 0.0f : 1.0f;
    return Decimal::FromFloat(std::max(least, event.lootScale));
}

Decimal AverageContribution(const GameConfigs& configs, int domain, Resource resource) {
    int64_t totalWeight = 0;
    Decimal sum;
    for (const auto* event : configs.SecretEventPool(domain)) {
        if (event->weight <= 0) continue;
        totalWeight += event->weight;
        sum = sum + event->weight * RegionalEventContribution(*event, resource);
    }
    // An empty pool, or one without positive weights, yields 0 instead of a division by zero.
    return totalWeight > 0 ? sum / totalWeight : 0;
}

// The midpoint of the table's range, kept exact: 3 to 6 gives 4.5. Sand has no range here and must
// not be passed, as it would get the essence figures.
Decimal MeanRoll(const LootTableConfig& loot, Resource resource) {
    if (resource == Resource::Stone) return Decimal(loot.stoneMin + loot.stoneMax) / 2;
    if (resource == Resource::Herb) return Decimal(loot.herbMin + loot.herbMax) / 2;
    if (resource == Resource::Ore) return Decimal(loot.oreMin + loot.oreMax) / 2;
    return Decimal(loot.essenceMin + loot.essenceMax) / 2;
}

/// Counts what is due of a share as issued, and returns it as one pair of a reward expression.
std::string Issue(Run& run, const GameConfigs& configs, const Share& share, int floor) {
    const int64_t due = BudgetTarget(configs, run.bracket, share.resource, floor) - run.*share.issued;
    // With a target of 120 and 90 issued, 30 is paid. A target below the issued total pays 0 and
    // takes nothing back, and the upper bound keeps the counter from overflowing.
    const int pay = Clamp(SaturateToInt(due), 0, kIntMax - std::max(0, run.*share.issued));
    run.*share.issued += pay;
    return fmt::format("{}:{}", share.key, pay);
}

std::string IssueFloor(Run& run, const GameConfigs& configs, int floor) {
    std::vector<std::string> pairs;
    for (const auto& share : kFloorShares) pairs.push_back(Issue(run, configs, share, floor));
    // Unlike the resources, tokens have no cumulative target: each call adds the floor's amount
    // until the daily cap cuts it short. Once the cap is reached the pair is left out.
    const int tokens = std::min(FloorFateToken(run.bracket, floor), kDailyTokenCap - run.issuedToken);
    if (tokens > 0) {
        run.issuedToken += tokens;
        pairs.push_back(fmt::format("token:{}", tokens));
    }
    return Join(pairs, "|");
}

bool HasBudget(const GameConfigs& configs, int domain) {
    return configs.LootTable(RealmDomains::Nearest(domain)) && configs.SecretRealm(RealmDomains::Nearest(domain));
}

}  // namespace

// Rises by one every three domains: 3 for domains 0 to 2, 4 for 3 to 5, and 6 from domain 9 on.
int RouteCost(int domain) { return 3 + Clamp(domain / 3, 0, 3); }

int64_t RegionalBaselineBudgetMicros(const GameConfigs& configs, int domain, Resource resource) {
    // The two tables are dereferenced below, so both rows must exist.
    if (!HasBudget(configs, domain)) return 0;
    domain = RealmDomains::Nearest(domain);
    const auto& loot = *configs.LootTable(domain);
    const auto& realm = *configs.SecretRealm(domain);
    // The boss floor is taken off here and added back as its own term: a baseDepth of 5 in domain
    // 4 gives 5 + 2 - 1 = 6.
    const int floors = std::max(0, realm.baseDepth + std::min(3, domain / 2) - 1);
    const int cost = std::max(1, realm.entryCost);

    // A lane is an event 62 times in 100; of the rest, 28 in 100 are elites. The boss ends every run.
    const Decimal events = AverageContribution(configs, domain, resource) * Decimal(62, 2);
    // 0.38 * 0.72 = 0.2736 for battles and 0.38 * 0.28 = 0.1064 for elites. With the 0.62 for
    // events they add up to 1, so a change to one needs the others adjusted.
    const Decimal battles(2736, 4);
    const Decimal elites(1064, 4);
    if (resource == Resource::Sand) {
        // Plain battles give no sand, and the boss counts as one roll. For 6 floors, events at
        // 0.31, a cost of 4 and a sandChance of 20: (6 * 0.4164 + 1) / 4 * 20 / 100 = 0.17492, or
        // 174920 millionths.
        return ((floors * (events + elites) + 1) / cost * loot.sandChance * kMicros / 100).Rounded();
    }
    const bool scales = resource != Resource::Essence;
    // An elite counts as 1.8 rolls and the boss as 2.8, except for essence, where each counts as
    // one.
    const Decimal eliteScale = scales ? Decimal(18, 1) : 1;
    const Decimal bossScale = scales ? Decimal(28, 1) : 1;
    const Decimal rollsPerStamina = (floors * (events + battles + elites * eliteScale) + bossScale) / cost;
    const Decimal multiplier = resource == Resource::Stone ? Decimal::FromFloat(realm.lootMultiplier) : 1;
    return (MeanRoll(loot, resource) * multiplier * rollsPerStamina * kMicros).Rounded();
}

int64_t BudgetTarget(const GameConfigs& configs, int domain, Resource resource, int floor) {
    // The baseline can be as large as the 64-bit maximum, so the product needs 128 bits. Dividing
    // last loses only the final fraction: 2.5 per stamina at cost 3 is 225 over thirty floors, and
    // floor 10 gets 225 * 700 / 3000 = 52.5, cut to 52.
    const __int128 micros = RegionalBaselineBudgetMicros(configs, domain, resource);
    return static_cast<int64_t>(micros * RouteCost(domain) * kLastRewardedFloor * WeightedFloor(floor) /
                                (__int128{WeightedFloor(kLastRewardedFloor)} * kMicros));
}

int FloorFateToken(int domain, int floor) {
    // Runs from 0.5 in domain 0 to 1.5 in domain 11, while the floor factor runs from 11.11 to
    // 33.33. The first floor of domain 0 thus gives 5.555, rounded to 6.
    const double byDomain = RealmDomains::Nearest(domain) * 0.09090909090909091 + 0.5;
    const double byFloor = ((Clamp(floor, 1, kLastRewardedFloor) - 1) * 2.0 / 29 + 1) * 11.11;
    return RoundAwayToInt(byDomain * byFloor);
}

std::string RewardPreview(const Run& run, const GameConfigs& configs, int floor) {
    if (floor > kLastRewardedFloor || Has(run.rewardedFloors, floor) || !HasBudget(configs, run.bracket)) return {};
    // Issue adds to the counters, so the preview works on a copy. The checkpoint's sand has its
    // own counter and does not affect the floor's shares.
    Run trial = run;
    std::string expression = IssueFloor(trial, configs, floor);
    if (floor % kCheckpointSpacing == 0) expression += "|" + Issue(trial, configs, kCheckpointShare, floor);
    return expression;
}

std::string GrantFloorReward(GameState& state, const GameConfigs& configs, int floor) {
    auto& run = state.endlessSecretRealmRun;
    // Without a budget the tokens are withheld too, although they do not depend on the tables.
    return HasBudget(configs, run.bracket) ? RewardUtility::Apply(state, IssueFloor(run, configs, floor)) : "";
}

std::string GrantCheckpointReward(GameState& state, const GameConfigs& configs, int floor) {
    // Needs no HasBudget test: the target is then 0, and so is the payment.
    return RewardUtility::Apply(state, Issue(state.endlessSecretRealmRun, configs, kCheckpointShare, floor));
}

}  // namespace EndlessSecretRealmService
