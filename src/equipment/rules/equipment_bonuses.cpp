/*
 * Applies worn pieces to a battle unit and writes the texts about two-piece sets. The entry points
 * for the player and for a fellow each pack instance ids, slot levels and a refine cap into one
 * outfit, and a shared routine then applies weapon, armour, set and artifact in that order. The
 * order is part of the result, because flat gains and truncated percentages are mixed on the same
 * stats. The game state is only read, while the unit is changed in place, so applying an outfit
 * twice would count it twice.
 */
#include "equipment/rules/equipment_bonuses.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/battle_records.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/artifact_build_service.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slot_growth_service.h"

namespace EquipmentBuildService {
namespace {

constexpr std::string_view kBetterColor = "#3b6d11";
constexpr std::string_view kWorseColor = "#a32d2d";
// Takes the place of the cap that a fellow gets from `EquipmentLevelCap`.
constexpr int kPlayerRefineCap = 100;

/// The first five bonuses are percentages of the stat, the others points.
struct EquipmentSetRule {
    std::string_view id;
    std::string_view name;
    int hp = 0;
    int attack = 0;
    int defense = 0;
    int speed = 0;
    int spellPower = 0;
    int spellResistance = 0;
    int comboRate = 0;
    int counterRate = 0;
};

// Bonuses left out stay 0, which changes no stat when the set is applied and is skipped in its
// description.
constexpr EquipmentSetRule kSetRules[] = {
    {.id = "green", .name = "青石", .hp = 12},
    {.id = "cloud", .name = "流云", .speed = 15},
    {.id = "water", .name = "玄泽", .spellPower = 15, .spellResistance = 10},
    {.id = "sword", .name = "藏锋", .attack = 15, .comboRate = 10},
    {.id = "soul", .name = "定魂", .defense = 18, .counterRate = 10},
    {.id = "star", .name = "星罗", .attack = 10, .spellPower = 18},
    {.id = "void", .name = "无隙", .attack = 15, .defense = 15, .speed = 8},
};

// Null for an id that is not in the table. The pointer leads into a constant table, so it stays
// valid.
const EquipmentSetRule* FindSet(std::string_view id) { return FindBy(kSetRules, &EquipmentSetRule::id, id); }

// Integer division drops the fraction: 105 raised by 15 percent is 12075 / 100, which gives 120.
// Successive raises compound, since each works on the result of the one before.
void Raise(int& stat, int percent) { stat = stat * (100 + percent) / 100; }

void RaiseHp(BattleUnitSnapshot& unit, int percent) {
    Raise(unit.maxHp, percent);
    // Current health is set to the new maximum rather than raised by the same percentage.
    unit.hp = unit.maxHp;
}

void ApplySet(BattleUnitSnapshot& unit, std::string_view setId) {
    const auto* set = FindSet(setId);
    if (!set) return;
    RaiseHp(unit, set->hp);
    Raise(unit.attack, set->attack);
    Raise(unit.defense, set->defense);
    Raise(unit.speed, set->speed);
    Raise(unit.spellPower, set->spellPower);
    unit.spellResistance += set->spellResistance;
    unit.comboRate += set->comboRate;
    unit.counterRate += set->counterRate;
}

void ApplyAffix(BattleUnitSnapshot& unit, std::string_view affix, int rarity) {
    // Rarity 0 and 1 add nothing, and each step above adds 2. At rarity 4 the extra is 6, so
    // "sharp" raises attack by 14 percent instead of 8.
    const int extra = 2 * std::max(0, rarity - 1);
    // An empty or unknown affix id matches none of these tests and leaves the unit as it is. The
    // rates further down grow by points, not by a percentage of themselves.
    if (affix == "sharp") Raise(unit.attack, 8 + extra);
    if (affix == "guard") Raise(unit.defense, 10 + extra);
    if (affix == "haste") Raise(unit.speed, 8 + extra);
    if (affix == "spell") Raise(unit.spellPower, 12 + extra);
    if (affix == "vital") RaiseHp(unit, 10 + extra);
    if (affix == "dodge") unit.dodgeRate += 8 + extra;
    if (affix == "counter") unit.counterRate += 10 + extra;
    if (affix == "crit") {
        unit.physicalCritRate += 8 + extra;
        unit.spellCritRate += 8 + extra;
    }
}

/// What one owner wears, and how far its slots are refined.
struct Outfit {
    // The views borrow their text from the game state or the fellow, so an outfit must not outlive
    // them or be kept across a change to those strings.
    std::string_view owner;
    std::string_view weapon;
    std::string_view armor;
    std::string_view artifact;
    int weaponLevel;
    int armorLevel;
    int refineCap;
    // False when the unit's stats already contain the pieces' base values, which would otherwise
    // be counted twice.
    bool includeBase;
};

void ApplyAffixes(const GameState& state, const ItemConfig& item, std::string_view instanceId,
                  BattleUnitSnapshot& unit) {
    // `RollOf` also answers for a piece without a stored roll, so affixes can be read here from a
    // constant state.
    const auto roll = RollOf(state, item, instanceId);
    ApplyAffix(unit, roll.affix1, roll.rarity);
    ApplyAffix(unit, roll.affix2, roll.rarity);
}

void ApplyValues(const ItemConfig& item, const Outfit& outfit, int level, BattleUnitSnapshot& unit) {
    const float percent = EquipmentSlotGrowthService::EquipmentBonusPercent(level, outfit.refineCap);
    // The base is added only on request, the refining gain in both cases. With base 80 and 12.5
    // percent, a fellow gains 80 + 10 = 90 and the player only the 10.
    const auto gain = [&](int base) { return (outfit.includeBase ? base : 0) + RefineBonus(base, percent); };
    unit.attack += gain(item.attack);
    // Spell power grows from the item's attack too, so one attack value feeds both stats.
    unit.spellPower += gain(item.attack);
    unit.defense += gain(item.defense);
}

void ApplyOutfit(const GameState& state, const GameConfigs& configs, const Outfit& outfit, bool overloaded,
                 BattleUnitSnapshot& unit) {
    // Returns the item, or null when the slot is empty or its id is unknown, for the set test that
    // follows. A piece's flat values go on before its affixes, so its percentages cover them:
    // attack 200 with a gain of 50 and 8 percent becomes 270, where the other order would give
    // 266.
    const auto applyPiece = [&](std::string_view instanceId, int level) {
        const auto* item = Item(state, configs, instanceId);
        if (item) {
            ApplyValues(*item, outfit, level, unit);
            ApplyAffixes(state, *item, instanceId, unit);
        }
        return item;
    };
    const auto* weapon = applyPiece(outfit.weapon, outfit.weaponLevel);
    const auto* armor = applyPiece(outfit.armor, outfit.armorLevel);
    // `SameSet` is true only when both pointers are set, so `weapon` can be dereferenced. The
    // set's percentages work on stats that already hold both pieces' values and affixes.
    if (SameSet(weapon, armor)) ApplySet(unit, weapon->setId);

    // Treating an overloaded artifact as missing leaves out its affixes as well as its effects,
    // while weapon, armour and set stay in force.
    const auto* artifact = overloaded ? nullptr : Item(state, configs, outfit.artifact);
    if (!artifact || artifact->type != "artifact") return;
    ApplyAffixes(state, *artifact, outfit.artifact, unit);
    ArtifactBuildService::Apply(state, outfit.owner, *artifact, unit);
}

std::string Delta(int change) {
    // The sign is printed for gains as well as losses, so 5 reads "+5". No change is a plain 0
    // without colour.
    return change == 0 ? "0" : Colored(fmt::format("{:+}", change), change > 0 ? kBetterColor : kWorseColor);
}

std::string SetOutlook(std::string_view setId, std::string_view otherSlotSetId) {
    // Tested first, because an empty id would otherwise count as a different set below.
    if (otherSlotSetId.empty()) return fmt::format("穿上后可与另一槽位凑齐「{}」套装（需同套装）", SetName(setId));
    if (otherSlotSetId == setId) return Colored(fmt::format("★ 将激活「{}」套装", SetName(setId)), kBetterColor);
    return Colored("与另一槽位套装不同，无法激活两件套", kWorseColor);
}

}  // namespace

void ApplyPlayer(const GameState& state, const GameConfigs& configs, bool overloaded, BattleUnitSnapshot& unit) {
    const Outfit outfit{.owner = "player",
                        .weapon = state.equippedWeaponInstanceId,
                        .armor = state.equippedArmorInstanceId,
                        .artifact = state.equippedArtifactInstanceId,
                        .weaponLevel = state.slotGrowth.weaponSlotRefineLevel,
                        .armorLevel = state.slotGrowth.armorSlotRefineLevel,
                        .refineCap = kPlayerRefineCap,
                        .includeBase = false};
    ApplyOutfit(state, configs, outfit, overloaded, unit);
}

void ApplyFellow(const GameState& state, const GameConfigs& configs, const FellowState& fellow, bool overloaded,
                 BattleUnitSnapshot& unit) {
    const Outfit outfit{.owner = fellow.id,
                        .weapon = fellow.weaponInstanceId,
                        .armor = fellow.armorInstanceId,
                        .artifact = fellow.artifactInstanceId,
                        .weaponLevel = fellow.slotGrowth.weaponSlotRefineLevel,
                        .armorLevel = fellow.slotGrowth.armorSlotRefineLevel,
                        .refineCap = EquipmentSlotGrowthService::EquipmentLevelCap(configs, fellow.id),
                        .includeBase = true};
    ApplyOutfit(state, configs, outfit, overloaded, unit);
    // Needed even without any health bonus, since the steps before refill health only when one of
    // them raises the maximum.
    unit.hp = unit.maxHp;
}

int RefineBonus(int baseValue, float percent) {
    if (baseValue <= 0 || percent <= 0) return 0;
    // The floor keeps small bases from losing their refining to rounding: base 30 at 1 percent is
    // 0.3, which would round to 0 but gives 1.
    return std::max(1, RoundToInt(static_cast<float>(baseValue) * percent / 100.0f));
}

bool SameSet(const ItemConfig* weapon, const ItemConfig* armor) {
    // The test for an empty id keeps two pieces without a set from counting as a pair.
    return weapon && armor && !weapon->setId.empty() && weapon->setId == armor->setId;
}

std::string SetName(std::string_view setId) {
    const auto* set = FindSet(setId);
    return std::string(set ? set->name : "散修");
}

std::string SetEffectDescription(std::string_view setId) {
    const auto* set = FindSet(setId);
    if (!set) return "无套装效果";
    const std::pair<std::string_view, int> bonuses[] = {
        {"气血", set->hp},          {"攻击", set->attack},         {"防御", set->defense},
        {"速度", set->speed},       {"法术威力", set->spellPower}, {"法术抗性", set->spellResistance},
        {"连击率", set->comboRate}, {"反击率", set->counterRate},
    };
    std::vector<std::string> parts;
    for (const auto& [label, value] : bonuses) {
        // Only bonuses that are not zero are listed, in table order: "sword" reads "攻击 +15%，连击率
        // +10%".
        if (value != 0) parts.push_back(fmt::format("{} +{}%", label, value));
    }
    return Join(parts, "，");
}

std::string SetStatus(const ItemConfig* weapon, const ItemConfig* armor) {
    if (SameSet(weapon, armor)) {
        return fmt::format("【{}套装·已激活】\n生效：{}", SetName(weapon->setId), SetEffectDescription(weapon->setId));
    }
    std::vector<std::string> halves;
    // Each piece is reported on its own, so a weapon and an armour of different sets give two
    // entries. Pieces without a set are passed over.
    for (const auto* piece : {weapon, armor}) {
        if (!piece || piece->setId.empty()) continue;
        halves.push_back(fmt::format("【{}套装·1/2】未激活\n两件效果：{}", SetName(piece->setId),
                                     SetEffectDescription(piece->setId)));
    }
    return halves.empty() ? "当前装备没有可激活的两件套" : Join(halves, "\n");
}

std::string CurrentSet(const GameState& state, const GameConfigs& configs) {
    return SetStatus(Item(state, configs, state.equippedWeaponInstanceId),
                     Item(state, configs, state.equippedArmorInstanceId));
}

std::string CurrentSet(const GameState& state, const FellowState* fellow, const GameConfigs& configs) {
    if (!fellow) return "当前未激活两件套";
    return SetStatus(Item(state, configs, fellow->weaponInstanceId), Item(state, configs, fellow->armorInstanceId));
}

std::string EquipCompare(const GameState& state, const GameConfigs& configs, std::string_view candidateId,
                         std::string_view currentId, std::string_view otherSlotSetId) {
    const auto* candidate = Item(state, configs, candidateId);
    if (!candidate) return {};
    const auto* current = Item(state, configs, currentId);
    // Only the base values from the item tables are compared; refining and affixes are not part of
    // the difference.
    std::string text = current ? fmt::format("对比当前  攻击 {}  防御 {}", Delta(candidate->attack - current->attack),
                                             Delta(candidate->defense - current->defense))
                               : "（当前槽位为空，穿上即获得）";
    if (!candidate->setId.empty()) text += "\n" + SetOutlook(candidate->setId, otherSlotSetId);
    return text;
}

}  // namespace EquipmentBuildService
