#include "core/records/name_field_encoder.h"

#include <functional>

#include "core/records/byte_writer.h"

#if defined(HOOPSY_SSE2_DECODE)

void NameFieldEncoder::convertAndKeep(const PlayerName& name, const Head& head, std::size_t at,
                                      std::uint8_t* field) {
    encodeTextField(name.view(), field, kFieldWidth);
    if (kept_ == kMaxKept) {
        return;
    }
    ++kept_;
    used_[at] = true;
    Entry& entry = entries_[at];
    entry.head = head;
    longNames_[at].name = name;
    entry.low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field));
    entry.high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field + kSecondAt));
}

#else

void NameFieldEncoder::encodeConverted(const PlayerName& name, std::uint8_t* field) {
    std::size_t at = std::hash<PlayerName>{}(name) % kEntries;
    while (used_[at] && !(entries_[at].name == name)) {
        at = (at + 1) % kEntries;
    }
    Entry& entry = entries_[at];
    if (!used_[at]) {
        if (kept_ == kMaxKept) {
            encodeTextField(name.view(), field, kFieldWidth);
            return;
        }
        ++kept_;
        used_[at] = true;
        entry.name = name;
        encodeTextField(name.view(), entry.field.data(), kFieldWidth);
    }
    std::memcpy(field, entry.field.data(), kFieldWidth);
}

#endif
