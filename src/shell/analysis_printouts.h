#pragma once

#include "core/records/league_rules.h"
#include "core/stats/period_range.h"

class QPrinter;
class QWidget;
class ScatterInfo;
class Stat;

// The printouts the statistics commands ask for, on the shared printer without a print
// dialog (or, without a printer, as a PDF file the user names).
namespace analysis_printouts {

// The statistics table in the order last shown (the statistics dialog's Print).
void printStatistics(QWidget* owner, QPrinter& printer, const Stat& stat);
// The shot chart of the current player selection for the period range (the shot analysis
// dialog's Print), on the printed court picture of the arc setting.
void printShotChart(QWidget* owner, QPrinter& printer, const ScatterInfo& scatter,
                    PeriodRange periods, ThreePointArc threePointArc);

}  // namespace analysis_printouts
