#pragma once

#include <string_view>

#include "engine/audio/sound.h"

namespace AudioResourceCatalog {

/// The sound at a resource path, or null. A release build logs one that is missing.
const Sound* Load(std::string_view path, std::string_view displayName);

}  // namespace AudioResourceCatalog
