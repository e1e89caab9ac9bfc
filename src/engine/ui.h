#pragma once

// Everything of the engine that a screen uses.

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/easing.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/node.h"
#include "engine/scene/pointer.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layouts.h"
#include "engine/widgets/mesh_graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
