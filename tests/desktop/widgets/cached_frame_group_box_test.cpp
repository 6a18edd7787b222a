#include "desktop/widgets/cached_frame_group_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "support/fusion_palettes.h"

namespace {

struct Look {
    QString title;
    QSize size;
    bool enabled = true;
};

// The box drawn on its own, over its window colour, as a screen shows it.
QImage drawn(QGroupBox& box) {
    return box.grab().toImage();
}

void setUp(QGroupBox& box, QStyle* style, const QPalette& palette, const Look& look) {
    box.setStyle(style);
    box.setPalette(palette);
    box.setTitle(look.title);
    box.resize(look.size);
    box.setEnabled(look.enabled);
}

// The kept frame draws exactly the pixels the plain group box draws: in both styles, both
// palettes, boxes short and tall (a tall picture takes another drawing path), with and
// without a title, enabled or not; and again on the second paint, from the kept frame.
TEST(CachedFrameGroupBoxTest, DrawsWhatThePlainGroupBoxDraws) {
    const Look looks[] = {
        {QStringLiteral("Shot Made"), {144, 60}},
        {QStringLiteral("Turnover"), {144, 300}},
        {QString(), {120, 140}},
        {QStringLiteral("Fouls"), {200, 120}, false},
    };
    for (const char* styleName : {"Fusion", "Windows"}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(styleName)));
        ASSERT_NE(style, nullptr) << styleName;
        SCOPED_TRACE(styleName);
        for (const QPalette& palette : {lightFusionPalette(), darkFusionPalette()}) {
            for (const Look& look : looks) {
                SCOPED_TRACE(look.title.toStdString());
                QGroupBox plain;
                CachedFrameGroupBox cached(QString(), nullptr);
                setUp(plain, style.get(), palette, look);
                setUp(cached, style.get(), palette, look);
                const QImage expected = drawn(plain);
                EXPECT_EQ(drawn(cached), expected);
                EXPECT_EQ(drawn(cached), expected);
            }
        }
    }
}

// What the frame depends on changing, one thing at a time, the next paint draws the new frame,
// not the kept one.
// (Fusion's frame is one picture whatever the palette; the Windows style's is drawn in it.)
TEST(CachedFrameGroupBoxTest, ANewSizeTitlePaletteOrStateDrawsTheFrameAgain) {
    struct Change {
        const char* what;
        Look look;
        QPalette palette;
    };
    const QString title = QStringLiteral("Rebound");
    const Change changes[] = {
        {"first paint", {title, {144, 80}}, lightFusionPalette()},
        {"taller", {title, {144, 200}}, lightFusionPalette()},
        {"untitled", {QString(), {144, 200}}, lightFusionPalette()},
        {"dark", {QString(), {144, 200}}, darkFusionPalette()},
        {"disabled", {QString(), {144, 200}, false}, darkFusionPalette()},
    };
    for (const char* styleName : {"Fusion", "Windows"}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(styleName)));
        ASSERT_NE(style, nullptr) << styleName;
        SCOPED_TRACE(styleName);
        CachedFrameGroupBox cached(QString(), nullptr);
        for (const Change& change : changes) {
            SCOPED_TRACE(change.what);
            QGroupBox plain;
            setUp(plain, style.get(), change.palette, change.look);
            setUp(cached, style.get(), change.palette, change.look);
            EXPECT_EQ(drawn(cached), drawn(plain));
        }
    }
}

}  // namespace
