#include "desktop/widgets/palette_contrast.h"

#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>
#include <cmath>

namespace palette_contrast {
namespace {

// Placeholders stand this share of the way from the field's colour to its text's.
constexpr double kPlaceholderShare = 0.6;
constexpr double kHalfway = 0.5;

}  // namespace

QColor blended(const QColor& a, const QColor& b, double t) {
    const auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

void strengthenPlaceholders(QWidget& root) {
    for (QLineEdit* field : root.findChildren<QLineEdit*>()) {
        QPalette p = field->palette();
        p.setColor(QPalette::PlaceholderText,
                   blended(p.color(QPalette::Base), p.color(QPalette::Text), kPlaceholderShare));
        field->setPalette(p);
    }
}

void ringRadioButtons(QWidget& root) {
    const QPalette& own = root.palette();
    const QColor window = own.color(QPalette::Window);
    const QColor text = own.color(QPalette::WindowText);
    if (window.lightness() >= text.lightness()) {
        return;
    }
    QPalette ringed = own;
    ringed.setColor(QPalette::Window, blended(window, text, kHalfway));
    for (QRadioButton* radio : root.findChildren<QRadioButton*>()) {
        radio->setPalette(ringed);
    }
}

}  // namespace palette_contrast
