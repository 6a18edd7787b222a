#include "scoring/dialog_metrics.h"

#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

#include "scoring/gdi_text.h"

namespace {

// The average character width as the classic desktop measured it: over the 52 letters.
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr double kLetters = 52.0;
constexpr double kUnitsPerCharWidth = 4.0;
constexpr double kUnitsPerCharHeight = 8.0;
// The cell of the classic 8-point dialog font on a 96-dpi screen, in pixels.
constexpr int kDialogCellHeight = 13;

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

QRect DialogMetrics::rect(int left, int top, int width, int height) const {
    return QRect(x(left), y(top), x(width), y(height));
}

QSize DialogMetrics::size(int width, int height) const {
    return QSize(x(width), y(height));
}

QFont scoringDialogFont() {
    QFont font = gdiFont(QStringLiteral("Arial"), kDialogCellHeight, QFont::Normal);
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")});
    return font;
}
