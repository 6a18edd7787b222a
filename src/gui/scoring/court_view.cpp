#include "gui/scoring/court_view.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/scoring/rules_engine.h"
#include "core/scoring/side_counts.h"
#include "desktop/widgets/gdi_text.h"
#include "gui/scoring/scoring_text.h"

namespace court_view {
namespace {

constexpr int kLargeHeight = 18;
constexpr int kLargeWeight = 600;
constexpr int kSmallHeight = 13;
constexpr int kSmallWeight = 400;
constexpr int kTextRaise = 4;
constexpr double kTemplateWidth = 273.0;
constexpr double kCourtTopDivisor = 6.9;
constexpr int kCourtLeft = 3;
constexpr int kCourtRightMargin = 12;
constexpr int kScoreDisplayHalfWidth = 36;
constexpr int kLogoWidth = 77;
constexpr int kLogoHeight = 55;
constexpr QPoint kHomeLogoAt(7, 93);
constexpr QPoint kVisitorLogoAt(383, 93);

const QColor kBlack(0, 0, 0);
// Each text stands on a light plate, so it reads on the floor's light and dark planks alike.
const QColor kPlate(255, 250, 240, 215);
constexpr int kPlatePad = 3;
constexpr int kPlateRadius = 3;

struct SideFractions {
    QPointF name;
    QPointF stats;  // team fouls; time outs share its x
    QPointF prompt;
    QPointF bonus;
    double scoreFrom;
    double scoreTo;
};
constexpr double kTimeOutsY = 0.6;
const SideFractions kHome{{0.251, 0.14}, {0.275, 0.315}, {0.275, 0.44}, {0.251, 0.19}, 40, 97};
const SideFractions kVisitor{{0.72, 0.14}, {0.71, 0.315}, {0.71, 0.44}, {0.72, 0.19}, 171, 228};
const QPointF kMidCourtPrompt(0.5, 0.61);
const QPointF kHintAt(0.5, 0.19);
constexpr double kHintWidth = 0.9;

const SideFractions& fractionsOf(Side side) {
    return side == Side::Home ? kHome : kVisitor;
}

// Slots 1..5: the guards, the center, the forwards.
constexpr std::array<QPointF, 5> kHomeSlots{
    {{0.393, 0.223}, {0.393, 0.495}, {0.275, 0.36}, {0.145, 0.223}, {0.145, 0.495}}};
constexpr std::array<QPointF, 5> kVisitorSlots{
    {{0.585, 0.223}, {0.585, 0.495}, {0.71, 0.36}, {0.835, 0.223}, {0.835, 0.495}}};
// The home and visiting guards' labels stand closest, 0.192 W apart: a longer name would run
// into the other team's, so each floor label keeps within a little less.
constexpr double kFloorLabelWidth = 0.185;
// The team names stand 0.469 W apart, the home one 0.251 W from the left edge: a long name
// keeps within a little less, so two of them stay apart and on the screen.
constexpr double kTeamNameWidth = 0.45;
constexpr int kNarrowestStretch = 50;
constexpr int kStretchStep = 5;

QPointF promptFraction(PromptPlace place) {
    switch (place) {
        case PromptPlace::Home:
            return kHome.prompt;
        case PromptPlace::Visitor:
            return kVisitor.prompt;
        case PromptPlace::Middle:
            break;
    }
    return kMidCourtPrompt;
}

void addSideTexts(std::vector<Text>& out, const View& v, Side side, const SideCounts& counts) {
    const SideFractions& f = fractionsOf(side);
    out.push_back(
        {QString::fromStdString(v.game.team(side).teamName), f.name, true, kBlack, kTeamNameWidth});
    out.push_back(
        {QCoreApplication::translate("CourtView", "Team Fouls: %1").arg(counts.teamFouls()),
         f.stats, false, kFigureInk});
    out.push_back({QCoreApplication::translate("CourtView", "Time Outs Remaining: %1")
                       .arg(rules_engine::timeOutsRemaining(v.rules, counts.timeOutsUsed())),
                   QPointF(f.stats.x(), kTimeOutsY), false, kFigureInk});
}

void addFloorLabels(std::vector<Text>& out, const View& v, Side side, const SideCounts& counts) {
    for (int slot = 1; slot <= kFloorSlots; ++slot) {
        const Player* p = rules_engine::playerInSlot(v.game, side, slot);
        if (!p) {
            continue;
        }
        const int fouls = counts.personalFouls(p->name);
        const bool trouble = rules_engine::isInFoulTrouble(v.rules, fouls);
        const bool fouledOut = rules_engine::hasFouledOut(v.rules, fouls);
        out.push_back({QString::fromStdString(rules_engine::floorLabel(*p, fouledOut)),
                       slotLabelFraction(side, slot), false, trouble ? kAlertInk : kBlack,
                       kFloorLabelWidth});
    }
}

}  // namespace

QFont largeFont() {
    return arialFont(kLargeHeight, kLargeWeight);
}

QFont smallFont() {
    return arialFont(kSmallHeight, kSmallWeight);
}

QSizeF scaleOf(QSize base, QSize now) {
    if (base.isEmpty()) {
        return QSizeF(1, 1);
    }
    return QSizeF(double(now.width()) / base.width(), double(now.height()) / base.height());
}

double textScale(QSizeF scale) {
    return std::min(scale.width(), scale.height());
}

QRect scaledRect(const QRect& base, QSizeF scale) {
    // Both edges are scaled, so neighbours that met in the template still meet.
    const auto at = [](int v, double s) { return static_cast<int>(std::lround(v * s)); };
    const int left = at(base.left(), scale.width());
    const int top = at(base.top(), scale.height());
    const int right = at(base.left() + base.width(), scale.width());
    const int bottom = at(base.top() + base.height(), scale.height());
    return QRect(left, top, right - left, bottom - top);
}

QSize maximumSize(QSize base) {
    return (QSizeF(base) * kMaxScale).toSize();
}

QFont scaledFont(const QFont& font, double scale) {
    QFont scaled = font;
    if (font.pixelSize() <= 0) {
        scaled.setPointSizeF(font.pointSizeF() * scale);
        return scaled;
    }
    // Its line no taller than the template's line scaled, as the controls' heights are.
    const int height = static_cast<int>(QFontMetrics(font).height() * scale);
    int size = std::max(1, static_cast<int>(font.pixelSize() * scale));
    scaled.setPixelSize(size);
    while (size > 1 && QFontMetrics(scaled).height() > height) {
        scaled.setPixelSize(--size);
    }
    return scaled;
}

QSize frameSize(QSize client) {
    constexpr QSize kClassicFrame(5, 25);
    return client + kClassicFrame;
}

QRect courtRect(QSize window) {
    const double h = window.height();
    const int top = static_cast<int>(h / kCourtTopDivisor);
    const int bottom = static_cast<int>(5 * h / kCourtTopDivisor);
    return QRect(kCourtLeft, top, window.width() - kCourtLeft - kCourtRightMargin, bottom - top);
}

QRect clockRect(QSize window) {
    constexpr double kWidthFraction = 0.22;
    constexpr int kHeight = 20;
    constexpr int kBelowCourtTop = 2;
    const int width = static_cast<int>(window.width() * kWidthFraction);
    return QRect((window.width() - width) / 2, courtRect(window).top() + kBelowCourtTop, width,
                 kHeight);
}

int scoreDisplayX(int windowWidth, Side side) {
    const SideFractions& f = fractionsOf(side);
    const double a = windowWidth * f.scoreFrom / kTemplateWidth;
    const double b = windowWidth * f.scoreTo / kTemplateWidth;
    return static_cast<int>(a + (b - a) / 2 - kScoreDisplayHalfWidth);
}

QRect logoRect(QSize window, Side side) {
    const QRect court = courtRect(window);
    const double sx = double(court.width()) / kPictureWidth;
    const double sy = double(court.height()) / kPictureHeight;
    const QPoint at = side == Side::Home ? kHomeLogoAt : kVisitorLogoAt;
    return QRect(court.left() + static_cast<int>(at.x() * sx),
                 court.top() + static_cast<int>(at.y() * sy), static_cast<int>(kLogoWidth * sx),
                 static_cast<int>(kLogoHeight * sy));
}

QRect textRect(QSize window, const QFontMetrics& metrics, const QString& text, QPointF fraction,
               double scale) {
    const int width = metrics.horizontalAdvance(text);
    const int x = static_cast<int>(fraction.x() * window.width()) - width / 2;
    const int top = static_cast<int>(fraction.y() * window.height()) + metrics.height() -
                    static_cast<int>(std::lround(kTextRaise * scale));
    return QRect(x, top, width, metrics.height());
}

QPointF slotLabelFraction(Side side, int slot) {
    const auto& labels = side == Side::Home ? kHomeSlots : kVisitorSlots;
    return labels[static_cast<std::size_t>(slot - 1)];
}

std::vector<Text> texts(const View& v) {
    std::vector<Text> out;
    const SideCounts home(v.game, v.rules, Side::Home);
    const SideCounts visitors(v.game, v.rules, Side::Visitor);
    const auto countsOf = [&](Side side) -> const SideCounts& {
        return side == Side::Home ? home : visitors;
    };
    addSideTexts(out, v, Side::Home, home);
    addSideTexts(out, v, Side::Visitor, visitors);
    for (const PendingPrompt& prompt : v.prompts) {
        out.push_back({scoringText(prompt.text), promptFraction(prompt.place), true, kAlertInk});
    }
    // A question takes the next click on its team: the way past it stands across the court in
    // the row "BONUS" leaves free while any prompt is shown, below the team names.
    if (std::any_of(v.prompts.begin(), v.prompts.end(),
                    [](const PendingPrompt& p) { return p.question; })) {
        out.push_back({QString::fromLatin1(kBypassHint), kHintAt, false, kAlertInk, kHintWidth});
    }
    if (v.prompts.empty()) {
        for (Side side : {Side::Home, Side::Visitor}) {
            if (rules_engine::isInBonus(v.rules, countsOf(otherSide(side)).teamFouls())) {
                out.push_back({QCoreApplication::translate("CourtView", "BONUS"),
                               fractionsOf(side).bonus, false, kAlertInk});
            }
        }
    }
    addFloorLabels(out, v, Side::Home, home);
    addFloorLabels(out, v, Side::Visitor, visitors);
    return out;
}

QFont fittedFont(const QFont& font, const QString& text, int width) {
    QFont fitted = font;
    for (int stretch = QFont::Unstretched;
         stretch > kNarrowestStretch && QFontMetrics(fitted).horizontalAdvance(text) > width;
         stretch -= kStretchStep) {
        fitted.setStretch(stretch - kStretchStep);
    }
    return fitted;
}

void drawPlate(QPainter& p, const QRect& text, double scale) {
    const int pad = static_cast<int>(std::lround(kPlatePad * scale));
    const double radius = kPlateRadius * scale;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kPlate);
    p.drawRoundedRect(text.adjusted(-pad, 0, pad, 0), radius, radius);
    p.restore();
}

QFont textFont(const Text& t, const View& v, QSize window) {
    const QFont font = scaledFont(t.large ? largeFont() : smallFont(), v.textScale);
    return t.widthFraction > 0
               ? fittedFont(font, t.text, static_cast<int>(t.widthFraction * window.width()))
               : font;
}

QRect textArea(const Text& t, const View& v, QSize client) {
    const QSize window = frameSize(client);
    return textRect(window, QFontMetrics(textFont(t, v, window)), t.text, t.fraction, v.textScale);
}

void render(QPainter& p, const QRect& area, const View& v) {
    p.save();
    p.translate(area.topLeft());
    const QSize window = frameSize(area.size());
    if (!v.courtPicture.isNull()) {
        const QRect court = courtRect(window);
        p.setRenderHint(QPainter::SmoothPixmapTransform, v.courtPicture.size() != court.size());
        p.drawImage(court, v.courtPicture);
    }
    p.setBackgroundMode(Qt::TransparentMode);
    for (const Text& t : texts(v)) {
        p.setFont(textFont(t, v, window));
        p.setPen(t.color);
        const QRect at = textRect(window, p.fontMetrics(), t.text, t.fraction, v.textScale);
        drawPlate(p, at, v.textScale);
        drawTextTop(p, at.left(), at.top(), t.text);
    }
    p.restore();
}

}  // namespace court_view
