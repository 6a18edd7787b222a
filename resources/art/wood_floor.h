#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

// A strip floor of pale boards running down the picture, the joints staggered.
struct PlankFloor {
    QColor wood;
    int boardWidth = 3;  // pixels
    int shortestBoard = 24;
    int longestBoard = 64;
    double toneVariation = 0.05;  // board to board
    double grain = 0.05;
    std::uint32_t seed = 1;
};

// A parquet of square panels, each made of parallel strips, the direction alternating from
// panel to panel like a chessboard. A picture a whole even number of panels wide and high
// tiles without seams.
struct Parquet {
    QColor wood;
    int panel = 20;  // pixels
    int strips = 5;
    double toneVariation = 0.12;
    double grain = 0.08;
    std::uint32_t seed = 1;
    int originX = 0;  // where a panel corner lies
    int originY = 0;
};

// Fills the whole picture (Format_RGB32 or ARGB32) with the floor.
void paintPlankFloor(QImage& image, const PlankFloor& floor);
void paintParquet(QImage& image, const Parquet& floor);

// The colour scaled by factor (lighter above 1), each channel clamped.
QRgb scaled(const QColor& colour, double factor);
