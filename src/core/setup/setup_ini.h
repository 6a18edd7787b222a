#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

constexpr const char* kSetupIniName = "setup.ini";

// setup.ini of a distribution folder: its first item is the number of bytes the installation
// writes; each further line names a file stored uncompressed and its size, which counts when
// installing into the distribution folder itself leaves that file where it is.
struct SetupIni {
    std::optional<std::uint64_t> totalBytes;
    std::map<std::string, std::uint64_t> storedSizes;

    bool operator==(const SetupIni&) const = default;
};

// Reads the text of setup.ini; what does not parse is left out.
SetupIni parseSetupIni(std::string_view text);
std::string formatSetupIni(const SetupIni& ini);
