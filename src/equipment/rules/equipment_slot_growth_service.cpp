/*
 * Raises the levels of equipment slots for the player or a fellow, with both paying from the same
 * stocks in GameState. Weapon and armour slots are only refined, up to a cap by owner. The
 * artifact slot is raised to 20 with a breakthrough at every fifth level, needs a branch chosen to
 * go beyond 10, and is tempered once fully grown. Each action checks its conditions, takes the
 * price and only then writes the slot through the references from SlotsOf, so a Failure leaves the
 * state as it was. The prices are pure functions of item tier and level.
 */
#include "equipment/rules/equipment_slot_growth_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/hash.h"
#include "base/number_format.h"
#include "companions/rules/companion_service.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slots.h"

namespace EquipmentSlotGrowthService {
namespace {

// kMaxArtifactLevel / 5 must equal kMaxArtifactBreakthrough, here 20 / 5 = 4, or the last
// breakthrough could not be reached.
constexpr int kLevelsPerBreakthrough = 5;
constexpr char kNoArtifact[] = "请先在法宝位装备法宝";

// The sand one attempt takes, and its chance of success in percent.
struct TemperBand {
    int sand;
    int chance;
};

/// One band for every twenty temper levels.
constexpr TemperBand kTemperBands[] = {{10, 80}, {15, 65}, {20, 50}, {30, 35}, {50, 20}};

/// One owner's slot fields, which the player and the fellows keep under the same names.
template <class Number, class Text>
struct SlotFields {
    // These are references into the state, so even a const SlotFields can write through them. The
    // object must not outlive the owner's record or a change to the list that holds it.
    Number& weaponLevel;
    Number& armorLevel;
    Number& artifactLevel;
    Number& breakthrough;
    Text& branch;
    Number& temperLevel;
    Number& temperFails;
    Number& temperAttempts;

    // Any name other than "weapon" and "armor" means the artifact, the same fallback as in
    // SlotOrArtifact.
    Number& Level(std::string_view slot) const {
        return slot == "weapon" ? weaponLevel : slot == "armor" ? armorLevel : artifactLevel;
    }
};

/// Writable when `state` is.
template <class State>
auto SlotsOf(State& state, std::string_view owner) {
    using Fields = std::conditional_t<std::is_const_v<State>, SlotFields<const int, const std::string>,
                                      SlotFields<int, std::string>>;
    const auto fieldsOf = [](auto& holder) {
        // The values bind by position, so they must follow the order in which SlotFields declares
        // its members. Most have the same type, and the compiler would not notice a swap.
        return Fields{holder.slotGrowth.weaponSlotRefineLevel,   holder.slotGrowth.armorSlotRefineLevel,
                      holder.slotGrowth.artifactSlotLevel,       holder.slotGrowth.artifactSlotBreakthrough,
                      holder.slotGrowth.artifactSlotBranch,      holder.slotGrowth.artifactSlotTemperLevel,
                      holder.slotGrowth.artifactSlotTemperFails, holder.slotGrowth.artifactSlotTemperAttempts};
    };
    auto* fellow = owner == "player" ? nullptr : state.FindFellow(owner);
    return fellow ? fieldsOf(*fellow) : fieldsOf(state);
}

// The fallback is dereferenced unchecked, so the slot table must keep its "artifact" entry.
const EquipmentSlot& SlotOrArtifact(std::string_view slot) {
    const EquipmentSlot* known = FindEquipmentSlot(slot);
    return known ? *known : *FindEquipmentSlot("artifact");
}

// A piece of another type in the artifact slot counts as no artifact.
const ItemConfig* WornArtifact(const GameState& state, const GameConfigs& configs, std::string_view owner) {
    const ItemConfig* item = EquippedItem(state, configs, owner, "artifact");
    return item && item->type == "artifact" ? item : nullptr;
}

// Keeps the tier at 1 or more, so that tier-based prices never drop to zero.
int Tier(const ItemConfig* item) { return item ? std::max(1, item->tier) : 1; }

// The refine and raise prices are set by the level to be reached. A negative level is priced like
// the step to 1.
int NextLevel(int level) { return std::max(1, level + 1); }

/// Takes the whole price or nothing.
Outcome Pay(GameState& state, const char* purpose, int ore, int stones, int sand = 0) {
    // All three stocks are compared before any is reduced, so there is never a partial payment.
    // The amounts are expected to be zero or more.
    if (state.ore < ore || state.spiritStones < stones || state.artifactSand < sand) {
        return Failure(fmt::format("{}需要{}玄铁 {}、灵石 {}", purpose,
                                   sand > 0 ? fmt::format("太初灵砂 {}、", sand) : "", ore, stones));
    }
    state.ore -= ore;
    state.spiritStones -= stones;
    state.artifactSand -= sand;
    return Success();
}

}  // namespace

const FellowState* Fellow(const GameState& state, std::string_view owner) {
    return owner == "player" ? nullptr : state.FindFellow(owner);
}

std::string OwnerName(const GameConfigs& configs, std::string_view owner) {
    if (owner == "player") return "主角";
    const FellowConfig* config = configs.Fellow(owner);
    return config ? config->name : "契灵";
}

std::string SlotName(std::string_view slot) { return std::string(SlotOrArtifact(slot).name); }

// The slot table holds member pointers, which pick the matching field of the fellow's record or of
// the state.
std::string EquippedInstanceId(const GameState& state, std::string_view owner, std::string_view slot) {
    const EquipmentSlot& fields = SlotOrArtifact(slot);
    const FellowState* fellow = Fellow(state, owner);
    return fellow ? fellow->*fields.fellowInstance : state.*fields.playerInstance;
}

const ItemConfig* EquippedItem(const GameState& state, const GameConfigs& configs, std::string_view owner,
                               std::string_view slot) {
    return EquipmentBuildService::Item(state, configs, EquippedInstanceId(state, owner, slot));
}

int Level(const GameState& state, std::string_view owner, std::string_view slot) {
    return SlotsOf(state, owner).Level(slot);
}

int ArtifactBreakthrough(const GameState& state, std::string_view owner) { return SlotsOf(state, owner).breakthrough; }
std::string ArtifactBranch(const GameState& state, std::string_view owner) { return SlotsOf(state, owner).branch; }
int ArtifactTemperLevel(const GameState& state, std::string_view owner) { return SlotsOf(state, owner).temperLevel; }
int ArtifactTemperFails(const GameState& state, std::string_view owner) { return SlotsOf(state, owner).temperFails; }

int ArtifactTemperAttempts(const GameState& state, std::string_view owner) {
    return SlotsOf(state, owner).temperAttempts;
}

// At level 10 with one breakthrough, 1 < 2, so the slot waits; with two it can go on. Level 0
// divides evenly as well but needs 0 breakthroughs, so it never waits.
bool AwaitsBreakthrough(const GameState& state, std::string_view owner) {
    const int level = Level(state, owner, "artifact");
    return level % kLevelsPerBreakthrough == 0 && ArtifactBreakthrough(state, owner) < level / kLevelsPerBreakthrough;
}

// Needs level 10 and the second breakthrough (10 / 5 = 2); reaching the level alone is not enough.
bool CanAwaken(const GameState& state, std::string_view owner) {
    return Level(state, owner, "artifact") >= kAwakeningLevel &&
           ArtifactBreakthrough(state, owner) >= kAwakeningLevel / kLevelsPerBreakthrough;
}

// Stays true at the highest temper level too, so it does not tell whether another attempt is
// possible.
bool IsTempering(const GameState& state, std::string_view owner) {
    return Level(state, owner, "artifact") >= kMaxArtifactLevel &&
           ArtifactBreakthrough(state, owner) >= kMaxArtifactBreakthrough;
}

// A fellow without a config is treated as rank 1 and gets 40; rank 3 gets 80.
int EquipmentLevelCap(const GameConfigs& configs, std::string_view owner) {
    if (owner.empty() || owner == "player") return 100;
    const FellowConfig* config = configs.Fellow(owner);
    return 20 + 20 * (config ? CompanionService::QualityRank(config->quality) : 1);
}

int ClampLevel(const GameConfigs& configs, std::string_view owner, int level) {
    return std::clamp(level, 0, EquipmentLevelCap(configs, owner));
}

// Touches weapon and armour only, because the artifact level follows its own limit and not the
// refine cap.
void NormalizeFellowLevels(GameState& state, const GameConfigs& configs) {
    for (auto& fellow : state.fellows) {
        const int cap = EquipmentLevelCap(configs, fellow.id);
        fellow.slotGrowth.weaponSlotRefineLevel = std::clamp(fellow.slotGrowth.weaponSlotRefineLevel, 0, cap);
        fellow.slotGrowth.armorSlotRefineLevel = std::clamp(fellow.slotGrowth.armorSlotRefineLevel, 0, cap);
    }
}

// Half a percent per level: 37 gives 18.5. The inner max keeps the upper bound from falling below
// 0, since std::clamp is undefined when its bounds cross.
float EquipmentBonusPercent(int level, int cap) { return std::clamp(level, 0, std::max(0, cap)) * 0.5f; }

// At 100 the bonus reaches its limit of 15%.
float ArtifactTemperBonusPercent(int temper) { return std::clamp(temper, 0, kMaxTemperLevel) * 0.15f; }

// Tier 2 going from 19 to 20: 20 + 4 + 400 / 160 + 3 = 29, with the division rounded down to 2.
int RefineOreCost(const ItemConfig* item, int level) {
    const int next = NextLevel(level);
    return next + 2 * Tier(item) + next * next / 160 + 3;
}

// The same step costs 20 * 150 + 700 + 250 = 3950 stones.
int RefineStoneCost(const ItemConfig* item, int level) {
    const int next = NextLevel(level);
    return next * (3 * next + 90) + 350 * Tier(item) + 250;
}

// The + 9 rounds the tenth up. Tier 2 going from 6 to 7: 6 + 58 / 10 = 11.
int ArtifactRaiseOreCost(const ItemConfig* item, int level) {
    const int next = NextLevel(level);
    return 3 * Tier(item) + (next * next + 9) / 10;
}

int ArtifactRaiseStoneCost(const ItemConfig* item, int level) {
    const int next = NextLevel(level);
    return 400 * Tier(item) + 40 * next * next;
}

// The sand price equals the number of the breakthrough being made: 1 at level 5, up to 4 at level
// 20.
int BreakthroughRareCost(int level) { return std::clamp(level / kLevelsPerBreakthrough, 0, kMaxArtifactBreakthrough); }
// Breakthroughs are priced by the current level, as they don't raise it: tier 2 at level 10 pays
// 44 ore.
int BreakthroughOreCost(const ItemConfig* item, int level) { return Tier(item) * (level + 12); }
int BreakthroughStoneCost(const ItemConfig* item, int level) { return Tier(item) * (180 * level + 1200); }
// Null is priced as tier 1, so 2500; the floor of 1000 only matters for a tier below 1.
int BranchChangeStoneCost(const ItemConfig* item) { return std::max(1000, 2500 * (item ? item->tier : 1)); }
// Temper 45 falls in band 45 / 20 = 2: 20 sand at a chance of 50.
int ArtifactTemperSandCost(int temper) { return AtClamped(kTemperBands, temper / 20).sand; }
int ArtifactTemperSuccessChance(int temper) { return AtClamped(kTemperBands, temper / 20).chance; }

// The result is a hash, not a random draw: repeating an attempt number for an owner repeats its
// roll.
int TemperRoll(std::string_view owner, int attempt) {
    return static_cast<int>(Fnv1a(fmt::format("{}|{}", owner, attempt)) % 100);
}

Outcome TryRefineEquipment(GameState& state, const GameConfigs& configs, std::string_view owner,
                           std::string_view slot) {
    // This check is needed because Level would take any other name as the artifact slot.
    if (slot != "weapon" && slot != "armor") return Failure("该器位不能进行装备精炼");
    const ItemConfig* item = EquippedItem(state, configs, owner, slot);
    if (!item) return Failure("请先在该器位穿戴装备");
    const int cap = EquipmentLevelCap(configs, owner);
    // A stored level outside the range is judged and priced by its clamped value: 50 under a cap
    // of 40 counts as 40 and is refused.
    const int level = ClampLevel(configs, owner, Level(state, owner, slot));
    if (level >= cap) return Failure(fmt::format("{}位已经达到当前品质上限 {} 级", SlotName(slot), cap));
    // Payment is the last step that can fail, so the level below is written only once the price
    // has been taken.
    if (auto paid = Pay(state, "精炼", RefineOreCost(item, level), RefineStoneCost(item, level)); !paid) return paid;

    SlotsOf(state, owner).Level(slot) = level + 1;
    return Success(fmt::format("{}的{}位精炼至 {} 级，当前装备基础属性额外提高 {}%", OwnerName(configs, owner),
                               SlotName(slot), level + 1, FormatDecimal(EquipmentBonusPercent(level + 1, cap), 1)));
}

Outcome TryRaiseArtifact(GameState& state, const GameConfigs& configs, std::string_view owner) {
    const ItemConfig* item = WornArtifact(state, configs, owner);
    if (!item) return Failure(kNoArtifact);
    const auto slots = SlotsOf(state, owner);
    const int level = slots.artifactLevel;
    // Tested before the bottleneck, since level 20 also awaits its breakthrough but has its own
    // messages.
    if (level >= kMaxArtifactLevel) {
        return Failure(slots.breakthrough >= kMaxArtifactBreakthrough ? "法宝位已经养炼圆满" : "请完成二十级法宝突破");
    }
    if (AwaitsBreakthrough(state, owner)) {
        return Failure(fmt::format("法宝位已到 {} 级瓶颈，请先消耗太初灵砂完成突破", level));
    }
    // Must follow the bottleneck check: at level 10 a branch can only be chosen after the second
    // breakthrough, so that is asked for first.
    if (level >= kAwakeningLevel && slots.branch.empty()) return Failure("请先选择法宝位觉醒方向");
    if (auto paid = Pay(state, "养炼", ArtifactRaiseOreCost(item, level), ArtifactRaiseStoneCost(item, level)); !paid) {
        return paid;
    }

    ++slots.artifactLevel;
    return Success(
        fmt::format("{}的法宝位养炼至 {} 级，当前法宝效果继续增强", OwnerName(configs, owner), slots.artifactLevel));
}

Outcome TryBreakthroughArtifact(GameState& state, const GameConfigs& configs, std::string_view owner) {
    const ItemConfig* item = WornArtifact(state, configs, owner);
    if (!item) return Failure(kNoArtifact);
    const auto slots = SlotsOf(state, owner);
    const int level = slots.artifactLevel;
    // The level at which the next breakthrough is due: 5 with none made, 20 with three. With four
    // made it is 25, past the maximum, and the call is refused.
    const int needed = (slots.breakthrough + 1) * kLevelsPerBreakthrough;
    if (needed > kMaxArtifactLevel || level > needed) return Failure("当前阶段已经完成突破");
    if (level < needed) return Failure(fmt::format("法宝位需要先养炼至 {} 级", needed));
    if (auto paid = Pay(state, "突破", BreakthroughOreCost(item, level), BreakthroughStoneCost(item, level),
                        BreakthroughRareCost(level));
        !paid) {
        return paid;
    }

    ++slots.breakthrough;
    // The breakthrough at level 10 is the second one, which is what CanAwaken waits for.
    return Success(fmt::format("法宝位完成第 {} 次突破，{}", slots.breakthrough,
                               level == kAwakeningLevel ? "可以选择觉醒方向" : "法宝效果上限进一步提升"));
}

Outcome ChooseArtifactBranch(GameState& state, const GameConfigs& configs, std::string_view owner,
                             std::string_view branch) {
    const ItemConfig* item = WornArtifact(state, configs, owner);
    if (!item) return Failure("请先装备法宝");
    const auto slots = SlotsOf(state, owner);
    if (!CanAwaken(state, owner)) {
        return Failure("法宝位十级突破后才能觉醒");
    }
    if (branch != "a" && branch != "b") return Failure("觉醒方向无效");
    // The first choice and choosing the current branch again are free. Going from "a" to "b" costs
    // 5000 stones with a tier 2 artifact. This must be worked out before the branch is
    // overwritten.
    const int cost = slots.branch.empty() || slots.branch == branch ? 0 : BranchChangeStoneCost(item);
    if (state.spiritStones < cost) return Failure(fmt::format("更换觉醒方向需要灵石 {}", cost));

    state.spiritStones -= cost;
    slots.branch = branch;
    return Success(fmt::format("法宝位已觉醒「{}」{}", branch == "a" ? item->branchA : item->branchB,
                               cost > 0 ? fmt::format("，本次重悟消耗灵石 {}", cost) : ""));
}

Outcome TryTemperArtifact(GameState& state, const GameConfigs& configs, std::string_view owner) {
    if (!WornArtifact(state, configs, owner)) return Failure(kNoArtifact);
    const auto slots = SlotsOf(state, owner);
    if (slots.artifactLevel < kMaxArtifactLevel || slots.breakthrough < kMaxArtifactBreakthrough) {
        return Failure("法宝位养炼至二十级并完成四次突破后才能淬灵");
    }
    if (slots.temperLevel >= kMaxTemperLevel) return Failure("法宝位淬灵已经达到百重圆满");
    const int sand = ArtifactTemperSandCost(slots.temperLevel);
    if (state.artifactSand < sand) return Failure(fmt::format("本次淬灵需要太初灵砂 {}", sand));

    // Sand is taken before the roll, so a failed attempt costs as much as a successful one.
    state.artifactSand -= sand;
    // Must go up before the roll, as the attempt number is what makes the next result differ. It
    // is never reset here.
    ++slots.temperAttempts;
    // After four failures the fifth attempt succeeds without a roll. The flag is kept in a
    // variable because `temperFails` is already 0 when the message needs it.
    const bool guaranteed = slots.temperFails >= kTemperPity;
    // At a chance of 50, a roll of 49 succeeds and 50 fails.
    if (!guaranteed && TemperRoll(owner, slots.temperAttempts) >= ArtifactTemperSuccessChance(slots.temperLevel)) {
        ++slots.temperFails;
        return Success(fmt::format("本次淬灵未成，已有重数不会降低；火候 {}/{}", slots.temperFails, kTemperPity));
    }
    ++slots.temperLevel;
    slots.temperFails = 0;
    return Success(fmt::format("{}的法宝位淬灵成功，达到 {} 重，法宝效果提高至 {}%{}", OwnerName(configs, owner),
                               slots.temperLevel, FormatDecimal(ArtifactTemperBonusPercent(slots.temperLevel), 2),
                               guaranteed ? "（火候圆满）" : ""));
}

}  // namespace EquipmentSlotGrowthService
