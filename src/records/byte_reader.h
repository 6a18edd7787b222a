#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

inline std::int16_t decodeInt16(const std::uint8_t* raw) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(raw[0] | (raw[1] << 8)));
}
// A fixed-width text field as UTF-8: the bytes up to the first NUL, or all but the last
// byte when the field holds no NUL.
void decodeTextInto(const std::uint8_t* raw, std::size_t width, std::string& out);

// Reads little-endian fields from a byte buffer. A read past the end yields zeros and sets
// the failed flag, so a caller checks once after a block instead of after every field.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Inline: a game file is mostly 16-bit fields, read in tight loops.
    std::int16_t readInt16() {
        if (!take(2)) {
            return 0;
        }
        auto value = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return static_cast<std::int16_t>(value);
    }
    std::uint8_t readUInt8() { return take(1) ? bytes_[pos_++] : std::uint8_t{0}; }
    // A fixed-width text field: the bytes up to the first NUL, or all but the last byte
    // when the field holds no NUL; returned as UTF-8.
    std::string readText(std::size_t width);
    // The next count bytes, or nullptr (and failed) when fewer remain; for fixed records
    // decoded with the functions below without a check per field.
    const std::uint8_t* readRaw(std::size_t count) {
        if (!take(count)) {
            return nullptr;
        }
        const std::uint8_t* raw = bytes_.data() + pos_;
        pos_ += count;
        return raw;
    }

    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }
    bool failed() const { return failed_; }

private:
    bool take(std::size_t count) {
        if (failed_ || count > remaining()) {
            fail();
            return false;
        }
        return true;
    }
    void fail();

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};
