/*
 * Picks one of twelve portraits, six male and six female, from a hash of the name, and loads its
 * sprite.
 */
#include "sect/screens/sect_disciple_portraits.h"

#include <fmt/format.h>

#include "base/hash.h"

namespace SectDisciplePortraits {

std::string ResourcePath(std::string_view id, std::string_view stableName) {
    const std::string_view key = stableName.empty() ? id : stableName;
    // Face 7 gives Female02; with both strings empty, face 1 gives Male02.
    const uint32_t face = key.empty() ? 1 : Fnv1a(key) % 12;
    return fmt::format("Veyrhold/Art/SectRelease/Disciple{}{:02}", face < 6 ? "Male" : "Female", face % 6 + 1);
}

const Sprite* Load(std::string_view id, std::string_view stableName) {
    return id.empty() ? nullptr : LoadSprite(ResourcePath(id, stableName));
}

}  // namespace SectDisciplePortraits
