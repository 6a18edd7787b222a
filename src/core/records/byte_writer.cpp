#include "core/records/byte_writer.h"

#include <algorithm>
#include <string>

#include "core/records/text_codec.h"

namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

void encodeTextField(std::string_view utf8, std::uint8_t* field, std::size_t width) {
    if (width == 0) {
        return;
    }
    // ASCII is its own Windows-1252 and one byte a character, so the field's bytes are the
    // text's first ones: most text takes no conversion. Other text is converted straight
    // into the field, as far as the field reaches.
    std::string_view kept = utf8.substr(0, width - 1);
    if (isAscii(kept)) {
        std::copy(kept.begin(), kept.end(), field);
    } else {
        kept = std::string_view(
            reinterpret_cast<const char*>(field),
            text_codec::utf8ToCp1252Into(utf8, reinterpret_cast<char*>(field), width - 1));
    }
    // A NUL inside the text would end it early on reading; cut it there now.
    kept = kept.substr(0, kept.find('\0'));
    std::fill(field + kept.size(), field + width, std::uint8_t{0});
}

void ByteWriter::writeText(std::string_view utf8, std::size_t width) {
    encodeTextField(utf8, extend(width), width);
}
