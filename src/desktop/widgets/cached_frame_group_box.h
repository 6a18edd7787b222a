#pragma once

#include <QGroupBox>
#include <QString>

#include "desktop/widgets/kept_picture.h"

// A group box that keeps its drawn frame between paints. The styles draw a group box's frame
// afresh at every paint (Fusion stretches a picture it loads again each time), which made the
// frames most of the cost of showing a dialog of many groups; the frame changes only with the
// box's size, state, palette, font, title, style and painter hints, so it is drawn once for each of
// those and put back as a picture. The title is drawn as the plain group box draws it, over the
// frame.
class CachedFrameGroupBox : public QGroupBox {
    Q_OBJECT
public:
    CachedFrameGroupBox(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the frame's drawing depends on; a change of any of it draws the frame again.
    struct FrameKey {
        WidgetLook look;
        int state = 0;
        QString title;

        bool operator==(const FrameKey&) const = default;
    };

    KeptPicture<FrameKey> frame_;
};
