#include "gui/print/t_scatter_out.h"

#include "core/stats/scatter_info.h"
#include "gui/analysis/shot_chart.h"
#include "gui/analysis/show_scatter.h"
#include "gui/print/shot_page.h"

TScatterOut::TScatterOut(const ScatterInfo& scatter, PeriodRange periods,
                         ThreePointArc threePointArc)
    : scatter_(scatter),
      periods_(periods),
      threePointArc_(threePointArc),
      court_(shotChartCourt(threePointArc, true)) {}

QString TScatterOut::title() const {
    return QString::fromLatin1(ShowScatter::kPrintTitle);
}

void TScatterOut::printPage(QPainter& painter, int page, const QRect& pageRect) {
    if (page == 1) {
        const shot_page::Selection shown{scatter_.teamName, scatter_.playerSelection, periods_,
                                         scatter_.analysedGameCount()};
        shot_page::render(painter, pageRect,
                          {court_, shown, scatter_.made(), scatter_.missed(), threePointArc_});
    }
}
