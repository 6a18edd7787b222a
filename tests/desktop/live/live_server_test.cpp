// The live page's server on loopback: the endpoints against a scripted game, one stream
// message per change, bad requests answered and the server going on, the connection cap.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "desktop/live/live_limits.h"
#include "desktop/live/live_server.h"
#include "desktop/live/live_test_game.h"
#include "support/http_probe.h"

using json = nlohmann::json;

namespace {

class LiveServerTest : public ::testing::Test {
protected:
    LiveServer server;
    LiveTestGame g;
    quint16 port = 0;

    void SetUp() override {
        QString error;
        ASSERT_TRUE(server.start(QHostAddress(QHostAddress::LocalHost), 0, error))
            << error.toStdString();
        port = server.port();
        ASSERT_NE(port, 0);
    }
    void changeAndPublish() {
        g.shot(Side::Home, 1, shot_result::kTwoPointMade);
        server.publish(g.snapshot);
    }
    json getJson(const QByteArray& path) {
        const http_probe::Answer a = http_probe::get(port, path);
        EXPECT_EQ(a.status, 200) << path.toStdString();
        EXPECT_TRUE(a.head.contains("Content-Type: application/json")) << a.head.toStdString();
        return json::parse(a.body.toStdString(), nullptr, false);
    }
};

TEST_F(LiveServerTest, BeforeAGameTheFeedSaysThereIsNone) {
    EXPECT_TRUE(getJson("/api/v1/game")["game"].is_null());
}

TEST_F(LiveServerTest, GameAndEventsFollowTheScoring) {
    changeAndPublish();
    changeAndPublish();
    changeAndPublish();
    const json game = getJson("/api/v1/game");
    EXPECT_EQ(game["score"]["home"], 6);
    EXPECT_EQ(game["entries"].size(), 3u);
    EXPECT_EQ(game["version"], 3);
    const json after = getJson("/api/v1/events?after=1");
    ASSERT_EQ(after["entries"].size(), 2u);
    EXPECT_EQ(after["entries"][0]["order"], 2);
    EXPECT_EQ(getJson("/api/v1/events")["entries"].size(), 3u);
}

TEST_F(LiveServerTest, TheStreamSendsTheGameThenOneMessagePerChange) {
    http_probe::Stream stream(port);
    ASSERT_TRUE(stream.waitFor(1));
    EXPECT_EQ(json::parse(stream.messages()[0].toStdString())["reset"], true);
    for (int i = 0; i < 3; ++i) {
        changeAndPublish();
    }
    ASSERT_TRUE(stream.waitFor(4));
    QThread::msleep(200);
    stream.take();
    ASSERT_EQ(stream.messages().size(), 4) << "one message a change, no more";
    for (int i = 1; i <= 3; ++i) {
        const json m = json::parse(stream.messages()[i].toStdString());
        EXPECT_EQ(m["version"], i);
        EXPECT_EQ(m["game"]["score"]["home"], 2 * i);
        EXPECT_EQ(m["entries"].size(), 1u);
    }
    EXPECT_EQ(server.openStreams(), 1);
}

TEST_F(LiveServerTest, ThePageIsServedForTheServer) {
    const http_probe::Answer a = http_probe::get(port, "/");
    EXPECT_EQ(a.status, 200);
    EXPECT_TRUE(a.head.contains("text/html"));
    EXPECT_TRUE(a.body.contains("api/v1/stream"));
    EXPECT_TRUE(a.body.contains("const SOURCE = \"server\""));
}

TEST_F(LiveServerTest, BadRequestsAreAnsweredAndTheServerGoesOn) {
    const QByteArray big(live_limits::kMaxRequestBytes + 100, 'a');
    const struct {
        const char* what;
        QByteArray request;
        int status;
    } cases[] = {
        {"a post",
         "POST /api/v1/game HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nConnection: "
         "close\r\n\r\nhi",
         405},
        {"a delete", "DELETE / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 405},
        {"an unknown path", "GET /api/v2/game HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
         404},
        {"a path out of the tree",
         "GET /../../etc/passwd HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 404},
        {"a folder", "GET /api/ HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 404},
        {"an order that is no number",
         "GET /api/v1/events?after=x HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 400},
        {"a negative order",
         "GET /api/v1/events?after=-3 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 400},
        {"a huge header", "GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + big + "\r\n\r\n", 413},
        {"a huge body", "PUT / HTTP/1.1\r\nHost: x\r\nContent-Length: 40000\r\n\r\n" + big + big,
         413},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(http_probe::send(port, c.request).status, c.status) << c.what;
        EXPECT_EQ(http_probe::get(port, "/api/v1/game").status, 200) << "after " << c.what;
    }
    std::string headers;
    for (int i = 0; i <= live_limits::kMaxHeaders; ++i) {
        headers += "X-H" + std::to_string(i) + ": 1\r\n";
    }
    EXPECT_EQ(http_probe::send(port, "GET / HTTP/1.1\r\n" + QByteArray::fromStdString(headers) +
                                         "Connection: close\r\n\r\n")
                  .status,
              431);
}

TEST_F(LiveServerTest, ConnectionsPastTheCapAreRefusedAndTheCapFreesAgain) {
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < live_limits::kMaxConnections; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QStringLiteral("127.0.0.1"), port);
        ASSERT_TRUE(socket->waitForConnected(http_probe::kWaitMs));
        held.push_back(std::move(socket));
    }
    for (int tries = 0; tries < 50 && server.openConnections() < live_limits::kMaxConnections;
         ++tries) {
        QThread::msleep(20);
    }
    EXPECT_EQ(server.openConnections(), live_limits::kMaxConnections);
    EXPECT_EQ(http_probe::get(port, "/api/v1/game").status, 503);
    held.clear();
    http_probe::Answer a;
    for (int tries = 0; tries < 50 && a.status != 200; ++tries) {
        QThread::msleep(20);
        a = http_probe::get(port, "/api/v1/game");
    }
    EXPECT_EQ(a.status, 200);
}

TEST(LiveServer, IsClosedUntilStartedAndAfterStop) {
    LiveServer server;
    EXPECT_FALSE(server.isRunning());
    QString error;
    ASSERT_TRUE(server.start(QHostAddress(QHostAddress::LocalHost), 0, error));
    const quint16 port = server.port();
    EXPECT_EQ(http_probe::get(port, "/").status, 200);
    server.stop();
    EXPECT_FALSE(server.isRunning());
    EXPECT_EQ(http_probe::get(port, "/").status, 0) << "nothing listens any more";
}

TEST(LiveServer, APortInUseIsRefusedWithTheReason) {
    LiveServer first;
    LiveServer second;
    QString error;
    ASSERT_TRUE(first.start(QHostAddress(QHostAddress::LocalHost), 0, error));
    EXPECT_FALSE(second.start(QHostAddress(QHostAddress::LocalHost), first.port(), error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(second.isRunning());
}

}  // namespace
