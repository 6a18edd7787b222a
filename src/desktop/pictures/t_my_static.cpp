#include "desktop/pictures/t_my_static.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>

#include "desktop/pictures/bitmap_ids.h"
#include "desktop/pictures/pictures.h"
#include "desktop/platform/control_id.h"

namespace {
constexpr int kHundreds = 100;
constexpr int kTens = 10;

// The display paints its digits: a screen reader reads it as text, by its accessible name.
QAccessibleInterface* scoreDisplayFactory(const QString&, QObject* object) {
    auto* display = qobject_cast<TMyStatic*>(object);
    return display ? new QAccessibleWidget(display, QAccessible::StaticText) : nullptr;
}

}  // namespace

TMyStatic::TMyStatic(QWidget* parent, int controlId) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(scoreDisplayFactory);
        return true;
    }();
    (void)installed;
    if (controlId != 0) {
        setControlId(this, controlId);
    }
    for (int d = 0; d < static_cast<int>(digits_.size()); ++d) {
        // A missing digit shows its message once and leaves a gap in the display.
        if (!LoadDibResource(bitmap_id::kDigitZero + d, digits_[static_cast<std::size_t>(d)])) {
            break;
        }
    }
}

void TMyStatic::setValue(int value) {
    value_ = static_cast<std::int16_t>(std::clamp(value, 0, kMaxValue));
    update();
}

QSize TMyStatic::sizeHint() const {
    return naturalSize(digits_);
}

std::array<int, TMyStatic::kDigitCount> TMyStatic::digitsOf(int value) {
    const int v = std::clamp(value, 0, kMaxValue);
    return {v / kHundreds, (v % kHundreds) / kTens, v % kTens};
}

void TMyStatic::render(QPainter& painter, const QRect& area, int value, const DigitImages& digits) {
    const QSize natural = naturalSize(digits);
    if (natural.isEmpty() || area.size() == natural) {
        int x = area.left();
        for (int d : digitsOf(value)) {
            const QImage& digit = digits[static_cast<std::size_t>(d)];
            painter.drawImage(QPoint(x, area.top()), digit);
            x += digit.width();
        }
        return;
    }
    // A display grown or shrunk with its screen: each digit takes its share, drawn smoothly.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto digitValues = digitsOf(value);
    for (int i = 0; i < kDigitCount; ++i) {
        const int left = area.left() + area.width() * i / kDigitCount;
        const int right = area.left() + area.width() * (i + 1) / kDigitCount;
        const QImage& digit =
            digits[static_cast<std::size_t>(digitValues[static_cast<std::size_t>(i)])];
        painter.drawImage(QRect(left, area.top(), right - left, area.height()), digit);
    }
    painter.restore();
}

QSize TMyStatic::naturalSize(const DigitImages& digits) {
    const QImage& zero = digits[0];
    return zero.isNull() ? QSize() : QSize(kDigitCount * zero.width(), zero.height());
}

void TMyStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    render(painter, rect(), value_, digits_);
}
