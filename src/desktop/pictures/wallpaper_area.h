#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

#include "core/records/window_settings.h"
#include "desktop/pictures/image_set.h"

// The main window's client area: the erased background and the wallpaper in its mode.
// Scoresheets and other child windows lie on top of it.
class WallpaperArea : public QWidget {
    Q_OBJECT
public:
    static const QColor kBackground;

    WallpaperArea(const ImageSet& image, std::function<WallpaperMode()> mode,
                  QWidget* parent = nullptr);

    // The client area in its current state, as paint draws it.
    static void render(QPainter& painter, const QRect& area, const ImageSet& image,
                       WallpaperMode mode);

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const ImageSet& image_;
    std::function<WallpaperMode()> mode_;
};
