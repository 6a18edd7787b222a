// Bitmap loading: any file is refused or read into a picture that can be faded (by any fade a
// team file may hold), set into an image set and drawn in every wallpaper mode and by the
// picture control, with its colour table kept for fading.

#include <QGuiApplication>
#include <QPainter>

#include "core/records/window_settings.h"
#include "desktop/pictures/image_set.h"
#include "desktop/pictures/pictures.h"
#include "desktop/pictures/t_static256.h"
#include "fuzz/fuzz_support.h"

using fuzz_support::check;

namespace {

constexpr int kTargetWidth = 61;
constexpr int kTargetHeight = 37;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz_support::scratch().write("input.bmp", data, size);
    QImage dib;
    if (!readDibFile(QString::fromStdString(path), dib)) {
        check(dib.isNull(), "a refused file leaves no picture");
        return 0;
    }
    const int fade = size > 0 ? static_cast<std::int8_t>(data[size - 1]) * 3 : 0;
    const int colours = dib.colorCount();
    FadeColorTable(dib, fade);
    check(dib.colorCount() == colours, "fading keeps the colour table's size");

    ImageSet image;
    image.setDib(nullptr, dib);
    check(image.width == static_cast<std::int16_t>(dib.width()) &&
              image.height == static_cast<std::int16_t>(dib.height()),
          "the image set has the picture's size");
    check(image.dib.colorCount() == colours, "the image set keeps the colour table");
    check(image.bitmap.isNull() || image.bitmap.colorCount() == 0,
          "the device bitmap needs no conversion to draw");

    QImage target(kTargetWidth, kTargetHeight, QImage::Format_RGB32);
    QPainter painter(&target);
    for (WallpaperMode mode : {WallpaperMode::kFit, WallpaperMode::kTile, WallpaperMode::kCenter}) {
        DrawWallpaper(painter, target.rect(), image, mode);
    }
    TStatic256::render(painter, target.rect(), image, true);
    TStatic256::render(painter, target.rect(), image, false);
    return 0;
}
