#pragma once

#include <cstdint>

class QPainter;

// Draws the progress bar of copied of total bytes in the dialog's client coordinates: a white
// track, and over it a blue bar with a black outline.
void renderProgress(QPainter& painter, std::uint64_t copied, std::uint64_t total);
