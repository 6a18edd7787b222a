#include "desktop/widgets/dialog_units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "desktop/pictures/t_static256.h"
#include "desktop/platform/control_id.h"
#include "desktop/widgets/cached_frame_group_box.h"
#include "desktop/widgets/choice_button.h"
#include "desktop/widgets/dialog_button.h"
#include "desktop/widgets/dialog_frame.h"
#include "desktop/widgets/exact_match_list_view.h"
#include "desktop/widgets/field_label.h"
#include "desktop/widgets/file_text.h"
#include "desktop/widgets/gdi_text.h"

namespace {

constexpr int kDialogPointSize = 9;
constexpr int kComboDropRows = 12;

// The dialog's own font, once it is laid out in font.
const QFont& laidOutFont(QDialog& dialog, const QFont& font) {
    dialog.setFont(font);
    return dialog.font();
}

}  // namespace

QFont dialogFont() {
    QFont font(arialFace(), kDialogPointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

DialogUnits::DialogUnits(QDialog& dialog, const QFont& font)
    : dialog_(dialog), metrics_(laidOutFont(dialog, font)) {}

QRect DialogUnits::rect(int x, int y, int width, int height) const {
    return metrics_.rect(x, y, width, height);
}

void DialogUnits::resizeDialog(int width, int height) const {
    dialog_.setFixedSize(metrics_.size(width, height));
}

template <typename W>
W* DialogUnits::place(W* control, int id, int x, int y, int width, int height) const {
    if (id != 0) {
        setControlId(control, id);
    }
    control->setGeometry(rect(x, y, width, height));
    return control;
}

template <typename W>
W* DialogUnits::named(W* field) const {
    // A label its dialog has tied to a field of its own choice keeps that one.
    if (pendingLabel_ != nullptr && pendingLabel_->buddy() == nullptr) {
        tieLabel(*pendingLabel_, *field);
    }
    pendingLabel_ = nullptr;
    return field;
}

QLabel* DialogUnits::label(const QString& text, int x, int y, int width, int height) const {
    pendingLabel_ = place(new QLabel(text, &dialog_), 0, x, y, width, height);
    lastLabel_ = spokenLabel(text);
    return pendingLabel_;
}

QLabel* DialogUnits::staticText(int id, int x, int y, int width, int height) const {
    pendingLabel_ = nullptr;  // a label over a text names no field
    auto* text = place(new QLabel(&dialog_), id, x, y, width, height);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setWordWrap(false);
    // These show names and paths from files, which must never be taken for markup.
    text->setTextFormat(Qt::PlainText);
    return text;
}

QLineEdit* DialogUnits::edit(int id, int maxChars, int x, int y, int width) const {
    auto* edit = named(place(new QLineEdit(&dialog_), id, x, y, width, kEditHeight));
    limitToFileText(*edit, maxChars);
    return edit;
}

QPushButton* DialogUnits::button(int id, const QString& text, int x, int y, int width,
                                 int height) const {
    pendingLabel_ = nullptr;
    return place(new DialogButton(text, &dialog_), id, x, y, width, height);
}

QToolButton* DialogUnits::arrowButton(int id, int bitmapId, bool up, int x, int y) const {
    QToolButton* button = ::arrowButton(&dialog_, id, bitmapId, up);
    // The pictures are 14 x 9 pixels; the button is that plus a thin bevel.
    constexpr int kFaceWidth = 14;
    constexpr int kFaceHeight = 9;
    constexpr int kBevel = 2;
    button->setGeometry(
        QRect(metrics_.point(x, y), QSize(kFaceWidth + 2 * kBevel, kFaceHeight + 2 * kBevel)));
    // An arrow steps what the label before it names: "Season up", "Fade down".
    if (!lastLabel_.isEmpty()) {
        button->setAccessibleName(
            QStringLiteral("%1 %2").arg(lastLabel_, QLatin1String(up ? "up" : "down")));
    }
    return button;
}

QComboBox* DialogUnits::dropDown(int id, int x, int y, int width) const {
    auto* combo = named(place(new QComboBox(&dialog_), id, x, y, width, kEditHeight));
    combo->setView(new ExactMatchListView);
    combo->setMaxVisibleItems(kComboDropRows);
    return combo;
}

QListWidget* DialogUnits::list(int id, int x, int y, int width, int height) const {
    auto* list = named(place(new QListWidget(&dialog_), id, x, y, width, height));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QRadioButton* DialogUnits::radio(int id, const QString& text, int x, int y, int width) const {
    pendingLabel_ = nullptr;
    return place(new ChoiceButton(text, &dialog_), id, x, y, width, kLabelHeight + 2);
}

QCheckBox* DialogUnits::checkBox(int id, const QString& text, int x, int y, int width) const {
    pendingLabel_ = nullptr;
    return place(new QCheckBox(text, &dialog_), id, x, y, width, kLabelHeight + 2);
}

QGroupBox* DialogUnits::frame(const QString& title, int x, int y, int width, int height) const {
    auto* box = place(new CachedFrameGroupBox(title, &dialog_), 0, x, y, width, height);
    box->lower();
    return box;
}

QWidget* DialogUnits::emblem(int id, int x, int y) const {
    TStatic256* picture = basketballEmblem(&dialog_, id);
    picture->setGeometry(QRect(metrics_.point(x, y), picture->sizeHint()));
    return picture;
}
