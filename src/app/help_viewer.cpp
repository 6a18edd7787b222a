/*
 * Shows a local help document in a text browser with a small navigation bar. The constructor wires
 * the bar to the browser, but no page is loaded until openContents() stores the contents address
 * and opens it. The browser's own history then drives the Back and Forward buttons and the window
 * title.
 */
#include "app/help_viewer.h"

#include <QAction>
#include <QFileInfo>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace {
constexpr int kWidth = 720;
constexpr int kHeight = 640;
}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QMainWindow(parent), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    // The run ends with the main window, whether or not the help is still open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Basketball Hoopsheet Help"));
    browser_->setOpenExternalLinks(true);
    setCentralWidget(browser_);

    QToolBar* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* contents =
        bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("&Contents"));
    QAction* back =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("&Back"));
    QAction* forward =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("&Forward"));
    // Both start disabled because there is no history yet; the browser's availability signals
    // switch them from then on.
    back->setEnabled(false);
    forward->setEnabled(false);
    // The address is read at each click, so the button follows the file last given to
    // openContents().
    connect(contents, &QAction::triggered, this, [this] { browser_->setSource(contents_); });
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(browser_->documentTitle()); });
    resize(kWidth, kHeight);
}

void HelpViewer::openContents(const QString& contentsFile) {
    contents_ = QUrl::fromLocalFile(QFileInfo(contentsFile).absoluteFilePath());
    // Lets relative names inside the help pages be found in the help file's own folder.
    browser_->setSearchPaths({QFileInfo(contentsFile).absolutePath()});
    browser_->setSource(contents_);
    // The window may already be open behind others, where show() alone would not bring it forward.
    show();
    raise();
    activateWindow();
}
