#include "core/scoring/period_display.h"

#include "core/records/period.h"

namespace {

// Four overtimes have a radio; from the fifth on only the title counts.
constexpr int kLastRadioOvertime = period::kFirstOvertime + 3;
constexpr int kOvertimesBeforeFirst = period::kFirstOvertime - 1;

}  // namespace

PeriodDisplay PeriodDisplay::of(int currentPeriod, bool usesHalves) {
    PeriodDisplay d{"Quarter", {"1", "2", "3", "4"}, -1};
    if (currentPeriod < period::kFirstOvertime) {
        if (usesHalves) {
            d = {"Half", {"1", " ", "2", " "}, -1};
        }
        d.checkedRadio = currentPeriod < 0 ? -1 : currentPeriod;
        return d;
    }
    if (currentPeriod <= kLastRadioOvertime) {
        d.title = "Overtime";
        d.checkedRadio = currentPeriod - period::kFirstOvertime;
        return d;
    }
    d.title = "Overtime " + std::to_string(currentPeriod - kOvertimesBeforeFirst);
    return d;
}
