#pragma once

#include <QImage>
#include <QWidget>

#include "core/stats/period_range.h"

class ScatterInfo;

// The shot chart of the shot analysis dialog: the court picture with the shots of the
// current player selection within the period range, drawn by renderShotChart.
class ShotChartView : public QWidget {
    Q_OBJECT
public:
    // Twice the picture's size, as event entry shows the court the shots were placed on.
    static constexpr int kZoom = 2;

    ShotChartView(QWidget* parent, const ScatterInfo& scatter, QImage court);

    void setPeriods(PeriodRange periods);
    PeriodRange periods() const { return periods_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ScatterInfo& scatter_;
    QImage court_;
    PeriodRange periods_;
};
