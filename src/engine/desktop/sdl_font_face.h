#pragma once

#include <memory>

#include "engine/text/font_face.h"

/// The resource "ChineseFont", with fonts of the system for the characters it lacks. Throws when none can be opened.
std::unique_ptr<FontFace> OpenGameFont();
