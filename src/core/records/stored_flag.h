#pragma once

#include <cstdint>

// A yes/no field of the files: written as 1 or 0, read as on for any number but 0, as the
// program has always read them.
namespace stored_flag {

constexpr std::int16_t encode(bool on) {
    return on ? 1 : 0;
}

constexpr bool decode(std::int16_t stored) {
    return stored != 0;
}

}  // namespace stored_flag
