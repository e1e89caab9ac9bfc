#include "engine/desktop/error_box.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <string>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::function<void(std::string_view, std::string_view)> replacement;

void Show(const std::string& title, const std::string& text) {
    // SDL's box needs neither SDL_Init nor a window of the game's.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

/// Takes the box's process with every one that it started to show the box, all in a group of their own.
extern "C" void EndTheBox(int) { kill(0, SIGKILL); }

/// In the process that shows the box, which ends once the game has, however the game ended: the system tells it so
/// with SIGHUP, and it takes the processes that show the box with it.
[[noreturn]] void ShowUntilTheGameEnds(pid_t game, const std::string& title, const std::string& text) {
    // The group is the box's alone, so that its end takes nothing of the game's, nor of a pipe that the game is in.
    const bool ownGroup = setpgid(0, 0) == 0;
    struct sigaction ending {};
    ending.sa_handler = ownGroup ? EndTheBox : SIG_DFL;
    sigemptyset(&ending.sa_mask);
    sigaction(SIGHUP, &ending, nullptr);
    sigset_t hangUp;
    sigemptyset(&hangUp);
    sigaddset(&hangUp, SIGHUP);
    sigprocmask(SIG_UNBLOCK, &hangUp, nullptr);
    // A game that ended before the system was asked sends nothing; one that is gone has a box that nobody waits for.
    // Where the system will not be asked, the box still shows, as it does without a process of its own.
    prctl(PR_SET_PDEATHSIG, SIGHUP);
    if (getppid() != game) _exit(1);
    // None of the game's files is the box's business, and at the limit on open files the box needs every descriptor
    // that they hold: the display's connection, a pipe to the process that SDL shows it by, and the display's locale
    // files, besides the standard streams. Closed here, they stay the game's in the game.
    CloseDescriptorsFrom(3);
    Show(title, text);
    _exit(0);
}

}  // namespace

void ShowErrorBox(std::string_view title, std::string_view text) {
    if (replacement) return replacement(title, text);
    const std::string titleText(title), boxText(text);
    const pid_t game = getpid();
    const pid_t box = fork();
    if (box == 0) ShowUntilTheGameEnds(game, titleText, boxText);
    // Without a process of its own the box still shows, though then it may outlive a game that is ended meanwhile.
    if (box < 0) return Show(titleText, boxText);
    while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void CloseDescriptorsFrom(int first) {
    if (close_range(static_cast<unsigned>(first), ~0u, 0) == 0) return;
    // One at a time where the system has no call for them all: those under the limit, which are the ones that stand in
    // the way of opening another.
    constexpr rlim_t kMost = 1 << 20;
    rlimit limit{};
    const rlim_t end = getrlimit(RLIMIT_NOFILE, &limit) == 0 ? std::min(limit.rlim_cur, kMost) : kMost;
    for (rlim_t descriptor = first; descriptor < end; ++descriptor) close(static_cast<int>(descriptor));
}

void ReadyErrorBox() {
    // The system keeps a locale's data once it has read it, and also that it could not: read first at the limit on
    // open files, as SDL reads it to open its display, it would be missing for good, box and all. Reading it into a
    // locale of its own changes none of the game's own formatting.
    static const locale_t kept = newlocale(LC_ALL_MASK, "", nullptr);
    static_cast<void>(kept);
}

void ReplaceErrorBox(std::function<void(std::string_view, std::string_view)> show) { replacement = std::move(show); }
