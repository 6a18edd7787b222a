#include "desktop/widgets/dialog_metrics.h"

#include <QFontMetricsF>
#include <QString>
#include <cmath>

namespace {

// The average character width as the classic desktop measured it: over the 52 letters.
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr double kLetters = 52.0;
constexpr double kUnitsPerCharWidth = 4.0;
constexpr double kUnitsPerCharHeight = 8.0;

int toPixels(int units, double unit) {
    return static_cast<int>(std::lround(units * unit));
}

}  // namespace

DialogMetrics::DialogMetrics(const QFont& font) {
    QFontMetricsF metrics(font);
    unitX_ =
        metrics.horizontalAdvance(QString::fromLatin1(kAlphabet)) / kLetters / kUnitsPerCharWidth;
    unitY_ = metrics.height() / kUnitsPerCharHeight;
}

int DialogMetrics::x(int units) const {
    return toPixels(units, unitX_);
}

int DialogMetrics::y(int units) const {
    return toPixels(units, unitY_);
}

QPoint DialogMetrics::point(int left, int top) const {
    return QPoint(x(left), y(top));
}

QRect DialogMetrics::rect(int left, int top, int width, int height) const {
    return QRect(point(left, top), size(width, height));
}

QSize DialogMetrics::size(int width, int height) const {
    return QSize(x(width), y(height));
}
