#pragma once

#include <QImage>
#include <QPoint>

#include "app/modal_dialog.h"
#include "scoring/event_choice.h"

// "Shot From ?": the upright court picture of the league's three-point arc with a red line
// from the pointer to the basket. A left click stores the spot, in picture pixels, and closes;
// any other close keeps the spot it started from. The window opens where it was last left.
class TShotFromDialog : public ModalDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Shot From ?";

    // rememberedPosition is the window's screen position of the last use; it is updated on
    // every close.
    TShotFromDialog(QWidget* parent, int threePointArc, ShotSpot start, QPoint& rememberedPosition);

    // The clicked spot, or the start when the dialog closed without a click.
    ShotSpot spot() const { return spot_; }
    bool wasClicked() const { return clicked_; }
    QPoint currentPoint() const { return current_; }
    const QImage& picture() const { return picture_; }

    void done(int result) override;

    // Draws the court at the area's origin and the line from point to the basket.
    static void render(QPainter& painter, const QRect& area, const QImage& picture, QPoint point);

protected:
    void setupWindow() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    ShotSpot spot_;
    QPoint current_;
    QPoint& remembered_;
    bool clicked_ = false;
    bool pointerPlaced_ = false;
};
