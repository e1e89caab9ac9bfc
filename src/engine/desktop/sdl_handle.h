#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

/// Owns something of SDL's that `Free` releases.
template <class T, void (*Free)(T*)>
using SdlHandle = std::unique_ptr<T, std::integral_constant<void (*)(T*), Free>>;

using SurfaceHandle = SdlHandle<SDL_Surface, SDL_FreeSurface>;

/// `result`, unless it is null: then it throws with SDL's reason.
template <class T>
T* SdlChecked(T* result, const char* doing) {
    if (!result) throw std::runtime_error(std::string("cannot ") + doing + ": " + SDL_GetError());
    return result;
}
