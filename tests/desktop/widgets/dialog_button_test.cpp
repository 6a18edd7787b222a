#include "desktop/widgets/dialog_button.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <functional>
#include <memory>

#include "support/fusion_palettes.h"

namespace {

struct Look {
    const char* what;
    QString text;
    QSize size;
    std::function<void(QPushButton&)> set = [](QPushButton&) {};
};

// The button drawn on its own, over its window colour, as a screen shows it.
QImage drawn(QPushButton& button) {
    return button.grab().toImage();
}

void setUp(QPushButton& button, QStyle* style, const QPalette& palette, const Look& look) {
    button.setStyle(style);
    button.setPalette(palette);
    button.setText(look.text);
    button.resize(look.size);
    look.set(button);
}

// The states one after another on the same label and size, so that a state the kept drawing
// missed would show.
const Look kLooks[] = {
    {"plain", QStringLiteral("&Steal"), {96, 23}},
    {"pressed", QStringLiteral("&Steal"), {96, 23}, [](QPushButton& b) { b.setDown(true); }},
    {"default", QStringLiteral("&Steal"), {96, 23}, [](QPushButton& b) { b.setDefault(true); }},
    {"disabled", QStringLiteral("&Steal"), {96, 23}, [](QPushButton& b) { b.setEnabled(false); }},
    {"checked",
     QStringLiteral("&Steal"),
     {96, 23},
     [](QPushButton& b) {
         b.setCheckable(true);
         b.setChecked(true);
     }},
    {"long label", QStringLiteral("Offensive Foul"), {96, 23}},
    {"wide", QStringLiteral("Cancel"), {140, 30}},
    // Last: the looks before it keep the application's font.
    {"own font",
     QStringLiteral("&Steal"),
     {140, 30},
     [](QPushButton& b) { b.setFont(QFont(QStringLiteral("DejaVu Serif"), 13, QFont::Bold)); }},
};

}  // namespace

// The kept drawing is exactly what a plain push button draws: in both styles and both
// palettes, in every state a dialog's buttons take, on the first paint and from the kept
// drawing on the second.
TEST(DialogButtonTest, DrawsWhatThePlainPushButtonDraws) {
    for (const char* styleName : {"Fusion", "Windows"}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(styleName)));
        ASSERT_NE(style, nullptr) << styleName;
        SCOPED_TRACE(styleName);
        for (const QPalette& palette : {lightFusionPalette(), darkFusionPalette()}) {
            for (const Look& look : kLooks) {
                SCOPED_TRACE(look.what);
                QPushButton plain;
                plain.setAutoDefault(false);
                DialogButton kept(QString(), nullptr);
                setUp(plain, style.get(), palette, look);
                setUp(kept, style.get(), palette, look);
                const QImage expected = drawn(plain);
                EXPECT_EQ(drawn(kept), expected);
                EXPECT_EQ(drawn(kept), expected);
            }
        }
    }
}

// One button taking every look in turn: each paint draws the new look, never the kept one.
TEST(DialogButtonTest, EveryChangeOfLookDrawsTheButtonAgain) {
    for (const char* styleName : {"Fusion", "Windows"}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(styleName)));
        ASSERT_NE(style, nullptr) << styleName;
        SCOPED_TRACE(styleName);
        DialogButton kept(QString(), nullptr);
        for (const QPalette& palette : {lightFusionPalette(), darkFusionPalette()}) {
            for (const Look& look : kLooks) {
                SCOPED_TRACE(look.what);
                QPushButton plain;
                plain.setAutoDefault(false);
                setUp(plain, style.get(), palette, look);
                // What the last look set is taken back first, as a dialog's button changes.
                kept.setDown(false);
                kept.setDefault(false);
                kept.setEnabled(true);
                kept.setChecked(false);
                kept.setCheckable(false);
                kept.setFont(QFont());
                setUp(kept, style.get(), palette, look);
                EXPECT_EQ(drawn(kept), drawn(plain));
            }
        }
    }
}
