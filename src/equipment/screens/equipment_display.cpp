/*
 * Supplies the small pieces of equipment display that several screens share: icons, type names,
 * lore and base values. Types are matched against "armor" and "artifact", and whatever else comes
 * in is treated as a weapon, so a new type needs its own case in both PlainIcon and TypeName.
 */
#include "equipment/screens/equipment_display.h"

#include "base/text.h"
#include "core/tables/growth_configs.h"
#include "ui/kit/item_display.h"

namespace EquipmentDisplay {

std::string_view PlainIcon(std::string_view type) {
    return type == "armor" ? "IconRing" : type == "artifact" ? "IconTreasure" : "IconSword";
}

const Sprite* Icon(const ItemConfig* item, std::string_view slot) {
    // The slot's plain picture goes along as the second choice, and with no item the id is simply
    // empty.
    return ItemIconService::Item(item ? item->id : "", PlainIcon(slot));
}

const Sprite* Icon(const ItemConfig& item) { return Icon(&item, item.type); }

std::string_view TypeName(std::string_view type) {
    return type == "armor" ? "护具" : type == "artifact" ? "法宝" : "灵兵";
}

std::string Lore(const ItemConfig& item, std::string_view fallback) {
    return IsBlank(item.description) ? std::string(fallback) : item.description;
}

std::string BaseStats(const ItemConfig& item) { return fmt::format("攻击 +{}　防御 +{}", item.attack, item.defense); }

}  // namespace EquipmentDisplay
