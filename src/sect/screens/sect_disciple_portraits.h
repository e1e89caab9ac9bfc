#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"

/// A disciple's face follows from the name, so a candidate keeps it when recruitment changes the id.
namespace SectDisciplePortraits {

std::string ResourcePath(std::string_view id, std::string_view stableName);
/// Null for an empty id.
const Sprite* Load(std::string_view id, std::string_view stableName);

}  // namespace SectDisciplePortraits
