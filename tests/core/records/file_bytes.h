#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Spells out expected file bytes field by field, independently of the program's writer.
class FileBytes {
public:
    FileBytes& text(const std::string& raw, std::size_t width) {
        std::string field = raw.substr(0, width);
        bytes.insert(bytes.end(), field.begin(), field.end());
        bytes.insert(bytes.end(), width - field.size(), 0);
        return *this;
    }
    FileBytes& i16(int value) {
        auto v = static_cast<std::uint16_t>(value);
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    FileBytes& u8(int value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    // A player record: name, number, eight flags, position, slot.
    FileBytes& player(const std::string& name, int number, std::vector<int> flags, int position,
                      int slot) {
        text(name, 25).i16(number);
        flags.resize(8, 0);
        for (int f : flags) {
            i16(f);
        }
        return i16(position).i16(slot);
    }
    FileBytes& teamHeader(const std::string& path, const std::string& name,
                          const std::string& coach, const std::string& assistant,
                          const std::string& logo, int mode, int fade, int count) {
        return text(path, 80)
            .text(name, 25)
            .text(coach, 25)
            .text(assistant, 25)
            .text("", 25)
            .text(logo, 80)
            .i16(mode)
            .i16(fade)
            .i16(count);
    }

    std::vector<std::uint8_t> bytes;
};
