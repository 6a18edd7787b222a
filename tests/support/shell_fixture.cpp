/*
 * Keeps each shell test away from the user's own files. SetUp points the configuration and state
 * folders and the current directory at temporary places and installs the scripted platform;
 * TearDown puts the earlier values back. All of these belong to the whole process, so whatever one
 * changes the other must restore. The helpers read and write files inside those directories.
 */
#include "support/shell_fixture.h"

#include <QDir>
#include <QFile>

QImage indexedPicture(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table(256, qRgb(0, 0, 0));
    table[1] = colour;
    image.setColorTable(table);
    // For an indexed image, fill() takes a palette index, so this selects the colour set in entry
    // 1.
    image.fill(1);
    return image;
}

void ShellTest::SetUp() {
    ASSERT_TRUE(startup.isValid());
    ASSERT_TRUE(config.isValid());
    previousConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // Saved before the switch, as TearDown has to return there.
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(startup.path());
    // Notes of games in progress and recovery copies stay inside the test.
    previousStateHome_ = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", stateHome().toLocal8Bit());
    setPlatform(&scripted);
}

void ShellTest::TearDown() {
    // The scripted platform is a member of the test and dies with it, so the program must let go
    // of it first.
    setPlatform(nullptr);
    // A null value means the variable was unset; one that was set but empty is put back as empty.
    if (previousStateHome_.isNull()) {
        qunsetenv("XDG_STATE_HOME");
    } else {
        qputenv("XDG_STATE_HOME", previousStateHome_);
    }
    // Leaves the start-up directory before its QTemporaryDir member removes it.
    QDir::setCurrent(previousDir_);
    if (previousConfigHome_.isEmpty()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", previousConfigHome_);
    }
}

QString ShellTest::stateHome() const {
    return QDir(startup.path()).filePath(QStringLiteral("state"));
}

QString ShellTest::startupFile(const QString& name) const {
    return QDir(startup.path()).filePath(name);
}

void ShellTest::writeSettings(const QString& text) const {
    QFile file(startupFile(QStringLiteral("hoopsy.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

QString ShellTest::readSettings() const {
    QFile file(startupFile(QStringLiteral("hoopsy.ini")));
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString ShellTest::readConfigSettings() const {
    QFile file(QDir(config.path()).filePath(QStringLiteral("hoopsheet/hoopsy.ini")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString ShellTest::writeBitmap(const QString& name, int width, int height, QRgb colour) const {
    const QString path = startupFile(name);
    EXPECT_TRUE(indexedPicture(width, height, colour).save(path, "BMP"));
    return path;
}
