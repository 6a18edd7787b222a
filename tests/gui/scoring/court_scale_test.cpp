// The scoring screen resized: every control keeps its template rectangle as a fraction of the
// screen, and no text outgrows its control, at the smallest size, halfway and the largest.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

#include "desktop/pictures/t_my_static.h"
#include "gui/scoring/court_view.h"
#include "gui/scoring/scoring_ids.h"
#include "support/court_fixture.h"

namespace {

// Where a control's text stands: what its style leaves for it.
QRect textRoom(const QWidget& w) {
    if (const auto* radio = qobject_cast<const QRadioButton*>(&w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        return w.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &w);
    }
    return w.contentsRect();
}

struct Clipped {
    QString text;
    QRect needs;
    QRect room;
};

// Every text of a control whose bounding box does not lie within the control.
std::vector<Clipped> clippedTexts(const QWidget& screen) {
    std::vector<Clipped> out;
    const auto check = [&out](const QWidget& w, const QString& shown, int flags) {
        const QString text = QString(shown).remove('&');
        if (text.isEmpty()) {
            return;
        }
        const QRect room = textRoom(w);
        const QRect needs = w.fontMetrics().boundingRect(room, flags, text);
        if (!room.contains(needs)) {
            out.push_back({text, needs, room});
        }
    };
    for (const QWidget* w : screen.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            check(*w, label->text(), int(label->alignment()));
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
            check(*w, radio->text(), Qt::AlignLeft | Qt::AlignVCenter);
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            check(*w, button->text(), Qt::AlignCenter | Qt::TextWordWrap);
        } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
            check(*w, field->placeholderText(), Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    return out;
}

std::string describe(const std::vector<Clipped>& clipped) {
    std::string text;
    for (const Clipped& c : clipped) {
        text += QStringLiteral("\"%1\" needs %2x%3 at (%4,%5), has %6x%7 at (%8,%9)\n")
                    .arg(c.text)
                    .arg(c.needs.width())
                    .arg(c.needs.height())
                    .arg(c.needs.x())
                    .arg(c.needs.y())
                    .arg(c.room.width())
                    .arg(c.room.height())
                    .arg(c.room.x())
                    .arg(c.room.y())
                    .toStdString();
    }
    return text;
}

class CourtScaleTest : public CourtTest, public testing::WithParamInterface<double> {
protected:
    // Shows the screen at the given share of the way from its smallest to its largest size.
    void atSize(const std::function<void(Court&)>& check) {
        run([&](Court& court) {
            court.show();
            const QSize smallest = court.minimumSize();
            const QSize largest = court.maximumSize();
            const double t = GetParam();
            court.resize(smallest + (QSizeF(largest - smallest) * t).toSize());
            QApplication::processEvents();
            check(court);
            court.done(1);
        });
    }
};

TEST_P(CourtScaleTest, NoTextOutgrowsItsControl) {
    atSize([](Court& court) {
        const auto clipped = clippedTexts(court);
        EXPECT_TRUE(clipped.empty()) << "at " << court.width() << "x" << court.height() << ":\n"
                                     << describe(clipped);
    });
}

TEST_P(CourtScaleTest, DrawnTextsStayOnTheScreenAndWithinTheirRoom) {
    atSize([this](Court& court) {
        const QImage none;
        const court_view::View view{
            game,
            rules,
            {},
            none,
            court_view::textScale(court_view::scaleOf(court.minimumSize(), court.size()))};
        const QSize window = court_view::frameSize(court.size());
        for (const court_view::Text& t : court_view::texts(view)) {
            const QRect at = court_view::textArea(t, view, court.size());
            EXPECT_TRUE(court.rect().contains(at)) << t.text.toStdString();
            if (t.widthFraction > 0) {
                EXPECT_LE(at.width(), t.widthFraction * window.width()) << t.text.toStdString();
            }
        }
    });
}

TEST_P(CourtScaleTest, ControlsKeepTheirTemplateFractions) {
    atSize([](Court& court) {
        const QSizeF scale = court_view::scaleOf(court.minimumSize(), court.size());
        for (const QWidget* w : court.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isWindow()) {
                continue;
            }
            const QRect base = w->property("courtBaseGeometry").toRect();
            EXPECT_EQ(w->geometry(), court_view::scaledRect(base, scale))
                << w->objectName().toStdString();
            EXPECT_TRUE(court.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Sizes, CourtScaleTest, testing::Values(0.0, 0.4, 1.0),
                         [](const testing::TestParamInfo<double>& param) {
                             return std::string(param.param == 0.0   ? "Smallest"
                                                : param.param == 1.0 ? "Largest"
                                                                     : "Between");
                         });

using CourtLargestTest = CourtTest;

TEST_F(CourtLargestTest, GrowsToMoreThanTwiceWithPlayerButtonsForFingers) {
    run([](Court& court) {
        EXPECT_GE(court.maximumWidth(), 2 * court.minimumWidth());
        EXPECT_GE(court.maximumHeight(), 2 * court.minimumHeight());
        court.show();
        court.resize(court.maximumSize());
        QApplication::processEvents();
        for (int id = court_id::kHomeSlot1; id < court_id::kVisitorSlot1 + kFloorSlots; ++id) {
            const QWidget* button = court.findChild<QWidget*>(QString::number(id));
            ASSERT_NE(button, nullptr) << id;
            EXPECT_GE(button->width(), 40) << id;
            EXPECT_GE(button->height(), 40) << id;
        }
        // The score displays grow with the screen, their digits drawn over the whole of them.
        const auto* score = court.findChild<TMyStatic*>();
        ASSERT_NE(score, nullptr);
        EXPECT_GT(score->width(), 2 * score->sizeHint().width());
        court.done(1);
    });
}

// A control another part of the program adds at the template's size (a clock, say) grows with
// the screen like the template's own.
TEST_F(CourtLargestTest, AControlAddedAtTheTemplateSizeScalesToo) {
    run([](Court& court) {
        const QRect placed(200, 20, 60, 16);
        auto* added = new QLabel(QStringLiteral("12:00"), &court);
        added->setGeometry(placed);
        // Resized before it shows, as a screen opening at its remembered size is.
        court.resize(court.maximumSize());
        court.show();
        QApplication::processEvents();
        EXPECT_EQ(
            added->geometry(),
            court_view::scaledRect(placed, court_view::scaleOf(court.minimumSize(), court.size())));
        court.done(1);
    });
}

TEST(ScoreDigits, ScaledDisplayFillsItsAreaSmoothly) {
    TMyStatic::DigitImages digits;
    for (QImage& d : digits) {
        d = QImage(4, 6, QImage::Format_RGB32);
        d.fill(Qt::white);
    }
    QImage canvas(24, 12, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    TMyStatic::render(painter, canvas.rect(), 8, digits);
    painter.end();
    // Twice the natural 12 x 6: white to the far corner.
    EXPECT_EQ(canvas.pixelColor(23, 11), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::white));
}

}  // namespace
