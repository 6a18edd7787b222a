#pragma once

#include <QtGlobal>

// What one client of the live page may take of the program.
namespace live_limits {
// Open connections at once; more are answered 503 and closed.
constexpr int kMaxConnections = 256;
// Bytes a request may send, request line, headers and body together; more get 413.
constexpr qint64 kMaxRequestBytes = 16 * 1024;
// Header lines a request may have; more get 431.
constexpr int kMaxHeaders = 64;
// A connection that has not sent a whole request by then is closed.
constexpr int kRequestTimeoutMs = 10000;
// Bytes waiting for a stream client that does not read; beyond them it is dropped.
constexpr qint64 kMaxPendingBytes = 8 * 1024 * 1024;
// The port the live page offers by default.
constexpr quint16 kDefaultPort = 8080;
}  // namespace live_limits
