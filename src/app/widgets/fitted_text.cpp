#include "app/widgets/fitted_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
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

}  // namespace

void showFittedText(QLabel& label, const QString& text) {
    // Start from the dialog's own type each time, so a shorter text grows back.
    QFont font = label.parentWidget() ? label.parentWidget()->font() : label.font();
    const int room = label.contentsRect().width();
    const QStringList lines = text.split(QLatin1Char('\n'));
    const double base = font.pointSizeF();
    if (base > 0) {
        const double smallest = base * kSmallestScale;
        for (double size = base; size >= smallest && widestLine(font, lines) > room;) {
            size -= kPointStep;
            font.setPointSizeF(std::max(size, smallest));
        }
    }
    label.setFont(font);

    const QFontMetrics metrics(font);
    QStringList shown;
    bool cut = false;
    for (const QString& line : lines) {
        QString fitted = metrics.elidedText(line, Qt::ElideRight, room);
        cut = cut || fitted != line;
        shown << fitted;
    }
    label.setText(shown.join(QLatin1Char('\n')));
    label.setToolTip(cut ? text : QString());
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
