#include "gui/scoring/court_view.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <array>

#include "core/scoring/rules_engine.h"
#include "desktop/widgets/gdi_text.h"
#include "gui/scoring/scoring_text.h"

namespace court_view {
namespace {

const QString kArial = QStringLiteral("Arial");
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

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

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

void addSideTexts(std::vector<Text>& out, const View& v, Side side) {
    const SideFractions& f = fractionsOf(side);
    out.push_back(
        {QString::fromStdString(v.game.team(side).teamName), f.name, true, kBlack, kTeamNameWidth});
    out.push_back({QCoreApplication::translate("CourtView", "Team Fouls: %1")
                       .arg(rules_engine::teamFouls(v.game, v.rules, side)),
                   f.stats, false, kBlue});
    out.push_back({QCoreApplication::translate("CourtView", "Time Outs Remaining: %1")
                       .arg(rules_engine::timeOutsRemaining(v.game, v.rules, side)),
                   QPointF(f.stats.x(), kTimeOutsY), false, kBlue});
}

void addFloorLabels(std::vector<Text>& out, const View& v, Side side) {
    for (int slot = 1; slot <= kFloorSlots; ++slot) {
        const Player* p = rules_engine::playerInSlot(v.game, side, slot);
        if (!p) {
            continue;
        }
        const bool trouble = rules_engine::isInFoulTrouble(v.game, v.rules, side, p->name);
        out.push_back({QString::fromStdString(rules_engine::floorLabel(v.game, v.rules, side, *p)),
                       slotLabelFraction(side, slot), false, trouble ? kRed : kBlack,
                       kFloorLabelWidth});
    }
}

}  // namespace

QFont largeFont() {
    return gdiFont(kArial, kLargeHeight, kLargeWeight);
}

QFont smallFont() {
    return gdiFont(kArial, kSmallHeight, kSmallWeight);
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

QRect textRect(QSize window, const QFontMetrics& metrics, const QString& text, QPointF fraction) {
    const int width = metrics.horizontalAdvance(text);
    const int x = static_cast<int>(fraction.x() * window.width()) - width / 2;
    const int top =
        static_cast<int>(fraction.y() * window.height()) + metrics.height() - kTextRaise;
    return QRect(x, top, width, metrics.height());
}

QPointF slotLabelFraction(Side side, int slot) {
    const auto& labels = side == Side::Home ? kHomeSlots : kVisitorSlots;
    return labels[static_cast<std::size_t>(slot - 1)];
}

std::vector<Text> texts(const View& v) {
    std::vector<Text> out;
    addSideTexts(out, v, Side::Home);
    addSideTexts(out, v, Side::Visitor);
    for (const PendingPrompt& prompt : v.prompts) {
        out.push_back({scoringText(prompt.text), promptFraction(prompt.place), true, kRed});
    }
    if (v.prompts.empty()) {
        for (Side side : {Side::Home, Side::Visitor}) {
            if (rules_engine::isInBonus(v.game, v.rules, side)) {
                out.push_back({QCoreApplication::translate("CourtView", "BONUS"),
                               fractionsOf(side).bonus, false, kRed});
            }
        }
    }
    addFloorLabels(out, v, Side::Home);
    addFloorLabels(out, v, Side::Visitor);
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

void render(QPainter& p, const QRect& area, const View& v) {
    p.save();
    p.translate(area.topLeft());
    const QSize window = frameSize(area.size());
    if (!v.courtPicture.isNull()) {
        p.drawImage(courtRect(window), v.courtPicture);
    }
    p.setBackgroundMode(Qt::TransparentMode);
    const QFont large = largeFont();
    const QFont small = smallFont();
    for (const Text& t : texts(v)) {
        const QFont& font = t.large ? large : small;
        p.setFont(t.widthFraction > 0
                      ? fittedFont(font, t.text, static_cast<int>(t.widthFraction * window.width()))
                      : font);
        p.setPen(t.color);
        const QRect at = textRect(window, p.fontMetrics(), t.text, t.fraction);
        drawTextTop(p, at.left(), at.top(), t.text);
    }
    p.restore();
}

}  // namespace court_view
