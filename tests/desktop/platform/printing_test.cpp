#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "desktop/platform/printing.h"
#include "support/pdf_text.h"
#include "support/scripted_platform.h"

namespace {

// Two pages, each with its number in the middle.
class TwoPages : public Printout {
public:
    QString title() const override { return QStringLiteral("/games/2026/final.gam"); }
    bool hasPage(int page) const override { return page <= 2; }
    void printPage(QPainter& painter, int page, const QRect& pageRect) override {
        painter.drawText(pageRect, Qt::AlignCenter, QStringLiteral("Page number %1").arg(page));
    }
};

class PrintNow : public ::testing::Test {
protected:
    void SetUp() override { setPlatform(&scripted); }
    void TearDown() override { setPlatform(nullptr); }

    QString file(const QString& name) const { return dir.filePath(name); }

    ScriptedPlatform scripted;
    QTemporaryDir dir;
    QPrinter printer;
    TwoPages printout;
};

TEST_F(PrintNow, OnAPrinterThePagesGoOutAtOnceUnderTheJobTitle) {
    EXPECT_TRUE(printing::printNow(nullptr, printer, printout));
    EXPECT_EQ(scripted.printedTitles, QStringList{QStringLiteral("/games/2026/final.gam")});
    EXPECT_EQ(scripted.printedPages, 2);
    EXPECT_TRUE(scripted.messages.empty());
    EXPECT_TRUE(scripted.fileRequests.isEmpty());
}

TEST_F(PrintNow, APrintingErrorIsShown) {
    scripted.printError = QStringLiteral("The printer is out of paper.");
    EXPECT_FALSE(printing::printNow(nullptr, printer, printout));
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_EQ(scripted.messages[0].text,
              QStringLiteral("\"final.gam\" could not be printed.\nThe printer is out of paper."));
    EXPECT_EQ(scripted.messages[0].icon, MessageIcon::Exclamation);
}

TEST_F(PrintNow, WithoutAPrinterTheUserMaySaveThePagesAsPdf) {
    struct Case {
        const char* typed;
        const char* saved;
    };
    const Case cases[] = {{"box", "box.pdf"}, {"box.PDF", "box.PDF"}, {"box.txt", "box.txt.pdf"}};
    scripted.printerPresent = false;
    for (const Case& c : cases) {
        scripted.messages.clear();
        scripted.messageAnswers = {dialog_result::kYes};
        scripted.fileAnswers = {file(QString::fromLatin1(c.typed))};
        EXPECT_TRUE(printing::printNow(nullptr, printer, printout)) << c.typed;
        ASSERT_EQ(scripted.messages.size(), 1u);
        EXPECT_EQ(scripted.messages[0].text,
                  QStringLiteral("There is no printer to print \"final.gam\" on.\n"
                                 "Save the pages as a PDF file instead?"));
        EXPECT_EQ(scripted.messages[0].buttons, MessageButtons::YesNo);
        const std::string saved = file(QString::fromLatin1(c.saved)).toStdString();
        EXPECT_EQ(pdfPageCount(saved), 2) << c.saved;
        EXPECT_NE(pdfText(saved, 2).find("Page number 2"), std::string::npos);
    }
    EXPECT_EQ(scripted.fileRequests.last(), QStringLiteral("Save Pages As PDF"));
    EXPECT_TRUE(scripted.printedTitles.isEmpty());
}

// A box score is offered as a PDF beside its game and named after it, other printouts by
// their titles; the document is titled with the game's file name, not its whole path.
TEST_F(PrintNow, TheSavedPdfIsNamedAfterThePrintout) {
    struct Titled : TwoPages {
        explicit Titled(QString title) : title_(std::move(title)) {}
        QString title() const override { return title_; }
        QString title_;
    };
    struct Case {
        QString title;
        QString proposed;
        QString documentTitle;
    };
    const Case cases[] = {
        {file(QStringLiteral("final.gam")), file(QStringLiteral("final.pdf")),
         QStringLiteral("final.gam")},
        {QStringLiteral("Corvane Hoopsheet Stats"), QStringLiteral("Corvane Hoopsheet Stats.pdf"),
         QStringLiteral("Corvane Hoopsheet Stats")},
    };
    scripted.printerPresent = false;
    for (const Case& c : cases) {
        Titled titled(c.title);
        scripted.messageAnswers = {dialog_result::kYes};
        scripted.fileAnswers = {file(QStringLiteral("saved.pdf"))};
        ASSERT_TRUE(printing::printNow(nullptr, printer, titled));
        EXPECT_EQ(scripted.proposedFiles.last().toStdString(), c.proposed.toStdString());
        EXPECT_EQ(pdfInfo(file(QStringLiteral("saved.pdf")).toStdString(), "Title"),
                  c.documentTitle.toStdString());
    }
}

TEST_F(PrintNow, DecliningOrCancellingSavesNothing) {
    scripted.printerPresent = false;
    scripted.messageAnswers = {dialog_result::kNo};
    EXPECT_FALSE(printing::printNow(nullptr, printer, printout));
    EXPECT_TRUE(scripted.fileRequests.isEmpty());
    scripted.messageAnswers = {dialog_result::kYes};
    scripted.fileAnswers = {QString()};
    EXPECT_FALSE(printing::printNow(nullptr, printer, printout));
    EXPECT_EQ(scripted.fileRequests.size(), 1);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(PrintNow, APdfThatCannotBeSavedSaysWhy) {
    scripted.printerPresent = false;
    scripted.messageAnswers = {dialog_result::kYes};
    scripted.fileAnswers = {file(QStringLiteral("no/such/folder/box.pdf"))};
    EXPECT_FALSE(printing::printNow(nullptr, printer, printout));
    ASSERT_EQ(scripted.messages.size(), 2u);
    EXPECT_TRUE(
        scripted.messages[1].text.startsWith(QStringLiteral("Cannot save the pages as ") +
                                             file(QStringLiteral("no/such/folder/box.pdf"))))
        << scripted.messages[1].text.toStdString();
    EXPECT_EQ(scripted.messages[1].icon, MessageIcon::Exclamation);
}

}  // namespace
