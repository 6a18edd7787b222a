#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "desktop/platform/help_search.h"
#include "desktop/platform/help_viewer.h"
#include "desktop/platform/qt_platform.h"

namespace {
const QString kRuntimeDir = QStringLiteral(HOOPSY_RUNTIME_DIR);
}

TEST(FileFilter, ConvertsDescriptionAndPatternPairs) {
    struct Case {
        const char* filter;
        QStringList expected;
    };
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
    // It opens whole on the screen, wherever a window manager would have put it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(viewer.geometry())) << viewer.geometry().y();
    viewer.close();
}

// A window's page opens at its part, with Contents still the contents page.
TEST(Help, ViewerOpensAtAPageAndItsPart) {
    const QDir dir(kRuntimeDir);
    HelpViewer viewer;
    viewer.openPage(dir.filePath(QStringLiteral("hshelp.html")),
                    QStringLiteral("hshelp_stats.html#printing"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    EXPECT_EQ(viewer.browser()->source().fileName(), QStringLiteral("hshelp_stats.html"));
    EXPECT_EQ(viewer.browser()->source().fragment(), QStringLiteral("printing"));
    // Printing is the page's last part: the page stands scrolled down to it.
    EXPECT_GT(viewer.browser()->verticalScrollBar()->value(), 0);
    QTest::keyClick(viewer.browser(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(viewer.browser()->source().fileName(), QStringLiteral("hshelp.html"));
}

// The search looks through every page for all its words, in any case, never in the markup;
// the pages found are listed, the first is shown with the word found.
TEST(Help, SearchListsThePagesHoldingEveryWord) {
    const QDir dir(kRuntimeDir);
    HelpViewer viewer;
    viewer.openContents(dir.filePath(QStringLiteral("hshelp.html")));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    QTest::keyClick(viewer.browser(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(viewer.searchField()->hasFocus());
    QTest::keyClicks(viewer.searchField(), QStringLiteral("ReBound  assist"));
    QTest::keyClick(viewer.searchField(), Qt::Key_Return);
    QStringList found;
    for (int i = 0; i < viewer.results()->count(); ++i) {
        found << viewer.results()->item(i)->text();
    }
    EXPECT_TRUE(viewer.results()->isVisible());
    EXPECT_TRUE(found.contains(QStringLiteral("Scoring a game live")))
        << found.join(", ").toStdString();
    EXPECT_FALSE(found.contains(QStringLiteral("Teams and rosters")));  // "assist" alone
    EXPECT_TRUE(viewer.browser()->textCursor().selectedText().compare(QStringLiteral("rebound"),
                                                                      Qt::CaseInsensitive) == 0);
    for (const char* nothing : {"xyzzy", "href", "   "}) {
        viewer.searchField()->setText(QString::fromLatin1(nothing));
        viewer.search();
        EXPECT_TRUE(searchHelp({dir.filePath(QStringLiteral("hshelp_scoring.html"))},
                               QString::fromLatin1(nothing))
                        .empty())
            << nothing;
        ASSERT_EQ(viewer.results()->count(), 1) << nothing;
        EXPECT_EQ(viewer.results()->item(0)->flags(), Qt::NoItemFlags) << nothing;
    }
}

// The help window from the keyboard: the Alt keys its buttons show, a browser's usual keys for
// the same steps, and the desktop's key that closes a window.
TEST(Help, KeysStepThroughThePagesAndCloseTheWindow) {
    const QDir dir(kRuntimeDir);
    HelpViewer viewer;
    viewer.openContents(dir.filePath(QStringLiteral("hshelp.html")));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    viewer.browser()->setSource(QUrl::fromLocalFile(dir.filePath("hshelp_teams.html")));
    const struct {
        QKeyCombination key;
        const char* page;
    } steps[] = {
        {Qt::ALT | Qt::Key_B, "hshelp.html"},     {Qt::ALT | Qt::Key_F, "hshelp_teams.html"},
        {Qt::ALT | Qt::Key_C, "hshelp.html"},     {Qt::ALT | Qt::Key_Left, "hshelp_teams.html"},
        {Qt::ALT | Qt::Key_Right, "hshelp.html"}, {Qt::ALT | Qt::Key_Left, "hshelp_teams.html"},
        {Qt::ALT | Qt::Key_Home, "hshelp.html"},
    };
    for (const auto& step : steps) {
        QTest::keyClick(viewer.browser(), step.key.key(), step.key.keyboardModifiers());
        EXPECT_EQ(viewer.browser()->source().fileName().toStdString(), step.page)
            << QKeySequence(step.key).toString().toStdString();
    }
    QTest::keyClick(viewer.browser(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(viewer.isVisible());
}

// A viewer window closes with the desktop's keys for it, also with a link of the page in focus.
TEST(Help, CloseKeysCloseTheWindow) {
    const QDir dir(kRuntimeDir);
    const QKeyCombination keys[] = {Qt::CTRL | Qt::Key_W, QKeyCombination(Qt::Key_Escape)};
    for (const QKeyCombination key : keys) {
        for (const bool onLink : {false, true}) {
            HelpViewer viewer;
            viewer.openContents(dir.filePath(QStringLiteral("hshelp.html")));
            ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
            if (onLink) {
                QTest::keyClick(viewer.browser(), Qt::Key_Tab);
                ASSERT_TRUE(viewer.browser()->textCursor().hasSelection());
            }
            QTest::keyClick(viewer.browser(), key.key(), key.keyboardModifiers());
            EXPECT_FALSE(viewer.isVisible())
                << QKeySequence(key).toString().toStdString() << (onLink ? " on a link" : "");
        }
    }
}

// Whether the windowing system lets the user reach a window, as its last blocked or
// unblocked event said.
class BlockedWatch : public QObject {
public:
    bool blocked = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) {
            blocked = true;
        } else if (event->type() == QEvent::WindowUnblocked) {
            blocked = false;
        }
        return false;
    }
};

// The help stays usable beside a dialog, and beside a message the dialog asks on top.
TEST(Help, ADialogDoesNotBlockTheOpenHelp) {
    HelpViewer viewer;
    BlockedWatch watch;
    viewer.installEventFilter(&watch);
    viewer.openContents(QDir(kRuntimeDir).filePath(QStringLiteral("hshelp.html")));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(watch.blocked);
    QDialog question(&dialog);
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    EXPECT_FALSE(watch.blocked);
    question.hide();
    dialog.hide();
    EXPECT_FALSE(watch.blocked);
    EXPECT_TRUE(viewer.isVisible());
}

namespace {

// Runs action on the modal dialog the platform opens, once it is up.
template <typename Dialog, typename Action>
void whenShown(Action action) {
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        action(*dialog);
    });
}

}  // namespace

TEST(QtPlatformMessages, ShowTheButtonsAndIconAndReportThePress) {
    struct Case {
        MessageButtons buttons;
        MessageIcon icon;
        QMessageBox::StandardButtons shown;
        QMessageBox::StandardButton press;
        QMessageBox::Icon qtIcon;
        int result;
    };
    const Case cases[] = {
        {MessageButtons::Ok, MessageIcon::Exclamation, QMessageBox::Ok, QMessageBox::Ok,
         QMessageBox::Warning, dialog_result::kOk},
        {MessageButtons::YesNo, MessageIcon::Question, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::No, QMessageBox::Question, dialog_result::kNo},
        {MessageButtons::YesNoCancel, MessageIcon::Stop,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
         QMessageBox::Critical, dialog_result::kYes},
        {MessageButtons::YesNoCancel, MessageIcon::Information,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel,
         QMessageBox::Information, dialog_result::kCancel},
        {MessageButtons::DiscardCancel, MessageIcon::Exclamation,
         QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Discard, QMessageBox::Warning,
         dialog_result::kDiscard},
    };
    QtPlatform desktop;
    for (const Case& c : cases) {
        QString caption;
        QMessageBox::StandardButtons shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            caption = box.windowTitle();
            shown = box.standardButtons();
            icon = box.icon();
            box.button(c.press)->click();
        });
        EXPECT_EQ(desktop.messageBox(nullptr, QStringLiteral("Save the game?"), QString(),
                                     c.buttons, c.icon),
                  c.result);
        EXPECT_EQ(caption, QStringLiteral("Corvane Basketball Hoopsheet"));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(icon, c.qtIcon);
    }
}

// Enter takes the default button: Yes for an ordinary question, No for one whose Yes may lose
// the scorer's data; Escape is No for both.
TEST(QtPlatformMessages, EnterTakesYesOrNoAsTheQuestionSays) {
    struct Case {
        MessageButtons buttons;
        int key;
        int result;
    };
    const Case cases[] = {
        {MessageButtons::YesNo, Qt::Key_Return, dialog_result::kYes},
        {MessageButtons::YesNoDefaultNo, Qt::Key_Return, dialog_result::kNo},
        {MessageButtons::YesNoDefaultNo, Qt::Key_Escape, dialog_result::kNo},
    };
    QtPlatform desktop;
    for (const Case& c : cases) {
        QMessageBox::StandardButtons shown;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            shown = box.standardButtons();
            QTest::keyClick(&box, static_cast<Qt::Key>(c.key));
        });
        EXPECT_EQ(desktop.messageBox(nullptr, QStringLiteral("Recover the copy?"), QString(),
                                     c.buttons, MessageIcon::Question),
                  c.result)
            << static_cast<int>(c.buttons) << " " << c.key;
        EXPECT_EQ(shown, QMessageBox::Yes | QMessageBox::No);
    }
}

// Only a deliberate Discard throws work away: Enter and Escape both answer Cancel.
TEST(QtPlatformMessages, DiscardIsNeitherTheDefaultNorEscape) {
    QtPlatform desktop;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        whenShown<QMessageBox>([key](QMessageBox& box) { QTest::keyClick(&box, key); });
        EXPECT_EQ(desktop.messageBox(nullptr, QStringLiteral("Discard the 4 events?"), QString(),
                                     MessageButtons::DiscardCancel, MessageIcon::Exclamation),
                  dialog_result::kCancel)
            << key;
    }
}

TEST(QtPlatformMessages, AShortMessageGetsABoxWideEnoughForItsCaption) {
    QtPlatform desktop;
    int width = 0;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        width = box.width();
        box.button(QMessageBox::Ok)->click();
    });
    desktop.messageBox(nullptr, QStringLiteral("Can't load game !"),
                       QStringLiteral("File corrupt ?"), MessageButtons::Ok,
                       MessageIcon::Exclamation);
    QFont bold;
    bold.setBold(true);
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(QStringLiteral("File corrupt ?")) + 100);
}

// A team named "<b>Comets</b>" or a path with a tag in it is quoted as written.
TEST(QtPlatformMessages, TextAndDetailAreShownAsWrittenNeverAsMarkup) {
    QtPlatform desktop;
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat detailFormat = Qt::AutoText;
    QString detail;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        format = box.textFormat();
        detail = box.informativeText();
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
            detailFormat = label->textFormat();
        }
        box.button(QMessageBox::Ok)->click();
    });
    desktop.detailedMessageBox(nullptr, QStringLiteral("Can't save game !"),
                               QStringLiteral("cannot create /tmp/<b>x</b>.gam"),
                               QStringLiteral("Disk Full ?"), MessageButtons::Ok,
                               MessageIcon::Exclamation);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(detailFormat, Qt::PlainText);
    EXPECT_EQ(detail, QStringLiteral("cannot create /tmp/<b>x</b>.gam"));
}

TEST(QtPlatformFiles, SaveReplacesWithoutAskingAndAddsTheExtension) {
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("final.gam")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QtPlatform desktop;
    struct Seen {
        QStringList filters;
        bool confirms = true;
        QString suffix;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    } seen;
    auto chooseAndAccept = [&](const QString& name) {
        whenShown<QFileDialog>([&seen, name, &dir](QFileDialog& d) {
            seen = {d.nameFilters(), !d.testOption(QFileDialog::DontConfirmOverwrite),
                    d.defaultSuffix(), d.acceptMode()};
            d.setDirectory(dir.path());
            d.selectFile(name);
            static_cast<QDialog&>(d).accept();
        });
    };
    chooseAndAccept(QStringLiteral("final"));
    const QString chosen =
        desktop.saveFileName(nullptr, QStringLiteral("Save Game"),
                             QStringLiteral("Game Files (*.gam)|*.gam|"), QStringLiteral("gam"));
    EXPECT_EQ(chosen, dir.filePath(QStringLiteral("final.gam")));
    EXPECT_EQ(seen.filters, QStringList({"Game Files (*.gam)"}));
    EXPECT_FALSE(seen.confirms);
    EXPECT_EQ(seen.suffix, QStringLiteral("gam"));
    EXPECT_EQ(seen.mode, QFileDialog::AcceptSave);

    // Open mode takes only a file that exists; cancelling answers nothing.
    QFileDialog::FileMode openMode = QFileDialog::AnyFile;
    whenShown<QFileDialog>([&](QFileDialog& d) {
        openMode = d.fileMode();
        seen.mode = d.acceptMode();
        d.reject();
    });
    EXPECT_TRUE(desktop
                    .openFileName(nullptr, QStringLiteral("Open Game"),
                                  QStringLiteral("Game Files (*.gam)|*.gam|"),
                                  QStringLiteral("gam"))
                    .isEmpty());
    EXPECT_EQ(openMode, QFileDialog::ExistingFile);
    EXPECT_EQ(seen.mode, QFileDialog::AcceptOpen);
}

// A proposed file stands in the name box; given as a whole path, the chooser opens in its
// folder.
TEST(QtPlatformFiles, SaveOffersTheProposedFile) {
    QTemporaryDir dir;
    QtPlatform desktop;
    struct Case {
        QString proposed;
        QString folder;
        QString chosen;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("final.pdf")), dir.path(),
         dir.filePath(QStringLiteral("final.pdf"))},
        {QStringLiteral("Stats.pdf"), QString(), QStringLiteral("Stats.pdf")},
    };
    for (const Case& c : cases) {
        QString openedIn;
        whenShown<QFileDialog>([&openedIn](QFileDialog& d) {
            openedIn = QFileInfo(d.directory().absolutePath()).canonicalFilePath();
            static_cast<QDialog&>(d).accept();
            if (d.isVisible()) {  // nothing in the name box to accept
                d.reject();
            }
        });
        const QString chosen = desktop.saveFileName(nullptr, QStringLiteral("Save Pages As PDF"),
                                                    QStringLiteral("PDF Files (*.pdf)|*.pdf|"),
                                                    QStringLiteral("pdf"), c.proposed);
        const QString folder = c.folder.isEmpty() ? openedIn : c.folder;
        EXPECT_EQ(chosen.toStdString(), QDir(folder).filePath(c.chosen).toStdString());
        EXPECT_EQ(openedIn.toStdString(), QFileInfo(folder).canonicalFilePath().toStdString());
    }
}

// Each chooser opens in the folder the one before was left in, chosen from or cancelled in,
// as a chooser that changed the current folder did; the first opens in the start-up folder.
// Qt's own memory of the last folder is shared by every file dialog and, with a desktop's
// native dialog, never learns where the user went, so here it is sent astray in between.
TEST(QtPlatformFiles, ChoosersOpenWhereTheLastOneWasLeft) {
    QTemporaryDir first;
    QTemporaryDir second;
    QTemporaryDir astray;
    QtPlatform desktop;
    QStringList openedIn;
    auto sendQtAstray = [&] {
        QFileDialog(nullptr, QString(), astray.path()).setDirectory(astray.path());
    };
    auto choose = [&](const QString& dir, bool accept) {
        whenShown<QFileDialog>([&openedIn, dir, accept](QFileDialog& d) {
            openedIn << QFileInfo(d.directory().absolutePath()).canonicalFilePath();
            if (accept) {  // a whole path typed into the name box
                d.selectFile(QDir(dir).filePath(QStringLiteral("kept.tem")));
                static_cast<QDialog&>(d).accept();
            } else {
                d.setDirectory(dir);
                d.reject();
            }
        });
        const QString chosen = desktop.saveFileName(nullptr, QStringLiteral("Save Team"),
                                                    QStringLiteral("Team Files (*.tem)|*.tem|"),
                                                    QStringLiteral("tem"));
        sendQtAstray();
        return chosen;
    };
    sendQtAstray();
    EXPECT_EQ(choose(first.path(), true), first.filePath(QStringLiteral("kept.tem")));
    EXPECT_TRUE(choose(second.path(), false).isEmpty());
    EXPECT_TRUE(choose(second.path(), false).isEmpty());
    const QStringList expected{QDir::current().canonicalPath(),
                               QFileInfo(first.path()).canonicalFilePath(),
                               QFileInfo(second.path()).canonicalFilePath()};
    EXPECT_EQ(openedIn.join(' ').toStdString(), expected.join(' ').toStdString());
}

namespace {

// Pages 1..pages, each recording what it was given.
class CountingPrintout : public Printout {
public:
    explicit CountingPrintout(int pages) : pages_(pages) {}
    QString title() const override { return QStringLiteral("Corvane Hoopsheet Stats"); }
    bool hasPage(int page) const override { return page <= pages_; }
    void printPage(QPainter& painter, int page, const QRect& pageRect) override {
        printed << page;
        rect = pageRect;
        painter.drawText(pageRect, Qt::AlignCenter, QString::number(page));
    }
    QList<int> printed;
    QRect rect;

private:
    int pages_;
};

}  // namespace

TEST(QtPlatformPrinting, PrintsEveryPageWithoutADialog) {
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("stats.pdf")));
    CountingPrintout printout(3);
    QtPlatform desktop;
    EXPECT_TRUE(desktop.hasPrinter(printer));
    QString error;
    ASSERT_TRUE(desktop.print(printer, printout, error)) << error.toStdString();
    EXPECT_EQ(printout.printed, QList<int>({1, 2, 3}));
    // Printouts are drawn in 300ths of an inch whatever the printer was set to.
    EXPECT_EQ(printer.resolution(), 300);
    EXPECT_EQ(printout.rect, QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(300).size()));
    EXPECT_EQ(printout.rect.topLeft(), QPoint(0, 0));
    EXPECT_FALSE(printout.rect.isEmpty());
    EXPECT_EQ(printer.docName(), QStringLiteral("Corvane Hoopsheet Stats"));
    QFile pdf(dir.filePath(QStringLiteral("stats.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll().count("/Type /Page\n") + 0, 3);
}

// A box score's job, and the PDF a printer set up to print to a file writes, are named
// after the game's file, not its whole path.
TEST(QtPlatformPrinting, AGameIsPrintedUnderItsFileName) {
    struct GameOut : CountingPrintout {
        GameOut() : CountingPrintout(1) {}
        QString title() const override { return QStringLiteral("/games/2026/final.gam"); }
    };
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("box.pdf")));
    GameOut printout;
    QtPlatform desktop;
    QString error;
    ASSERT_TRUE(desktop.print(printer, printout, error)) << error.toStdString();
    EXPECT_EQ(printer.docName().toStdString(), "final.gam");
}

TEST(QtPlatformPrinting, PageOnePrintsEvenWhenThePrintoutKnowsNoPages) {
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("one.pdf")));
    CountingPrintout printout(0);
    QtPlatform desktop;
    QString error;
    ASSERT_TRUE(desktop.print(printer, printout, error));
    EXPECT_EQ(printout.printed, QList<int>({1}));
}

TEST(QtPlatformPrinting, APrinterNeedsANameTheSystemKnowsOrAFile) {
    QtPlatform desktop;
    QPrinter nameless;
    nameless.setOutputFormat(QPrinter::NativeFormat);
    nameless.setPrinterName(QString());
    EXPECT_FALSE(desktop.hasPrinter(nameless));
    QPrinter gone;
    gone.setOutputFormat(QPrinter::NativeFormat);
    gone.setPrinterName(QStringLiteral("hoopsheet-no-such-printer"));
    EXPECT_FALSE(desktop.hasPrinter(gone));
    QPrinter pdfWithoutFile;
    pdfWithoutFile.setOutputFormat(QPrinter::PdfFormat);
    pdfWithoutFile.setOutputFileName(QString());
    EXPECT_FALSE(desktop.hasPrinter(pdfWithoutFile));
}

TEST(QtPlatformPrinting, AFileThatCannotBeWrittenIsAnError) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/hoopsheet-no-such-folder/out.pdf"));
    CountingPrintout printout(1);
    QtPlatform desktop;
    QString error;
    EXPECT_FALSE(desktop.print(printer, printout, error));
    EXPECT_TRUE(error.contains(QStringLiteral("/hoopsheet-no-such-folder/out.pdf")))
        << error.toStdString();
}
