#include "desktop/platform/help_viewer.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolBar>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "desktop/platform/help_search.h"

namespace {
constexpr int kWidth = 720;
constexpr int kHeight = 640;
constexpr int kScreenShare = 90;  // at most this percentage of the screen
constexpr int kResultsWidth = 220;
constexpr int kSearchWidth = 180;
constexpr int kFileRole = Qt::UserRole;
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
    // The search's results stand left of the page, once there are any.
    auto* split = new QSplitter(this);
    results_ = new QListWidget(split);
    results_->setObjectName(QStringLiteral("HelpResults"));
    results_->setAccessibleName(QStringLiteral("Pages found"));
    results_->hide();
    split->addWidget(results_);
    split->addWidget(browser_);
    split->setSizes({kResultsWidth, kWidth - kResultsWidth});
    setCentralWidget(split);

    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* contents = navigation(bar, QStyle::SP_DirHomeIcon, tr("&Contents"), kContentsKey);
    QAction* back =
        navigation(bar, QStyle::SP_ArrowBack, tr("&Back"), QKeySequence(QKeySequence::Back));
    QAction* forward = navigation(bar, QStyle::SP_ArrowForward, tr("&Forward"),
                                  QKeySequence(QKeySequence::Forward));
    addSearch(bar);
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
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(browser_->documentTitle());
        browser_->setAccessibleName(browser_->documentTitle());
    });
    browser_->setAccessibleName(QStringLiteral("Help page"));
    resize(kWidth, kHeight);
}

void HelpViewer::addSearch(QToolBar* bar) {
    bar->addSeparator();
    auto* label = new QLabel(QStringLiteral("&Search:"), bar);
    search_ = new QLineEdit(bar);
    search_->setObjectName(QStringLiteral("HelpSearch"));
    search_->setClearButtonEnabled(true);
    search_->setMaximumWidth(kSearchWidth);
    label->setBuddy(search_);
    bar->addWidget(label);
    bar->addWidget(search_);
    connect(search_, &QLineEdit::returnPressed, this, &HelpViewer::search);
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showResult(results_->row(item)); });
    connect(results_, &QListWidget::currentRowChanged, this, &HelpViewer::showResult);
}

void HelpViewer::search() {
    const QDir folder = QFileInfo(contents_.toLocalFile()).absoluteDir();
    QStringList pages;
    for (const QString& name :
         folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        pages << folder.filePath(name);
    }
    const QSignalBlocker quiet(results_);
    results_->clear();
    for (const HelpHit& hit : searchHelp(pages, search_->text())) {
        auto* item = new QListWidgetItem(hit.title, results_);
        item->setData(kFileRole, hit.file);
        item->setToolTip(hit.excerpt);
        item->setData(Qt::AccessibleDescriptionRole, hit.excerpt);
    }
    if (results_->count() == 0) {
        results_->addItem(QStringLiteral("No page holds \"%1\"").arg(search_->text().simplified()));
        results_->item(0)->setFlags(Qt::NoItemFlags);
    }
    results_->show();
    if (results_->item(0)->flags() != Qt::NoItemFlags) {
        results_->setCurrentRow(0);
        showResult(0);
    }
}

void HelpViewer::showResult(int row) {
    const QListWidgetItem* item = results_->item(row);
    if (item == nullptr || item->data(kFileRole).toString().isEmpty()) {
        return;
    }
    browser_->setSource(QUrl::fromLocalFile(item->data(kFileRole).toString()));
    // The first word searched for is highlighted on the page.
    const QString first = search_->text().simplified().section(QLatin1Char(' '), 0, 0);
    browser_->moveCursor(QTextCursor::Start);
    browser_->find(first);
}

void HelpViewer::openContents(const QString& contentsFile) {
    openPage(contentsFile, QString());
}

void HelpViewer::openPage(const QString& contentsFile, const QString& page) {
    contents_ = QUrl::fromLocalFile(QFileInfo(contentsFile).absoluteFilePath());
    browser_->setSearchPaths({QFileInfo(contentsFile).absolutePath()});
    browser_->setSource(page.isEmpty() ? contents_ : contents_.resolved(QUrl(page)));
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
