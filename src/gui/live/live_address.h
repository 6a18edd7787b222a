#pragma once

#include <QHostAddress>
#include <QString>

// Where the live page listens and the address a phone opens for it.
namespace live_address {

// Every interface, or this computer only.
enum class Reach { AllInterfaces, ThisComputer };

QHostAddress listenAddress(Reach reach);
// The reach of a listening address: this computer for loopback, else every interface.
Reach reachOf(const QHostAddress& address);
// "http://192.168.1.20:8080": the first address of a running network interface other than
// loopback for all interfaces (loopback when there is none), 127.0.0.1 for this computer.
QString pageUrl(Reach reach, quint16 port);
// "ADDR:PORT" or "PORT" as the command line takes it; false when it is neither.
bool parse(const QString& text, QHostAddress& address, quint16& port);

}  // namespace live_address
