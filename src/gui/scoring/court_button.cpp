#include "gui/scoring/court_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int kTextMargin = 1;
}  // namespace

CourtButton::CourtButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void CourtButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = rect().adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
    // A letter is underlined only where it acts.
    const int flags = Qt::AlignCenter | Qt::TextWordWrap |
                      (shortcut().isEmpty() ? Qt::TextHideMnemonic : Qt::TextShowMnemonic);
    painter.drawItemText(area, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}
