#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

#include "support/scripted_platform.h"

// Every shell test runs on a scripted platform, in a fresh temporary start-up directory.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside the start-up directory.
    QString startupFile(const QString& name) const;
    // XDG_STATE_HOME while the test runs: inside the start-up directory.
    QString stateHome() const;
    // Writes the text as the start-up directory's settings file.
    void writeSettings(const QString& text) const;
    QString readSettings() const;
    // The settings file a start-up directory without one leaves in the config folder.
    QString readConfigSettings() const;
    // Writes a 256-colour picture of the given size and colour as a .bmp file.
    QString writeBitmap(const QString& name, int width, int height, QRgb colour) const;

    ScriptedPlatform scripted;
    QTemporaryDir startup;
    // $XDG_CONFIG_HOME while a test runs, so no test reads or writes the real one.
    QTemporaryDir config;

private:
    QString previousDir_;
    QByteArray previousStateHome_;
    QByteArray previousConfigHome_;
};

// A 256-colour picture filled with one colour.
QImage indexedPicture(int width, int height, QRgb colour);

// Readable QStrings and QStringLists in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}';
}
