#include "engine/desktop/end_requests.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace EndRequests {
namespace {

/// Written by a signal's handler on whichever thread the signal reached, and read by the frame's thread.
std::atomic<int> endingSignal{0};
std::atomic<bool> displayLost{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

/// The end that the signal asks for, which its handler no longer stands in the way of.
void EndBy(int signal) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    // Raised on this thread, and let through here, it ends the process at once.
    raise(signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
}

extern "C" void NoteSignal(int signal) {
    int none = 0;
    if (endingSignal.compare_exchange_strong(none, signal)) return;
    // A terminal that closes may send its SIGHUP more than once, and none of those is a player who asks again.
    if (signal == SIGINT || signal == SIGTERM) EndBy(signal);
}
extern "C" void Overlook(int) {}

void Catch(int signal, void (*handler)(int)) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction caught {};
    caught.sa_handler = handler;
    // A save's write that the signal interrupts on another thread goes on rather than failing.
    caught.sa_flags = SA_RESTART;
    sigemptyset(&caught.sa_mask);
    sigaction(signal, &caught, nullptr);
}

int NoteLostDisplay(Display*) {
    displayLost.store(true);
    return 0;
}

void GoOn(Display*, void*) {}

}  // namespace

void CatchSignals() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) Catch(signal, NoteSignal);
    // A handler that does nothing, not SIG_IGN, which the browser that the game starts would inherit.
    Catch(SIGPIPE, Overlook);
}

void WatchDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // SDL loads the X library itself, and the game only looks it up. The library ends the process when the handler
    // of its lost connections returns, unless that connection has a handler for the end too: one older than those
    // leaves the loss to end the process, as it always did. Any other connection of SDL's still ends it.
    void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return;
    using SetEndHandler = void (*)(Display*, XIOErrorExitHandler, void*);
    using SetLossHandler = XIOErrorHandler (*)(XIOErrorHandler);
    const auto setEnd = reinterpret_cast<SetEndHandler>(dlsym(library, "XSetIOErrorExitHandler"));
    const auto setLoss = reinterpret_cast<SetLossHandler>(dlsym(library, "XSetIOErrorHandler"));
    if (setEnd && setLoss) {
        setEnd(info.info.x11.display, GoOn, nullptr);
        setLoss(NoteLostDisplay);
    }
    dlclose(library);
}

bool DisplayLost() { return displayLost.load(); }

int Signal() { return endingSignal.load(); }

void EndAsSignalled() {
    const int signal = Signal();
    if (signal == 0) return;
    std::fflush(nullptr);
    if (signal == SIGQUIT) std::_Exit(128 + signal);
    EndBy(signal);
    std::_Exit(128 + signal);
}

}  // namespace EndRequests
