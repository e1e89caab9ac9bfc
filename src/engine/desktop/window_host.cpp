/*
 * Hands clipboard text between the game and SDL, with SDL's copy freed once it is read.
 */
#include "engine/desktop/window_host.h"

#include "engine/desktop/sdl_handle.h"

std::string WindowHost::Clipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WindowHost::SetClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }
