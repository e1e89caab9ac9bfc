#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/desktop/error_box.h"
#include "support/open_file_limit.h"

namespace {

/// From here on in this process, the call that closes a range of descriptors fails as on a system without it.
bool WithoutCloseRange() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_close_range, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0 &&
           close_range(1000, 1000, 0) == -1 && errno == ENOSYS;
}

bool IsOpen(int descriptor) { return fcntl(descriptor, F_GETFD) != -1; }

/// Ends the process with 0 when the descriptors opened after the standard streams are closed, and those kept.
[[noreturn]] void CloseThoseOpened(bool callMissing) {
    if (callMissing && !WithoutCloseRange()) std::_Exit(2);
    const int first = dup(STDERR_FILENO);
    const int second = dup(STDERR_FILENO);
    const int third = dup(STDERR_FILENO);
    close(second);
    CloseDescriptorsFrom(first);
    std::_Exit(first > STDERR_FILENO && !IsOpen(first) && !IsOpen(third) && IsOpen(STDERR_FILENO) ? 0 : 1);
}

TEST(ErrorBoxDeathTest, ItsProcessLetsGoOfTheGamesFilesWithOrWithoutTheCallThatClosesThemAll) {
    for (const bool callMissing : {false, true}) {
        SCOPED_TRACE(callMissing ? "without the call" : "with the call");
        EXPECT_EXIT(CloseThoseOpened(callMissing), testing::ExitedWithCode(0), "");
    }
}

TEST(ErrorBoxDeathTest, ReadiedAtTheStartItFindsThePlayersLocaleAtTheLimitOnOpenFiles) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers open files of their own as they check, and find none to open at the limit";
#endif
    // The box reads the locale as SDL shows it; without it, none of its Chinese is drawn. The limit is the real one,
    // lowered in a process of its own so that no other file can be opened there.
    EXPECT_EXIT(
        {
            setenv("LC_ALL", "C.UTF-8", 1);
            ReadyErrorBox();
            LimitOpenFilesToThoseOpen();
            const char* locale = std::setlocale(LC_ALL, "");
            std::_Exit(locale && std::strcmp(locale, "C") != 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
