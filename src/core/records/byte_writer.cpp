#include "core/records/byte_writer.h"

#include <algorithm>

#include "core/records/text_codec.h"

void ByteWriter::writeInt16(std::int16_t value) {
    auto bits = static_cast<std::uint16_t>(value);
    bytes_.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(bits >> 8));
}

void ByteWriter::writeUInt8(std::uint8_t value) {
    bytes_.push_back(value);
}

void ByteWriter::writeText(std::string_view utf8, std::size_t width) {
    if (width == 0) {
        return;
    }
    std::string encoded = text_codec::utf8ToCp1252(utf8);
    // A NUL inside the text would end it early on reading; cut it there now.
    encoded.resize(std::min({encoded.size(), width - 1, encoded.find('\0')}));
    bytes_.insert(bytes_.end(), encoded.begin(), encoded.end());
    bytes_.insert(bytes_.end(), width - encoded.size(), std::uint8_t{0});
}
