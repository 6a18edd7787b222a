#include "gui/scoring/court_button.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "desktop/widgets/instant_mnemonics.h"

namespace {
constexpr int kTextMargin = 1;
// As long as a push button's own shortcut shows it pressed.
constexpr int kFlashMs = 100;
}  // namespace

CourtButton::CourtButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    flash_.setSingleShot(true);
    flash_.setInterval(kFlashMs);
    connect(&flash_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

bool CourtButton::event(QEvent* event) {
    if (InstantMnemonics::isUnambiguousShortcut(*event)) {
        if (isEnabled()) {
            flash_.start();
            update();  // drawn with whatever the click draws
            click();
        }
        return true;
    }
    return QPushButton::event(event);
}

void CourtButton::mouseReleaseEvent(QMouseEvent* event) {
    // A push button draws itself raised, at once, before it reports the click: the court under
    // it was drawn again ahead of the Event dialog the click opens.
    if (event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint())) {
        setDown(false);  // drawn with the next paint
        event->accept();
        click();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

void CourtButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (flashing()) {
        option.state |= QStyle::State_Sunken;
        option.state &= ~QStyle::State_Raised;
    }
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = rect().adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
    // A letter is underlined only where it acts.
    const int flags = Qt::AlignCenter | Qt::TextWordWrap |
                      (shortcut().isEmpty() ? Qt::TextHideMnemonic : Qt::TextShowMnemonic);
    painter.drawItemText(area, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}
