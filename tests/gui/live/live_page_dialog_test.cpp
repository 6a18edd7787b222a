// Options > Live Page...: the server starts only when asked, the dialog shows the address
// with its QR code, a port in use is said and leaves the page off, and off closes the port.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTcpServer>

#include "desktop/live/live_server.h"
#include "gui/live/live_address.h"
#include "gui/live/live_page_dialog.h"
#include "gui/live/qr_code_view.h"

namespace {

quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.serverPort();
}

using Choice = LivePageDialog::Choice;
constexpr auto kLocal = live_address::Reach::ThisComputer;

TEST(LivePageDialog, IsOffUntilTurnedOnAndThenShowsTheAddressWithItsCode) {
    LiveServer server;
    LivePageDialog dialog(nullptr, server);
    EXPECT_FALSE(dialog.choice().on);
    EXPECT_EQ(dialog.choice().reach, live_address::Reach::AllInterfaces);
    EXPECT_EQ(dialog.choice().port, 8080);
    EXPECT_TRUE(dialog.apply());
    EXPECT_FALSE(server.isRunning()) << "applying the default opens no port";
    const quint16 port = freePort();
    dialog.setChoice({true, kLocal, port});
    ASSERT_TRUE(dialog.apply());
    EXPECT_TRUE(server.isRunning());
    EXPECT_EQ(dialog.shownAddress(), QStringLiteral("http://127.0.0.1:%1").arg(port));
    const QrCodeView* code = dialog.findChild<QrCodeView*>();
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->text(), dialog.shownAddress());
    EXPECT_FALSE(code->modules().isNull());
    dialog.setChoice({false, kLocal, port});
    EXPECT_TRUE(dialog.apply());
    EXPECT_FALSE(server.isRunning());
    EXPECT_TRUE(code->text().isEmpty());
}

TEST(LivePageDialog, APortInUseIsSaidAndLeavesThePageOff) {
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress(QHostAddress::LocalHost), 0));
    LiveServer server;
    LivePageDialog dialog(nullptr, server);
    dialog.setChoice({true, kLocal, taken.serverPort()});
    EXPECT_FALSE(dialog.apply());
    EXPECT_FALSE(server.isRunning());
    bool said = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        said = said || label->text().startsWith(QStringLiteral("The live page cannot listen"));
    }
    EXPECT_TRUE(said);
}

TEST(QrCode, HasTheQuietZoneAndAVersionsSize) {
    const QImage code = QrCodeView::encode(QStringLiteral("http://192.168.1.20:8080"));
    ASSERT_FALSE(code.isNull());
    const int modules = code.width() - 8;
    EXPECT_EQ(code.width(), code.height());
    EXPECT_EQ((modules - 21) % 4, 0) << "21 modules for version 1, four more each version";
    EXPECT_EQ(code.pixelIndex(0, 0), 0) << "the quiet zone is white";
    EXPECT_EQ(code.pixelIndex(4, 4), 1) << "the finder pattern's corner is dark";
    EXPECT_TRUE(QrCodeView::encode(QString()).isNull());
}

TEST(LiveAddress, CommandLineValues) {
    const struct {
        const char* text;
        bool ok;
        const char* address;
        quint16 port;
    } cases[] = {{"8080", true, "0.0.0.0", 8080},
                 {"127.0.0.1:9000", true, "127.0.0.1", 9000},
                 {"0", false, "", 0},
                 {"70000", false, "", 0},
                 {"here:80", false, "", 0},
                 {":", false, "", 0},
                 {"192.168.1.20:8081", true, "192.168.1.20", 8081}};
    for (const auto& c : cases) {
        QHostAddress address;
        quint16 port = 0;
        ASSERT_EQ(live_address::parse(QString::fromLatin1(c.text), address, port), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(address.toString(), QString::fromLatin1(c.address)) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
}

}  // namespace
