/*
 * Checks that the words given to LastWords are said when the process ends without the game seeing
 * it, and that the end keeps its own status. Each case runs in a child process through
 * EXPECT_EXIT, which compares the child's status and what it wrote on standard error. Most words
 * here print a line, so finding or missing it there tells whether they were said. The same three
 * ends are tried again under conditions that should silence them.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include "base/log.h"
#include "engine/desktop/last_words.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// Words that say they were said, on standard error, where the test of a process's end can read them.
void Said() {
    std::fputs("the game saved\n", stderr);
    std::fflush(stderr);
}

struct End {
    const char* name;
    void (*end)();
    std::function<bool(int)> status;
};

// exit() and quick_exit() run separate lists of handlers and std::terminate() runs neither, so
// being heard on one of these ends proves nothing about the others.
const End kEnds[] = {
    {"exit", [] { std::exit(7); }, testing::ExitedWithCode(7)},
    {"quick_exit", [] { std::quick_exit(7); }, testing::ExitedWithCode(7)},
    {"terminate", [] { std::terminate(); }, testing::KilledBySignal(SIGABRT)},
};

class LastWordsTest : public testing::Test {
protected:
    // This style starts the test program afresh for each child instead of only forking it, so no
    // threads or used state of the parent are carried in.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(LastWordsTest, AnEndThatTheGameDoesNotSeeLetsItSaveOnTheWayOutAndEndsAsItWould) {
    for (const End& end : kEnds) {
        SCOPED_TRACE(end.name);
        // None of these ends destroys the block's locals, so words is still alive when it is
        // needed.
        EXPECT_EXIT(
            {
                const LastWords words(Said);
                end.end();
            },
            end.status, HasSubstr("the game saved"));
    }
    // The C++ library still says why it ended.
    EXPECT_EXIT(
        {
            const LastWords words(Said);
            std::terminate();
        },
        testing::KilledBySignal(SIGABRT), HasSubstr("terminate called"));
}

TEST_F(LastWordsTest, WordsThatFailDoNotHoldUpTheEnd) {
    EXPECT_EXIT(
        {
            const LastWords words([] { throw std::runtime_error("the disk is full"); });
            std::exit(7);
        },
        testing::ExitedWithCode(7), HasSubstr("the disk is full"));
}

TEST_F(LastWordsTest, AreNotSaidOnAnotherThreadNorOnceTheyAreGone) {
    for (const End& end : kEnds) {
        SCOPED_TRACE(end.name);
        // The main thread waits in join() with its words alive while the other thread ends the
        // process.
        EXPECT_EXIT(
            {
                const LastWords words(Said);
                std::thread(end.end).join();
            },
            end.status, Not(HasSubstr("the game saved")));
        EXPECT_EXIT(
            {
                { const LastWords words(Said); }
                end.end();
            },
            end.status, Not(HasSubstr("the game saved")));
    }
}

TEST_F(LastWordsTest, AreNotSaidInTheMiddleOfAChangeButAreOnceItIsOver) {
    for (const End& end : kEnds) {
        SCOPED_TRACE(end.name);
        // The inner NotNow is over first and must not lift the outer one.
        EXPECT_EXIT(
            {
                const LastWords words(Said);
                const LastWords::NotNow changing;
                { const LastWords::NotNow inner; }
                end.end();
            },
            end.status, Not(HasSubstr("the game saved")));
        EXPECT_EXIT(
            {
                const LastWords words(Said);
                { const LastWords::NotNow changing; }
                end.end();
            },
            end.status, HasSubstr("the game saved"));
    }
}

TEST_F(LastWordsTest, AreSaidOnceWhenTheyThemselvesEndTheProcess) {
    // Status 7 gives way to SIGABRT, as the words end the process from within exit(); the
    // terminate there must not start them again.
    EXPECT_EXIT(
        {
            const LastWords words([] {
                Said();
                std::terminate();
            });
            std::exit(7);
        },
        testing::KilledBySignal(SIGABRT), HasSubstr("the game saved"));
}

TEST_F(LastWordsTest, FindWhatTheyUseWholeThoughItWasFirstUsedAfterThem) {
    // What a process makes for the first time after the words are, the C++ library takes apart before the words at
    // exit(), unless it is made to outlive them. The log, which the words write to, is first used here after them.
    EXPECT_EXIT(
        {
            const LastWords words(Said);
            const Subscription listening = Log::Listen([](Log::Level, std::string_view line) {
                // A string_view need not end in a null character, so its length is passed along.
                std::fprintf(stderr, "heard: %.*s\n", static_cast<int>(line.size()), line.data());
            });
            Log::Info("playing");
            std::exit(7);
        },
        testing::ExitedWithCode(7), HasSubstr("heard: [引擎] 进程被意外结束"));
}

}  // namespace
