#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// A hash of text that lets a table of std::string keys be searched with any text without
// making a string of it (with std::equal_to<>).
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};
