#include "gui/analysis/shot_chart_view.h"

#include <QPainter>

#include "core/stats/scatter_info.h"
#include "desktop/pictures/bitmap_ids.h"
#include "gui/analysis/shot_chart.h"

ShotChartView::ShotChartView(QWidget* parent, const ScatterInfo& scatter, QImage court)
    : QWidget(parent),
      scatter_(scatter),
      court_(std::move(court)),
      periods_(periodChoices()[period_choice::kWholeGame].range) {
    setFixedSize(sizeHint());
}

QSize ShotChartView::sizeHint() const {
    return QSize(court_picture::kWidth, court_picture::kHeight) * kZoom;
}

void ShotChartView::setPeriods(PeriodRange periods) {
    periods_ = periods;
    update();
}

void ShotChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    renderShotChart(painter, rect(), {court_, scatter_.made(), scatter_.missed(), periods_});
}
