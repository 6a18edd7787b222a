#pragma once

#include <array>
#include <string>

// What the scoring screen's period controls show for a period index: the title, the four
// numbers under the radios and which radio (0..3) is checked, -1 for none.
struct PeriodDisplay {
    std::string title;
    std::array<std::string, 4> numbers;
    int checkedRadio = -1;

    bool operator==(const PeriodDisplay&) const = default;

    static PeriodDisplay of(int currentPeriod, bool usesHalves);
};
