/*
 * Rolls, settles, describes and applies the two soul star entries of a fellow. One table ties each
 * entry's id to its label, its value range and the unit field it raises, so the roll, the text and
 * the battle effect agree. A refinement checks its conditions, takes the shards and stores a
 * pending pair; that pair must be resolved before the next refinement is allowed. Battle units
 * read the current pair alone, so a pending roll has no effect until the player keeps it.
 */
#include "companions/rules/soul_stars.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "base/random.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/unit_effect.h"
#include "core/state/fellow_state.h"
#include "core/tables/game_configs.h"

namespace CompanionService {
namespace {

using Unit = BattleUnitSnapshot;
using Pool = std::vector<SoulStarDefinition>;
using enum UnitEffect::Form;

// An effect with the bounds of its rolled value, both included. It stays an aggregate, so that the
// table can brace the effect first and then the bounds.
struct SoulStar : UnitEffect {
    int min;
    int max;
};

// Unlike their namesakes among destinies and bonds, "hit" and "crit" leave the spell rates alone.
constexpr SoulStar CommonSoulStars[] = {
    {{"hp_pct", "气血", Scales, &Unit::maxHp}, 2, 6},
    {{"attack_pct", "攻击", Scales, &Unit::attack}, 2, 6},
    {{"defense_pct", "防御", Scales, &Unit::defense}, 2, 6},
    {{"spell_pct", "法术威力", Scales, &Unit::spellPower}, 2, 6},
    {{"speed", "速度", AddsPoints, &Unit::speed}, 1, 4},
    {{"crit", "会心", AddsPoints, &Unit::physicalCritRate}, 1, 5},
    {{"spell_crit", "法术会心", AddsPoints, &Unit::spellCritRate}, 1, 5},
    {{"hit", "命中", AddsPoints, &Unit::hitRate}, 1, 5},
    {{"dodge", "闪避", AddsPoints, &Unit::dodgeRate}, 1, 5},
    {{"counter", "反击", AddsPoints, &Unit::counterRate}, 1, 5},
    {{"spell_res", "法术抗性", AddsPoints, &Unit::spellResistance}, 1, 5},
    {{"spell_penetration", "法术穿透", AddsPoints, &Unit::spellPenetration}, 1, 5},
    {{"skill_damage", "绝技伤害", AddsPercent, &Unit::skillDamageBonusPercent}, 3, 8},
    {{"heal_power", "治疗效果", AddsPercent, &Unit::skillHealBonusPercent}, 3, 8},
    {{"shield_power", "护盾效果", AddsPercent, &Unit::skillShieldBonusPercent}, 3, 8},
};

constexpr int kEntryCount = 2;
constexpr double kSingleEntryChance = 0.8;
constexpr double kRolePoolChance = 0.7;

// Null for an id that the table lacks; the callers check for it.
const SoulStar* StarOf(std::string_view id) { return FindBy(CommonSoulStars, &SoulStar::id, id); }

// These ids only filter the common table, so one that is misspelt here would drop out without an
// error. The last list serves all other roles, and fellows without a role row.
std::vector<std::string_view> RoleEffectIds(std::string_view role) {
    if (role == "守御") return {"hp_pct", "defense_pct", "counter", "spell_res", "shield_power"};
    if (role == "治疗" || role == "辅助") return {"hp_pct", "speed", "spell_res", "heal_power", "shield_power"};
    if (role == "突袭") return {"attack_pct", "speed", "crit", "hit", "dodge", "skill_damage"};
    if (role == "群攻") return {"attack_pct", "spell_pct", "spell_crit", "spell_penetration", "skill_damage"};
    return {"attack_pct", "defense_pct", "spell_pct", "crit", "skill_damage"};
}

Pool CommonPool() {
    Pool pool;
    for (const auto& star : CommonSoulStars) pool.push_back({star.id, star.min, star.max});
    return pool;
}

/// Every pool holds five entries or more, so leaving one out never empties it.
FellowSoulStarEffect RollSoulStar(Pool pool, std::string_view excludedId, SeededRandom& random) {
    std::erase_if(pool, [&](const auto& star) { return star.id == excludedId; });
    // The entry is picked evenly. For a range of 2 to 6, the next line draws 0 to 4 and adds 2;
    // without its + 1, the maximum could not come up.
    const auto& star = pool[random.Next(Count(pool))];
    return {star.id, star.min + random.Next(star.max - star.min + 1)};
}

}  // namespace

std::optional<SoulStarDefinition> FindSoulStar(std::string_view id) {
    const SoulStar* star = StarOf(id);
    if (!star) return std::nullopt;
    return SoulStarDefinition{star->id, star->min, star->max};
}

Pool SoulStarPool(const GameConfigs& configs, const FellowConfig& config) {
    const FellowRoleConfig* row = configs.FellowRole(config.id);
    const auto ids = RoleEffectIds(row ? std::string_view(row->role) : "");
    Pool pool = CommonPool();
    std::erase_if(pool, [&](const auto& star) { return !Has(ids, star.id); });
    return pool;
}

int SoulStarRefineCost(const FellowConfig& config) {
    constexpr int kCostByRank[] = {150, 120, 100, 80, 50};
    // Needs a rank from 1 to 5. The price falls as quality rises, from 150 at rank 1 to 50 at rank
    // 5.
    return kCostByRank[QualityRank(config.quality) - 1];
}

bool HasSoulStarEffects(const FellowState& fellow) {
    // Slots alone do not count, since a refinement can leave blank entries in the current pair.
    return AnyOf(fellow.soulStarEffects, [](const auto& entry) { return !entry.effect.empty(); });
}

bool HasPendingSoulStarRefine(const FellowState& fellow) { return fellow.pendingSoulStarEffectCount > 0; }

Outcome CanRefineSoulStars(const FellowConfig& config, const FellowState& fellow) {
    if (fellow.stars < kMaxStars) return Failure("契灵达到八星后开放命星洗炼");
    // A second refinement would overwrite a pair that is already paid for.
    if (HasPendingSoulStarRefine(fellow)) return Failure("请先处理上一次命星洗炼结果");
    const int cost = SoulStarRefineCost(config);
    return fellow.shards >= cost ? Success() : Failure(fmt::format("命魂不足，命星洗炼需要 {}", cost));
}

Outcome RefineSoulStars(const GameConfigs& configs, const FellowConfig& config, FellowState& fellow) {
    SeededRandom random(FreshSeed());
    return RefineSoulStars(configs, config, fellow, random);
}

Outcome RefineSoulStars(const GameConfigs& configs, const FellowConfig& config, FellowState& fellow,
                        SeededRandom& random) {
    // Checked before anything changes, so a refusal costs no shards and uses no random numbers.
    if (auto allowed = CanRefineSoulStars(config, fellow); !allowed) return allowed;
    // A fellow without entries gets two blank ones, because the loop below reads the other slot by
    // index.
    fellow.soulStarEffects.resize(kEntryCount);

    // The first refinement rolls both slots, and the short circuit then skips the chance draw.
    // Later ones keep one random slot 80% of the time.
    const bool single = fellow.soulStarRefineCount > 0 && random.NextDouble() < kSingleEntryChance;
    const int keptSlot = single ? random.Next(kEntryCount) : -1;
    auto pair = fellow.soulStarEffects;
    for (int slot = 0; slot < kEntryCount; ++slot) {
        if (slot == keptSlot) continue;
        Pool pool = random.NextDouble() < kRolePoolChance ? SoulStarPool(configs, config) : CommonPool();
        // Shutting out the other slot's effect keeps the two different. When both are rolled, slot
        // 0 avoids the old effect of slot 1, and slot 1 then avoids the new one of slot 0.
        pair[slot] = RollSoulStar(std::move(pool), pair[1 - slot].effect, random);
    }

    fellow.shards -= SoulStarRefineCost(config);
    fellow.pendingSoulStarEffects = std::move(pair);
    // The count also marks the pair as pending, so it must be above zero here.
    fellow.pendingSoulStarEffectCount = single ? 1 : kEntryCount;
    ++fellow.soulStarRefineCount;
    return Success("命星洗炼完成，请选择保留原词条或保留新词条");
}

Outcome ResolveSoulStarRefine(FellowState& fellow, bool keepNew) {
    if (!HasPendingSoulStarRefine(fellow)) return Failure("没有待确认的命星洗炼结果");
    // Either choice clears the pending pair, and keeping the old one gives no shards back.
    if (keepNew) fellow.soulStarEffects = fellow.pendingSoulStarEffects;
    fellow.pendingSoulStarEffects.clear();
    fellow.pendingSoulStarEffectCount = 0;
    return Success(keepNew ? "已保留新命星词条" : "已保留原命星词条");
}

std::string SoulStarEffectDescription(const FellowSoulStarEffect& entry) {
    const SoulStar* star = StarOf(entry.effect);
    // An unknown id is shown raw with its value.
    return star ? star->Text(entry.value) : fmt::format("{} +{}", entry.effect, entry.value);
}

void ApplySoulStars(const FellowState& fellow, Unit& unit) {
    if (fellow.stars < kMaxStars) return;
    for (const auto& entry : fellow.soulStarEffects) {
        // A health entry also refills the unit, so health carried over from an earlier fight has
        // to be set after this.
        if (const SoulStar* star = StarOf(entry.effect)) star->Apply(unit, entry.value);
    }
}

}  // namespace CompanionService
