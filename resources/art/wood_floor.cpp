/*
 * Colours each pixel of an image as wood by multiplying a base colour with a brightness factor.
 * Both floors find the board or strip a pixel belongs to, take a tone for it from noise, multiply
 * in the grain and darken joints and seams; scaled then turns the factor into a colour.
 */
#include "wood_floor.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace {

constexpr double kBoardJoint = 0.93;  // darkening at the end of a board
constexpr double kBoardSeam = 0.95;   // darkening between boards
constexpr double kPanelSeam = 0.78;   // darkening between parquet panels
constexpr double kStripSeam = 0.9;    // darkening between the strips of a panel

int channel(int value, double factor) {
    return std::clamp(static_cast<int>(std::lround(value * factor)), 0, 255);
}

// Fine streaks of the grain along a strip, with the occasional darker line.
double grain(double along, double across, std::uint32_t seed, double strength) {
    // Dividing along and multiplying across stretches the noise into long, thin streaks.
    double streak = noise::fractal(along / 9.0, across * 1.3, seed, 3);
    double line = noise::smooth(along / 4.0, across * 2.1, seed + 11);
    // Only noise above 0.82 darkens: 0.92 gives dark = 0.2, which at strength 0.1 takes 0.02 off
    // the factor.
    double dark = line > 0.82 ? (line - 0.82) * 2.0 : 0.0;
    return 1.0 + (streak - 0.5) * 2.0 * strength - dark * strength;
}

}  // namespace

QRgb scaled(const QColor& colour, double factor) {
    return qRgb(channel(colour.red(), factor), channel(colour.green(), factor),
                channel(colour.blue(), factor));
}

void paintPlankFloor(QImage& image, const PlankFloor& floor) {
    int span = floor.longestBoard - floor.shortestBoard;
    for (int x = 0; x < image.width(); ++x) {
        int board = x / floor.boardWidth;
        bool seamColumn = x % floor.boardWidth == 0;
        // Walk down the board through its pieces of random length.
        int pieceStart = -static_cast<int>(noise::unit(board, 0, floor.seed) * floor.longestBoard);
        int piece = 0;
        int pieceLength = floor.shortestBoard;
        for (int y = 0; y < image.height(); ++y) {
            // Passes the pieces that end above this pixel. The first piece starts up to one
            // longestBoard above the picture, so this may take several steps at y = 0. Lengths
            // must be above 0 for the loop to end.
            while (y >= pieceStart + pieceLength) {
                pieceStart += pieceLength;
                ++piece;
                pieceLength = floor.shortestBoard +
                              static_cast<int>(noise::unit(board, piece, floor.seed + 1) * span);
            }
            // Spreads the tone evenly round 1: a toneVariation of 0.05 gives 0.95 to just under
            // 1.05.
            double tone =
                1.0 + (noise::unit(board, piece, floor.seed + 2) - 0.5) * 2.0 * floor.toneVariation;
            double factor = tone * grain(y, x, floor.seed + 3, floor.grain);
            if (seamColumn) {
                factor *= kBoardSeam;
            }
            if (y == pieceStart) {
                factor *= kBoardJoint;
            }
            image.setPixel(x, y, scaled(floor.wood, factor));
        }
    }
}

void paintParquet(QImage& image, const Parquet& floor) {
    int stripWidth = std::max(1, floor.panel / floor.strips);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The 1000 extra panels keep the dividend positive left of and above the origin, where
            // / and % would round towards zero. With panel 20 and originX 5, x = 0 gives 19995, so
            // px = 999 and lx = 15. As 1000 is even, the alternation is not shifted.
            int fx = x - floor.originX + 1000 * floor.panel;
            int fy = y - floor.originY + 1000 * floor.panel;
            int px = fx / floor.panel;
            int py = fy / floor.panel;
            int lx = fx % floor.panel;
            int ly = fy % floor.panel;
            bool acrossRuns = (px + py) % 2 == 0;  // strips running left to right
            int along = acrossRuns ? lx : ly;
            int across = acrossRuns ? ly : lx;
            int strip = across / stripWidth;
            // Each panel has 8 strip numbers to itself; a ninth strip would share its number with
            // the next panel's first.
            std::uint32_t stripSeed = noise::hash(px * 8 + strip, py, floor.seed);
            double tone = 1.0 + (noise::unit(px * 8 + strip, py, floor.seed + 1) - 0.5) * 2.0 *
                                    floor.toneVariation;
            double factor =
                tone * grain(along, across + 0.37 * strip, stripSeed % 1000u, floor.grain);
            if (lx == 0 || ly == 0) {
                factor *= kPanelSeam;
            } else if (across % stripWidth == 0) {
                factor *= kStripSeam;
            }
            image.setPixel(x, y, scaled(floor.wood, factor));
        }
    }
}
