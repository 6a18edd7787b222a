#include <QPainter>

#include "desktop/pictures/t_my_static.h"
#include "support/shell_fixture.h"

namespace {

constexpr int kDigitWidth = 24;
constexpr int kDigitHeight = 30;

// Digit d as a solid picture whose colour carries d.
TMyStatic::DigitImages solidDigits() {
    TMyStatic::DigitImages digits;
    for (int d = 0; d < 10; ++d) {
        digits[static_cast<std::size_t>(d)] =
            QImage(kDigitWidth, kDigitHeight, QImage::Format_RGB32);
        digits[static_cast<std::size_t>(d)].fill(qRgb(d * 20, 255 - d * 20, 7));
    }
    return digits;
}

QString shownDigits(const QImage& out, const TMyStatic::DigitImages& digits) {
    QString shown;
    for (int i = 0; i < 3; ++i) {
        const QRgb probe = out.pixel(i * kDigitWidth + kDigitWidth / 2, kDigitHeight / 2);
        for (int d = 0; d < 10; ++d) {
            if (digits[static_cast<std::size_t>(d)].pixel(0, 0) == probe) {
                shown += QString::number(d);
            }
        }
    }
    return shown;
}

}  // namespace

TEST(ScoreDisplay, ShowsThreeDigitsWithLeadingZeros) {
    struct Case {
        int value;
        const char* shown;
    };
    const TMyStatic::DigitImages digits = solidDigits();
    for (Case c : {Case{0, "000"}, Case{7, "007"}, Case{45, "045"}, Case{100, "100"},
                   Case{200, "200"}, Case{999, "999"}, Case{1234, "999"}, Case{-3, "000"}}) {
        QImage out(3 * kDigitWidth, kDigitHeight, QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter painter(&out);
        TMyStatic::render(painter, out.rect(), c.value, digits);
        painter.end();
        EXPECT_EQ(shownDigits(out, digits), QString::fromLatin1(c.shown)) << c.value;
    }
}

using ScoreDisplayTest = ShellTest;

TEST_F(ScoreDisplayTest, DrawsTheBuiltInDigitPictures) {
    TMyStatic display(nullptr, 190);
    ASSERT_TRUE(scripted.messages.empty()) << scripted.messageTexts().join('\n').toStdString();
    EXPECT_EQ(display.sizeHint(), QSize(3 * kDigitWidth, kDigitHeight));
    display.resize(display.sizeHint());
    display.setValue(45);
    const QImage shot = display.grab().toImage().convertToFormat(QImage::Format_RGB32);

    TMyStatic::DigitImages digits;
    QImage expected(3 * kDigitWidth, kDigitHeight, QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        for (int d : {0, 4, 5}) {
            QImage digit(QStringLiteral(":/bitmaps/%1.bmp").arg(1000 + d));
            ASSERT_FALSE(digit.isNull()) << d;
            const int slot = d == 0 ? 0 : d == 4 ? 1 : 2;
            painter.drawImage(slot * kDigitWidth, 0, digit);
        }
    }
    EXPECT_EQ(shot, expected);
}
