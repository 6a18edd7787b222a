#include "desktop/widgets/fitted_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

// Smaller than this share of the dialog's type size is hard to read.
constexpr double kSmallestScale = 0.75;
constexpr double kPointStep = 0.5;

int widestLine(const QFont& font, const QStringList& lines) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

struct Fitted {
    QFont font;
    QString text;
    bool cut = false;
};

// The text in the widget's dialog type, made smaller until its widest line is at most room
// wide or the floor is reached; lines still too wide end in an ellipsis.
Fitted fitLines(const QWidget& widget, int room, const QString& text) {
    // Start from the dialog's own type each time, so a shorter text grows back.
    Fitted fitted;
    fitted.font = widget.parentWidget() ? widget.parentWidget()->font() : widget.font();
    const QStringList lines = text.split(QLatin1Char('\n'));
    const double base = fitted.font.pointSizeF();
    if (base > 0) {
        const double smallest = base * kSmallestScale;
        for (double size = base; size >= smallest && widestLine(fitted.font, lines) > room;) {
            size -= kPointStep;
            fitted.font.setPointSizeF(std::max(size, smallest));
        }
    }
    const QFontMetrics metrics(fitted.font);
    QStringList shown;
    for (const QString& line : lines) {
        QString elided = metrics.elidedText(line, Qt::ElideRight, room);
        fitted.cut = fitted.cut || elided != line;
        shown << elided;
    }
    fitted.text = shown.join(QLatin1Char('\n'));
    return fitted;
}

}  // namespace

void showFittedText(QLabel& label, const QString& text) {
    const Fitted fitted = fitLines(label, label.contentsRect().width(), text);
    label.setFont(fitted.font);
    label.setText(fitted.text);
    label.setToolTip(fitted.cut ? text : QString());
}

void showFittedCaption(QRadioButton& radio, const QString& text) {
    // The style draws the caption in the part of the button right of its indicator.
    QStyleOptionButton option;
    option.initFrom(&radio);
    const int room =
        radio.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &radio).width();
    const Fitted fitted = fitLines(radio, room, text);
    radio.setFont(fitted.font);
    radio.setText(QString(fitted.text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    radio.setToolTip(fitted.cut ? text : QString());
}

void showEditText(QLineEdit& edit, const QString& text) {
    edit.setText(text);
    edit.setCursorPosition(0);
}

void focusWithTextSelected(QLineEdit& edit) {
    edit.setFocus();
    // Selected from its end back to its start, which leaves the caret at the start.
    const int length = static_cast<int>(edit.text().size());
    edit.setSelection(length, -length);
}
