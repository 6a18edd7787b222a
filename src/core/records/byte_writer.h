#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// Writes a fixed-width text field of a file into field, width bytes: the UTF-8 text as
// Windows-1252, cut to width - 1 bytes and at a NUL, then zeros to the end of the field.
void encodeTextField(std::string_view utf8, std::uint8_t* field, std::size_t width);

// A little-endian 16-bit field into its two bytes at raw.
inline void encodeInt16(std::int16_t value, std::uint8_t* raw) {
    auto bits = static_cast<std::uint16_t>(value);
    raw[0] = static_cast<std::uint8_t>(bits & 0xFF);
    raw[1] = static_cast<std::uint8_t>(bits >> 8);
}

// Appends little-endian fields to a byte buffer.
class ByteWriter {
public:
    ByteWriter() = default;
    // Writes over bytes, from its start: a caller that encodes the same game again and again
    // keeps its buffer, whose bytes need not be cleared first, since every field is written
    // whole; what is left beyond the end written goes in take().
    explicit ByteWriter(std::vector<std::uint8_t>&& bytes) : bytes_(std::move(bytes)) {}

    void writeInt16(std::int16_t value) { encodeInt16(value, extend(2)); }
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

    // The last size bytes of the last extend, not written after all: the next field goes
    // there.
    void giveBack(std::size_t size) { written_ -= size; }
    // How many bytes are written so far: where the next field goes.
    std::size_t size() const { return written_; }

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
    // Room for size bytes in all. Storage kept from an earlier, smaller write grows by half
    // again at least: a game encoded after every new event would otherwise move its whole
    // file's bytes into fresh memory each time.
    void reserve(std::size_t size) {
        if (size > bytes_.capacity()) {
            bytes_.reserve(std::max(size, bytes_.capacity() + bytes_.capacity() / 2));
        }
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t written_ = 0;
};
