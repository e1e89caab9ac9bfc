/*
 * Finds the sprites for an enemy's portrait and role badge. Portrait builds a path from the art
 * id's prefix and, where no picture loads, falls back on the badges that Role looks up in a fixed
 * table.
 */
#include "battle_screen/enemy_art_service.h"

#include "base/lists.h"
#include "engine/render/sprite.h"
#include "ui/kit/theme.h"

namespace EnemyArtService {
namespace {

struct RoleBadge {
    std::string_view role;
    std::string_view file;
};

constexpr RoleBadge kBadges[] = {
    {"守卫", "role_guard"}, {"守御", "role_guard"},    {"治疗", "role_heal"},
    {"辅助", "role_heal"},  {"控制", "role_control"},  {"突袭", "role_control"},
    {"首领", "role_boss"},  {"均衡", "enemy_default"}, {"", "enemy_default"},
};

}  // namespace

const Sprite* Role(std::string_view role) {
    // An unlisted role gets "role_damage", whereas an empty one has its own row and gets
    // "enemy_default".
    const auto* badge = FindBy(kBadges, &RoleBadge::role, role);
    return LoadSprite(kit::Picture("Enemies/Role/").append(badge ? badge->file : "role_damage"));
}

const Sprite* Portrait(std::string_view artId, std::string_view role) {
    const std::string path = PortraitPath(artId);
    // An empty path is never passed to the loader. Each later step is reached only when the one
    // before gave null, and the last result may itself be null.
    if (const Sprite* own = path.empty() ? nullptr : LoadSprite(path)) return own;
    if (const Sprite* badge = Role(role)) return badge;
    if (const Sprite* plain = Role("")) return plain;
    return LoadSprite(kit::Picture("Art/IconBeast"));
}

std::string PortraitPath(std::string_view artId) {
    if (artId.starts_with("enc_")) return kit::Picture("Enemies/Mainline/").append(artId);
    if (artId.starts_with("secret_") && artId.ends_with("_boss")) return kit::Picture("Enemies/Secret/").append(artId);
    return {};
}

}  // namespace EnemyArtService
