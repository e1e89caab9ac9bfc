/*
 * Computes what a fellow's growth costs, how far it may go, which attributes it yields and what a
 * reset gives back. The paid upgrades come in pairs: a check that returns the reason for a
 * refusal, and an action that repeats the check, deducts the cost and then raises the counter.
 * Costs are read from the current counter, so the deduction has to come before the increment. The
 * helpers that price a step from a bare level serve both the next upgrade and the refund sums,
 * which keeps the two in agreement. Essence and jade are held by the game state, shards by the
 * fellow itself.
 */
#include "companions/rules/companion_service.h"

#include <algorithm>

#include "base/lists.h"
#include "base/number_format.h"
#include "base/text.h"
#include "companions/rules/fellow_progression_service.h"
#include "companions/rules/fellow_texts.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/pill_service.h"
#include "growth/rules/realm_progression_service.h"

namespace CompanionService {
namespace {

constexpr int kLevelsPerBreakthrough = 5;
/// The cap of a fellow that has never broken through.
constexpr int kFirstLevelCap = 10;
constexpr int kMaxTransmutation = 50;
constexpr float kRefundShare = 0.8f;

// The integer division makes steps of five levels: levels 1 to 5 cost 5 each, 6 to 10 cost 8, 11
// to 15 cost 11.
int LevelCostAt(int level) { return 3 * (std::max(0, level - 1) / 5) + 5; }
int ExperienceNeedAt(int level) { return 35 * std::max(1, level) + 120; }
int BreakthroughNeedAt(int breakthrough) { return 2 * std::max(0, breakthrough) + 3; }

// Price of going from `stars` to the next one. For base 40 the steps from 1 to 7 stars cost 40,
// 60, 80, 100, 120, 240 and 480: half a base more each time, then two jumps.
int StarNeedAt(const FellowConfig& config, int stars) {
    constexpr int kBaseByRank[] = {40, 60, 90, 120, 160};
    const int base = kBaseByRank[QualityRank(config.quality) - 1];
    if (stars >= 7) return 12 * base;
    if (stars == 6) return 6 * base;
    return base + base * std::max(0, stars - 1) / 2;
}

int SoulTransmutationNeedAt(const FellowConfig& config, int level) {
    // The rarer the fellow, the fewer shards it has to spare.
    constexpr int kBaseByRank[] = {100, 80, 60, 50, 30};
    // One factor for each ten levels, plus a twentieth of the base per level within the ten. For
    // base 100, level 9 costs 100 + 45 = 145, level 10 costs 200 and level 25 costs 400 + 25 =
    // 425. Level 50 would index past the end, hence the clamped lookup.
    constexpr int kFactorByTen[] = {1, 2, 4, 7, 11};
    const int base = kBaseByRank[QualityRank(config.quality) - 1];
    level = std::clamp(level, 0, kMaxTransmutation);
    return base * AtClamped(kFactorByTen, level / 10) + base * (level % 10) / 20;
}

/// The cost of every step from `first` up to, but not from, `reached`.
int SumOfSteps(int first, int reached, auto costAt) {
    int sum = 0;
    // When `reached` is not above `first` the sum is 0, so a fellow at its starting values has
    // cost nothing.
    for (int step = first; step < reached; ++step) sum += costAt(step);
    return sum;
}

// Owning exactly the needed amount is enough.
Outcome Covers(int owned, int need, const char* shortage) {
    return owned >= need ? Success() : Failure(fmt::format("{}需要 {}", shortage, need));
}

// Rounds down: 8 spent gives back 6, and 1 spent gives back 0.
int RefundOf(int spent) { return TruncateToInt(static_cast<float>(spent) * kRefundShare); }

// Level, skill and stars start at 1, the other counters at 0. Shards are left alone because
// ResetRefund adds the refund to them; the acquired flag and the soul resonance level stay too.
void ResetGrowth(FellowState& fellow) {
    fellow.level = fellow.skillLevel = fellow.stars = 1;
    fellow.exp = fellow.bond = fellow.breakthrough = fellow.soulTransmutationLevel = 0;
    fellow.pendingSoulStarEffects.clear();
    fellow.pendingSoulStarEffectCount = 0;
    for (auto* text :
         {&fellow.lastBondTalkDate, &fellow.equippedWeaponId, &fellow.equippedArmorId, &fellow.equippedArtifactId,
          &fellow.weaponInstanceId, &fellow.armorInstanceId, &fellow.artifactInstanceId}) {
        text->clear();
    }
}

}  // namespace

std::vector<const FellowConfig*> Acquired(const GameState& state, const GameConfigs& configs) {
    std::vector<const FellowConfig*> owned;
    for (const auto& fellow : state.fellows) {
        // A record without a config row is skipped, so the list holds no null pointers but may be
        // shorter than the number of acquired fellows.
        const FellowConfig* config = fellow.acquired ? configs.Fellow(fellow.id) : nullptr;
        if (config) owned.push_back(config);
    }
    return owned;
}

const FellowState* Saved(const GameState& state, std::string_view id) { return state.FindFellow(id); }

FellowState* Saved(GameState& state, std::string_view id) { return state.FindFellow(id); }

// The price tables are indexed with the rank minus 1, so the result must stay within 1 to 5.
// Unknown text is raised to index 0 for that reason.
int QualityRank(std::string_view quality) { return std::max(0, IndexOf(kQualityNames, quality)) + 1; }

bool IsBeast(const FellowConfig& config) { return config.type == "灵兽"; }

// No breakthrough gives 10, three give 25.
int BreakthroughLevelCap(const FellowState& fellow) {
    return kLevelsPerBreakthrough * std::max(0, fellow.breakthrough) + kFirstLevelCap;
}

// Realm index 2 with phase 1 gives 10 + 2 + 10 = 22. This cap moves in steps of 2 and 5, so it
// often falls between two breakthrough caps.
int RealmLevelCap(const GameState& state) {
    const int phase = RealmProgressionService::MinorRealmIndex(state.realmIndex, state.realmStage);
    return 5 * std::max(0, state.realmIndex) + 2 * phase + 10;
}

int LevelCap(const GameState& state, const FellowState& fellow) {
    return std::min(BreakthroughLevelCap(fellow), RealmLevelCap(state));
}

int NextBreakthroughCap(const FellowState& fellow) { return BreakthroughLevelCap(fellow) + kLevelsPerBreakthrough; }

int ReachableLevelCap(const GameState& state, const FellowState& fellow) {
    const int realm = RealmLevelCap(state);
    // Rounds the realm's cap down to a breakthrough cap: 23 becomes 23 - 13 % 5 = 20. The maximum
    // below covers a fellow whose breakthroughs already lie beyond that, such as one with cap 25,
    // which can reach 23.
    const int opened = realm - (realm - kFirstLevelCap) % kLevelsPerBreakthrough;
    return std::max(opened, LevelCap(state, fellow));
}

bool CanBreakthroughByRealm(const GameState& state, const FellowState& fellow) {
    // The realm has to hold the whole next step: from cap 20 it must allow 25, and 24 is not
    // enough.
    return RealmLevelCap(state) >= NextBreakthroughCap(fellow);
}

int SoulTransmutationCap(int stars) {
    // Indexed by stars minus 1. One star gives 0, which CanSoulTransmute reports as not yet open;
    // star counts outside the table use its nearest end.
    constexpr int kCapByStars[kMaxStars] = {0, 10, 10, 20, 20, 30, 40, kMaxTransmutation};
    return AtClamped(kCapByStars, stars - 1);
}

int SoulTransmutationCap(const FellowState& fellow) { return SoulTransmutationCap(fellow.stars); }

int LevelCost(const FellowState& fellow) { return LevelCostAt(fellow.level); }
int ExperienceNeed(const FellowState& fellow) { return ExperienceNeedAt(fellow.level); }
int BreakthroughNeed(const FellowState& fellow) { return BreakthroughNeedAt(fellow.breakthrough); }
int StarNeed(const FellowConfig& config, const FellowState& fellow) { return StarNeedAt(config, fellow.stars); }

int SoulTransmutationNeed(const FellowConfig& config, const FellowState& fellow) {
    return SoulTransmutationNeedAt(config, fellow.soulTransmutationLevel);
}

Outcome CanLevelUp(const GameState& state, const FellowState& fellow) {
    const int cap = LevelCap(state, fellow);
    if (fellow.level < cap) return Covers(state.companionEssence, LevelCost(fellow), "契灵精魄不足，");
    // At the cap, the message names what holds the fellow back. With a breakthrough cap of 20 and
    // a realm cap of 17 it is the realm; otherwise a breakthrough is needed.
    if (cap < BreakthroughLevelCap(fellow))
        return Failure(fmt::format("主角境界不足，契灵当前最高只能培养至 {} 级", cap));
    return Failure(fmt::format("已达当前突破等级上限 {}", cap));
}

Outcome LevelUp(GameState& state, FellowState& fellow) {
    if (auto allowed = CanLevelUp(state, fellow); !allowed) return allowed;
    // Pay before raising the level: the step from 5 to 6 costs 5, but after the increment
    // LevelCost would return 8.
    state.companionEssence -= LevelCost(fellow);
    ++fellow.level;
    // A level bought with essence discards the experience collected towards it.
    fellow.exp = 0;
    return Success(fmt::format("等级提升至 {}", fellow.level));
}

int AddExperience(const GameState& state, FellowState& fellow, int amount) {
    if (amount <= 0) return 0;
    const int levelBefore = fellow.level;
    fellow.exp = EconomyValueService::Add(fellow.exp, amount);
    // One call can pass several levels. From level 1 with no experience, 400 pays 155 and then
    // 190, which leaves level 3 with 55 and returns 2. The need is subtracted before the level
    // rises because it depends on the level. Surplus held at a cap turns into levels at the next
    // positive gain after the cap has risen.
    while (fellow.level < LevelCap(state, fellow) && fellow.exp >= ExperienceNeed(fellow)) {
        fellow.exp -= ExperienceNeed(fellow);
        ++fellow.level;
    }
    return fellow.level - levelBefore;
}

Outcome CanBreakthrough(const GameState& state, const FellowState& fellow) {
    const int cap = LevelCap(state, fellow);
    if (fellow.level < cap) return Failure(fmt::format("需先达到等级上限 {}", cap));
    // A fellow stopped by the realm and not by its breakthroughs passes the level test above and
    // is refused here, since the next cap lies above the realm's.
    if (!CanBreakthroughByRealm(state, fellow))
        return Failure("主角需先提升当前境界或小阶段，才能继续提高契灵等级上限");
    return Covers(state.breakthroughJade, BreakthroughNeed(fellow), "破境玉不足，");
}

Outcome Breakthrough(GameState& state, FellowState& fellow) {
    if (auto allowed = CanBreakthrough(state, fellow); !allowed) return allowed;
    state.breakthroughJade -= BreakthroughNeed(fellow);
    ++fellow.breakthrough;
    // The realm check has already held for this new cap, so LevelCap returns the full five levels
    // more.
    return Success(fmt::format("突破成功，等级上限提升至 {}", LevelCap(state, fellow)));
}

Outcome CanStarUp(const FellowConfig& config, const FellowState& fellow) {
    if (fellow.stars >= kMaxStars) return Failure("已经达到八星");
    return Covers(fellow.shards, StarNeed(config, fellow), "命魂碎片不足，");
}

Outcome StarUp(const GameConfigs& configs, const FellowConfig& config, FellowState& fellow) {
    if (auto allowed = CanStarUp(config, fellow); !allowed) return allowed;
    fellow.shards -= StarNeed(config, fellow);
    ++fellow.stars;
    // Reads the stars after the increment, so the description starts from the new star.
    return Success(fmt::format("升至 {} 星\n{}", fellow.stars,
                               FellowProgressionService::NextDestinyDescription(configs, config, fellow.stars)));
}

Outcome CanSoulTransmute(const FellowConfig& config, const FellowState& fellow) {
    if (fellow.level < kSoulTransmutationLevel) return Failure("契灵达到50级后开放灵契归真");
    const int cap = SoulTransmutationCap(fellow);
    // Tested before the general cap, because otherwise a one-star fellow would be told that it had
    // reached a limit of 0.
    if (cap == 0) return Failure("契灵达到更高星级后开放灵契归真");
    if (fellow.soulTransmutationLevel >= cap) return Failure(fmt::format("灵契归真已达到当前上限 {} 重", cap));
    // Transmutation and stars draw on the same shards, so paying for one delays the other.
    return Covers(fellow.shards, SoulTransmutationNeed(config, fellow), "命魂不足，灵契归真");
}

Outcome SoulTransmute(const FellowConfig& config, FellowState& fellow) {
    if (auto allowed = CanSoulTransmute(config, fellow); !allowed) return allowed;
    fellow.shards -= SoulTransmutationNeed(config, fellow);
    const int level = ++fellow.soulTransmutationLevel;
    // Half a percent per level, as in GrowthStats: level 7 shows 3.5 %.
    return Success(
        fmt::format("灵契归真提升至 {} 重\n气血、攻击和防御累计提高{}%", level, FormatDecimal(level * 0.5, 1)));
}

Outcome CanUpgradeSkill(const GameState& state, const GameConfigs& configs, const FellowState& fellow) {
    const FellowSkillConfig* skill = configs.FellowSkill(fellow.id);
    if (!skill) return Failure("该灵契的绝技配置缺失");
    // The skill's absolute maximum comes first, so that a finished skill isn't answered with
    // advice to raise level or stars.
    if (fellow.skillLevel >= skill->maxLevel) return Failure("本命绝技已经达到最高境界");
    const int cap = FellowProgressionService::SkillLevelCap(fellow, skill);
    if (fellow.skillLevel >= cap) return Failure(fmt::format("绝技已达当前上限 {}级，请提升契灵等级或星级", cap));
    return Covers(state.companionEssence, FellowProgressionService::SkillCost(fellow, skill), "契灵精魄不足，");
}

Outcome UpgradeSkill(GameState& state, const GameConfigs& configs, FellowState& fellow) {
    if (auto allowed = CanUpgradeSkill(state, configs, fellow); !allowed) return allowed;
    // Not null here, because the check above refuses a fellow without a skill row.
    const FellowSkillConfig* skill = configs.FellowSkill(fellow.id);
    state.companionEssence -= FellowProgressionService::SkillCost(fellow, skill);
    ++fellow.skillLevel;
    return Success(fmt::format("「{}」提升至 {} 级", skill->name, fellow.skillLevel));
}

int TotalSpentEssence(const GameConfigs& configs, const FellowState& fellow) {
    const FellowConfig* config = configs.Fellow(fellow.id);
    const FellowSkillConfig* skill = configs.FellowSkill(fellow.id);
    // A beast's levels are paid for with pills and counted in TotalSpentBeastPills, so they add no
    // essence here; its skill still does. Others at level 11 have spent 5 * 5 + 5 * 8 = 65.
    // Without a config row the fellow is treated as no beast.
    const int onLevels = config && IsBeast(*config) ? 0 : SumOfSteps(1, fellow.level, LevelCostAt);
    return onLevels + SumOfSteps(1, fellow.skillLevel,
                                 [&](int level) { return FellowProgressionService::SkillCost(skill, level); });
}

int TotalSpentBreakthroughJade(const FellowState& fellow) {
    // Starts at 0, unlike levels and stars: two breakthroughs cost 3 + 5 = 8.
    return SumOfSteps(0, fellow.breakthrough, BreakthroughNeedAt);
}

int TotalSpentShards(const GameConfigs& configs, const FellowState& fellow) {
    const FellowConfig* config = configs.Fellow(fellow.id);
    // Both prices depend on the quality in the config row, so without one nothing can be counted.
    if (!config) return 0;
    return SumOfSteps(1, fellow.stars, [&](int stars) { return StarNeedAt(*config, stars); }) +
           SumOfSteps(0, fellow.soulTransmutationLevel,
                      [&](int level) { return SoulTransmutationNeedAt(*config, level); });
}

int TotalSpentBeastPills(const GameConfigs& configs, const FellowState& fellow) {
    const FellowConfig* config = configs.Fellow(fellow.id);
    const PillConfig* feed = configs.Pill(PillService::kBeastPillId);
    if (!config || !IsBeast(*config) || !feed || feed->effectValue <= 0) return 0;
    // Rebuilds the experience eaten from the levels passed and what is left over, then converts it
    // to pills. Level 3 with 55 left makes 155 + 190 + 55 = 400, or 4 pills worth 100 each. The
    // check above also keeps the divisor from being 0.
    return EconomyValueService::Add(fellow.exp, SumOfSteps(1, fellow.level, ExperienceNeedAt)) / feed->effectValue;
}

Outcome ResetRefund(GameState& state, const GameConfigs& configs, FellowState& fellow) {
    if (!fellow.acquired) return Failure("该契灵尚未结缘，无法重置");
    // All four refunds must be worked out before ResetGrowth, which clears the counters they are
    // computed from.
    const int essence = RefundOf(TotalSpentEssence(configs, fellow));
    const int jade = RefundOf(TotalSpentBreakthroughJade(fellow));
    const int shards = RefundOf(TotalSpentShards(configs, fellow));
    const int pills = RefundOf(TotalSpentBeastPills(configs, fellow));

    ResetGrowth(fellow);
    state.companionEssence = EconomyValueService::Add(state.companionEssence, essence);
    state.breakthroughJade = EconomyValueService::Add(state.breakthroughJade, jade);
    fellow.shards = EconomyValueService::Add(fellow.shards, shards);
    PillService::Add(state, PillService::kBeastPillId, pills);

    std::vector<std::string> refunds;
    for (const auto& [label, amount] : std::initializer_list<std::pair<const char*, int>>{
             {"契灵精魄", essence}, {"破境玉", jade}, {"命魂", shards}, {"饲灵丸", pills}}) {
        if (amount > 0) refunds.push_back(fmt::format("{} +{}", label, amount));
    }
    const FellowConfig* config = configs.Fellow(fellow.id);
    // By now the fellow has been reset and its equipment taken off even if the flag is false, so
    // callers must not read false as unchanged state.
    return {!refunds.empty(),
            fmt::format("「{}」已重置为初始状态    {}（返还80%已消耗资源）", config ? config->name : fellow.id,
                        refunds.empty() ? "该契灵尚未进行任何养成，无资源可返还" : Join(refunds, "    "))};
}

std::string HistoricalSoulResonanceText(const FellowState& fellow) {
    return fellow.soulResonanceLevel > 0 ? fmt::format("历史共鸣 Lv.{}（已封存）", fellow.soulResonanceLevel) : "";
}

float StarAttributeMultiplier(int stars) {
    constexpr float kByStars[kMaxStars] = {1.00f, 1.05f, 1.11f, 1.18f, 1.26f, 1.36f, 1.48f, 1.65f};
    return AtClamped(kByStars, stars - 1);
}

FellowGrowthStats GrowthStats(const FellowConfig& config, const FellowState& fellow) {
    const float training = 0.05f * (fellow.level - 1) + 1.f + 0.08f * fellow.breakthrough;
    // Old resonance levels count up to 30, for at most 9 % more.
    const float resonance = 0.003f * std::clamp(fellow.soulResonanceLevel, 0, 30) + 1.f;
    const float transmutation = 0.005f * std::clamp(fellow.soulTransmutationLevel, 0, kMaxTransmutation);
    // Transmutation is added after the product, so it is a share of the base value that the other
    // factors don't enlarge. Level 51, nine breakthroughs, two stars and ten transmutations give
    // 4.22 * 1.05 + 0.05 = 4.481, which turns 100 attack into 448.
    const float multiplier = training * StarAttributeMultiplier(fellow.stars) * resonance + transmutation;
    const auto grown = [&](int base) { return TruncateToInt(base * multiplier); };
    // Speed stays outside the multiplier and gains one point per level.
    return {grown(config.hp), grown(config.attack), grown(config.defense), config.speed + fellow.level};
}

void ApplyDestiny(const GameConfigs& configs, const FellowConfig& config, const FellowState& fellow,
                  BattleUnitSnapshot& unit) {
    FellowProgressionService::ApplyProgression(configs, config, fellow, unit);
}

}  // namespace CompanionService
