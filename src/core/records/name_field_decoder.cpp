#include "core/records/name_field_decoder.h"

void NameFieldDecoder::convertAndKeep(const std::uint8_t* raw, std::size_t at, PlayerName& name) {
    if (kept_ == kMaxKept) {
        name.assignField(raw);
        return;
    }
    // Converted into the entry itself: a name built elsewhere and copied in would be read
    // back from stores not yet done, twice.
    ++kept_;
    used_[at] = true;
    Entry& entry = entries_[at];
    entry.key = keyOf(raw);
    entry.name.assignField(raw);
    name.assignUsedBytes(entry.name);
}
