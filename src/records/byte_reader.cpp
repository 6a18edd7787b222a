#include "records/byte_reader.h"

#include <algorithm>

#include "records/text_codec.h"

bool ByteReader::take(std::size_t count) {
    if (failed_ || count > remaining()) {
        failed_ = true;
        pos_ = bytes_.size();
        return false;
    }
    return true;
}

std::int16_t ByteReader::readInt16() {
    if (!take(2)) {
        return 0;
    }
    auto value = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
    pos_ += 2;
    return static_cast<std::int16_t>(value);
}

std::uint8_t ByteReader::readUInt8() {
    if (!take(1)) {
        return 0;
    }
    return bytes_[pos_++];
}

std::string ByteReader::readText(std::size_t width) {
    if (width == 0 || !take(width)) {
        return {};
    }
    auto field = bytes_.subspan(pos_, width);
    pos_ += width;
    auto end = std::find(field.begin(), field.end() - 1, std::uint8_t{0});
    std::string raw(field.begin(), end);
    return text_codec::cp1252ToUtf8(raw);
}

void ByteReader::skip(std::size_t count) {
    if (take(count)) {
        pos_ += count;
    }
}
