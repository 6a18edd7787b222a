#include "gui/print/t_scatter_out.h"

#include "core/stats/scatter_info.h"
#include "gui/analysis/shot_chart.h"
#include "gui/analysis/show_scatter.h"
#include "gui/print/shot_page.h"

TScatterOut::TScatterOut(const ScatterInfo& scatter, PeriodRange periods, int threePointArc)
    : scatter_(scatter), periods_(periods), court_(shotChartCourt(threePointArc, true)) {}

QString TScatterOut::title() const {
    return QString::fromLatin1(ShowScatter::kPrintTitle);
}

void TScatterOut::printPage(QPainter& painter, int page, const QRect& pageRect) {
    if (page == 1) {
        shot_page::render(
            painter, pageRect,
            {court_, scatter_.playerSelection, scatter_.made(), scatter_.missed(), periods_});
    }
}
