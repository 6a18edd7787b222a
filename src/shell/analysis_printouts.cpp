#include "shell/analysis_printouts.h"

#include "desktop/platform/printing.h"
#include "gui/print/page_header.h"
#include "gui/print/t_scatter_out.h"
#include "gui/print/t_stat_out.h"

namespace analysis_printouts {

void printStatistics(QWidget* owner, QPrinter& printer, const Stat& stat) {
    TStatOut printout(stat, page_header::today());
    printing::printNow(owner, printer, printout);
}

void printShotChart(QWidget* owner, QPrinter& printer, const ScatterInfo& scatter,
                    PeriodRange periods, ThreePointArc threePointArc) {
    TScatterOut printout(scatter, periods, threePointArc);
    printing::printNow(owner, printer, printout);
}

}  // namespace analysis_printouts
