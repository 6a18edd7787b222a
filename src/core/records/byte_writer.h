#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// Writes a fixed-width text field of a file into field, width bytes: the UTF-8 text as
// Windows-1252, cut to width - 1 bytes and at a NUL, then zeros to the end of the field.
void encodeTextField(std::string_view utf8, std::uint8_t* field, std::size_t width);

// Appends little-endian fields to a byte buffer.
class ByteWriter {
public:
    ByteWriter() = default;
    // Writes over bytes, from its start: a caller that encodes the same game again and again
    // keeps its buffer, whose bytes need not be cleared first, since every field is written
    // whole; what is left beyond the end written goes in take().
    explicit ByteWriter(std::vector<std::uint8_t>&& bytes) : bytes_(std::move(bytes)) {}

    void writeInt16(std::int16_t value) {
        auto bits = static_cast<std::uint16_t>(value);
        std::uint8_t* at = extend(2);
        at[0] = static_cast<std::uint8_t>(bits & 0xFF);
        at[1] = static_cast<std::uint8_t>(bits >> 8);
    }
    void writeUInt8(std::uint8_t value) { *extend(1) = value; }
    // A fixed-width text field: the UTF-8 text as Windows-1252, cut to width - 1 bytes,
    // then a terminator and zeros to the end of the field.
    void writeText(std::string_view utf8, std::size_t width);
    // Bytes already in the file's form.
    void writeRaw(const void* data, std::size_t size) {
        if (size != 0) {
            std::memcpy(extend(size), data, size);
        }
    }
    // The next size bytes, for the caller to write every one of them.
    std::uint8_t* extend(std::size_t size) {
        const std::size_t at = written_;
        written_ += size;
        if (bytes_.size() < written_) {
            bytes_.resize(written_);
        }
        return bytes_.data() + at;
    }

    // The bytes written.
    const std::vector<std::uint8_t>& bytes() {
        bytes_.resize(written_);
        return bytes_;
    }
    std::vector<std::uint8_t> take() {
        bytes_.resize(written_);
        written_ = 0;
        return std::move(bytes_);
    }
    void reserve(std::size_t size) { bytes_.reserve(size); }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t written_ = 0;
};
