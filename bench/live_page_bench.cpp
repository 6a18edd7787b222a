// The scoring path with the live page on: each event recorded and published as the shell
// does it (rules engine, snapshot, hand-over to the server's thread), timed per event, while
// 0 or 200 loopback clients hold the change stream open. The clients read on a thread of
// their own; after the 1,000 events every client must have seen every change.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/live/live_server.h"
#include "desktop/live/live_test_game.h"

namespace {

constexpr int kEvents = 1000;
constexpr int kFloorSlotsUsed = 5;
// Between two events the scorer's hand moves: the clients get the time a real table gives.
constexpr int kPauseMs = 20;
constexpr int kSettleMs = 60000;
constexpr double kPercentile = 0.95;
const QByteArray kFrameMark = QByteArrayLiteral("event: game\n");

// One stream client, counting the change messages it reads.
class Client : public QObject {
public:
    Client(quint16 port, std::atomic<int>& total) : total_(total) {
        connect(&socket_, &QTcpSocket::connected, this, [this] {
            socket_.write("GET /api/v1/stream HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        });
        connect(&socket_, &QTcpSocket::readyRead, this, [this] { read(); });
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
    }
    int seen() const { return seen_; }

private:
    void read() {
        tail_ += socket_.readAll();
        for (qsizetype at = tail_.indexOf(kFrameMark); at >= 0; at = tail_.indexOf(kFrameMark)) {
            tail_.remove(0, at + kFrameMark.size());
            ++seen_;
            ++total_;
        }
        if (tail_.size() > kFrameMark.size()) {
            tail_.remove(0, tail_.size() - kFrameMark.size());
        }
    }

    QTcpSocket socket_;
    QByteArray tail_;
    int seen_ = 0;
    std::atomic<int>& total_;
};

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

void waitUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < kSettleMs) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

void BM_ScoringPathWithStreams(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    for (auto _ : state) {
        LiveServer server;
        QString error;
        if (!server.start(QHostAddress(QHostAddress::LocalHost), 0, error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        QThread clientThread;
        QObject onClientThread;
        onClientThread.moveToThread(&clientThread);
        clientThread.start();
        std::atomic<int> total{0};
        std::vector<Client*> streams;
        for (int i = 0; i < clients; ++i) {
            Client* c = nullptr;
            QMetaObject::invokeMethod(
                &onClientThread, [&] { c = new Client(server.port(), total); },
                Qt::BlockingQueuedConnection);
            streams.push_back(c);
        }
        waitUntil([&] { return server.openStreams() == clients; });
        LiveTestGame g;
        std::vector<double> perEvent;
        perEvent.reserve(kEvents);
        for (int i = 0; i < kEvents; ++i) {
            const Side side = i % 2 == 0 ? Side::Home : Side::Visitor;
            const std::int16_t result =
                i % 3 == 0 ? shot_result::kTwoPointMissed : shot_result::kTwoPointMade;
            QElapsedTimer clock;
            clock.start();
            g.shot(side, 1 + i % kFloorSlotsUsed, result, 20 + i % 70, 10 + i % 170);
            server.publish(g.snapshot);
            perEvent.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            QThread::msleep(kPauseMs);
        }
        const int expected = clients * (kEvents + 1);
        waitUntil([&] { return total.load() >= expected; });
        int complete = 0;
        QMetaObject::invokeMethod(
            &onClientThread,
            [&] {
                for (Client* c : streams) {
                    complete += c->seen() == kEvents + 1 ? 1 : 0;
                    delete c;
                }
            },
            Qt::BlockingQueuedConnection);
        clientThread.quit();
        clientThread.wait();
        state.SetIterationTime(percentile(perEvent, kPercentile) / 1e3);
        state.counters["p95_ms"] = percentile(perEvent, kPercentile);
        state.counters["p50_ms"] = percentile(perEvent, 0.5);
        state.counters["max_ms"] = *std::max_element(perEvent.begin(), perEvent.end());
        state.counters["clients_seeing_every_change"] = complete;
    }
}
BENCHMARK(BM_ScoringPathWithStreams)
    ->Arg(0)
    ->Arg(200)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
