#include "gui/print/shot_page.h"

#include <QPainter>

#include "desktop/widgets/column_text.h"
#include "desktop/widgets/gdi_text.h"
#include "gui/print/shot_page_layout.h"

namespace shot_page {
namespace {

const QString kArial = QStringLiteral("Arial");
constexpr int kWeight = 600;
const QColor kMadeFill(0, 255, 100);
const QColor kMissedColor(255, 0, 0);

void drawMarks(QPainter& p, const Layout& l, const PageView& v) {
    p.setPen(QPen(Qt::black));
    p.setBrush(kMadeFill);
    for (const ShotPoint& s : shotsIn(v.made, v.periods)) {
        const Box b = madeMark(l, s.x, s.y);
        p.drawEllipse(QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1)));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kMissedColor, kMissedPenWidth));
    for (const ShotPoint& s : shotsIn(v.missed, v.periods)) {
        for (const Box& stroke : missedMark(l, s.x, s.y)) {
            p.drawLine(stroke.left, stroke.top, stroke.right, stroke.bottom);
        }
    }
}

}  // namespace

QString titleText(const std::string& selection) {
    return QStringLiteral("Shot Analysis - %1").arg(QString::fromStdString(selection));
}

void render(QPainter& p, const QRect& pageRect, const PageView& v) {
    p.save();
    p.translate(pageRect.topLeft());
    p.setBackgroundMode(Qt::TransparentMode);
    const int W = pageRect.width();
    const int H = pageRect.height();
    const Layout l = layoutFor(W, H, v.court.width(), v.court.height());
    // Whole pixels, each an f by f square, stored as they are (a PDF would keep the picture
    // as JPEG, which spatters grey around its lines): the lines stay sharp.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::LosslessImageRendering, true);
    p.drawImage(QRect(l.x0, l.m, l.pictureWidth, l.pictureHeight), v.court);

    p.setPen(QPen(Qt::black));
    p.setFont(gdiFont(kArial, titleHeight(l), kWeight));
    // Centred on the page; a long name in capitals would run past its edges, so the title is
    // drawn smaller rather than cut there.
    drawColumnText(p, 0, W, titleTop(l), titleText(v.selection), ColumnAlign::Centre);
    p.setFont(gdiFont(kArial, legendHeight(l), kWeight));
    const QString legend = QStringLiteral("o - Made, x - Missed");
    drawTextTop(p, legendX(l, W, p.fontMetrics().horizontalAdvance(legend)),
                legendTop(l, H, p.fontMetrics().height()), legend);
    drawMarks(p, l, v);
    p.restore();
}

}  // namespace shot_page
