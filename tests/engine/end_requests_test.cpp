#include "engine/desktop/end_requests.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

namespace {

class EndRequestsTest : public testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

/// Catches the signals, sends `first` and then `second`, and ends with 7 when the process is still there.
[[noreturn]] void AskTwice(int first, int second) {
    EndRequests::CatchSignals();
    raise(first);
    if (EndRequests::Signal() != first) std::_Exit(1);
    raise(second);
    std::_Exit(EndRequests::Signal() == first ? 7 : 2);
}

TEST_F(EndRequestsTest, ASecondInterruptOrTerminationEndsTheGameAtOnce) {
    const int signals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
    for (const int first : signals) {
        for (const int second : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(testing::Message() << first << " then " << second);
            EXPECT_EXIT(AskTwice(first, second), testing::KilledBySignal(second), "");
        }
    }
}

TEST_F(EndRequestsTest, ASecondHangupOrQuitOnlyWaitsForTheFirst) {
    // A terminal that closes sends its SIGHUP again, which must not cut the exit save short.
    for (const int first : {SIGTERM, SIGHUP}) {
        for (const int second : {SIGHUP, SIGQUIT}) {
            SCOPED_TRACE(testing::Message() << first << " then " << second);
            EXPECT_EXIT(AskTwice(first, second), testing::ExitedWithCode(7), "");
        }
    }
}

TEST_F(EndRequestsTest, AfterTheExitSaveTheGameEndsAsTheSignalWould) {
    const struct {
        int signal;
        std::function<bool(int)> status;
    } cases[] = {
        {SIGTERM, testing::KilledBySignal(SIGTERM)},
        {SIGINT, testing::KilledBySignal(SIGINT)},
        {SIGHUP, testing::KilledBySignal(SIGHUP)},
        // Its own end would dump the memory of a game that closed as it should.
        {SIGQUIT, testing::ExitedWithCode(128 + SIGQUIT)},
    };
    for (const auto& [signal, status] : cases) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                EndRequests::CatchSignals();
                raise(signal);
                EndRequests::EndAsSignalled();
                std::_Exit(0);
            },
            status, "");
    }
    EXPECT_EXIT(
        {
            EndRequests::CatchSignals();
            EndRequests::EndAsSignalled();
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
