#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/records/game_event.h"
#include "core/records/name_field_decoder.h"

// The records of an event list as they lie in a file's bytes, for std::vector's range insert,
// which builds every event straight from its record in its place in the list. A loop of
// emplace_back stores the list's end after every event and loads it again before the next:
// the compiler cannot tell the event's stores from the list's own, and that store and load
// were half of what a long game's decoding cost.
class EventRecordIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = GameEvent;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = EncodedEvent;

    EventRecordIterator(const std::uint8_t* raw, NameFieldDecoder& names)
        : raw_(raw), names_(&names) {}

    EncodedEvent operator*() const { return {raw_, names_}; }
    EventRecordIterator& operator++() {
        raw_ += GameEvent::kRecordSize;
        return *this;
    }
    EventRecordIterator operator++(int) {
        EventRecordIterator before = *this;
        ++*this;
        return before;
    }
    EventRecordIterator& operator--() {
        raw_ -= GameEvent::kRecordSize;
        return *this;
    }
    EventRecordIterator& operator+=(difference_type records) {
        raw_ += records * static_cast<difference_type>(GameEvent::kRecordSize);
        return *this;
    }
    friend difference_type operator-(const EventRecordIterator& a, const EventRecordIterator& b) {
        return (a.raw_ - b.raw_) / static_cast<difference_type>(GameEvent::kRecordSize);
    }
    friend bool operator==(const EventRecordIterator& a, const EventRecordIterator& b) {
        return a.raw_ == b.raw_;
    }

private:
    const std::uint8_t* raw_;
    NameFieldDecoder* names_;
};
