#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "core/records/decode_paths.h"

inline std::int16_t decodeInt16(const std::uint8_t* raw) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(raw[0] | (raw[1] << 8)));
}
// count little-endian 16-bit fields in a row; on a little-endian machine one copy.
template <std::size_t N>
void decodeInt16Array(const std::uint8_t* raw, std::array<std::int16_t, N>& out) {
    if constexpr (decode_paths::kBlockCopy) {
        std::memcpy(out.data(), raw, sizeof out);
    } else {
        for (std::size_t i = 0; i < N; ++i) {
            out[i] = decodeInt16(raw + 2 * i);
        }
    }
}
// A fixed-width text field as UTF-8: the bytes up to the first NUL, or all but the last
// byte when the field holds no NUL.
void decodeTextInto(const std::uint8_t* raw, std::size_t width, std::string& out);

namespace file_io {
class InputFile;
}

// Reads little-endian fields from a byte buffer, or from a file through a window of its
// own. A read past the end yields zeros and sets the failed flag, so a caller checks once
// after a block instead of after every field.
class ByteReader {
public:
    // The window a file is read through: a game file of any real length is read whole in
    // one call, a longer one piece by piece. The window's storage is kept for the thread's
    // next reader: one this large, made afresh, comes from the system and costs page faults
    // in every load.
    static constexpr std::size_t kWindowSize = 1024 * 1024;

    explicit ByteReader(std::span<const std::uint8_t> bytes)
        : data_(bytes.data()), end_(bytes.size()) {}
    // windowSize other than the default only to try the window's edges.
    explicit ByteReader(file_io::InputFile& file, std::size_t windowSize = kWindowSize);
    ~ByteReader();
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

    // Inline: a game file is mostly 16-bit fields, read in tight loops.
    std::int16_t readInt16() {
        if (!take(2)) {
            return 0;
        }
        auto value = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return static_cast<std::int16_t>(value);
    }
    std::uint8_t readUInt8() { return take(1) ? data_[pos_++] : std::uint8_t{0}; }
    // A fixed-width text field: the bytes up to the first NUL, or all but the last byte
    // when the field holds no NUL; returned as UTF-8.
    std::string readText(std::size_t width);
    // The next count bytes, or nullptr (and failed) when fewer remain; for fixed records
    // decoded with the functions above without a check per field. The bytes stay valid
    // until the next read.
    const std::uint8_t* readRaw(std::size_t count) {
        if (!take(count)) {
            return nullptr;
        }
        const std::uint8_t* raw = data_ + pos_;
        pos_ += count;
        return raw;
    }

    // Up to count records of size bytes each, as many as the window holds whole, and at
    // least one (the window is refilled when less than one is left): a long list is taken
    // piece by piece as it lies in the window, instead of moving the window's rest to make
    // room for a fixed batch. got is how many; nullptr (and failed) when not one remains.
    const std::uint8_t* readRecords(std::size_t size, std::size_t count, std::size_t& got) {
        got = 0;
        if (count == 0 || !take(size)) {
            return nullptr;
        }
        got = std::min(count, (end_ - pos_) / size);
        const std::uint8_t* raw = data_ + pos_;
        pos_ += got * size;
        return raw;
    }

    std::size_t remaining() const { return end_ - pos_ + unread_; }
    bool failed() const { return failed_; }

private:
    bool take(std::size_t count) {
        if (!failed_ && count <= end_ - pos_) {
            return true;
        }
        return refill(count);
    }
    // Brings at least count bytes into the window, or fails.
    bool refill(std::size_t count);
    void fail();

    const std::uint8_t* data_ = nullptr;
    std::size_t end_ = 0;
    std::size_t pos_ = 0;
    bool failed_ = false;
    file_io::InputFile* file_ = nullptr;
    std::size_t unread_ = 0;  // bytes of the file not yet in the window
    std::size_t windowLimit_ = kWindowSize;
    std::unique_ptr<std::uint8_t[]> window_;
    std::size_t windowSize_ = 0;
};
