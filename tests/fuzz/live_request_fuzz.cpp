// The live page's server reads whatever a client on the network sends: any bytes as a
// request must get an answer or a closed connection, never a crash, and the server must go
// on answering the feed afterwards.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <cstdint>

#include "desktop/live/live_server.h"
#include "fuzz/fuzz_support.h"
#include "support/http_probe.h"

namespace {

constexpr int kAnswerWaitMs = 50;

LiveServer& server() {
    static int argc = 1;
    static char name[] = "live_request_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static LiveServer live;
    if (!live.isRunning()) {
        QString error;
        fuzz_support::check(live.start(QHostAddress(QHostAddress::LocalHost), 0, error),
                            "the server starts");
    }
    return live;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LiveServer& live = server();
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), live.port());
        fuzz_support::check(socket.waitForConnected(http_probe::kWaitMs), "a connection");
        socket.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kAnswerWaitMs &&
               socket.state() == QAbstractSocket::ConnectedState) {
            socket.waitForReadyRead(kAnswerWaitMs);
            socket.readAll();
        }
    }
    fuzz_support::check(http_probe::get(live.port(), "/api/v1/game").status == 200,
                        "the feed answers after the input");
    return 0;
}
