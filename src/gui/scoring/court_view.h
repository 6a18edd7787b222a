#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "core/records/game.h"
#include "core/records/league_rules.h"
#include "core/scoring/event_entry.h"

class QFontMetrics;
class QPainter;

// The drawing of the scoring screen under its controls: the court picture, team names,
// team fouls, time outs, waiting questions, "BONUS" and the floor players' labels, at
// fractions of the window's width W and height H.
namespace court_view {

inline constexpr int kPictureWidth = 466;  // the full-court picture lying horizontally
inline constexpr int kPictureHeight = 233;

// Across the court while a follow-up question waits: how to record something else instead.
inline constexpr const char* kBypassHint =
    "Another event for a player: right-click him, or Ctrl + his key";
// Deep enough to read on the texts' light plates: blue for the teams' figures, red for foul
// trouble, "BONUS" and the questions.
inline const QColor kFigureInk(0, 0, 170);
inline const QColor kAlertInk(180, 0, 0);

QFont largeFont();
QFont smallFont();

// The screen grows from its template size up to this many times it, each axis on its own.
inline constexpr double kMaxScale = 2.5;
// How much larger a client of size now is than the template's base, across and down.
QSizeF scaleOf(QSize base, QSize now);
// Texts and pictures that keep their shape grow by the smaller of the two.
double textScale(QSizeF scale);
// A template rectangle at the screen's scale: its edges keep their fractions of the screen.
QRect scaledRect(const QRect& base, QSizeF scale);
// The largest client the screen may take, for a template of size base.
QSize maximumSize(QSize base);
// The font's pixel size times scale, at least one pixel, made smaller where its line would be
// taller than the font's own line times scale.
QFont scaledFont(const QFont& font, double scale);

// The screen's fractions are of its whole window, frame included, as the classic desktop
// measured it: the client area plus a dialog frame of 5 x 25 pixels.
QSize frameSize(QSize client);

// The court rectangle: left 3, top H / 6.9, right W - 12, bottom 5 H / 6.9.
QRect courtRect(QSize window);
// The game clock's line: across the middle of the screen, between the period numbers and the
// court.
QRect clockRect(QSize window);
// Left edge of a 72-pixel score display centred between its two fractions of W.
int scoreDisplayX(int windowWidth, Side side);
// The team logo: 77 x 55 picture pixels at (7, 93) or (383, 93) of the court picture.
QRect logoRect(QSize window, Side side);
// Where a text stands that is centred on (fx W) with its top at fy H + its height - 4.
QRect textRect(QSize window, const QFontMetrics& metrics, const QString& text, QPointF fraction,
               double scale = 1.0);
// The label position of a floor slot 1..5 of side, as fractions of W and H.
QPointF slotLabelFraction(Side side, int slot);

struct View {
    const Game& game;
    const LeagueRules& rules;
    std::vector<PendingPrompt> prompts;
    const QImage& courtPicture;
    double textScale = 1.0;  // of the texts' fonts, see textScale()
};

// One text of the drawing; what render draws, for tests to look at.
struct Text {
    QString text;
    QPointF fraction;
    bool large;
    QColor color;
    double widthFraction = 0;  // room across, as a fraction of W; 0 for no limit
};
std::vector<Text> texts(const View& view);

// The font narrowed, as little as needed, so that text is at most width pixels wide.
QFont fittedFont(const QFont& font, const QString& text, int width);

// The light plate a text stands on, a little wider than the text.
void drawPlate(QPainter& painter, const QRect& text, double scale);
// The fonts render draws a text in, at the view's text scale.
QFont textFont(const Text& text, const View& view, QSize window);
// Where render draws a text, in the client rectangle's own coordinates.
QRect textArea(const Text& text, const View& view, QSize client);

// Draws into area, the screen's client rectangle. The court picture is drawn smoothly over
// the court; one already of the court's size is drawn as it is.
void render(QPainter& painter, const QRect& area, const View& view);

}  // namespace court_view
