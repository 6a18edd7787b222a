// SIGTERM and SIGHUP reach the event loop instead of ending the process, and end it by their
// own default action once the program has kept what it must.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <vector>

#include "desktop/platform/termination_signals.h"

namespace {

constexpr int kWaitMs = 2000;
constexpr int kNothingComesMs = 200;

// The signals received, once the event loop has run for them.
std::vector<int> receivedAfterRaising(TerminationSignals& catcher, int number,
                                      int waitMs = kWaitMs) {
    std::vector<int> received;
    QObject::connect(&catcher, &TerminationSignals::received,
                     [&received](int s) { received.push_back(s); });
    std::raise(number);
    QElapsedTimer clock;
    clock.start();
    while (received.empty() && clock.elapsed() < waitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return received;
}

void (*handlerOf(int signal))(int) {
    struct sigaction now {};
    ::sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

void earlierHandler(int) {}

}  // namespace

TEST(TerminationSignals, EachSignalReachesTheEventLoopOnceAndTheProcessLives) {
    for (int signal : {SIGTERM, SIGHUP}) {
        TerminationSignals catcher;
        EXPECT_EQ(receivedAfterRaising(catcher, signal), std::vector<int>{signal}) << signal;
    }
}

// What the process did with the signals before (an earlier handler, or nohup's SIG_IGN)
// holds again afterwards; an ignored signal is not caught at all.
TEST(TerminationSignals, TheEarlierHandlingReturnsAndIgnoredSignalsStayIgnored) {
    std::signal(SIGTERM, earlierHandler);
    std::signal(SIGHUP, SIG_IGN);
    {
        TerminationSignals catcher;
        EXPECT_NE(handlerOf(SIGTERM), earlierHandler);
        EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
        EXPECT_TRUE(receivedAfterRaising(catcher, SIGHUP, kNothingComesMs).empty());
    }
    EXPECT_EQ(handlerOf(SIGTERM), earlierHandler);
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}

TEST(TerminationSignalsDeathTest, EndingByTheSignalIsTheSignalsOwnEnd) {
    for (int signal : {SIGTERM, SIGHUP}) {
        EXPECT_EXIT(
            {
                TerminationSignals catcher;
                TerminationSignals::endBy(signal);
            },
            ::testing::KilledBySignal(signal), "")
            << signal;
    }
}
