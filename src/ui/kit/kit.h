#pragma once

// Everything that a layout builds with.

#include "engine/ui.h"
#include "ui/kit/buttons.h"
#include "ui/kit/item_display.h"
#include "ui/kit/rewards.h"
#include "ui/kit/surfaces.h"
#include "ui/kit/texts.h"
#include "ui/kit/theme.h"
#include "ui/kit/widgets.h"
#include "ui/kit/windows.h"
