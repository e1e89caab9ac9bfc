// Rarity and affixes of pieces: the first roll, recasting, and their texts.

#include <algorithm>
#include <unordered_set>

#include "base/hash.h"
#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/equipment_bonuses.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/item_quality_service.h"

namespace EquipmentBuildService {
namespace {

// Rolls store the `id`, so renaming one cuts existing rolls off from their texts. Here `effect` is
// only display text.
struct Affix {
    std::string_view id;
    std::string_view name;
    std::string_view effect;
};

// Rolls pick by position, so the order can never change.
constexpr Affix AffixPool[] = {
    {"sharp", "锋锐", "攻击 +8%"}, {"guard", "固守", "防御 +10%"},     {"haste", "御风", "速度 +8%"},
    {"crit", "凝神", "会心 +8%"},  {"spell", "通玄", "法术威力 +12%"}, {"vital", "生息", "气血 +10%"},
    {"dodge", "无踪", "闪避 +8%"}, {"counter", "反震", "反击 +10%"},
};

// The progress text in Description spells this 5 out, so the two must change together.
constexpr int kRecastsPerRarity = 5;
constexpr char kNoSuchPiece[] = "装备实例不存在";

/// Unlike most hashes in the game this one keeps its sign, on which the second affix depends.
int SignedHash(std::string_view text) { return Hash31(text, 17); }

const Affix* FindAffix(std::string_view id) { return FindBy(AffixPool, &Affix::id, id); }

// Wraps past the end of the pool, so callers may pass first + 3 or index + 1: position 8 is
// "sharp" again. The index must not be negative.
std::string_view AffixAt(int index) { return AffixPool[index % Count(AffixPool)].id; }

/// Two different positions in the pool.
std::pair<int, int> DrawAffixes(int hash) {
    // The second position may lie past the end, which AffixAt wraps. Hash 100 gives 4 and 10 % 8 =
    // 2. Hash 5 gives 5 twice, so the second becomes 8, and the piece gets "vital" and "sharp". A
    // step of 3 can't come back to the same entry in a pool of eight.
    const int first = WithoutSignBit(hash) % Count(AffixPool);
    const int second = WithoutSignBit(hash / 17 + 5) % Count(AffixPool);
    return {first, second == first ? first + 3 : second};
}

// Moves one position on when the draw hits the kept affix. With "counter" kept and 7 drawn,
// position 8 wraps to "sharp".
std::string_view AffixOtherThan(int index, std::string_view kept) {
    return AffixAt(AffixAt(index) == kept ? index + 1 : index);
}

// Depends only on the item, the instance id and the seed, so a roll that was merely shown and one
// stored later agree while the seed is the same. The 28 remainders from 72 to 99 count as lucky
// and add one rarity: tier 4 starts at 2, or at 3 when lucky, within kMaxRarity.
EquipmentRollState NewRoll(const ItemConfig& item, int seed, std::string_view instanceId) {
    const int hash = SignedHash(fmt::format("{}|{}", item.id, instanceId)) + 31 * seed;
    const bool lucky = WithoutSignBit(hash) % 100 >= 72;
    const auto [first, second] = DrawAffixes(hash);
    return {.instanceId = std::string(instanceId),
            .itemId = item.id,
            .affix1 = std::string(AffixAt(first)),
            .affix2 = std::string(AffixAt(second)),
            .rarity = std::clamp(item.tier / 3 + lucky + 1, 1, kMaxRarity)};
}

// The draw mixes in `rerolls`, so the caller must raise that count first, or the previous draw
// would come back. The two affixes stay different from each other, but a replaced one may be drawn
// again.
void RerollAffixes(EquipmentRollState& roll, int worldProgress) {
    const auto [first, second] = DrawAffixes(SignedHash(roll.instanceId) + 13 * worldProgress + 97 * roll.rerolls);
    if (roll.lockedAffix == 0) {
        roll.affix2 = AffixOtherThan(second, roll.affix1);
    } else if (roll.lockedAffix == 1) {
        roll.affix1 = AffixOtherThan(first, roll.affix2);
    } else {
        roll.affix1 = AffixAt(first);
        roll.affix2 = AffixAt(second);
    }
}

int Rerolls(const GameState& state, std::string_view instanceId) {
    const EquipmentRollState* roll = FindRoll(state, instanceId);
    return roll ? roll->rerolls : 0;
}

}  // namespace

// The pointer goes into the `equipmentRolls` vector and is good only until that vector changes.
const EquipmentRollState* FindRoll(const GameState& state, std::string_view instanceId) {
    return instanceId.empty() ? nullptr : FindBy(state.equipmentRolls, &EquipmentRollState::instanceId, instanceId);
}

// Returns a copy and stores nothing. Until a roll is stored, its result can therefore shift when
// `worldProgress` moves on.
EquipmentRollState RollOf(const GameState& state, const ItemConfig& item, std::string_view instanceId) {
    const EquipmentRollState* roll = FindRoll(state, instanceId);
    return roll ? *roll : NewRoll(item, state.worldProgress, instanceId);
}

// Storing the roll fixes it against later changes of `worldProgress`. The reference is valid only
// until the vector grows again.
EquipmentRollState& EnsureRoll(GameState& state, const ItemConfig& item, int seed, std::string_view instanceId) {
    EquipmentRollState* roll = FindBy(state.equipmentRolls, &EquipmentRollState::instanceId, instanceId);
    return roll ? *roll : state.equipmentRolls.emplace_back(NewRoll(item, seed, instanceId));
}

void EnsureRolls(GameState& state, const GameConfigs& configs) {
    // The set owns its strings, because push_back below can reallocate the vector and leave views
    // into its records dangling. Inserting each new id as well gives a repeated instance id a
    // single roll.
    std::unordered_set<std::string> rolled;
    for (const auto& roll : state.equipmentRolls) rolled.insert(roll.instanceId);
    for (const auto& piece : Instances(state, configs)) {
        if (!rolled.insert(piece.instanceId).second) continue;
        state.equipmentRolls.push_back(NewRoll(*configs.Item(piece.id), state.worldProgress, piece.instanceId));
    }
}

// Starts at 180 for a piece with no stored roll; after four recasts it is 180 + 240 = 420.
int RecastStoneCost(const GameState& state, std::string_view instanceId) {
    return 180 + 60 * Rerolls(state, instanceId);
}

// Integer division makes the ore rise on every third recast: 2, 2, 2, then 3.
int RecastOreCost(const GameState& state, std::string_view instanceId) { return 2 + Rerolls(state, instanceId) / 3; }

Outcome Recast(GameState& state, const GameConfigs& configs, std::string_view instanceId) {
    const ItemConfig* item = Item(state, configs, instanceId);
    if (!item) return Failure(kNoSuchPiece);
    // Both prices grow with `rerolls`, so they are read before the count goes up.
    const int stones = RecastStoneCost(state, instanceId);
    const int ore = RecastOreCost(state, instanceId);
    // Both stocks are checked before either is touched, and a refused recast doesn't store a roll
    // either.
    if (state.spiritStones < stones || state.ore < ore)
        return Failure(fmt::format("重铸需要灵石 {}、玄铁 {}", stones, ore));

    state.spiritStones -= stones;
    state.ore -= ore;
    auto& roll = EnsureRoll(state, *item, state.worldProgress, instanceId);
    ++roll.rerolls;
    RerollAffixes(roll, state.worldProgress);
    // The fifth recast lifts rarity 2 to 3, the tenth lifts it again. At kMaxRarity the count goes
    // on without a rise.
    const bool rises = roll.rerolls % kRecastsPerRarity == 0 && roll.rarity < kMaxRarity;
    if (rises) ++roll.rarity;
    return Success(
        fmt::format("「{}」重铸完成{}", RichDisplayName(state, configs, instanceId), rises ? "，稀有度提升" : ""));
}

// Stores 0 or 1 for the affix to keep and -1 for any other index, which makes RerollAffixes
// replace both. A piece without a stored roll gets one here, since the choice needs a record to
// live in.
Outcome SetLockedAffix(GameState& state, const GameConfigs& configs, std::string_view instanceId, int index) {
    const ItemConfig* item = Item(state, configs, instanceId);
    if (!item) return Failure(kNoSuchPiece);
    const bool keepsOne = index == 0 || index == 1;
    EnsureRoll(state, *item, state.worldProgress, instanceId).lockedAffix = keepsOne ? index : -1;
    return Success(keepsOne ? fmt::format("本次重铸将保留第{}条器纹", index + 1) : "本次重铸不锁定器纹");
}

// A piece without a stored roll counts as unlocked.
bool IsRecycleLocked(const GameState& state, std::string_view instanceId) {
    const EquipmentRollState* roll = FindRoll(state, instanceId);
    return roll && roll->recycleLocked;
}

Outcome SetRecycleLocked(GameState& state, const GameConfigs& configs, std::string_view instanceId, bool locked) {
    const ItemConfig* item = Item(state, configs, instanceId);
    if (!item) return Failure(kNoSuchPiece);
    EnsureRoll(state, *item, state.worldProgress, instanceId).recycleLocked = locked;
    return Success(fmt::format("已{}「{}」", locked ? "锁定" : "解锁", RichDisplayName(state, configs, instanceId)));
}

// The clamp gives a rarity outside the range the nearest valid name.
std::string RarityName(int rarity) { return ItemQualityService::Name(std::clamp(rarity, 1, kMaxRarity)); }

// An id that is not in the pool is shown as it is.
std::string Name(std::string_view affixId) {
    const Affix* affix = FindAffix(affixId);
    return affix ? fmt::format("{}：{}", affix->name, affix->effect) : std::string(affixId);
}

// Rarity 1 gives a bonus of 0 and no suffix, rarity 3 gives +4%.
std::string AffixDescription(std::string_view affixId, int rarity) {
    const int bonus = 2 * rarity - 2;
    return bonus > 0 ? fmt::format("{}（稀有增幅 +{}%）", Name(affixId), bonus) : Name(affixId);
}

std::string Description(const GameState& state, const GameConfigs& configs, std::string_view instanceId) {
    const ItemConfig* item = Item(state, configs, instanceId);
    if (!item) return kNoSuchPiece;
    const auto roll = RollOf(state, *item, instanceId);
    const auto affixLine = [&](int index, const std::string& id) {
        return AffixDescription(id, roll.rarity) + (roll.lockedAffix == index ? "（已锁定）" : "");
    };
    // Progress counts within the current five: seven recasts show 2/5, and the fifth itself shows
    // 0/5.
    std::string text =
        fmt::format("稀有度：{}\n{}\n{}\n重铸进度：{}/5（满5次升稀有度）", RarityName(roll.rarity),
                    affixLine(0, roll.affix1), affixLine(1, roll.affix2), roll.rerolls % kRecastsPerRarity);
    if (!item->setId.empty()) {
        text += fmt::format("\n套装「{}」两件效果：{}", SetName(item->setId), SetEffectDescription(item->setId));
    }
    return text;
}

std::string AffixSummary(const GameState& state, const GameConfigs& configs, std::string_view instanceId) {
    const ItemConfig* item = Item(state, configs, instanceId);
    if (!item) return {};
    const auto roll = RollOf(state, *item, instanceId);
    // The returned views point at the literals of the pool, not at `id`. An unknown id leaves its
    // side of the dot empty.
    const auto shortName = [](const std::string& id) {
        const Affix* affix = FindAffix(id);
        return affix ? affix->name : "";
    };
    return fmt::format("{}·{}", shortName(roll.affix1), shortName(roll.affix2));
}

}  // namespace EquipmentBuildService
