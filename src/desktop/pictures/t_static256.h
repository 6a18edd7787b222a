#pragma once

#include <QWidget>
#include <cstdint>

#include "desktop/pictures/image_set.h"

// A picture control: a built-in picture or a .bmp file at its natural size from the top-left
// corner, or stretched over the whole control when stretchToFit is 1.
class TStatic256 : public QWidget {
    Q_OBJECT
public:
    explicit TStatic256(QWidget* parent = nullptr, int controlId = 0);

    // Load and show; a failed load shows its message and keeps the previous picture.
    bool SetBitmap(int resourceId);
    bool SetBitmapFile(const QString& fileName);
    void setDib(const QImage& dib);
    // Draws the picture without its background colour, for a picture that merely stands on the
    // window (see withoutBackground).
    void liftOffBackground();

    const ImageSet& image() const { return image_; }

    std::int16_t stretchToFit = 0;

    QSize sizeHint() const override;

    // What paint draws, for the control and for tests.
    static void render(QPainter& painter, const QRect& area, const ImageSet& image, bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImageSet image_;
};
