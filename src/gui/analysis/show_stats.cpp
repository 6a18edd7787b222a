#include "gui/analysis/show_stats.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "core/stats/stat.h"
#include "core/stats/stat_column.h"
#include "core/stats/stat_export.h"
#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"
#include "desktop/sound/sound_cues.h"
#include "desktop/widgets/dialog_units.h"
#include "desktop/widgets/fitted_text.h"
#include "gui/analysis/analysis_ids.h"
#include "gui/analysis/show_stats_window.h"

namespace {

namespace id = show_stats_id;

constexpr int kWidth = 320;
constexpr int kHeight = 186;
constexpr const char* kCaption = QT_TRANSLATE_NOOP("ShowStats", "Statistics");
constexpr int kTableMargin = 5;
constexpr double kTableShare = 0.7;

constexpr const char* kExportTitle = QT_TRANSLATE_NOOP("ShowStats", "Export Statistics");
constexpr const char* kExportFilter =
    QT_TRANSLATE_NOOP("ShowStats", "Save Stats As... (*.txt)|*.txt|");
constexpr const char* kExportExtension = "txt";
constexpr const char* kAskAppend =
    QT_TRANSLATE_NOOP("ShowStats", "This file already exists.  Would you like to append to it?");
constexpr const char* kAskOverwrite = QT_TRANSLATE_NOOP("ShowStats", "Overwrite Existing File?");

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

bool askYes(QWidget* owner, const char* question, const QString& caption) {
    return platform().messageBox(owner, QCoreApplication::translate("ShowStats", question), caption,
                                 MessageButtons::YesNo,
                                 MessageIcon::Question) == dialog_result::kYes;
}

}  // namespace

ShowStats::ShowStats(QWidget* parent, Stat& stat, QPrinter& printer)
    : ModalDialog(parent), stat_(stat), printer_(printer) {
    setObjectName(QStringLiteral("ShowStats"));
    setHelpPage(*this, help_page::kStatistics);
    setWindowTitle(tr(kCaption));
    buildControls();
}

void ShowStats::buildControls() {
    DialogUnits du(*this);
    du.resizeDialog(kWidth, kHeight);
    designed_ = size();
    setMinimumSize(designed_);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    table_ = new ShowStatsWindow(this, stat_);
    table_->setObjectName(QString::number(id::kTable));

    leftOut_ = du.staticText(id::kLeftOut, 6, 133, 308, 9);
    anchor(leftOut_, false, true);
    anchor(du.emblem(dialog_id::kEmblem, 6, 146), false);
    QLabel* sortLabel = du.label(tr("Sort &By:"), 42, 152, 32);
    anchor(sortLabel, false);
    sortBy_ = du.dropDown(id::kSortBy, 76, 150, 104);
    sortLabel->setBuddy(sortBy_);
    anchor(sortBy_, false);
    QPushButton* exportButton = du.button(id::kExport, tr("&Export"), 190, 146, 58);
    QPushButton* setup = du.button(id::kSetupPrinter, tr("&Setup Printer"), 254, 146, 60);
    QPushButton* print = du.button(id::kPrint, tr("&Print"), 190, 166, 58);
    QPushButton* ok = du.button(dialog_id::kOk, tr("&OK"), 254, 166, 60);
    for (QWidget* button : {exportButton, setup, print, ok}) {
        anchor(button, true);
    }
    ok->setDefault(true);
    placeControls();

    connect(sortBy_, &QComboBox::currentIndexChanged, this, &ShowStats::sortChanged);
    connect(exportButton, &QPushButton::clicked, this, &ShowStats::exportTable);
    connect(setup, &QPushButton::clicked, this, &ShowStats::setupPrinter);
    connect(print, &QPushButton::clicked, this, [this] {
        PlayCue(ClickCue);
        done(id::kPrintResult);
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        PlayCue(ClickCue);
        done(dialog_result::kOk);
    });
}

void ShowStats::anchor(QWidget* control, bool toRight, bool stretch) {
    anchored_.push_back({control, control->geometry(), toRight, stretch});
}

// The table stands 5 pixels in from the top-left corner, as wide as the dialog allows and at
// the designed size 0.7 of its height; it takes all the height the dialog grows by, so what
// is under it keeps its place at the bottom.
void ShowStats::placeControls() {
    const int grownX = width() - designed_.width();
    const int grownY = height() - designed_.height();
    table_->setGeometry(kTableMargin, kTableMargin, width() - 2 * kTableMargin,
                        static_cast<int>(designed_.height() * kTableShare) + grownY);
    for (const Anchored& a : anchored_) {
        QRect r = a.designed.translated(a.toRight ? grownX : 0, grownY);
        if (a.stretch) {
            r.setWidth(r.width() + grownX);
        }
        a.control->setGeometry(r);
    }
    showFittedText(*leftOut_, leftOutText_);
}

void ShowStats::resizeEvent(QResizeEvent* event) {
    ModalDialog::resizeEvent(event);
    placeControls();
}

void ShowStats::setupWindow() {
    {
        const QSignalBlocker quiet(sortBy_);
        sortBy_->clear();
        for (const StatColumn& column : statColumns()) {
            sortBy_->addItem(latin1(column.sortName));
        }
        sortBy_->setCurrentIndex(sort_key::kDefault);
    }
    stat_.accumulate();
    stat_.sortBy(sort_key::kDefault);
    table_->tableChanged();
    leftOutText_ = toQt(stat_.leftOutText());
    showFittedText(*leftOut_, leftOutText_);
    leftOut_->setVisible(!leftOutText_.isEmpty());
}

void ShowStats::sortChanged(int key) {
    stat_.sortBy(key);
    table_->viewport()->update();
}

void ShowStats::setupPrinter() {
    PlayCue(ClickCue);
    platform().printerSetup(this, printer_);
}

void ShowStats::exportTable() {
    PlayCue(ClickCue);
    const QString chosen = platform().saveFileName(this, tr(kExportTitle), tr(kExportFilter),
                                                   QString::fromLatin1(kExportExtension));
    if (chosen.isEmpty()) {
        return;
    }
    const QString path = toQt(stat_export::withTextExtension(fromQt(chosen)));
    stat_export::Mode mode = stat_export::Mode::Create;
    if (QFileInfo::exists(path)) {
        if (askYes(this, kAskAppend, path)) {
            mode = stat_export::Mode::Append;
        } else if (askYes(this, kAskOverwrite, path)) {
            mode = stat_export::Mode::Overwrite;
        } else {
            return;
        }
    }
    std::string error;
    if (!stat_export::write(stat_, fromQt(path), mode, error)) {
        platform().messageBox(this, toQt(stat_export::failureText(error)), QString(),
                              MessageButtons::Ok, MessageIcon::Exclamation);
    }
}
