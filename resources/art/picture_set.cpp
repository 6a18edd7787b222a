#include "picture_set.h"

#include "arrow.h"
#include "crest.h"
#include "desktop/pictures/bitmap_ids.h"
#include "emblem.h"
#include "full_court.h"
#include "score_digit.h"
#include "upright_court.h"
#include "wallpaper.h"

namespace {

QString idName(int id) {
    return QString::number(id) + QStringLiteral(".bmp");
}

constexpr int kDigits = 10;

}  // namespace

std::vector<Picture> builtInPictures() {
    std::vector<Picture> pictures;
    for (int d = 0; d < kDigits; ++d) {
        pictures.push_back({idName(bitmap_id::kDigitZero + d), [d] { return drawScoreDigit(d); }});
    }
    pictures.push_back({idName(bitmap_id::kArrowUp), [] { return drawArrow(true); }});
    pictures.push_back({idName(bitmap_id::kArrowDown), [] { return drawArrow(false); }});
    pictures.push_back({idName(bitmap_id::kBasketball), [] { return drawEmblem(); }});
    pictures.push_back({idName(bitmap_id::kFullCourt), [] { return drawFullCourt(); }});
    for (ThreePointArc arc : {ThreePointArc::kNone, ThreePointArc::kCollege, ThreePointArc::kPro}) {
        pictures.push_back(
            {idName(uprightCourtId(arc)), [arc] { return drawUprightCourt(arc, false); }});
        pictures.push_back(
            {idName(uprightCourtId(arc, true)), [arc] { return drawUprightCourt(arc, true); }});
    }
    return pictures;
}

std::vector<Picture> companionPictures() {
    return {
        {QStringLiteral("logo.bmp"), [] { return drawWallpaper(); }},
        {QStringLiteral("default.bmp"), [] { return drawCrest(CrestDesign::Default); }},
        {QStringLiteral("logoone.bmp"), [] { return drawCrest(CrestDesign::Comets); }},
        {QStringLiteral("logotwo.bmp"), [] { return drawCrest(CrestDesign::Summit); }},
    };
}
