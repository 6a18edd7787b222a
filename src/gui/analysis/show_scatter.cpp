#include "gui/analysis/show_scatter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "core/stats/scatter_info.h"
#include "core/stats/zone_tally.h"
#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"
#include "desktop/sound/sound_cues.h"
#include "desktop/widgets/dialog_frame.h"
#include "desktop/widgets/dialog_units.h"
#include "desktop/widgets/fitted_text.h"
#include "gui/analysis/analysis_ids.h"
#include "gui/analysis/shot_chart.h"
#include "gui/analysis/shot_chart_view.h"
#include "gui/analysis/shot_zones_view.h"

namespace {

namespace id = show_scatter_id;

// The controls stand in a column right of the chart, laid out in dialog units from the
// column's top-left corner, and the zones' figures right of them; the left-out line runs under
// the chart.
constexpr int kColumnWidth = 96;
constexpr int kColumnHeight = 178;
constexpr int kMargin = 6;
constexpr int kLeftOutHeight = 18;

}  // namespace

ShowScatter::ShowScatter(QWidget* parent, ScatterInfo& scatter, QPrinter& printer,
                         ThreePointArc threePointArc, PrintChart print)
    : ModalDialog(parent),
      scatter_(scatter),
      printer_(printer),
      threePointArc_(threePointArc),
      print_(std::move(print)) {
    setObjectName(QStringLiteral("ShowScatter"));
    setHelpPage(*this, help_page::kShotAnalysis);
    setWindowTitle(tr(kCaption));
    buildControls();
}

void ShowScatter::buildControls() {
    DialogUnits du(*this);
    chart_ = new ShotChartView(this, scatter_, shotChartCourt(threePointArc_, false));
    chart_->setObjectName(QString::number(id::kChart));
    chart_->move(0, 0);
    const QPoint column(chart_->width() + kMargin, 0);
    auto at = [&]<typename W>(W* w) {
        w->setGeometry(w->geometry().translated(column));
        return w;
    };

    // Alt+L and Alt+R reach the two lists from the keyboard; the group's mnemonic goes to
    // the list inside it, so the list is the group's child.
    playerGroup_ = at(du.frame(tr("Select P&layer(s)"), 4, 6, 88, 32));
    players_ = at(du.dropDown(id::kPlayers, 10, 18, 76));
    const QRect inGroup = players_->geometry().translated(-playerGroup_->pos());
    players_->setParent(playerGroup_);
    players_->setGeometry(inGroup);
    QLabel* period = at(du.label(tr("Pe&riod"), 10, 46, 76));
    periods_ = du.dropDown(id::kPeriods, 10, 56, 76);
    at(periods_);
    period->setBuddy(periods_);
    at(du.emblem(dialog_id::kEmblem, 34, 82));
    auto* print = at(du.button(id::kPrint, tr("&Print"), 10, 118, 76));
    auto* setup = at(du.button(id::kSetupPrinter, tr("&Setup Printer"), 10, 136, 76));
    auto* ok = at(du.button(dialog_id::kOk, tr("&OK"), 10, 158, 76));
    ok->setDefault(true);

    const QSize columnSize = du.rect(0, 0, kColumnWidth, kColumnHeight).size();
    const int chartBottom = chart_->height() + kMargin;
    leftOut_ = du.staticText(id::kLeftOut, 0, 0, 1, 1);
    leftOut_->setGeometry(kMargin, chartBottom, chart_->width() + columnSize.width() - kMargin,
                          kLeftOutHeight);
    leftOut_->setWordWrap(false);
    zones_ = new ShotZonesView(this);
    zones_->setObjectName(QString::number(id::kZones));
    setFixedSize(column.x() + columnSize.width(),
                 std::max(chartBottom + kLeftOutHeight, columnSize.height()));
    useFixedDialogFrame(*this);

    connect(players_, &QComboBox::currentIndexChanged, this, &ShowScatter::playerChanged);
    connect(periods_, &QComboBox::currentIndexChanged, this, &ShowScatter::periodChanged);
    connect(print, &QPushButton::clicked, this, [this] {
        PlayCue(ClickCue);
        print_(this, printer_, scatter_, chart_->periods(), threePointArc_);
    });
    connect(setup, &QPushButton::clicked, this, [this] {
        PlayCue(ClickCue);
        platform().printerSetup(this, printer_);
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        PlayCue(ClickCue);
        done(dialog_result::kOk);
    });
}

void ShowScatter::setupWindow() {
    const QSignalBlocker quietPlayers(players_);
    const QSignalBlocker quietPeriods(periods_);
    players_->clear();
    for (const std::string& entry : scatter_.playerListEntries()) {
        players_->addItem(toQt(entry));
    }
    const int wholeTeam = static_cast<int>(scatter_.playerNames().size());
    players_->setCurrentIndex(wholeTeam);
    fitPlayerList();
    placeZones();
    periods_->clear();
    for (const PeriodChoice& choice : periodChoices()) {
        periods_->addItem(
            QString::fromLatin1(choice.text.data(), static_cast<qsizetype>(choice.text.size())));
    }
    periods_->setCurrentIndex(period_choice::kWholeGame);
    chart_->setPeriods(periodChoices()[period_choice::kWholeGame].range);
    scatter_.collectForEntry(wholeTeam);
    showZones();
    const QString leftOut = toQt(scatter_.leftOutText());
    showFittedText(*leftOut_, leftOut);
    leftOut_->setVisible(!leftOut.isEmpty());
}

// The list is as wide as its longest name needs, so the chosen player is shown whole: the
// group, the period list and the dialog widen with it, and the emblem and the buttons under
// them move across to stay centred.
void ShowScatter::fitPlayerList() {
    int widest = 0;
    for (int i = 0; i < players_->count(); ++i) {
        widest = std::max(widest, players_->fontMetrics().horizontalAdvance(players_->itemText(i)));
    }
    QStyleOptionComboBox option;
    option.initFrom(players_);
    const QRect field = players_->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, players_);
    // The style draws the text a pixel in from each side of its field.
    const int extra = widest + 2 - field.width();
    if (extra <= 0) {
        return;
    }
    const int columnLeft = playerGroup_->x();
    const int belowLists = periods_->geometry().bottom();
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == playerGroup_ || w == periods_ || w == leftOut_) {
            w->resize(w->width() + extra, w->height());
        } else if (!w->isWindow() && w->x() >= columnLeft && w->y() > belowLists) {
            w->move(w->x() + extra / 2, w->y());
        }
    }
    players_->resize(players_->width() + extra, players_->height());
    setFixedSize(width() + extra, height());
}

// Right of the control column, at the top; the dialog widens to hold it.
void ShowScatter::placeZones() {
    int right = 0;
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w != zones_ && w != leftOut_ && !w->isWindow()) {
            right = std::max(right, w->geometry().right() + 1);
        }
    }
    zones_->adjustSize();
    zones_->move(right + kMargin, kMargin);
    const int width = zones_->geometry().right() + 1 + kMargin;
    leftOut_->resize(width - 2 * kMargin, leftOut_->height());
    setFixedSize(width, std::max(height(), zones_->geometry().bottom() + 1 + kMargin));
}

void ShowScatter::showZones() {
    zones_->showTally(
        ZoneTally(scatter_.made(), scatter_.missed(), chart_->periods(), threePointArc_));
}

void ShowScatter::playerChanged(int index) {
    scatter_.collectForEntry(index);
    showZones();
    chart_->repaint();
}

void ShowScatter::periodChanged(int index) {
    if (index >= 0 && index < period_choice::kCount) {
        chart_->setPeriods(periodChoices()[static_cast<std::size_t>(index)].range);
        showZones();
    }
}
