#include "desktop/widgets/dialog_frame.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include "desktop/pictures/bitmap_ids.h"
#include "desktop/pictures/picture_background.h"
#include "desktop/pictures/pictures.h"
#include "desktop/pictures/t_static256.h"
#include "desktop/platform/control_id.h"
#include "desktop/widgets/arrow_button.h"
#include "desktop/widgets/dialog_button.h"

namespace {

const QSize kEmblemSize(46, 44);

TStatic256* emblem(QDialog& dialog, int id) {
    TStatic256* picture = basketballEmblem(&dialog, id);
    picture->setFixedSize(kEmblemSize);
    return picture;
}

}  // namespace

QBoxLayout* emblemHeading(QDialog& dialog, QWidget* heading, int leftId, int rightId) {
    auto* row = new QHBoxLayout;
    row->addWidget(emblem(dialog, leftId), 0, Qt::AlignTop);
    row->addWidget(heading, 1);
    row->addWidget(emblem(dialog, rightId), 0, Qt::AlignTop);
    return row;
}

QPushButton* dialogButton(QDialog& dialog, int id, const QString& text) {
    auto* button = new DialogButton(text, &dialog);
    setControlId(button, id);
    return button;
}

TStatic256* basketballEmblem(QWidget* parent, int id) {
    auto* picture = new TStatic256(parent, id);
    if (picture->SetBitmap(bitmap_id::kBasketball)) {
        picture->liftOffBackground();
    }
    return picture;
}

QToolButton* arrowButton(QWidget* parent, int id, int bitmapId, bool up) {
    auto* button = new ArrowButton(parent);
    const QImage face(bitmapResourcePath(bitmapId));
    if (face.isNull()) {
        button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
    } else {
        // The arrow in the button's own text colour, so it shows on a light or a dark button.
        button->setIcon(
            QPixmap::fromImage(inkedMarks(face, button->palette().color(QPalette::ButtonText))));
        button->setIconSize(face.size());
    }
    button->setFocusPolicy(Qt::NoFocus);
    setControlId(button, id);
    return button;
}

void useFixedDialogFrame(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    if (dialog.layout()) {
        dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}
