/*
 * Value noise built in layers: hash mixes a lattice point and a seed into 32 bits, unit scales
 * that to a fraction, smooth blends the four corners around a point, and fractal adds up octaves
 * of smooth. No state is kept between calls, so they may come in any order.
 */
#include "noise.h"

#include <cmath>

namespace noise {
namespace {

int wrap(int value, int period) {
    if (period <= 0) {
        return value;
    }
    // The remainder takes the sign of value, so -1 with period 4 gives -1 and is lifted to 3.
    int r = value % period;
    return r < 0 ? r + period : r;
}

double fade(double t) {
    return t * t * (3.0 - 2.0 * t);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace

std::uint32_t hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double unit(int x, int y, std::uint32_t seed) {
    // Dropping the low 8 bits leaves 24, so the quotient stays below 1.
    return static_cast<double>(hash(x, y, seed) >> 8) / static_cast<double>(1u << 24);
}

double smooth(double x, double y, std::uint32_t seed, int periodX, int periodY) {
    double fx = std::floor(x);
    double fy = std::floor(y);
    int x0 = static_cast<int>(fx);
    int y0 = static_cast<int>(fy);
    double tx = fade(x - fx);
    double ty = fade(y - fy);
    auto at = [&](int dx, int dy) {
        return unit(wrap(x0 + dx, periodX), wrap(y0 + dy, periodY), seed);
    };
    return lerp(lerp(at(0, 0), at(1, 0), tx), lerp(at(0, 1), at(1, 1), tx), ty);
}

double fractal(double x, double y, std::uint32_t seed, int octaves, int periodX, int periodY) {
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        int scale = 1 << i;
        // The period grows with the frequency, so the octaves repeat over the same stretch;
        // octaves must be at least 1 or total stays 0.
        sum += weight * smooth(x * scale, y * scale, seed + static_cast<std::uint32_t>(i),
                               periodX * scale, periodY * scale);
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}

}  // namespace noise
