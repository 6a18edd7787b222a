#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Reads little-endian fields from a byte buffer. A read past the end yields zeros and sets
// the failed flag, so a caller checks once after a block instead of after every field.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::int16_t readInt16();
    std::uint8_t readUInt8();
    // A fixed-width text field: the bytes up to the first NUL, or all but the last byte
    // when the field holds no NUL; returned as UTF-8.
    std::string readText(std::size_t width);
    void skip(std::size_t count);

    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }
    bool failed() const { return failed_; }

private:
    bool take(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};
