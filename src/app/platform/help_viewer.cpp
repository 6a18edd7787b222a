#include "app/platform/help_viewer.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <algorithm>

namespace {
constexpr int kWidth = 720;
constexpr int kHeight = 640;
constexpr int kScreenShare = 90;  // at most this percentage of the screen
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
    back->setEnabled(false);
    forward->setEnabled(false);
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
    browser_->setSearchPaths({QFileInfo(contentsFile).absolutePath()});
    browser_->setSource(contents_);
    if (!isVisible()) {
        placeOnScreen();
    }
    show();
    raise();
    activateWindow();
}

void HelpViewer::placeOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    // A window manager may put a new window anywhere; the help should open whole, in view.
    const QRect available = screen->availableGeometry();
    const QSize size(std::min(kWidth, available.width() * kScreenShare / 100),
                     std::min(kHeight, available.height() * kScreenShare / 100));
    resize(size);
    move(available.center() - QPoint(size.width() / 2, size.height() / 2));
}
