#pragma once

#include "engine/audio/sound.h"

/// The interface's sounds. A development build makes up for a missing one with a plain tone; otherwise it is null.
namespace InterfaceSounds {

const Sound* Click();
const Sound* Confirm();
const Sound* Music();

}  // namespace InterfaceSounds
