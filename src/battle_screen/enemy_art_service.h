#pragma once

#include <string>
#include <string_view>

class Sprite;

namespace EnemyArtService {

/// The badge of a role such as "守卫".
const Sprite* Role(std::string_view role);
/// The enemy's own picture, or else the best stand-in, beginning with its role's badge.
const Sprite* Portrait(std::string_view artId, std::string_view role);
/// Empty for an art id of a kind that has no portraits.
std::string PortraitPath(std::string_view artId);

}  // namespace EnemyArtService
