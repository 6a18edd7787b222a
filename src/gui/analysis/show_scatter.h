#pragma once

#include <functional>

#include "core/records/league_rules.h"
#include "core/stats/period_range.h"
#include "desktop/platform/modal_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPrinter;
class ScatterInfo;
class ShotChartView;
class ShotZonesView;

// The "Shot Analysis" dialog: the court with the made and missed field goals of the whole
// team, one player or the opponents, for the whole game or one period, and beside it their
// figures in all and by court zone. Print prints the
// chart at once through the function it is given; Setup Printer sets up the printer. It
// opens on "Whole Team" and "Whole Game" and ends with 1.
class ShowScatter : public ModalDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TRANSLATE_NOOP("ShowScatter", "Shot Analysis");
    static constexpr const char* kPrintTitle = "Corvane Hoopsheet Shot Analysis";

    // Prints the chart of the current selection for the period range.
    using PrintChart =
        std::function<void(QWidget* owner, QPrinter& printer, const ScatterInfo& scatter,
                           PeriodRange periods, ThreePointArc threePointArc)>;

    ShowScatter(QWidget* parent, ScatterInfo& scatter, QPrinter& printer,
                ThreePointArc threePointArc, PrintChart print);

    ShotChartView* chart() const { return chart_; }
    ShotZonesView* zones() const { return zones_; }
    const ScatterInfo& scatter() const { return scatter_; }

protected:
    void setupWindow() override;

private:
    void buildControls();
    void fitPlayerList();
    void playerChanged(int index);
    void periodChanged(int index);
    void placeZones();
    void showZones();

    ScatterInfo& scatter_;
    QPrinter& printer_;
    ThreePointArc threePointArc_;
    PrintChart print_;
    ShotChartView* chart_ = nullptr;
    ShotZonesView* zones_ = nullptr;
    QGroupBox* playerGroup_ = nullptr;
    QComboBox* players_ = nullptr;
    QComboBox* periods_ = nullptr;
    QLabel* leftOut_ = nullptr;
};
