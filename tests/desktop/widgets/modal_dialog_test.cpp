#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "desktop/platform/modal_dialog.h"
#include "support/scripted_platform.h"

namespace {

// F1 in a dialog, wherever its focus is, opens the help: the main window's F1 is blocked
// while the dialog runs.
TEST(ModalDialogKeys, F1OpensTheHelpFromAnyField) {
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    {
        ModalDialog dialog;
        auto* field = new QLineEdit(&dialog);
        field->setText(QStringLiteral("Ridgeway"));
        dialog.show();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
        EXPECT_EQ(scripted.helpRequests, QStringList{QStringLiteral("hshelp.hlp")});
        EXPECT_EQ(field->text(), QStringLiteral("Ridgeway"));
        EXPECT_TRUE(dialog.isVisible());
    }
    setPlatform(nullptr);
}

}  // namespace
