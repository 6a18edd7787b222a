#include "desktop/platform/help_viewer.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QWindow>
#include <algorithm>

namespace {
constexpr int kWidth = 720;
constexpr int kHeight = 640;
constexpr int kScreenShare = 90;  // at most this percentage of the screen
// A browser's key for its start page.
const QKeySequence kContentsKey(Qt::ALT | Qt::Key_Home);

// A tool button shows its action's text without the mnemonic, so the action takes the
// mnemonic's Alt key itself, beside the browser's usual key for the same step.
QAction* navigation(QToolBar* bar, QStyle::StandardPixmap icon, const QString& text,
                    const QKeySequence& usual) {
    QAction* action = bar->addAction(bar->style()->standardIcon(icon), text);
    action->setShortcuts({QKeySequence::mnemonic(text), usual});
    return action;
}

// The desktop's keys that close a window, Ctrl+W among them whatever its key scheme, and
// Escape, which closes a viewer window.
QList<QKeySequence> closeKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}) {
        if (!keys.contains(key)) {
            keys.append(key);
        }
    }
    return keys;
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QMainWindow(parent), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    // The run ends with the main window, whether or not the help is still open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Basketball Hoopsheet Help"));
    browser_->setOpenExternalLinks(true);
    setCentralWidget(browser_);

    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* contents = navigation(bar, QStyle::SP_DirHomeIcon, tr("&Contents"), kContentsKey);
    QAction* back =
        navigation(bar, QStyle::SP_ArrowBack, tr("&Back"), QKeySequence(QKeySequence::Back));
    QAction* forward = navigation(bar, QStyle::SP_ArrowForward, tr("&Forward"),
                                  QKeySequence(QKeySequence::Forward));
    auto* closeWindow = new QAction(this);
    closeWindow->setShortcuts(closeKeys());
    addAction(closeWindow);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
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

bool HelpViewer::event(QEvent* event) {
    // A dialog blocks every window but its own; made the dialog's transient window, the
    // help stays readable while the user follows it in the dialog.
    if (event->type() == QEvent::WindowBlocked) {
        QWindow* own = windowHandle();
        QWindow* modal = QGuiApplication::modalWindow();
        if (own && modal && modal != own) {
            own->setTransientParent(modal);
        }
    }
    return QMainWindow::event(event);
}
