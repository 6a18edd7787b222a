#include "core/scoring/game_clock.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/records/period.h"
#include "core/records/whole_number.h"

namespace {

constexpr GameClock::Millis kMillisPerTenth = 100;
// The stamp field is 16 bits read as unsigned: room for more than the longest period.
constexpr int kMaxStamp = 0xFFFF;

}  // namespace

GameClock::GameClock(int lengthTenths) {
    state_.lengthTenths = std::max(0, lengthTenths);
    state_.remainingTenths = state_.lengthTenths;
}

int GameClock::remainingTenths(Millis now) const {
    if (!state_.running) {
        return state_.remainingTenths;
    }
    const Millis elapsed = std::max<Millis>(0, now - anchor_) / kMillisPerTenth;
    return static_cast<int>(std::max<Millis>(0, state_.remainingTenths - elapsed));
}

void GameClock::start(Millis now) {
    state_.known = true;
    if (state_.running || state_.remainingTenths == 0) {
        return;
    }
    state_.running = true;
    anchor_ = now;
}

void GameClock::stop(Millis now) {
    if (!state_.running) {
        return;
    }
    state_.remainingTenths = remainingTenths(now);
    state_.running = false;
}

void GameClock::toggle(Millis now) {
    if (state_.running) {
        stop(now);
    } else {
        start(now);
    }
}

void GameClock::set(int tenths, Millis now) {
    state_.remainingTenths = std::clamp(tenths, 0, state_.lengthTenths);
    anchor_ = now;
}

void GameClock::newPeriod(int lengthTenths, Millis now) {
    stop(now);
    state_.lengthTenths = std::max(0, lengthTenths);
    state_.remainingTenths = state_.lengthTenths;
}

bool GameClock::expire(Millis now) {
    if (!state_.running || remainingTenths(now) > 0) {
        return false;
    }
    stop(now);
    return true;
}

GameClock::State GameClock::state(Millis now) const {
    State current = state_;
    current.remainingTenths = remainingTenths(now);
    return current;
}

void GameClock::restore(const State& state, Millis now) {
    state_ = state;
    state_.lengthTenths = std::max(0, state_.lengthTenths);
    state_.remainingTenths = std::clamp(state_.remainingTenths, 0, state_.lengthTenths);
    state_.running = state_.known && state_.running && state_.remainingTenths > 0;
    anchor_ = now;
}

namespace game_clock {

std::string format(int tenths) {
    tenths = std::max(0, tenths);
    char text[16];
    if (tenths < kTenthsPerMinute) {
        std::snprintf(text, sizeof text, "%d.%d", tenths / kTenthsPerSecond,
                      tenths % kTenthsPerSecond);
    } else {
        const int seconds = tenths / kTenthsPerSecond;
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    }
    return text;
}

namespace {

// Digits counted, not only the value: "4.05" is no tenth.
bool wholeNumber(std::string_view text, int maxDigits, int& value) {
    return static_cast<int>(text.size()) <= maxDigits &&
           wholeNumberIn(text, 0, std::numeric_limits<int>::max(), value);
}

}  // namespace

bool parse(std::string_view text, int& tenths) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    constexpr int kMinuteDigits = 2;
    constexpr int kSecondDigits = 2;
    int minutes = 0, seconds = 0, tenth = 0;
    if (const auto colon = text.find(':'); colon != std::string_view::npos) {
        if (!wholeNumber(text.substr(0, colon), kMinuteDigits, minutes) ||
            text.size() - colon - 1 != kSecondDigits ||
            !wholeNumber(text.substr(colon + 1), kSecondDigits, seconds) || seconds >= 60) {
            return false;
        }
    } else if (const auto dot = text.find('.'); dot != std::string_view::npos) {
        if (!wholeNumber(text.substr(0, dot), kSecondDigits, seconds) ||
            !wholeNumber(text.substr(dot + 1), 1, tenth)) {
            return false;
        }
    } else if (!wholeNumber(text, kSecondDigits, seconds)) {
        return false;
    }
    tenths = minutes * kTenthsPerMinute + seconds * kTenthsPerSecond + tenth;
    return true;
}

namespace {

std::uint16_t stampOfTenths(bool known, int tenths) {
    return known ? static_cast<std::uint16_t>(std::min(kMaxStamp, std::max(0, tenths) + 1)) : 0;
}

}  // namespace

std::uint16_t stampOf(const GameClock& clock, GameClock::Millis now) {
    return stampOfTenths(clock.known(), clock.remainingTenths(now));
}

std::uint16_t stampOf(const ClockState& clock) {
    return stampOfTenths(clock.known, clock.remainingTenths);
}

}  // namespace game_clock
