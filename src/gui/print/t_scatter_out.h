#pragma once

#include <QImage>
#include <QString>

#include "core/records/league_rules.h"
#include "core/stats/period_range.h"
#include "desktop/platform/platform.h"

class ScatterInfo;

// The printed shot chart of the shot analysis' current selection and period range, on the
// printed court picture of the arc setting; one page.
class TScatterOut : public Printout {
public:
    // The shot chart stays the caller's and must outlive the printout.
    TScatterOut(const ScatterInfo& scatter, PeriodRange periods, ThreePointArc threePointArc);

    QString title() const override;
    bool hasPage(int page) const override { return page == 1; }
    void printPage(QPainter& painter, int page, const QRect& pageRect) override;

    const QImage& court() const { return court_; }

private:
    const ScatterInfo& scatter_;
    PeriodRange periods_;
    ThreePointArc threePointArc_;
    QImage court_;
};
