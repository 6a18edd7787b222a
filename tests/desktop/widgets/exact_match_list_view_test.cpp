#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <string>

#include "desktop/widgets/dialog_units.h"

namespace {

// A drop-down as the dialogs make it, holding a roster number list: "00" first, then 0..99.
struct NumberDropDown {
    NumberDropDown() {
        DialogUnits du(dialog);
        list = du.dropDown(1, 0, 0, 40);
        list->addItem(QStringLiteral("00"));
        for (int n = 0; n <= 99; ++n) {
            list->addItem(QString::number(n));
        }
        list->setCurrentIndex(-1);
        dialog.show();
        list->setFocus();
    }
    // Each group is typed as one quick run of keys; a pause longer than the toolkit's typing
    // interval separates groups.
    std::string typed(const QStringList& groups) {
        for (const QString& keys : groups) {
            if (&keys != &groups.front()) {
                QTest::qWait(QApplication::keyboardInputInterval() + 50);
            }
            QTest::keyClicks(list, keys);
        }
        return list->currentText().toStdString();
    }
    QDialog dialog;
    QComboBox* list = nullptr;
};

TEST(DropDownTyping, PicksTheEntryThatReadsAsTyped) {
    struct Case {
        QStringList groups;
        const char* picked;
    };
    const Case cases[] = {
        {{"0"}, "0"},                                        // not the "00" above it
        {{"00"}, "00"},  {{"11"}, "11"},                     // not a step on to "10"
        {{"23"}, "23"},  {{"7"}, "7"},   {{"5", "0"}, "0"},  // a pause starts over
        {{"100"}, "10"},  // no such entry: the nearest beginning stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups.join(QStringLiteral(" / ")).toStdString());
        NumberDropDown numbers;
        EXPECT_EQ(numbers.typed(c.groups), c.picked);
    }
}

TEST(DropDownTyping, TheOpenListPicksTheSame) {
    NumberDropDown numbers;
    numbers.list->showPopup();
    QAbstractItemView* open = numbers.list->view();
    QTest::keyClicks(open, QStringLiteral("0"));
    QTest::keyClick(open, Qt::Key_Return);
    EXPECT_EQ(numbers.list->currentText().toStdString(), "0");
}

TEST(DropDownTyping, WordsStillGoByTheirBeginning) {
    QDialog dialog;
    QComboBox* list = DialogUnits(dialog).dropDown(1, 0, 0, 60);
    list->addItems({"Bench", "Guard", "Center", "Forward"});
    list->setCurrentIndex(0);
    dialog.show();
    list->setFocus();
    QTest::keyClicks(list, QStringLiteral("g"));
    EXPECT_EQ(list->currentText().toStdString(), "Guard");
}

}  // namespace
