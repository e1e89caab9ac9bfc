// Loaded into the game before SDL, for the tests of its real window: once the file that EXIT_IN_PLAY names exists, the
// next frame shown ends the process with exit(3), as a library may in the middle of play.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    if (const char* now = std::getenv("EXIT_IN_PLAY"); now && access(now, F_OK) == 0) std::exit(3);
}
