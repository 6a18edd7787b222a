#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// Writes a 16-bit PCM wave file with the given interleaved samples; false on failure.
bool writeTestWave(const QString& path, int sampleRate, int channels,
                   const std::vector<std::int16_t>& samples);

// Samples whose value tells their index, so a test can see exactly which were played.
std::vector<std::int16_t> countingSamples(int count);
