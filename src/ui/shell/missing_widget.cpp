/*
 * Turns a null pointer into a false result and one report, as a toast or a log line; the pointer
 * is compared but never dereferenced, so a pointer to any object type will do.
 */
#include "ui/shell/missing_widget.h"

#include "base/log.h"
#include "ui/shell/toast_ui.h"

namespace MissingWidget {

bool PresentOrToast(const void* widget, std::string_view message) {
    if (!widget) Toast(message);
    return widget != nullptr;
}

bool PresentOrError(const void* widget, std::string_view message) {
    if (!widget) Log::Error(message);
    return widget != nullptr;
}

bool PresentOrWarning(const void* widget, std::string_view message) {
    if (!widget) Log::Warning(message);
    return widget != nullptr;
}

}  // namespace MissingWidget
