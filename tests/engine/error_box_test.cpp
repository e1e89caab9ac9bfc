#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "engine/desktop/error_box.h"
#include "support/open_file_limit.h"

namespace {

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
