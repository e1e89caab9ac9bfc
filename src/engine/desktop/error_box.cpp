#include "engine/desktop/error_box.h"

#include <SDL.h>

#include <string>

namespace {

std::function<void(std::string_view, std::string_view)> replacement;

}  // namespace

void ShowErrorBox(std::string_view title, std::string_view text) {
    if (replacement) return replacement(title, text);
    // SDL's box needs neither SDL_Init nor a window of the game's.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), std::string(text).c_str(), nullptr);
}

void ReplaceErrorBox(std::function<void(std::string_view, std::string_view)> show) { replacement = std::move(show); }
