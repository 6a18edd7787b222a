#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Appends little-endian fields to a byte buffer.
class ByteWriter {
public:
    void writeInt16(std::int16_t value);
    void writeUInt8(std::uint8_t value);
    // A fixed-width text field: the UTF-8 text as Windows-1252, cut to width - 1 bytes,
    // then a terminator and zeros to the end of the field.
    void writeText(std::string_view utf8, std::size_t width);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }
    void reserve(std::size_t size) { bytes_.reserve(size); }

private:
    std::vector<std::uint8_t> bytes_;
};
