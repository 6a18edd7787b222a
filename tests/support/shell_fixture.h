#pragma once

#include <gtest/gtest.h>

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
    // Writes the text as the start-up directory's settings file.
    void writeSettings(const QString& text) const;
    QString readSettings() const;
    // Writes a 256-colour picture of the given size and colour as a .bmp file.
    QString writeBitmap(const QString& name, int width, int height, QRgb colour) const;

    ScriptedPlatform scripted;
    QTemporaryDir startup;

private:
    QString previousDir_;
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
