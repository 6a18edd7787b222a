#include "support/shell_fixture.h"

#include <QDir>
#include <QFile>

QImage indexedPicture(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table(256, qRgb(0, 0, 0));
    table[1] = colour;
    image.setColorTable(table);
    image.fill(1);
    return image;
}

void ShellTest::SetUp() {
    ASSERT_TRUE(startup.isValid());
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(startup.path());
    setPlatform(&scripted);
}

void ShellTest::TearDown() {
    setPlatform(nullptr);
    QDir::setCurrent(previousDir_);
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
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString ShellTest::writeBitmap(const QString& name, int width, int height, QRgb colour) const {
    const QString path = startupFile(name);
    EXPECT_TRUE(indexedPicture(width, height, colour).save(path, "BMP"));
    return path;
}
