#pragma once

#include <string_view>

/// For a screen that needs something another part of the scene built, such as a window that it opens. Each says
/// whether the thing is there, and otherwise reports `message`.
namespace MissingWidget {

bool PresentOrToast(const void* widget, std::string_view message);
bool PresentOrError(const void* widget, std::string_view message);
bool PresentOrWarning(const void* widget, std::string_view message);

}  // namespace MissingWidget
