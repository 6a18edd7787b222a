#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

// Text contrast as WCAG measures it, read off pictures of the program: a text run's background
// is the commonest colour of its box, its ink the pixel that differs most from that.
namespace text_contrast {

// WCAG's figure for body text.
inline constexpr double kMinimum = 4.5;

inline double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(QRgb c) {
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double ratio(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Run {
    QString text;
    QRect box;  // in the picture's coordinates
};

struct Measured {
    Run run;
    QRgb background = 0;
    QRgb ink = 0;
    double contrast = 0;
};

// The contrast of the text in box: 1 when the box holds one colour only.
inline Measured measure(const QImage& picture, const Run& run) {
    const QRect box = run.box.intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            ++counts[picture.pixel(x, y) | 0xff000000];
        }
    }
    Measured m{run};
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            m.background = it.key();
        }
    }
    m.contrast = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (const double r = ratio(it.key(), m.background); r > m.contrast) {
            m.contrast = r;
            m.ink = it.key();
        }
    }
    return m;
}

// The text runs of a window's controls, in its own coordinates: labels, buttons, the fields'
// texts and placeholders, and the menu bar's titles. Hidden controls and empty texts are left.
inline QRect textBox(const QWidget& widget, const QRect& within, int flags, const QString& text) {
    return widget.fontMetrics().boundingRect(within, flags, text).intersected(within);
}

inline void addRun(std::vector<Run>& runs, const QWidget& top, const QWidget& w, QRect box,
                   const QString& text) {
    if (!text.isEmpty() && !box.isEmpty()) {
        runs.push_back({QString(text).remove('&'), box.translated(w.mapTo(&top, QPoint(0, 0)))});
    }
}

inline std::vector<Run> widgetRuns(const QWidget& top) {
    std::vector<Run> runs;
    for (const QWidget* w : top.findChildren<QWidget*>()) {
        // A greyed control is exempt, as WCAG exempts inactive ones.
        if (!w->isVisibleTo(&top) || w->isWindow() || !w->isEnabled()) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            addRun(runs, top, *w,
                   textBox(*w, label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap,
                           label->text()),
                   label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const bool check = button->inherits("QRadioButton") || button->inherits("QCheckBox");
            const QRect area =
                check ? w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, w)
                      : w->rect();
            const int flags = (check ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter) |
                              Qt::TextWordWrap | Qt::TextShowMnemonic;
            addRun(runs, top, *w, textBox(*w, area, flags, button->text()), button->text());
        } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
            const QString text = field->text().isEmpty() ? field->placeholderText() : field->text();
            addRun(runs, top, *w,
                   textBox(*w, field->rect().adjusted(2, 0, -2, 0),
                           Qt::AlignLeft | Qt::AlignVCenter, text),
                   text);
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
            for (QAction* action : bar->actions()) {
                const QRect at = bar->actionGeometry(action);
                addRun(runs, top, *w, textBox(*w, at, Qt::AlignCenter, action->text()),
                       action->text());
            }
        }
    }
    return runs;
}

// Every run below the minimum, for a failure message.
inline std::vector<Measured> faint(const QImage& picture, const std::vector<Run>& runs) {
    std::vector<Measured> out;
    for (const Run& run : runs) {
        if (const Measured m = measure(picture, run); m.contrast < kMinimum) {
            out.push_back(m);
        }
    }
    return out;
}

inline std::string describe(const std::vector<Measured>& runs) {
    std::string text;
    for (const Measured& m : runs) {
        text += QStringLiteral("\"%1\" %2:1 (ink %3 on %4)\n")
                    .arg(m.run.text)
                    .arg(m.contrast, 0, 'f', 2)
                    .arg(QColor(m.ink).name(), QColor(m.background).name())
                    .toStdString();
    }
    return text;
}

}  // namespace text_contrast
