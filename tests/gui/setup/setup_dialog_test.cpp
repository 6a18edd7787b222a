#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <deque>

#include "core/setup/installer_texts.h"
#include "core/setup/memory_writer.h"
#include "core/setup/szdd_packer.h"
#include "gui/setup/setup_dialog.h"
#include "gui/setup/setup_ids.h"
#include "gui/setup/setup_messages.h"
#include "support/accessible_names.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class ScriptedMessages : public SetupMessages {
public:
    std::deque<bool> answers;
    std::vector<std::string> shown;

    bool askYesNo(QWidget*, const std::string& text, const std::string& caption) override {
        shown.push_back(caption + ": " + text);
        bool answer = !answers.empty() && answers.front();
        if (!answers.empty()) {
            answers.pop_front();
        }
        return answer;
    }
    void tell(QWidget*, const std::string& text, const std::string& caption, MessageIcon) override {
        shown.push_back(caption + ": " + text);
    }
};

class SetupDialogTest : public ::testing::Test {
protected:
    SetupDialogTest() {
        disk.makeDirectories("/home/ann");
        for (const InstallEntry& entry : installTable()) {
            Bytes data(700, static_cast<std::uint8_t>(entry.name.size()));
            disk.addFile("/media/dist/" + entry.sourceName(),
                         entry.compressed ? packSzdd(data, entry.name.back()) : data);
            total += data.size();
        }
        start = {"/media/dist",
                 "/home/ann/HOOPS",
                 "/home/ann",
                 {},
                 {"/home/ann/.local/share", "/home/ann/.config"}};
    }

    template <typename W>
    W* control(SetupDialog& dialog, int id) {
        W* found = dialog.findChild<W*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }

    QImage picture(SetupDialog& dialog) {
        QImage image(dialog.size(), QImage::Format_RGB32);
        dialog.render(&image);
        return image;
    }

    MemoryWriter disk;
    ScriptedMessages messages;
    SetupDialogStart start;
    std::uint64_t total = 0;
};

// The installer's window as a screen reader walks it: every control named, none alike.
TEST_F(SetupDialogTest, EveryControlHasANameOfItsOwn) {
    SetupDialog dialog(disk, messages, start);
    EXPECT_EQ(namelessControls(dialog), QStringList());
    EXPECT_EQ(sharedNames(dialog), QStringList());
    EXPECT_FALSE(focusableControls(dialog).isEmpty());
}

TEST_F(SetupDialogTest, StartsWithTheFoldersTheTotalAndAnEmptyBar) {
    SetupDialog dialog(disk, messages, start);
    EXPECT_EQ(dialog.windowTitle(), "Setup Program for Basketball Hoopsheet");
    EXPECT_EQ(dialog.size(), QSize(428, 226));
    EXPECT_EQ(control<QLineEdit>(dialog, setup_id::kSource)->text(), "/media/dist");
    EXPECT_EQ(control<QLineEdit>(dialog, setup_id::kDestination)->text(), "/home/ann/HOOPS");
    EXPECT_EQ(control<QLabel>(dialog, setup_id::kByteCount)->text(),
              QString("0 Bytes/%1 Bytes").arg(total));
    EXPECT_EQ(control<QLabel>(dialog, setup_id::kPercent)->text(), "");
    EXPECT_TRUE(control<QPushButton>(dialog, setup_id::kInstall)->isDefault());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QImage image = picture(dialog);
    EXPECT_EQ(image.pixelColor(200, 130), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 130), QColor(Qt::black));
}

TEST_F(SetupDialogTest, QuarterOfTheBytesDrawsTheBarToX110) {
    SetupDialog dialog(disk, messages, start);
    dialog.showProgress(250, 1000, "hoopsy.wav");
    EXPECT_EQ(control<QLabel>(dialog, setup_id::kPercent)->text(), "25% Complete");
    EXPECT_EQ(control<QLabel>(dialog, setup_id::kByteCount)->text(), "250 Bytes/1000 Bytes");
    QImage image = picture(dialog);
    EXPECT_EQ(image.pixelColor(60, 130), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(109, 130), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(110, 130), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(111, 130), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(60, 120), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(60, 140), QColor(Qt::black));
}

TEST_F(SetupDialogTest, InstallButtonInstallsAndCloses) {
    SetupDialog dialog(disk, messages, start);
    dialog.show();
    QTest::mouseClick(control<QPushButton>(dialog, setup_id::kInstall), Qt::LeftButton);
    EXPECT_EQ(dialog.lastOutcome(), InstallOutcome::kFinished);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{std::string("Setup Complete: ") +
                                                        installer_text::kFinished}));
    EXPECT_EQ(disk.files.count("/home/ann/HOOPS/hoopsy"), 1u);
    EXPECT_EQ(control<QLabel>(dialog, setup_id::kPercent)->text(), "100% Complete");
}

TEST_F(SetupDialogTest, TypedDestinationIsTakenFromTheHomeFolder) {
    SetupDialog dialog(disk, messages, start);
    control<QLineEdit>(dialog, setup_id::kDestination)->setText("  ~/Games ");
    disk.makeDirectories("/home/ann");
    QTest::mouseClick(control<QPushButton>(dialog, setup_id::kInstall), Qt::LeftButton);
    EXPECT_EQ(disk.files.count("/home/ann/Games/sample.gam"), 1u);
}

TEST_F(SetupDialogTest, WriteErrorKeepsTheDialogOpenWithTheProgressReached) {
    disk.diskFullAt.insert("/home/ann/HOOPS/hoopsy");
    SetupDialog dialog(disk, messages, start);
    dialog.show();
    QTest::mouseClick(control<QPushButton>(dialog, setup_id::kInstall), Qt::LeftButton);
    EXPECT_EQ(dialog.lastOutcome(), InstallOutcome::kStopped);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{std::string("Error: ") + installer_text::kWriteError}));
    EXPECT_EQ(control<QLabel>(dialog, setup_id::kByteCount)->text(),
              QString("1400 Bytes/%1 Bytes").arg(total));
    EXPECT_TRUE(control<QPushButton>(dialog, setup_id::kInstall)->isEnabled());
}

TEST_F(SetupDialogTest, ExistingDestinationAnsweredNoWritesNothing) {
    disk.makeDirectories("/home/ann/HOOPS");
    messages.answers = {false};
    SetupDialog dialog(disk, messages, start);
    dialog.show();
    QTest::mouseClick(control<QPushButton>(dialog, setup_id::kInstall), Qt::LeftButton);
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{
                  "Directory Already Exists: Destination Already Exists.  Continue ?"}));
    EXPECT_TRUE(disk.written.empty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(SetupDialogTest, EscapeLeaves) {
    SetupDialog dialog(disk, messages, start);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(disk.written.empty());
}

// Each button answers the Alt key its label underlines.
TEST_F(SetupDialogTest, ButtonsAnswerTheirAltKeys) {
    const struct {
        Qt::Key key;
        QDialog::DialogCode result;
        bool installed;
    } cases[] = {{Qt::Key_C, QDialog::Rejected, false}, {Qt::Key_I, QDialog::Accepted, true}};
    for (const auto& c : cases) {
        MemoryWriter fresh = disk;
        SetupDialog dialog(fresh, messages, start);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, c.key, Qt::AltModifier);
        // A mnemonic clicks as an animated click, a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); })) << c.key;
        EXPECT_EQ(dialog.result(), c.result) << c.key;
        EXPECT_EQ(fresh.files.count("/home/ann/HOOPS/hoopsy"), c.installed ? 1u : 0u) << c.key;
    }
}

// Enter presses the button that has the focus; from a field it presses Install.
TEST_F(SetupDialogTest, EnterPressesTheFocusedButtonElseInstall) {
    const struct {
        int focus;
        QDialog::DialogCode result;
        bool installed;
    } cases[] = {{setup_id::kCancel, QDialog::Rejected, false},
                 {setup_id::kInstall, QDialog::Accepted, true},
                 {setup_id::kDestination, QDialog::Accepted, true}};
    for (const auto& c : cases) {
        MemoryWriter fresh = disk;
        SetupDialog dialog(fresh, messages, start);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget* focus = control<QWidget>(dialog, c.focus);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible()) << c.focus;
        EXPECT_EQ(dialog.result(), c.result) << c.focus;
        EXPECT_EQ(fresh.files.count("/home/ann/HOOPS/hoopsy"), c.installed ? 1u : 0u) << c.focus;
    }
}

}  // namespace
