#pragma once

#include <QImage>
#include <QPoint>

#include "core/records/league_rules.h"
#include "core/scoring/event_choice.h"
#include "desktop/platform/modal_dialog.h"

// "Shot From ?": the upright court picture of the league's three-point arc with a red line
// from the pointer to the basket. A left click stores the spot, in picture pixels, and closes;
// so do the keys 1-9 (keypad or digit row), each the centre of its zone as the keypad lies on
// the picture (inside the arc for a two, beyond it for a three), and Enter, the spot under the
// pointer. Any other close keeps the spot it started from. The window opens where it was last
// left. The picture is shown enlarged so a scorer can hit the spot; spots stay in picture
// pixels.
class TShotFromDialog : public ModalDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TRANSLATE_NOOP("TShotFromDialog", "Shot From ?");
    static constexpr int kZoom = 2;

    // A picture pixel's place in the window, and back.
    static QPoint toWindow(QPoint picturePoint) { return picturePoint * kZoom; }
    static QPoint toPicture(QPoint windowPoint) {
        return {windowPoint.x() / kZoom, windowPoint.y() / kZoom};  // QPoint::operator/ rounds
    }

    // rememberedPosition is the window's screen position of the last use; it is updated on
    // every close.
    TShotFromDialog(QWidget* parent, ThreePointArc threePointArc, ShotSpot start,
                    QPoint& rememberedPosition, bool threePointer = false);

    // The clicked spot, or the start when the dialog closed without a click.
    ShotSpot spot() const { return spot_; }
    bool wasClicked() const { return clicked_; }
    QPoint currentPoint() const { return current_; }  // in picture pixels
    const QImage& picture() const { return picture_; }

    void done(int result) override;

    // Draws the court stretched over the area and the line from point (in picture pixels) to
    // the basket.
    static void render(QPainter& painter, const QRect& area, const QImage& picture, QPoint point);

protected:
    void setupWindow() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void take(QPoint picturePoint);

    QImage picture_;
    ThreePointArc threePointArc_;
    bool threePointer_;
    ShotSpot spot_;
    QPoint current_;
    QPoint& remembered_;
    bool clicked_ = false;
    bool pointerPlaced_ = false;
};
