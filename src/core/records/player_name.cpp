#include "core/records/player_name.h"

#include <algorithm>
#include <ostream>
#include <type_traits>

#include "core/records/text_codec.h"

static_assert(std::is_trivially_copyable_v<PlayerName>);
static_assert(PlayerName::kCapacity <= UINT8_MAX);

namespace {

bool continuesCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string joined(std::string_view a, std::string_view b) {
    std::string text;
    text.reserve(a.size() + b.size());
    text.append(a).append(b);
    return text;
}

}  // namespace

void PlayerName::assign(std::string_view text) {
    std::size_t length = std::min(text.size(), kCapacity);
    while (length < text.size() && length > 0 && continuesCharacter(text[length])) {
        --length;
    }
    std::copy_n(text.data(), length, chars_);
    chars_[length] = '\0';
    size_ = static_cast<std::uint8_t>(length);
}

void PlayerName::assignCp1252(const std::uint8_t* raw, std::size_t length) {
    static_assert((kFieldWidth - 1) * text_codec::kMaxUtf8BytesPerCp1252 <= kCapacity);
    size_ = static_cast<std::uint8_t>(text_codec::cp1252ToUtf8Into(
        std::string_view(reinterpret_cast<const char*>(raw), length), chars_));
    chars_[size_] = '\0';
}

std::string operator+(const PlayerName& name, std::string_view text) {
    return joined(name.view(), text);
}
std::string operator+(const PlayerName& name, const char* text) {
    return joined(name.view(), text);
}
std::string operator+(const PlayerName& name, const std::string& text) {
    return joined(name.view(), text);
}
std::string operator+(std::string_view text, const PlayerName& name) {
    return joined(text, name.view());
}
std::string operator+(const char* text, const PlayerName& name) {
    return joined(text, name.view());
}
std::string operator+(const std::string& text, const PlayerName& name) {
    return joined(text, name.view());
}

std::ostream& operator<<(std::ostream& out, const PlayerName& name) {
    return out << name.view();
}
