// The Event dialog and the "Shot From ?" dialog on their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "core/records/league_rules.h"
#include "core/scoring/event_choice.h"
#include "desktop/pictures/bitmap_ids.h"
#include "desktop/pictures/pictures.h"
#include "desktop/widgets/dialog_ids.h"
#include "gui/scoring/t_event.h"
#include "gui/scoring/t_shot_from_dialog.h"
#include "support/scripted_platform.h"

namespace {

class EntryDialogsTest : public ::testing::Test {
protected:
    ScriptedPlatform scripted;
    EntryDialogsTest() { setPlatform(&scripted); }
    ~EntryDialogsTest() override { setPlatform(nullptr); }
};

TEST_F(EntryDialogsTest, EventDialogHasEveryChoiceInItsGroup) {
    TEvent dialog;
    EXPECT_EQ(dialog.windowTitle(), "Event");
    for (const EventChoice& c : eventChoices()) {
        auto* button = dialog.findChild<QPushButton*>(QString::number(c.id));
        ASSERT_NE(button, nullptr) << c.caption;
        EXPECT_EQ(button->text(), QString::fromLatin1(c.caption));
        // The button lies inside the frame named after its group.
        bool framed = false;
        for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
            framed = framed || (box->title() == QString::fromLatin1(c.group) &&
                                box->geometry().contains(button->geometry()));
        }
        EXPECT_TRUE(framed) << c.caption;
    }
    EXPECT_EQ(dialog.findChildren<QGroupBox*>().size(), 8);
    EXPECT_NE(dialog.findChild<QPushButton*>("2"), nullptr);
    EXPECT_NE(dialog.findChild<QWidget*>("501"), nullptr);
    // No two buttons overlap and all lie inside the dialog.
    const auto buttons = dialog.findChildren<QPushButton*>();
    for (QPushButton* a : buttons) {
        EXPECT_TRUE(dialog.rect().contains(a->geometry())) << a->text().toStdString();
        for (QPushButton* b : buttons) {
            EXPECT_TRUE(a == b || !a->geometry().intersects(b->geometry()));
        }
    }
}

TEST_F(EntryDialogsTest, AChoiceClosesTheDialogWithItsId) {
    for (int id : {event_choice_id::kTwoPointer, event_choice_id::kSteal, event_choice_id::kLast,
                   dialog_id::kCancel}) {
        TEvent dialog;
        scripted.dialogHandlers.push_back([id](QDialog& d) {
            d.findChild<QPushButton*>(QString::number(id))->click();
            return -1;
        });
        EXPECT_EQ(dialog.execute(), id);
    }
    TEvent escaped;
    scripted.dialogHandlers.push_back([](QDialog& d) {
        d.reject();
        return -1;
    });
    EXPECT_EQ(escaped.execute(), 2);
}

TEST_F(EntryDialogsTest, AChoiceIsPickedByItsUnderlinedKeyAlone) {
    struct Case {
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    const Case cases[] = {
        {Qt::Key_2, "2", Qt::NoModifier, event_choice_id::kTwoPointer},       // "&2-Pointer"
        {Qt::Key_Minus, "-", Qt::NoModifier, event_choice_id::kTwoMissed},    // "2&-Missed"
        {Qt::Key_W, "w", Qt::NoModifier, event_choice_id::kFreeThrowMissed},  // "Free Thro&w"
        {Qt::Key_X, "X", Qt::ShiftModifier, event_choice_id::kLostBall},      // "Lost Ball - &x"
        {Qt::Key_Slash, "/", Qt::NoModifier, event_choice_id::kPalming},      // "Palm&/Carry"
        {Qt::Key_Q, "q", Qt::NoModifier, 2},       // no choice has it: the dialog stays
        {Qt::Key_2, "2", Qt::ControlModifier, 2},  // Ctrl+2 is no mnemonic
    };
    for (const Case& c : cases) {
        TEvent dialog;
        scripted.dialogHandlers.push_back([&c](QDialog& d) {
            QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
            QCoreApplication::sendEvent(&d, &press);
            if (d.result() == 0) {
                d.reject();
            }
            return -1;
        });
        EXPECT_EQ(dialog.execute(), c.expected) << c.text;
    }
}

// With Alt the choice is taken as the key goes down, as without it, not a tenth of a second
// later as a push button's own mnemonic would.
TEST_F(EntryDialogsTest, AltAndAChoicesKeyPickItAtOnce) {
    TEvent dialog;
    int atOnce = -1;
    scripted.dialogHandlers.push_back([&atOnce](QDialog& d) {
        d.show();
        d.activateWindow();
        if (QTest::qWaitForWindowActive(&d)) {
            QTest::keyClick(&d, Qt::Key_2, Qt::AltModifier);  // "&2-Pointer"
            atOnce = d.result();
        }
        if (d.result() == 0) {
            d.reject();
        }
        return -1;
    });
    EXPECT_EQ(dialog.execute(), 160);
    EXPECT_EQ(atOnce, 160);
}

// A run ends hiding the dialog, not closing it: closing destroyed the native window, and the
// next run had the window made and set up at the window manager again.
TEST_F(EntryDialogsTest, ARunEndsWithTheNativeWindowKeptForTheNext) {
    TEvent dialog;
    QList<int> finished;
    QObject::connect(&dialog, &QDialog::finished, [&finished](int result) { finished << result; });
    const int choice = event_choice_id::kSteal;
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QPushButton*>(QString::number(choice))->click();
    });
    EXPECT_EQ(dialog.exec(), choice);
    QWindow* window = dialog.windowHandle();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->handle(), nullptr);  // the run through exec() kept it
    const WId native = dialog.winId();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_NE(window->handle(), nullptr);
        EXPECT_EQ(dialog.windowHandle(), window);
        dialog.show();
        EXPECT_EQ(dialog.winId(), native);
        dialog.reject();
    }
    EXPECT_EQ(dialog.result(), dialog_id::kCancel);
    EXPECT_EQ(finished, (QList<int>{choice, dialog_id::kCancel, dialog_id::kCancel}));
}

// Space and Enter press no choice: the dialog opens with the keyboard on Cancel, so a stray
// key records nothing; the choices' own keys still act.
TEST_F(EntryDialogsTest, AStrayKeyPicksNoChoice) {
    struct Case {
        const char* what;
        Qt::Key key;
        int expected;
    };
    const Case cases[] = {
        {"Space", Qt::Key_Space, 2},
        {"Enter", Qt::Key_Return, 2},
        {"the 2-Pointer's key", Qt::Key_2, event_choice_id::kTwoPointer},
    };
    for (const Case& c : cases) {
        TEvent dialog;
        scripted.dialogHandlers.push_back([&c](QDialog& d) {
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            QWidget* focus = QApplication::focusWidget();
            EXPECT_NE(focus, nullptr) << c.what;
            QTest::keyClick(focus ? focus : &d, c.key);
            if (d.result() == 0) {
                d.reject();
            }
            return -1;
        });
        EXPECT_EQ(dialog.execute(), c.expected) << c.what;
    }
}

void send(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const QPointF p(at);
    QMouseEvent event(type, p, w.mapToGlobal(p), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}

TEST_F(EntryDialogsTest, ShotFromFollowsThePointerAndStoresTheClick) {
    QPoint remembered(300, 200);
    TShotFromDialog dialog(nullptr, ThreePointArc::kPro, ShotSpot{57, 77}, remembered);
    EXPECT_EQ(dialog.windowTitle(), "Shot From ?");
    EXPECT_EQ(dialog.size(), QSize(118, 199) * TShotFromDialog::kZoom);
    EXPECT_EQ(dialog.picture().size(), QSize(118, 199));
    EXPECT_EQ(dialog.picture().format(), QImage::Format_RGB32);  // converted once
    EXPECT_EQ(dialog.cursor().shape(), Qt::CrossCursor);
    scripted.dialogHandlers.push_back([](QDialog& d) {
        // The window shows the picture enlarged; spots are picture pixels.
        send(d, QEvent::MouseMove, TShotFromDialog::toWindow({20, 150}), Qt::NoButton);
        EXPECT_EQ(static_cast<TShotFromDialog&>(d).currentPoint(), QPoint(20, 150));
        send(d, QEvent::MouseButtonPress, TShotFromDialog::toWindow({25, 140}) + QPoint(1, 1),
             Qt::LeftButton);
        return -1;
    });
    EXPECT_EQ(dialog.execute(), 1);
    EXPECT_EQ(dialog.spot(), (ShotSpot{25, 140}));
    EXPECT_EQ(remembered, dialog.pos());
}

TEST_F(EntryDialogsTest, ShotFromClosedWithoutAClickKeepsTheStart) {
    QPoint remembered(300, 200);
    TShotFromDialog dialog(nullptr, ThreePointArc::kNone, ShotSpot{57, 47}, remembered);
    scripted.dialogHandlers.push_back([](QDialog& d) {
        send(d, QEvent::MouseMove, {80, 20}, Qt::NoButton);
        send(d, QEvent::MouseButtonPress, {80, 20}, Qt::RightButton);
        d.reject();
        return -1;
    });
    EXPECT_EQ(dialog.execute(), 2);
    EXPECT_FALSE(dialog.wasClicked());
    EXPECT_EQ(dialog.spot(), (ShotSpot{57, 47}));
    EXPECT_EQ(dialog.pos(), QPoint(300, 200));  // placed where it was last left
}

TEST_F(EntryDialogsTest, ShotFromDrawsTheCourtOfTheArcAndARedLineToTheBasket) {
    struct Case {
        ThreePointArc arc;
        int picture;
    };
    for (const Case& c : {Case{ThreePointArc::kNone, bitmap_id::kCourtNoArc},
                          Case{ThreePointArc::kCollege, bitmap_id::kCourtCollegeArc},
                          Case{ThreePointArc::kPro, bitmap_id::kCourtProArc}}) {
        QPoint remembered;
        TShotFromDialog dialog(nullptr, c.arc, ShotSpot{57, 77}, remembered);
        QImage expected;
        ASSERT_TRUE(LoadDibResource(c.picture, expected));
        QImage drawn(118, 199, QImage::Format_RGB32);
        QPainter painter(&drawn);
        TShotFromDialog::render(painter, drawn.rect(), dialog.picture(), {57, 77});
        painter.end();
        // Straight down from the spot to the basket the line is red; beside it the court.
        EXPECT_EQ(drawn.pixelColor(57, 40), QColor(Qt::red));
        EXPECT_EQ(drawn.pixelColor(100, 150), expected.pixelColor(100, 150));
        EXPECT_EQ(drawn.pixelColor(57, 120), expected.pixelColor(57, 120));
    }
}

}  // namespace
