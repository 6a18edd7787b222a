#include "records/byte_reader.h"

#include <algorithm>

#include "records/text_codec.h"

void ByteReader::fail() {
    failed_ = true;
    pos_ = bytes_.size();
}

void decodeTextInto(const std::uint8_t* raw, std::size_t width, std::string& out) {
    // One pass finds the terminator and whether the text is plain ASCII, which most names
    // are and which needs no conversion.
    std::size_t length = 0;
    std::uint8_t highBits = 0;
    while (length + 1 < width && raw[length] != 0) {
        highBits |= raw[length];
        ++length;
    }
    std::string_view text(reinterpret_cast<const char*>(raw), length);
    if (highBits < 0x80) {
        out.assign(text);
    } else {
        out = text_codec::cp1252ToUtf8(text);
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
