#include "gui/live/live_address.h"

#include <QNetworkInterface>
#include <limits>

namespace live_address {

QHostAddress listenAddress(Reach reach) {
    return reach == Reach::ThisComputer ? QHostAddress(QHostAddress::LocalHost)
                                        : QHostAddress(QHostAddress::AnyIPv4);
}

Reach reachOf(const QHostAddress& address) {
    return address.isLoopback() ? Reach::ThisComputer : Reach::AllInterfaces;
}

namespace {

QHostAddress networkAddress() {
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        const auto flags = face.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : face.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                return entry.ip();
            }
        }
    }
    return QHostAddress(QHostAddress::LocalHost);
}

}  // namespace

QString pageUrl(Reach reach, quint16 port) {
    const QHostAddress host =
        reach == Reach::ThisComputer ? QHostAddress(QHostAddress::LocalHost) : networkAddress();
    return QStringLiteral("http://%1:%2").arg(host.toString()).arg(port);
}

bool parse(const QString& text, QHostAddress& address, quint16& port) {
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    const QString portText = colon < 0 ? text : text.mid(colon + 1);
    bool number = false;
    const uint value = portText.toUInt(&number);
    if (!number || value == 0 || value > std::numeric_limits<quint16>::max()) {
        return false;
    }
    port = static_cast<quint16>(value);
    if (colon < 0) {
        address = listenAddress(Reach::AllInterfaces);
        return true;
    }
    return address.setAddress(text.left(colon));
}

}  // namespace live_address
