/*
 * Draws one digit as a grid of lamps. drawScoreDigit looks up the pattern, and paintIndexed hands
 * it a painter on a black canvas and reduces the result to 16 colours. Unlit and lit lamps are
 * painted in separate passes at the places lampCentre gives.
 */
#include "score_digit.h"

#include <QPainter>
#include <QRadialGradient>
#include <array>

#include "indexed_image.h"

namespace {

constexpr int kWidth = 24;
constexpr int kHeight = 30;
constexpr int kColumns = 5;
constexpr int kRows = 7;
constexpr double kPitchX = 4.5;
constexpr double kPitchY = 4.2;
constexpr double kLampRadius = 1.75;
constexpr int kColours = 16;

// The 5 x 7 lamp patterns of the digits, one string per row, '#' lit.
constexpr std::array<std::array<const char*, kRows>, 10> kGlyphs{{
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
}};

QPointF lampCentre(int column, int row) {
    double left = (kWidth - (kColumns - 1) * kPitchX) / 2.0;
    double top = (kHeight - (kRows - 1) * kPitchY) / 2.0;
    return {left + column * kPitchX, top + row * kPitchY};
}

void drawLitLamp(QPainter& painter, QPointF centre) {
    // The glow reaches 1.75 * 1.8 = 3.15 pixels, far enough to spill onto the edge of the
    // neighbouring lamps.
    QRadialGradient glow(centre, kLampRadius * 1.8);
    glow.setColorAt(0.0, QColor(255, 150, 20, 90));
    glow.setColorAt(1.0, QColor(255, 120, 0, 0));
    painter.setBrush(glow);
    painter.drawEllipse(centre, kLampRadius * 1.8, kLampRadius * 1.8);
    // The focal point lies up and to the left of the centre, which puts the bright spot off the
    // middle.
    QRadialGradient lamp(centre, kLampRadius, centre + QPointF(-0.4, -0.5));
    lamp.setColorAt(0.0, QColor(255, 238, 170));
    lamp.setColorAt(0.45, QColor(255, 184, 48));
    lamp.setColorAt(1.0, QColor(214, 110, 0));
    painter.setBrush(lamp);
    painter.drawEllipse(centre, kLampRadius, kLampRadius);
}

void drawUnlitLamp(QPainter& painter, QPointF centre) {
    painter.setBrush(QColor(52, 26, 6));
    painter.drawEllipse(centre, kLampRadius * 0.9, kLampRadius * 0.9);
}

}  // namespace

QImage drawScoreDigit(int digit) {
    // at() throws std::out_of_range unless digit is 0 to 9; a negative digit turns into a huge
    // index and throws as well.
    const auto& glyph = kGlyphs.at(static_cast<std::size_t>(digit));
    return paintIndexed({kWidth, kHeight}, Qt::black, kColours, [&glyph](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        // The unlit lamps go first so that they cannot cover the glow cast by lit neighbours.
        for (int pass = 0; pass < 2; ++pass) {
            for (int row = 0; row < kRows; ++row) {
                for (int column = 0; column < kColumns; ++column) {
                    bool lit = glyph[static_cast<std::size_t>(row)][column] == '#';
                    if (pass == 0 && !lit) {
                        drawUnlitLamp(painter, lampCentre(column, row));
                    } else if (pass == 1 && lit) {
                        drawLitLamp(painter, lampCentre(column, row));
                    }
                }
            }
        }
    });
}
