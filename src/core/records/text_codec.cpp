#include "core/records/text_codec.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace text_codec {
namespace {

constexpr char32_t kNoChar = 0;
constexpr char kReplacement = '?';

// Code points of bytes 0x80..0x9F; the other bytes map to the code point of the same value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, kNoChar, 0x201A,  0x0192, 0x201E,  0x2026,  0x2020, 0x2021,  0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152,  kNoChar, 0x017D, kNoChar, kNoChar, 0x2018, 0x2019,  0x201C, 0x201D, 0x2022,
    0x2013, 0x2014,  0x02DC,  0x2122, 0x0161,  0x203A,  0x0153, kNoChar, 0x017E, 0x0178};

constexpr unsigned char kHighFirst = 0x80;
constexpr unsigned char kHighLast = 0x9F;

constexpr char32_t byteToCodePoint(unsigned char byte) {
    if (byte >= kHighFirst && byte <= kHighLast) {
        char32_t cp = kHighControls[byte - kHighFirst];
        // Undefined bytes keep their value, as Windows' own conversion does.
        return cp == kNoChar ? byte : cp;
    }
    return byte;
}

std::optional<unsigned char> codePointToByte(char32_t cp) {
    if (cp < kHighFirst || (cp > kHighLast && cp <= 0xFF)) {
        return static_cast<unsigned char>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp || (kHighControls[i] == kNoChar && cp == kHighFirst + i)) {
            return static_cast<unsigned char>(kHighFirst + i);
        }
    }
    return std::nullopt;
}

// Decodes one UTF-8 character at pos and advances pos; an invalid sequence yields nullopt
// and skips at least one byte.
std::optional<char32_t> decodeNext(std::string_view s, std::size_t& pos) {
    auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not characters.
    constexpr std::array<char32_t, 4> kLeast = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[static_cast<std::size_t>(extra)] || (cp >= 0xD800 && cp <= 0xDFFF) ||
        cp > 0x10FFFF) {
        return std::nullopt;
    }
    return cp;
}

// The UTF-8 form of each byte 0x80..0xFF, worked out once: a name with a letter outside
// ASCII is converted as each game event is read.
struct HighUtf8 {
    std::array<char, kMaxUtf8BytesPerCp1252> bytes{};
    std::uint8_t size = 0;
};

constexpr HighUtf8 highUtf8(unsigned char byte) {
    char32_t cp = byteToCodePoint(byte);
    HighUtf8 utf8;
    if (cp < 0x800) {
        utf8.bytes = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
        utf8.size = 2;
    } else {  // every Windows-1252 character lies in the first plane
        utf8.bytes = {static_cast<char>(0xE0 | (cp >> 12)),
                      static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                      static_cast<char>(0x80 | (cp & 0x3F))};
        utf8.size = 3;
    }
    return utf8;
}

constexpr std::array<HighUtf8, 0x100 - kHighFirst> kHighUtf8 = [] {
    std::array<HighUtf8, 0x100 - kHighFirst> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = highUtf8(static_cast<unsigned char>(kHighFirst + i));
    }
    return table;
}();

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out(bytes.size() * kMaxUtf8BytesPerCp1252, '\0');
    out.resize(cp1252ToUtf8Into(bytes, out.data()));
    return out;
}

std::size_t cp1252ToUtf8Into(std::string_view bytes, char* out) {
    // ASCII runs go eight bytes at a time; the out room for three bytes a byte covers the
    // whole word stored ahead of each byte converted.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    const char* in = bytes.data();
    const char* end = in + bytes.size();
    char* next = out;
    auto convert = [&next](unsigned char byte) {
        const HighUtf8& utf8 = kHighUtf8[byte - kHighFirst];
        std::memcpy(next, utf8.bytes.data(), kMaxUtf8BytesPerCp1252);  // all may be written
        next += utf8.size;
    };
    while (end - in >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, in, sizeof word);
        std::memcpy(next, in, sizeof word);
        if constexpr (std::endian::native == std::endian::big) {
            word = __builtin_bswap64(word);  // the first byte lowest, as on little-endian
        }
        std::uint64_t high = word & kHighBits;
        if (high == 0) {
            in += 8;
            next += 8;
            continue;
        }
        auto ascii = static_cast<std::size_t>(std::countr_zero(high)) / 8;
        in += ascii;
        next += ascii;
        convert(static_cast<unsigned char>(*in++));
    }
    for (; in < end; ++in) {
        auto byte = static_cast<unsigned char>(*in);
        if (byte < kHighFirst) {
            *next++ = *in;
        } else {
            convert(byte);
        }
    }
    return static_cast<std::size_t>(next - out);
}

namespace {

// Gives put each Windows-1252 byte of the UTF-8 text in turn, until put returns false.
template <typename Put>
void forEachCp1252Byte(std::string_view utf8, Put&& put) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        auto cp = decodeNext(utf8, pos);
        auto byte = cp ? codePointToByte(*cp) : std::nullopt;
        if (!put(byte ? static_cast<char>(*byte) : kReplacement)) {
            return;
        }
    }
}

}  // namespace

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    forEachCp1252Byte(utf8, [&out](char byte) {
        out += byte;
        return true;
    });
    return out;
}

std::size_t utf8ToCp1252Into(std::string_view utf8, char* out, std::size_t most) {
    std::size_t written = 0;
    if (most != 0) {
        forEachCp1252Byte(utf8, [&](char byte) {
            out[written++] = byte;
            return written < most;
        });
    }
    return written;
}

bool fitsCp1252(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        auto cp = decodeNext(utf8, pos);
        if (!cp || !codePointToByte(*cp)) {
            return false;
        }
    }
    return true;
}

bool isUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (!decodeNext(bytes, pos)) {
            return false;
        }
    }
    return true;
}

int characterCount(std::string_view utf8) {
    int count = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        decodeNext(utf8, pos);
        ++count;
    }
    return count;
}

bool fitsTextField(std::string_view utf8, int maxChars) {
    return utf8.find('\0') == std::string_view::npos && fitsCp1252(utf8) &&
           characterCount(utf8) <= maxChars;
}

std::string cutToCharacters(std::string_view utf8, int maxChars) {
    std::size_t pos = 0;
    for (int n = 0; n < maxChars && pos < utf8.size(); ++n) {
        decodeNext(utf8, pos);
    }
    return std::string(utf8.substr(0, pos));
}

}  // namespace text_codec
