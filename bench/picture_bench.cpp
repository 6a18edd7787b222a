// Drawing palette pictures against copies converted once for the painter: a palette picture
// is converted again by every drawImage, so a tiled logo pays for it once per tile.
//
//   build/bench/picture_bench    (runs offscreen)

#include <benchmark/benchmark.h>

#include <QPainter>

#include "desktop/pictures/bitmap_ids.h"
#include "desktop/pictures/pictures.h"
#include "gui/scoring/team_sheet.h"
#include "support/live_game.h"

namespace {

constexpr int kPalette = 0;    // the picture as loaded, with its colour table
constexpr int kConverted = 1;  // displayBitmap's copy, as the program now draws
constexpr int kNone = 2;       // no picture: what the rest of the drawing costs

// A 256-colour logo of the size sample logos have, tiled behind the team sheet.
QImage paletteLogo() {
    constexpr int kWidth = 48;
    constexpr int kHeight = 40;
    constexpr int kColours = 256;
    QImage logo(kWidth, kHeight, QImage::Format_Indexed8);
    logo.setColorCount(kColours);
    for (int i = 0; i < kColours; ++i) {
        logo.setColor(i, qRgb(i, 255 - i, (i * 7) % 256));
    }
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            logo.setPixel(x, y, static_cast<uint>((x * 5 + y * 3) % kColours));
        }
    }
    return logo;
}

QImage pictureFor(const QImage& palette, benchmark::State& state) {
    switch (state.range(0)) {
        case kConverted:
            return displayBitmap(palette);
        case kNone:
            return QImage();
        default:
            return palette;
    }
}

void BM_TiledLogoSheetPaint(benchmark::State& state) {
    Game game = liveGame();
    game.homeTeam.logoMode = logo_mode::kTile;
    const QImage logo = pictureFor(paletteLogo(), state);
    QImage target(team_sheet::kWidth, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        team_sheet::render(painter, target.rect(), {game, Side::Home, logo, {}});
    }
}

void BM_CourtPicturePaint(benchmark::State& state) {
    QImage court;
    LoadDibResource(bitmap_id::kFullCourt, court);
    const QImage picture = pictureFor(court, state);
    QImage target(2 * picture.width(), 2 * picture.height(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        if (!picture.isNull()) {
            painter.drawImage(target.rect(), picture, picture.rect());
        }
    }
}

}  // namespace

BENCHMARK(BM_TiledLogoSheetPaint)
    ->Arg(kPalette)
    ->Arg(kConverted)
    ->Arg(kNone)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CourtPicturePaint)->Arg(kPalette)->Arg(kConverted)->Unit(benchmark::kMicrosecond);
