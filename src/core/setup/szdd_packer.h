#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Packs bytes into an SZDD file. missingChar is the last letter of the expanded file's name,
// the one the compressed name replaces with "_" (0 when there is none).
std::vector<std::uint8_t> packSzdd(const std::vector<std::uint8_t>& data, char missingChar);

// The compressed file's name: the last letter replaced by "_".
std::string compressedName(const std::string& name);
