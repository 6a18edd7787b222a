#include "core/records/name_field_decoder.h"

#include <bit>
#include <cstring>

namespace {

constexpr std::size_t kWord = sizeof(std::uint64_t);

// The word of the field's bytes from at, the bytes from length on cleared.
std::uint64_t keyWord(const std::uint8_t* raw, std::size_t at, std::size_t length) {
    std::uint64_t word = 0;
    std::memcpy(&word, raw + at, kWord);
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word);  // the first byte lowest
    }
    if (length >= at + kWord) {
        return word;
    }
    return length <= at ? 0 : word & ((std::uint64_t{1} << (8 * (length - at))) - 1);
}

}  // namespace

void NameFieldDecoder::operator()(const std::uint8_t* raw, std::size_t length, PlayerName& name) {
    static_assert(3 * kWord <= kFieldWidth, "the words lie within the field");
    const Key key = {keyWord(raw, 0, length), keyWord(raw, kWord, length),
                     keyWord(raw, 2 * kWord, length)};
    // The names of a team differ most in their last characters, the high bytes of a word:
    // folded down before the multiplication carries them up into the bits taken.
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
    std::uint64_t h = key[0] ^ std::rotl(key[1], 21) ^ std::rotl(key[2], 42);
    h ^= h >> 29;
    std::size_t at = static_cast<std::size_t>((h * kMix) >> (64 - kEntryBits));
    while (used_[at] && entries_[at].key != key) {
        at = (at + 1) % kEntries;
    }
    if (used_[at]) {
        name = entries_[at].name;
        return;
    }
    name.assignCp1252(raw, length);
    if (kept_ < kMaxKept) {
        ++kept_;
        used_[at] = true;
        entries_[at] = {key, name};
    }
}
