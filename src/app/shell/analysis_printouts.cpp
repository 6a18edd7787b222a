/*
 * Both printouts lead to the same notice that printing is not available yet. Their printer, data
 * and range parameters stay unnamed because nothing reads them; only the owner is used.
 */
#include "app/shell/analysis_printouts.h"

#include "app/platform/platform.h"

namespace analysis_printouts {
namespace {

void showPrintingNotAvailable(QWidget* owner) {
    platform().messageBox(owner, QStringLiteral("Printing is not available yet."), QString(),
                          MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace

void printStatistics(QWidget* owner, QPrinter&, const Stat&) {
    showPrintingNotAvailable(owner);
}

void printShotChart(QWidget* owner, QPrinter&, const ScatterInfo&, PeriodRange, int) {
    showPrintingNotAvailable(owner);
}

}  // namespace analysis_printouts
