#pragma once

#include <cstdint>
#include <string_view>

// FNV-1a, 64 bits: a stable hash of a text for names that must be the same on every run.
inline std::uint64_t fnv1aHash(std::string_view text) {
    constexpr std::uint64_t kOffset = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash = kOffset;
    for (unsigned char c : text) {
        hash = (hash ^ c) * kPrime;
    }
    return hash;
}
