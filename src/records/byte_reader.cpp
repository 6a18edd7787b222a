#include "records/byte_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "records/file_io.h"
#include "records/text_codec.h"

ByteReader::ByteReader(file_io::InputFile& file, std::size_t windowSize)
    : file_(&file), unread_(file.size()), windowLimit_(std::max<std::size_t>(windowSize, 1)) {}

void ByteReader::fail() {
    failed_ = true;
    pos_ = end_;
    unread_ = 0;
}

bool ByteReader::refill(std::size_t count) {
    if (failed_ || !file_ || count > remaining()) {
        fail();
        return false;
    }
    // The unread rest of the window moves to its front, then the file fills it up. The
    // window is no larger than the file needs, and is never cleared: every byte used is read.
    std::size_t kept = end_ - pos_;
    std::size_t wanted = std::max(count, std::min(windowLimit_, remaining()));
    if (windowSize_ < wanted) {
        auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(wanted);
        std::copy(data_ + pos_, data_ + end_, larger.get());
        window_ = std::move(larger);
        windowSize_ = wanted;
    } else {
        std::copy(data_ + pos_, data_ + end_, window_.get());
    }
    std::size_t got = 0;
    bool read = file_->read(window_.get() + kept, std::min(windowSize_ - kept, unread_), got);
    data_ = window_.get();
    pos_ = 0;
    end_ = kept + got;
    unread_ -= got;
    if (!read || end_ < count) {  // a read error, or the file shrank since it was measured
        fail();
        return false;
    }
    return true;
}

void decodeTextInto(const std::uint8_t* raw, std::size_t width, std::string& out) {
    // One pass, eight bytes at a time, finds the terminator and whether the text is plain
    // ASCII, which most names are and which needs no conversion.
    constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    const std::size_t limit = width == 0 ? 0 : width - 1;
    std::size_t length = 0;
    std::uint64_t high = 0;
    bool terminated = false;
    for (; length + sizeof(std::uint64_t) <= limit; length += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, raw + length, sizeof word);
        if constexpr (std::endian::native == std::endian::big) {
            word = __builtin_bswap64(word);  // the first byte lowest, as on little-endian
        }
        // The lowest flagged byte is the first zero byte.
        std::uint64_t zeros = (word - kLowBits) & ~word & kHighBits;
        if (zeros != 0) {
            std::size_t bytes = static_cast<std::size_t>(std::countr_zero(zeros)) / 8;
            high |= bytes == 0 ? 0 : word & (~std::uint64_t{0} >> (64 - 8 * bytes));
            length += bytes;
            terminated = true;
            break;
        }
        high |= word;
    }
    for (; !terminated && length < limit && raw[length] != 0; ++length) {
        high |= raw[length];
    }
    const char* text = reinterpret_cast<const char*>(raw);
    if ((high & kHighBits) == 0) {
        out.assign(text, length);
    } else {
        out = text_codec::cp1252ToUtf8(std::string_view(text, length));
    }
}

std::string ByteReader::readText(std::size_t width) {
    const std::uint8_t* raw = readRaw(width);
    std::string text;
    if (raw) {
        decodeTextInto(raw, width, text);
    }
    return text;
}
