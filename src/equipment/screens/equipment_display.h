#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"

struct ItemConfig;

namespace EquipmentDisplay {

/// The name of the picture that stands for any piece of a type.
std::string_view PlainIcon(std::string_view type);
/// The item's picture; without an item, the plain one of the slot.
const Sprite* Icon(const ItemConfig* item, std::string_view slot);
const Sprite* Icon(const ItemConfig& item);

/// "灵兵", "护具" or "法宝".
std::string_view TypeName(std::string_view type);

/// The item's description, or `fallback` when it has none.
std::string Lore(const ItemConfig& item, std::string_view fallback);

/// "攻击 +12　防御 +3".
std::string BaseStats(const ItemConfig& item);

}  // namespace EquipmentDisplay
