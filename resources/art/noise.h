#pragma once

#include <cstdint>

// Deterministic pseudo-random values for textures: the same inputs give the same picture on
// every machine, so the generated files only change when the drawing code does.
namespace noise {

// A well-mixed 32-bit hash of a lattice point and a seed.
std::uint32_t hash(int x, int y, std::uint32_t seed);
// The hash as a value in [0, 1).
double unit(int x, int y, std::uint32_t seed);
// Smooth value noise in [0, 1); with periods > 0 it repeats every periodX by periodY lattice
// cells, which makes a texture tile without seams.
double smooth(double x, double y, std::uint32_t seed, int periodX = 0, int periodY = 0);
// Sum of octaves of smooth noise, normalised to [0, 1).
double fractal(double x, double y, std::uint32_t seed, int octaves, int periodX = 0,
               int periodY = 0);

}  // namespace noise
