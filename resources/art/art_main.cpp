// Draws every picture of the program: art_generator BITMAP_DIR COMPANION_DIR ICON_DIR.
// BITMAP_DIR receives "<id>.bmp" for each built-in picture and "bitmaps.qrc" listing them;
// COMPANION_DIR receives the wallpaper and the logos installed beside the program, and the
// icon hoopsy.png; ICON_DIR the desktop's icons "hoopsheet-<size>.png" and "hoopsheet.svg".
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "app_icon.h"
#include "picture_set.h"

namespace {

bool writePicture(const QDir& dir, const Picture& picture) {
    QImage image = picture.draw();
    QString path = dir.filePath(picture.fileName);
    // Checked before saving, because the BMP writer would also accept a picture without a palette
    // and report success.
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() == 0) {
        std::fprintf(stderr, "%s is not an indexed picture\n", qPrintable(picture.fileName));
        return false;
    }
    if (!image.save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Stops at the first failure; the pictures written before it stay in the directory.
bool writeAll(const QDir& dir, const std::vector<Picture>& pictures) {
    for (const Picture& picture : pictures) {
        if (!writePicture(dir, picture)) {
            return false;
        }
    }
    return true;
}

// The resource list for rcc: the built-in pictures under the prefix "/bitmaps".
bool writeResourceList(const QDir& dir, const std::vector<Picture>& pictures) {
    QString text;
    QTextStream out(&text);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/bitmaps\">\n";
    for (const Picture& picture : pictures) {
        // rcc looks for a relative name beside the .qrc file, so the list must go into the same
        // directory as its pictures.
        out << "    <file>" << picture.fileName << "</file>\n";
    }
    out << "</qresource>\n</RCC>\n";
    // The stream buffers its output; without the flush, text could still lack the end of the list.
    out.flush();
    QFile file(dir.filePath(QStringLiteral("bitmaps.qrc")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    // Both sides count UTF-8 bytes, so a short write and the -1 of an error both give false.
    return file.write(text.toUtf8()) == text.toUtf8().size();
}

constexpr int kCompanionIconSize = 256;

bool writeIcons(const QDir& iconDir, const QDir& companionDir) {
    for (int size : kAppIconSizes) {
        const QString name = QStringLiteral("hoopsheet-%1.png").arg(size);
        if (!drawAppIcon(size).save(iconDir.filePath(name), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return false;
        }
    }
    QFile scalable(iconDir.filePath(QStringLiteral("hoopsheet.svg")));
    const QByteArray svg = drawScalableAppIcon();
    if (!scalable.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        scalable.write(svg) != svg.size()) {
        std::fprintf(stderr, "cannot write hoopsheet.svg\n");
        return false;
    }
    return drawAppIcon(kCompanionIconSize).save(companionDir.filePath("hoopsy.png"), "PNG");
}

}  // namespace

// Exits with 2 for a wrong number of arguments, 1 when something could not be written and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s BITMAP_DIR COMPANION_DIR ICON_DIR\n", argv[0]);
        return 2;
    }
    // Must come before the QGuiApplication, which picks its platform plugin while it is
    // constructed; offscreen lets the generator run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QDir bitmapDir(QString::fromLocal8Bit(argv[1]));
    QDir companionDir(QString::fromLocal8Bit(argv[2]));
    QDir iconDir(QString::fromLocal8Bit(argv[3]));
    std::vector<Picture> builtIn = builtInPictures();
    // Evaluated left to right up to the first failure, so bitmaps.qrc is written only after all
    // the pictures it names.
    if (!writeAll(bitmapDir, builtIn) || !writeAll(companionDir, companionPictures()) ||
        !writeResourceList(bitmapDir, builtIn) || !writeIcons(iconDir, companionDir)) {
        return 1;
    }
    return 0;
}
