#include "gui/print/t_print_game_dialog.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <system_error>

#include "core/records/game_folder.h"
#include "core/records/game_header_file.h"
#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_files.h"
#include "desktop/platform/record_text.h"
#include "desktop/sound/sound_cues.h"
#include "desktop/widgets/dialog_frame.h"
#include "desktop/widgets/dialog_ids.h"
#include "desktop/widgets/dialog_units.h"
#include "desktop/widgets/fitted_text.h"
#include "desktop/widgets/folder_list.h"
#include "gui/print/print_ids.h"

namespace {

namespace id = print_game_id;

constexpr int kWidth = 204;
constexpr int kHeight = 153;

bool isPattern(const QString& text) {
    return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?'));
}

}  // namespace

TPrintGameDialog::TPrintGameDialog(QWidget* parent, QPrinter& printer,
                                   box_score::TeamChoice& choice, QString& path)
    : ModalDialog(parent), printer_(printer), choice_(choice), path_(path) {
    setObjectName(QStringLiteral("TPrintGameDialog"));
    setHelpPage(*this, help_page::kPrinting);
    setWindowTitle(tr(kCaption));
    buildControls();
}

void TPrintGameDialog::buildControls() {
    DialogUnits du(*this);
    du.resizeDialog(kWidth, kHeight);
    useFixedDialogFrame(*this);

    QLabel* nameLabel = du.label(tr("File &name:"), 6, 6, 92);
    fileName_ = du.dropDown(id::kFileName, 6, 16, 92);
    fileName_->setEditable(true);
    fileName_->setInsertPolicy(QComboBox::NoInsert);
    nameLabel->setBuddy(fileName_);
    QLabel* filesLabel = du.label(tr(" &Files"), 6, 32, 92);
    files_ = du.list(id::kFiles, 6, 42, 92, 90);
    filesLabel->setBuddy(files_);
    du.label(tr("Path:"), 6, 139, 20);
    QLabel* folderText = du.staticText(id::kFolder, 28, 139, 170, DialogUnits::kLabelHeight);
    folderList_.attach(*files_, *folderText);

    du.emblem(dialog_id::kEmblem, 110, 4);
    du.emblem(dialog_id::kSecondEmblem, 164, 4);
    du.frame(tr("Print Options"), 106, 36, 92, 50);
    visitor_ = du.radio(id::kVisitor, tr("&Visiting Team"), 112, 48, 82);
    home_ = du.radio(id::kHome, tr("&Home Team"), 112, 60, 82);
    both_ = du.radio(id::kBoth, tr("&Both"), 112, 72, 82);

    QPushButton* print = du.button(id::kPrint, tr("&Print"), 106, 94, 44);
    QPushButton* cancel = du.button(dialog_id::kCancel, tr("&Cancel"), 154, 94, 44);
    QPushButton* setup = du.button(id::kSetupPrinter, tr("&Setup Printer"), 106, 112, 92);
    print->setDefault(true);

    files_->installEventFilter(this);
    connect(files_, &QListWidget::itemSelectionChanged, this,
            [this] { entrySelected(selectedRowOf(*files_)); });
    connect(files_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { entryActivated(files_->row(item)); });
    connect(print, &QPushButton::clicked, this, [this] {
        PlayCue(ClickCue);
        this->print();
    });
    connect(setup, &QPushButton::clicked, this, [this] {
        PlayCue(ClickCue);
        platform().printerSetup(this, printer_);
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        PlayCue(ClickCue);
        done(dialog_result::kCancel);
    });
}

void TPrintGameDialog::setupWindow() {
    fileName_->clear();
    fileName_->setEditText(path_);
    fileName_->lineEdit()->selectAll();
    visitor_->setText(tr("&Visiting Team"));
    home_->setText(tr("&Home Team"));
    both_->setChecked(true);
    std::error_code ec;
    const std::string here = std::filesystem::current_path(ec).string();
    if (!showFolder(here)) {
        folderList_.standIn(here);
    }
    fileName_->setFocus();
}

// The choices are narrow: a long team name is fitted to its choice, whole in its tool tip.
void TPrintGameDialog::showTeams(const QString& visitor, const QString& home) {
    showFittedCaption(*visitor_, visitor);
    showFittedCaption(*home_, home);
}

bool TPrintGameDialog::showFolder(const std::string& folder) {
    std::string error;
    return folderList_.show(folder, error);
}

void TPrintGameDialog::entrySelected(int row) {
    const FolderEntry* chosen = folderList_.entryAt(row);
    if (chosen == nullptr) {
        return;
    }
    const FolderEntry& entry = *chosen;
    GameHeader header;
    std::string error;
    if (!entry.isGame() || readGameHeaderFile(game_folder::pathIn(folderList_.folder(), entry.name),
                                              header, error) != HeaderRead::Read) {
        return;
    }
    fileName_->insertItem(0, toQt(entry.name));
    fileName_->setCurrentIndex(0);
    showTeams(toQt(header.visitorTeamName), toQt(header.homeTeamName));
}

void TPrintGameDialog::entryActivated(int row) {
    const FolderEntry* chosen = folderList_.entryAt(row);
    if (chosen == nullptr) {
        return;
    }
    const FolderEntry entry = *chosen;  // showFolder replaces the entries
    if (!entry.isGame()) {
        showFolder(game_folder::enter(folderList_.folder(), entry));
        return;
    }
    fileName_->setEditText(toQt(entry.name));
    print();
}

void TPrintGameDialog::print() {
    const QString typed = fileName_->currentText().trimmed();
    if (typed.isEmpty() || isPattern(typed)) {
        return;
    }
    const std::filesystem::path named(fromQt(typed));
    const std::string target = named.is_absolute()
                                   ? named.string()
                                   : game_folder::pathIn(folderList_.folder(), named.string());
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec)) {
        showFolder(target);
        return;
    }
    GameHeader header;
    std::string error;
    if (readGameHeaderFile(target, header, error) != HeaderRead::Read) {
        record_files::reportUnloadableGame(this, error);
        return;
    }
    path_ = toQt(target);
    choice_ = visitor_->isChecked() ? box_score::TeamChoice::Visitor
              : home_->isChecked()  ? box_score::TeamChoice::Home
                                    : box_score::TeamChoice::Both;
    done(dialog_result::kOk);
}

bool TPrintGameDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == files_ && event->type() == QEvent::KeyPress &&
        isEnterKey(static_cast<QKeyEvent&>(*event))) {
        entryActivated(files_->currentRow());
        return true;
    }
    return ModalDialog::eventFilter(watched, event);
}
