#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/records/event_order.h"

// The follow-ups of a line: at most a block and a rebound, so kept in place rather than in a
// list of their own (a long game has thousands of lines).
class FollowUps {
public:
    static constexpr std::size_t kCapacity = 2;

    const EventRef* begin() const { return refs_.data(); }
    const EventRef* end() const { return refs_.data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const EventRef& operator[](std::size_t i) const { return refs_[i]; }
    bool full() const { return size_ == kCapacity; }
    void push_back(const EventRef& ref) { refs_[size_++] = ref; }

private:
    std::array<EventRef, kCapacity> refs_{};
    std::uint8_t size_ = 0;
};
