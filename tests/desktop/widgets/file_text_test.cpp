#include <gtest/gtest.h>

#include <QLineEdit>
#include <QValidator>

#include "desktop/widgets/file_text.h"

namespace {

QValidator::State stateOf(const QLineEdit& edit, QString text) {
    int at = 0;
    return edit.validator()->validate(text, at);
}

struct FileTextCase {
    int limit;
    const char* text;
    bool accepted;
};

TEST(FileText, AcceptsWhatAFileStoresWithinTheLimit) {
    const FileTextCase cases[] = {
        {4, "", true},
        {4, "ABCD", true},
        {4, "ABCDE", false},
        {4, "\u00e9t\u00e9", true},  // letters of the file's code page count as one each
        {4, "\u20ac\u20ac\u20ac\u20ac", true},
        {4, "\u4e2d", false},  // no such character in a file
    };
    for (const FileTextCase& c : cases) {
        QLineEdit edit;
        limitToFileText(edit, c.limit);
        EXPECT_EQ(stateOf(edit, QString::fromUtf8(c.text)) == QValidator::Acceptable, c.accepted)
            << c.text;
    }
}

TEST(FileText, ANewLimitChangesTheFieldsOneValidator) {
    QLineEdit edit;
    limitToFileText(edit, 4);
    const QValidator* first = edit.validator();
    limitToFileText(edit, 6);
    EXPECT_EQ(edit.validator(), first);
    EXPECT_EQ(edit.maxLength(), 6);
    EXPECT_EQ(stateOf(edit, QStringLiteral("ABCDEF")), QValidator::Acceptable);
    EXPECT_EQ(stateOf(edit, QStringLiteral("ABCDEFG")), QValidator::Invalid);
    EXPECT_EQ(edit.findChildren<QValidator*>().size(), 1);
}

TEST(FileText, AValidatorOfAnotherKindIsReplaced) {
    QLineEdit edit;
    edit.setValidator(new QIntValidator(0, 9, &edit));
    limitToFileText(edit, 3);
    EXPECT_EQ(stateOf(edit, QStringLiteral("abc")), QValidator::Acceptable);
}

}  // namespace
