// What the scoring screen draws under its controls, checked in an image of the screen.
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>

#include "desktop/platform/app_state.h"
#include "gui/scoring/court_view.h"
#include "gui/scoring/scoring_ids.h"
#include "gui/scoring/team_window.h"
#include "support/court_fixture.h"
#include "support/fifo_unblocker.h"
#include "support/paint_recorder.h"
#include "support/temp_dir.h"

namespace {

GameEvent foul(const char* name, std::int16_t period = 0) {
    GameEvent e;
    e.player.name = name;
    e.type = event_type::kFoul;
    e.foulKind = foul_kind::kDefensive;
    e.period = period;
    return e;
}

// Text is drawn smoothed, so its pixels are told apart by their hue, not an exact colour.
enum class Ink { Red, Blue, Black };

bool isInk(QColor c, Ink ink) {
    constexpr int kStrong = 150;
    constexpr int kWeak = 90;
    switch (ink) {
        case Ink::Red:
            return c.red() > kStrong && c.green() < kWeak && c.blue() < kWeak;
        case Ink::Blue:
            return c.blue() > kStrong && c.red() < kWeak && c.green() < kWeak;
        case Ink::Black:
            break;
    }
    return c.red() < kWeak && c.green() < kWeak && c.blue() < kWeak;
}

// How many pixels of the area carry this ink.
int pixelsOf(const QImage& image, const QRect& area, Ink ink) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(image.pixelColor(x, y), ink)) {
                ++n;
            }
        }
    }
    return n;
}

class CourtPaintTest : public CourtTest {
protected:
    QImage drawing;
    QSize window;

    void paint(const std::function<void(Court&)>& before = {}) {
        run([&](Court& court) {
            if (before) {
                before(court);
            }
            drawing = court.grabDrawing();
            window = court_view::frameSize(court.size());
            court.done(1);
        });
    }
    QRect where(const QString& text, QPointF fraction, bool large = false) const {
        const QFont font = large ? court_view::largeFont() : court_view::smallFont();
        return court_view::textRect(window, QFontMetrics(font), text, fraction);
    }
};

TEST_F(CourtPaintTest, FloorLabelsShowFoulTroubleAndFoulOut) {
    for (int i = 0; i < 3; ++i) {
        game.homeEvents.push_back(foul("H2"));
    }
    for (int i = 0; i < 5; ++i) {
        game.visitorEvents.push_back(foul("V4"));
    }
    paint();
    const QRect trouble = where(" 2-H2", court_view::slotLabelFraction(Side::Home, 2));
    const QRect plain = where(" 1-H1", court_view::slotLabelFraction(Side::Home, 1));
    const QRect fouledOut =
        where("# 4 Fouled Out!", court_view::slotLabelFraction(Side::Visitor, 4));
    EXPECT_GT(pixelsOf(drawing, trouble, Ink::Red), 5);
    EXPECT_EQ(pixelsOf(drawing, trouble, Ink::Black), 0);
    EXPECT_GT(pixelsOf(drawing, plain, Ink::Black), 5);
    EXPECT_EQ(pixelsOf(drawing, plain, Ink::Red), 0);
    EXPECT_GT(pixelsOf(drawing, fouledOut, Ink::Red), 10);
    // The guard's label stands over his button: home slot 1 is at 0.393 W.
    EXPECT_NEAR(plain.center().x(), 0.393 * window.width(), 1.0);
}

TEST_F(CourtPaintTest, BonusShowsUnderTheFouledTeamsNameUntilAPromptAppears) {
    for (int i = 0; i < 5; ++i) {
        game.visitorEvents.push_back(foul("V1"));
    }
    paint();
    const QRect bonus = where("BONUS", {0.251, 0.19});
    const QRect visitorBonus = where("BONUS", {0.72, 0.19});
    const QRect fouls = where("Team Fouls: 5", {0.71, 0.315});
    EXPECT_GT(pixelsOf(drawing, bonus, Ink::Red), 10);
    EXPECT_EQ(pixelsOf(drawing, visitorBonus, Ink::Red), 0);
    EXPECT_GT(pixelsOf(drawing, fouls, Ink::Blue), 10);

    paint([&](Court& court) { pickBench(court, court_id::kHomeBench, 0); });
    EXPECT_EQ(pixelsOf(drawing, bonus, Ink::Red), 0);
    EXPECT_GT(pixelsOf(drawing, where("Sub Who?", {0.275, 0.44}, true), Ink::Red), 10);
}

TEST_F(CourtPaintTest, QuestionsStandOnTheSideThatAnswersThem) {
    settings.promptForShotLocation = 0;
    paint([&](Court& court) {
        pickChoice(event_choice_id::kSteal);
        click(court, court_id::kHomeSlot1);
    });
    const QRect stolenAtVisitor = where("Stolen From", {0.71, 0.44}, true);
    const QRect stolenAtHome = where("Stolen From", {0.275, 0.44}, true);
    const QRect rebound = where("Rebounded By", {0.5, 0.61}, true);
    EXPECT_GT(pixelsOf(drawing, stolenAtVisitor, Ink::Red), 10);
    EXPECT_EQ(pixelsOf(drawing, stolenAtHome, Ink::Red), 0);
    EXPECT_EQ(pixelsOf(drawing, rebound, Ink::Red), 0);

    // The miss recorded next ends the steal's question: only its own is drawn.
    paint([&](Court& court) {
        pickChoice(event_choice_id::kSteal);
        click(court, court_id::kHomeSlot1);
        pickChoice(event_choice_id::kTwoMissed);
        click(court, court_id::kHomeSlot1 + 1);
    });
    EXPECT_EQ(pixelsOf(drawing, stolenAtVisitor, Ink::Red), 0);
    EXPECT_EQ(pixelsOf(drawing, stolenAtHome, Ink::Red), 0);
    EXPECT_GT(pixelsOf(drawing, rebound, Ink::Red), 10);
}

// While a question waits, never for "Sub Who?" alone, the way past it stands across the court.
TEST_F(CourtPaintTest, AQuestionShowsTheWayPastIt) {
    settings.promptForShotLocation = 0;
    const QString hint = QString::fromLatin1(court_view::kBypassHint);
    paint([&](Court& court) {
        pickChoice(event_choice_id::kTwoPointer);
        click(court, court_id::kHomeSlot1);
    });
    EXPECT_GT(pixelsOf(drawing, where(hint, {0.5, 0.19}), Ink::Red), 10);
    paint([&](Court& court) { pickBench(court, court_id::kHomeBench, 0); });
    EXPECT_EQ(pixelsOf(drawing, where(hint, {0.5, 0.19}), Ink::Red), 0);
}

TEST_F(CourtPaintTest, TheCourtPictureFillsTheCourtRectangle) {
    paint();
    const QRect court = court_view::courtRect(window);
    EXPECT_EQ(court.left(), 3);
    EXPECT_EQ(court.right(), window.width() - 13);
    EXPECT_EQ(court.top(), static_cast<int>(window.height() / 6.9));
    const QColor background = drawing.pixelColor(1, court.center().y());
    EXPECT_NE(drawing.pixelColor(court.left() + 2, court.center().y()), background);
    EXPECT_NE(drawing.pixelColor(court.right() - 2, court.top() + 2), background);
    EXPECT_EQ(drawing.pixelColor(court.right() + 3, court.center().y()), background);
    EXPECT_EQ(drawing.width(), window.width() - 5);
}

TEST(CourtLayout, ScoreDisplaysAndLogosFollowTheWindowSize) {
    EXPECT_EQ(court_view::scoreDisplayX(273, Side::Home), 32);      // 68.5 - 36
    EXPECT_EQ(court_view::scoreDisplayX(273, Side::Visitor), 163);  // 199.5 - 36
    EXPECT_EQ(court_view::scoreDisplayX(546, Side::Home), 101);
    // The court picture at its own size: the logos keep their picture pixels.
    const QSize natural(466 + 15, static_cast<int>(233 * 6.9 / 4) + 1);
    const QRect court = court_view::courtRect(natural);
    ASSERT_EQ(court.width(), 466);
    const QRect logo = court_view::logoRect(natural, Side::Visitor);
    EXPECT_EQ(logo.left(), court.left() + 383);
    EXPECT_EQ(logo.width(), 77);
}

TEST_F(CourtTest, ControlsCarryTheirCaptions) {
    run([&](Court& court) {
        const std::pair<int, const char*> captions[] = {
            {court_id::kHomeSlot1, "&2  Guard"},
            {court_id::kHomeSlot1 + 2, "&3  Center"},
            {court_id::kHomeSlot1 + 3, "&1  Forward"},
            {court_id::kVisitorSlot1, "&A  Guard"},
            {court_id::kVisitorSlot1 + 4, "&E  Forward"},
            {court_id::kHomeTimeOut, "&Time Out"},
            {court_id::kVisitorTimeOut, "Time &Out"},
            {court_id::kEditHomeEvents, "Edit &Home Events"},
            {court_id::kStopGame, "Stop &Game"},
            {court_id::kHelp, "&Help"},
            {court_id::kCancelAction, "Ca&ncel Action"},
            {court_id::kEditVisitorEvents, "Edit &Visitor Events"},
        };
        for (const auto& [id, caption] : captions) {
            auto* button = court.findChild<QPushButton*>(QString::number(id));
            ASSERT_NE(button, nullptr) << id;
            EXPECT_EQ(button->text(), caption);
        }
        EXPECT_EQ(court.findChild<QComboBox*>(QString::number(court_id::kHomeBench))
                      ->lineEdit()
                      ->placeholderText(),
                  "Home Bench  (Alt+M)");
        EXPECT_EQ(court.windowTitle(), "Corvane Basketball Hoopsheet");
        // The player buttons keep their template places, in dialog units of the font.
        const QRect first = court.findChild<QPushButton*>("173")->geometry();
        const QRect guard = court.findChild<QPushButton*>("170")->geometry();
        EXPECT_NEAR(double(first.x()) / court.width(), 20.0 / 273, 0.01);
        EXPECT_NEAR(double(guard.x()) / court.width(), 89.0 / 273, 0.01);
        EXPECT_NEAR(double(guard.y()) / court.height(), 70.0 / 237, 0.01);
        court.done(1);
    });
}

// A team made with the default logo names it without a folder; the picture is installed
// among the companion files, not in the folder the scorer works in.
TEST_F(CourtTest, LogosNamedWithoutAFolderAreFoundAmongTheCompanionFiles) {
    TempDir companions;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString(companions.file("qa_logo.bmp")), "BMP"));
    const std::string savedStartup = startupDirectory().path();
    startupDirectory().set(companions.path());
    game.homeTeam.logoFile = "qa_logo.bmp";
    game.visitorTeam.logoFile = "qa_missing_logo.bmp";
    bool homeLogo = false;
    bool visitorLogo = true;
    run([&](Court& court) {
        homeLogo = court.findChild<QWidget*>(QString::number(court_id::kHomeLogo)) != nullptr;
        visitorLogo = court.findChild<QWidget*>(QString::number(court_id::kVisitorLogo)) != nullptr;
        court.done(1);
    });
    TeamWindow sheet(nullptr, QString(), Side::Home, game);
    startupDirectory().set(savedStartup);
    EXPECT_TRUE(homeLogo);
    EXPECT_FALSE(visitorLogo);
    EXPECT_FALSE(sheet.logo().isNull());
}

// A team file's logo path naming a FIFO shows no logo on the screen or the sheet, at once.
TEST_F(CourtTest, LogoNamingAFifoIsSkippedWithoutWaiting) {
    TempDir dir;
    const std::string fifo = dir.file("logo.bmp");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    game.homeTeam.logoFile = fifo;
    FifoUnblocker unblocker(fifo);
    bool homeLogo = true;
    run([&](Court& court) {
        homeLogo = court.findChild<QWidget*>(QString::number(court_id::kHomeLogo)) != nullptr;
        court.done(1);
    });
    TeamWindow sheet(nullptr, QString(), Side::Home, game);
    EXPECT_FALSE(unblocker.neededToUnblock());
    EXPECT_FALSE(homeLogo);
    EXPECT_TRUE(sheet.logo().isNull());
}

TEST_F(CourtTest, PlainKeysPickPlayersByTheirMnemonics) {
    settings.promptForShotLocation = 0;
    run([&](Court& court) {
        pickChoice(event_choice_id::kFreeThrow);
        QKeyEvent three(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
        QCoreApplication::sendEvent(&court, &three);
        pickChoice(event_choice_id::kFreeThrowMissed);
        QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        QCoreApplication::sendEvent(&court, &b);
        court.done(1);
    });
    ASSERT_EQ(game.homeEvents.size(), 1u);
    EXPECT_EQ(game.homeEvents[0].player.name, "H3");
    ASSERT_EQ(game.visitorEvents.size(), 1u);
    EXPECT_EQ(game.visitorEvents[0].player.name, "V4");
}

}  // namespace

namespace {

// Long names on the two teams' guards stand 0.192 W apart; drawn at full width they ran into
// each other ("3-Marcus Delaney1-Jamal Rutherford").
TEST(CourtTexts, LongFloorNamesKeepApart) {
    Game game = liveGame();
    LeagueRules rules;
    game.homeTeam.roster.players[0].name = "Marcus Delaneyworth";
    game.homeTeam.roster.players[0].number = 33;
    game.visitorTeam.roster.players[0].name = "Jamal Rutherfordson";
    game.visitorTeam.roster.players[0].number = 21;
    const QImage none;
    const QSize client(463, 379);
    PaintRecorder r(client.width(), client.height());
    QPainter painter(&r);
    court_view::render(painter, QRect(QPoint(0, 0), client), {game, rules, {}, none});
    painter.end();
    const auto home = r.textsNamed("33-Marcus Delaneyworth");
    const auto visitor = r.textsNamed("21-Jamal Rutherfordson");
    ASSERT_EQ(home.size(), 1u);
    ASSERT_EQ(visitor.size(), 1u);
    const qreal homeRight =
        home[0].at.x() + QFontMetricsF(home[0].font).horizontalAdvance(home[0].text);
    EXPECT_LT(homeRight, visitor[0].at.x());
    // A short label keeps the font as it is.
    const auto shortLabel = r.textsNamed(" 2-H2");
    ASSERT_EQ(shortLabel.size(), 1u);
    EXPECT_EQ(shortLabel[0].font.stretch(), court_view::smallFont().stretch());
}

// The team names stand 0.469 W apart; two long names of the 24 characters a team may have ran
// into each other, and the home one off the left edge.
TEST(CourtTexts, LongTeamNamesKeepApartAndOnTheScreen) {
    struct Case {
        const char* home;
        const char* visitor;
    };
    const Case cases[] = {
        {"SOUTHERN ILLINOIS SALUKI", "MASSACHUSETTS MINUTEMEN"},
        {"Mississippi Valley State", "MISSISSIPPI VALLEY STATE"},
    };
    const QImage none;
    const QSize client(463, 379);
    for (const Case& c : cases) {
        Game game = liveGame();
        LeagueRules rules;
        game.homeTeam.teamName = c.home;
        game.visitorTeam.teamName = c.visitor;
        PaintRecorder r(client.width(), client.height());
        QPainter painter(&r);
        court_view::render(painter, QRect(QPoint(0, 0), client), {game, rules, {}, none});
        painter.end();
        const auto home = r.textsNamed(c.home);
        const auto visitor = r.textsNamed(c.visitor);
        ASSERT_EQ(home.size(), 1u) << c.home;
        ASSERT_EQ(visitor.size(), 1u) << c.visitor;
        const auto right = [](const PaintRecorder::Text& t) {
            return t.at.x() + QFontMetricsF(t.font).horizontalAdvance(t.text);
        };
        EXPECT_GE(home[0].at.x(), 0) << c.home;
        EXPECT_LT(right(home[0]), visitor[0].at.x()) << c.home;
        EXPECT_LE(right(visitor[0]), client.width()) << c.visitor;
    }

    // A name that fits keeps the font as it is.
    Game game = liveGame();
    LeagueRules rules;
    PaintRecorder r(client.width(), client.height());
    QPainter painter(&r);
    court_view::render(painter, QRect(QPoint(0, 0), client), {game, rules, {}, none});
    painter.end();
    const auto name = r.textsNamed(QString::fromStdString(game.homeTeam.teamName));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].font.stretch(), court_view::largeFont().stretch());
}

TEST(CourtTexts, LabelsNameTheFloorAndMarkFoulTrouble) {
    Game game = liveGame();
    LeagueRules rules;
    game.visitorTeam.roster.players[1].number = kNumberDoubleZero;
    for (int i = 0; i < 5; ++i) {
        game.visitorEvents.push_back(foul("V2"));
    }
    for (int i = 0; i < 3; ++i) {
        game.homeEvents.push_back(foul("H5"));
    }
    const QImage none;
    const auto texts = court_view::texts({game, rules, {}, none});
    auto find = [&](const QString& s) {
        return std::find_if(texts.begin(), texts.end(),
                            [&](const court_view::Text& t) { return t.text == s; });
    };
    ASSERT_NE(find("#00 Fouled Out!"), texts.end());
    EXPECT_EQ(find("#00 Fouled Out!")->color, court_view::kAlertInk);
    EXPECT_EQ(find("#00 Fouled Out!")->fraction, court_view::slotLabelFraction(Side::Visitor, 2));
    ASSERT_NE(find(" 5-H5"), texts.end());
    EXPECT_EQ(find(" 5-H5")->color, court_view::kAlertInk);
    EXPECT_EQ(find(" 4-H4")->color, QColor(Qt::black));
    EXPECT_EQ(find("Team Fouls: 5")->fraction, QPointF(0.71, 0.315));
    EXPECT_EQ(find("Team Fouls: 3")->fraction, QPointF(0.275, 0.315));
    EXPECT_EQ(find("Time Outs Remaining: 4")->color, court_view::kFigureInk);
    ASSERT_NE(find("BONUS"), texts.end());
    EXPECT_EQ(find("BONUS")->fraction, QPointF(0.251, 0.19));
    EXPECT_TRUE(find("Harbor Hawks")->large);
    // Bench players have no label on the court.
    EXPECT_EQ(find(" 6-H6"), texts.end());
}

}  // namespace
