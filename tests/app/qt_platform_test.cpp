/*
 * Checks the conversion of file filters and the way from the help file's name to a page on view.
 * Conversion is tested on literal strings, while the page and viewer tests read real files from
 * kRuntimeDir, so the help must be built there before they run. Together the help tests cover the
 * name asked for, the links between the pages and the loading of the contents page.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>

#include "app/help_viewer.h"
#include "app/qt_platform.h"

namespace {
// QStringLiteral takes only a string literal, so the build must define the macro with its quotes.
const QString kRuntimeDir = QStringLiteral(HOOPSY_RUNTIME_DIR);
}

TEST(FileFilter, ConvertsDescriptionAndPatternPairs) {
    struct Case {
        const char* filter;
        QStringList expected;
    };
    // Each input is a run of description|patterns| pairs. "Games" names no pattern, so its
    // "(*.gam)" is added; a description that already shows its patterns does not get them twice.
    // Semicolons between patterns become spaces, and an empty filter gives an empty list.
    const Case cases[] = {
        {"Team Files (*.tem)|*.tem|", {"Team Files (*.tem)"}},
        {"Bitmap Files (*.bmp)|*.bmp|", {"Bitmap Files (*.bmp)"}},
        {"Games|*.gam|", {"Games (*.gam)"}},
        {"Text (*.txt)|*.txt|All Files (*.*)|*.*|", {"Text (*.txt)", "All Files (*.*)"}},
        {"Pictures (*.bmp;*.dib)|*.bmp;*.dib|", {"Pictures (*.bmp *.dib)"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(convertFileFilter(QString::fromLatin1(c.filter)), c.expected) << c.filter;
    }
}

TEST(Help, TheHelpFileAskedForMapsToTheContentsPage) {
    EXPECT_EQ(QFileInfo(helpContentsFile(QStringLiteral("hshelp.hlp"))).fileName(),
              QStringLiteral("hshelp.html"));
}

// Every page of the help is built beside the program and every link leads to a page.
TEST(Help, PagesAreBesideTheProgramAndTheirLinksResolve) {
    const QDir dir(kRuntimeDir);
    const QStringList pages = dir.entryList({QStringLiteral("hshelp*.html")}, QDir::Files);
    ASSERT_TRUE(pages.contains(QStringLiteral("hshelp.html")));
    EXPECT_GE(pages.size(), 6);
    // The capture stops at a quote or '#': "a.html#top" yields "a.html", and a link within the
    // page, "#top", does not match at all.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
    for (const QString& page : pages) {
        QFile file(dir.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        auto it = link.globalMatch(html);
        while (it.hasNext()) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(dir.exists(target)) << page.toStdString() << " -> " << target.toStdString();
        }
    }
}

TEST(Help, ViewerOpensAtTheContents) {
    HelpViewer viewer;
    viewer.openContents(QDir(kRuntimeDir).filePath(QStringLiteral("hshelp.html")));
    EXPECT_EQ(viewer.browser()->documentTitle(), QStringLiteral("Basketball Hoopsheet Help"));
    EXPECT_TRUE(viewer.browser()->toPlainText().contains(QStringLiteral("Scoring a game live")));
    viewer.close();
}
