// The team scoresheet painted for a game with known events.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include "gui/scoring/team_sheet.h"
#include "gui/scoring/team_window.h"
#include "support/held_locale.h"
#include "support/live_game.h"
#include "support/paint_recorder.h"

namespace {

GameEvent event(const char* name, std::int16_t type, std::int16_t kind, std::int16_t period) {
    GameEvent e;
    e.player.name = name;
    e.type = type;
    setEventKind(e, kind);
    e.period = period;
    return e;
}

class TeamSheetTest : public ::testing::Test {
protected:
    Game game = liveGame();
    const QImage noLogo;
    const team_sheet::Layout layout = team_sheet::Layout::standard();

    TeamSheetTest() {
        using namespace event_type;
        auto& h = game.homeEvents;
        game.currentPeriod = 2;
        // H1: in period 2 two of three free throws and a three; a two in period 0.
        h.push_back(event("H1", kShot, shot_result::kFreeThrowMade, 2));
        h.push_back(event("H1", kShot, shot_result::kFreeThrowMade, 2));
        h.push_back(event("H1", kShot, shot_result::kFreeThrowMissed, 2));
        h.push_back(event("H1", kShot, shot_result::kThreePointMade, 2));
        h.push_back(event("H1", kShot, shot_result::kTwoPointMade, 0));
        h.push_back(event("H1", kShot, shot_result::kTwoPointMissed, 2));
        // H2: seven fouls, three player technicals and one on the bench.
        for (int i = 0; i < 7; ++i) {
            h.push_back(event("H2", kFoul, foul_kind::kDefensive, 1));
        }
        for (int i = 0; i < 3; ++i) {
            h.push_back(event("H2", kTechnicalFoul, technical_kind::kPlayer, 1));
        }
        h.push_back(event("H2", kTechnicalFoul, technical_kind::kOnBench, 1));
        // H3: two fouls; "Nobody" matches no roster player.
        h.push_back(event("H3", kFoul, foul_kind::kOffensive, 0));
        h.push_back(event("H3", kFoul, foul_kind::kLooseBall, 3));
        h.push_back(event("Nobody", kShot, shot_result::kThreePointMade, 2));
        game.homeTeam.roster.players[3].number = kNumberDoubleZero;
    }

    PaintRecorder r{600, 500};

    void record() {
        QPainter painter(&r);
        team_sheet::render(painter, QRect(0, 0, 600, 500), {game, Side::Home, noLogo, {}});
    }

    // The figure texts drawn on the row of the roster player at index row.
    static QStringList figuresOf(const PaintRecorder& r, int rowTop, int fromX) {
        QStringList out;
        for (const auto& t : r.texts) {
            if (t.at.y() > rowTop && t.at.y() < rowTop + team_sheet::kRowHeight &&
                t.at.x() >= fromX && t.at.x() < fromX + 118) {
                out << t.text;
            }
        }
        return out;
    }
};

TEST_F(TeamSheetTest, FiguresOfThePeriodAndOfTheGame) {
    record();
    const int row = layout.rowTop(0);
    EXPECT_EQ(figuresOf(r, row, 308), (QStringList{" 0", " 1", " 3", "2", " 5"}));
    EXPECT_EQ(figuresOf(r, row, 428), (QStringList{" 1", " 1", " 3", "2", " 7"}));
    // The figures stand at their tab stops (origin 1).
    for (const auto& t : r.texts) {
        if (t.text == " 5" && t.at.y() > row && t.at.y() < row + 30) {
            EXPECT_EQ(t.at.x(), 410);
        }
    }
    EXPECT_EQ(figuresOf(r, layout.rowTop(1), 308), (QStringList{" 0", " 0", " 0", "0", " 0"}));
}

TEST_F(TeamSheetTest, RowTextNamesPositionPlayerAndNumber) {
    record();
    const auto name = r.textsNamed("H1");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].at.x(), 36);  // the first tab stop
    EXPECT_EQ(r.textsNamed("  G").size(), 2u);
    EXPECT_EQ(r.textsNamed("  C").size(), 1u);
    // Number 00 of the fourth player moves the name's tab stop for the number.
    const auto doubleZero = r.textsNamed("00");
    ASSERT_EQ(doubleZero.size(), 1u);
    EXPECT_EQ(doubleZero[0].at.x(), 193);
    EXPECT_EQ(r.textsNamed(" 1").front().at.x() >= 191, true);
    EXPECT_EQ(r.textsNamed("3rd Quarter").size(), 1u);
    EXPECT_EQ(r.textsNamed("Game Totals").size(), 1u);
    EXPECT_EQ(r.textsNamed("Team:").size(), 1u);
    EXPECT_EQ(r.textsNamed("Harbor Hawks").size(), 1u);
    EXPECT_EQ(r.textsNamed("3/14/97").size(), 1u);
    EXPECT_EQ(r.textsNamed("P1").size(), 7u);
}

// The date follows the user's locale on the sheet; the game keeps its fields.
TEST_F(TeamSheetTest, TheDateIsShownInTheUsersLocale) {
    const HeldLocale german{QLocale(QLocale::German, QLocale::Germany)};
    record();
    EXPECT_EQ(r.textsNamed("14.03.97").size(), 1u);
    EXPECT_TRUE(r.textsNamed("3/14/97").empty());
    EXPECT_EQ(game.header.month, 3);
    EXPECT_EQ(game.header.day, 14);
    EXPECT_EQ(game.header.year, 97);
}

TEST_F(TeamSheetTest, FoulsAreRedAndTechnicalsGreenCrosses) {
    record();
    struct Count {
        int red = 0;
        int green = 0;
    };
    std::vector<Count> rows(7);
    for (const auto& l : r.lines) {
        const int top = static_cast<int>(std::min(l.line.y1(), l.line.y2()));
        const int row = (top - layout.rowTop(0)) / team_sheet::kRowHeight;
        if (row < 0 || row >= 7) {
            continue;
        }
        if (l.color == QColor(Qt::red)) {
            EXPECT_EQ(l.width, 2);
            ++rows[static_cast<std::size_t>(row)].red;
        } else if (l.color == QColor(0, 89, 0)) {
            ++rows[static_cast<std::size_t>(row)].green;
        }
    }
    EXPECT_EQ(rows[0].red, 0);
    EXPECT_EQ(rows[1].red, 12);   // six crosses of two strokes
    EXPECT_EQ(rows[1].green, 4);  // two crosses
    EXPECT_EQ(rows[2].red, 4);
    EXPECT_EQ(rows[2].green, 0);
    // The fourth foul of H2 is the first box of the second line.
    const int R = layout.rowTop(1);
    EXPECT_TRUE(std::any_of(r.lines.begin(), r.lines.end(), [&](const PaintRecorder::Line& l) {
        return l.line == QLineF(216, R + 18, 239, R + 30);
    }));
}

TEST_F(TeamSheetTest, CrossesShowInThePaintedImage) {
    QImage image(600, 500, QImage::Format_RGB32);
    QPainter painter(&image);
    team_sheet::render(painter, image.rect(), {game, Side::Home, noLogo, {}});
    painter.end();
    const int R = layout.rowTop(1);
    // Red in the middle of the first and the sixth box, green in both T boxes.
    EXPECT_EQ(image.pixelColor(227, R + 8), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(273, R + 24), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(296, R + 8), QColor(0, 89, 0));
    EXPECT_EQ(image.pixelColor(296, R + 24), QColor(0, 89, 0));
    // H1 has no fouls: his boxes stay free of red.
    const int R0 = layout.rowTop(0);
    EXPECT_NE(image.pixelColor(227, R0 + 8), QColor(Qt::red));
}

// The longest names a file holds (24 characters) stay inside the name column: the No.
// column beside them looks as it does beside a short name. A name of ordinary letters is
// shown whole in smaller type; only one too wide even then is cut, with an ellipsis.
TEST_F(TeamSheetTest, LongestNamesStayInsideTheNameColumn) {
    const auto paint = [this] {
        QImage image(600, 500, QImage::Format_RGB32);
        QPainter painter(&image);
        team_sheet::render(painter, image.rect(), {game, Side::Home, noLogo, {}});
        return image;
    };
    const QImage shortName = paint();
    const int R = layout.rowTop(0);
    const auto numberColumnDiffers = [&](const QImage& image) {
        int count = 0;
        for (int y = R + 1; y < R + team_sheet::kRowHeight; ++y) {
            for (int x = team_sheet::kColumnLines[1] + 1; x < team_sheet::kColumnLines[2]; ++x) {
                count += image.pixel(x, y) != shortName.pixel(x, y);
            }
        }
        return count;
    };
    const auto inkIn = [&](const QImage& image, int left, int right) {
        for (int y = R + 1; y < R + team_sheet::kRowHeight; ++y) {
            for (int x = left; x < right; ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    return true;
                }
            }
        }
        return false;
    };
    struct Case {
        const char* name;
        bool whole;
    };
    const Case cases[] = {
        {"Bartholomew Featherstone", true},
        {"Maximilian Worthington-S", true},
        {"WWWWWWWWWWWWWWWWWWWWWWWW", false},
    };
    for (const Case& c : cases) {
        game.homeTeam.roster.players[0].name = c.name;
        const QImage image = paint();
        EXPECT_EQ(numberColumnDiffers(image), 0) << c.name;
        // The name is drawn, up to near the column's end.
        EXPECT_TRUE(inkIn(image, team_sheet::kColumnLines[1] - 30, team_sheet::kColumnLines[1]))
            << c.name;
        PaintRecorder rec(600, 500);
        {
            QPainter painter(&rec);
            team_sheet::render(painter, QRect(0, 0, 600, 500), {game, Side::Home, noLogo, {}});
        }
        QStringList rowTexts;
        for (const auto& t : rec.texts) {
            if (t.at.y() > R && t.at.y() < R + team_sheet::kRowHeight &&
                t.at.x() < team_sheet::kFoulColumns[0]) {
                rowTexts << t.text;
                if (t.text == " 1") {
                    EXPECT_EQ(t.at.x(), 191) << c.name;  // the number keeps its stop
                }
            }
        }
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(rowTexts.contains(name), c.whole) << c.name << rowTexts.join('|').toStdString();
        if (!c.whole) {
            EXPECT_TRUE(std::any_of(rowTexts.begin(), rowTexts.end(), [](const QString& t) {
                return t.startsWith(QLatin1Char('W')) && t.endsWith(QChar(0x2026));
            })) << rowTexts.join('|').toStdString();
        }
        EXPECT_TRUE(rowTexts.contains(QStringLiteral(" 1"))) << c.name;
    }
}

// The scoring screen repaints only a band of the sheet after each change, so everything the
// change alters must lie inside that band, whatever height the sheet's font has.
TEST_F(TeamSheetTest, RepaintBandsCoverEverythingTheirChangeAlters) {
    using namespace event_type;
    const auto paint = [this] {
        QImage image(600, 500, QImage::Format_RGB32);
        QPainter painter(&image);
        team_sheet::render(painter, image.rect(), {game, Side::Home, noLogo, {}});
        return image;
    };
    const auto changedOutside = [](const QImage& before, const QImage& after, const QRect& band) {
        int count = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                count += !band.contains(x, y) && before.pixel(x, y) != after.pixel(x, y);
            }
        }
        return count;
    };
    const int players = game.homeTeam.roster.playerCount();
    auto& h = game.homeEvents;
    // An event for the last roster player: his fourth foul and a basket in this period.
    for (int i = 0; i < 3; ++i) {
        h.push_back(event("H7", kFoul, foul_kind::kDefensive, 2));
    }
    h.push_back(event("H7", kShot, shot_result::kTwoPointMade, 2));
    h.push_back(event("H7", kShot, shot_result::kThreePointMade, 2));
    QImage before = paint();
    h.push_back(event("H7", kFoul, foul_kind::kDefensive, 2));
    h.push_back(event("H7", kShot, shot_result::kTwoPointMade, 2));
    QImage after = paint();
    EXPECT_EQ(changedOutside(before, after, team_sheet::playerRowsBand(players)), 0);
    // A period change: the period block's title and every player's period figures.
    before = after;
    game.currentPeriod = 3;
    after = paint();
    EXPECT_EQ(changedOutside(before, after, team_sheet::periodBand(players)), 0);
    game.currentPeriod = 2;
    // Event editing removed the last player's events.
    before = paint();
    std::erase_if(h, [](const GameEvent& e) { return e.player.name == "H7"; });
    after = paint();
    EXPECT_EQ(changedOutside(before, after, team_sheet::eventsBand(players)), 0);
}

// "F", "T", "A" stand one under the other in a narrow column; touching letters read "E".
TEST_F(TeamSheetTest, StackedHeadingLettersStandApart) {
    QImage image(600, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    team_sheet::render(painter, image.rect(), {game, Side::Home, noLogo, {}});
    painter.end();
    const int T = layout.tableTop;
    for (int x0 : {308, 428}) {
        for (int column : {46, 70}) {
            // Rows of ink inside the column, between the lines above and below the letters.
            int runs = 0;
            bool inInk = false;
            for (int y = T + 18; y < T + 49; ++y) {
                bool ink = false;
                for (int x = x0 + column + 3; x < x0 + column + 22; ++x) {
                    ink = ink || qGray(image.pixel(x, y)) < 160;
                }
                runs += ink && !inInk ? 1 : 0;
                inInk = ink;
            }
            EXPECT_EQ(runs, 3) << x0 + column;
        }
    }
}

TEST(TeamSheetLayout, HeadingBoxesFollowTheFontHeight) {
    const team_sheet::Layout l = team_sheet::Layout::standard();
    EXPECT_LE(l.textHeight, 16);
    EXPECT_EQ(l.pad, l.textHeight / 3);
    EXPECT_EQ(l.boxTextTop(2), l.pad + 2 * (2 * l.pad + l.textHeight));
    EXPECT_EQ(l.rowTop(0), l.headingY + 45);
    EXPECT_EQ(team_sheet::playerRowsBand(7),
              QRect(QPoint(215, l.rowTop(0)), QPoint(545, l.bottom(7) + 1)));
}

TEST(TeamWindowTest, LogoIsFadedAndDrawnBehindTheSheet) {
    Game game = liveGame();
    QImage logo(40, 30, QImage::Format_Indexed8);
    logo.setColorCount(1);
    logo.setColor(0, qRgb(0, 0, 100));
    logo.fill(0);
    const std::string path = ::testing::TempDir() + "/sheet_logo.bmp";
    ASSERT_TRUE(logo.save(QString::fromStdString(path), "BMP"));
    game.homeTeam.logoFile = path;
    game.homeTeam.logoFade = 50;
    game.homeTeam.logoMode = logo_mode::kCenter;
    TeamWindow window(nullptr, QString(), Side::Home, game);
    window.resize(640, 600);
    ASSERT_FALSE(window.logo().isNull());
    EXPECT_EQ(window.logo().color(0), qRgb(127, 127, 227));
    // Drawn from a copy converted once, not from the palette picture at every paint.
    EXPECT_EQ(window.logoBitmap().format(), QImage::Format_RGB32);
    EXPECT_EQ(window.logoBitmap().pixel(0, 0), qRgb(127, 127, 227));
    const QImage shown = window.grabSheet();
    const QPoint centre(shown.width() / 2, shown.height() / 2);
    EXPECT_EQ(shown.pixelColor(centre.x() - 15, centre.y() + 12), QColor(127, 127, 227));
    EXPECT_EQ(shown.pixelColor(2, shown.height() - 2), QColor(Qt::white));

    game.homeTeam.logoFile = "no-such-logo.bmp";
    window.loadLogo();
    EXPECT_TRUE(window.logo().isNull());
}

}  // namespace

namespace {

TEST(TeamWindowTest, ScrollingMovesTheSheetUnderTheWindow) {
    Game game = liveGame();
    TeamWindow window(nullptr, QString(), Side::Visitor, game);
    window.resize(320, 240);
    window.show();
    QScrollBar* down = window.verticalScrollBar();
    ASSERT_GT(down->maximum(), 0);
    EXPECT_GT(window.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(down->singleStep(), TeamWindow::kScrollUnit);
    const QImage top = window.grabSheet();
    down->setValue(TeamWindow::kScrollUnit * 2);
    const QImage scrolled = window.grabSheet();
    // The first heading box's top line (y 0) has moved 24 pixels up, out of sight.
    const int shift = TeamWindow::kScrollUnit * 2;
    for (int y = 0; y + shift < top.height(); y += 7) {
        ASSERT_EQ(scrolled.pixel(40, y), top.pixel(40, y + shift)) << y;
    }
    // A sheet that fits needs no scrolling.
    window.resize(900, 700);
    EXPECT_EQ(down->maximum(), 0);
}

}  // namespace
