#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "desktop/platform/modal_dialog.h"

class QComboBox;
class QLabel;
class QPrinter;
class ShowStatsWindow;
class Stat;

// The "Statistics" dialog: the table of the Stat, sortable by any column, with the export,
// the printer set-up and the print request. It accumulates the Stat when it opens, and only
// then; the order last shown stays for the export and the printout. Results: 1 OK, 141 Print.
// It opens at its designed size and may be made larger: the table grows with it and the
// controls under it keep to the bottom (the buttons to the bottom right).
class ShowStats : public ModalDialog {
    Q_OBJECT
public:
    ShowStats(QWidget* parent, Stat& stat, QPrinter& printer);

    ShowStatsWindow* table() const { return table_; }
    const Stat& stat() const { return stat_; }

protected:
    void setupWindow() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A control under the table, where it stands at the designed size.
    struct Anchored {
        QWidget* control;
        QRect designed;
        bool toRight;  // moves with the right edge
        bool stretch;  // grows with the width
    };

    void buildControls();
    void anchor(QWidget* control, bool toRight, bool stretch = false);
    void placeControls();
    void sortChanged(int key);
    void exportTable();
    void setupPrinter();

    Stat& stat_;
    QPrinter& printer_;
    ShowStatsWindow* table_ = nullptr;
    QComboBox* sortBy_ = nullptr;
    QLabel* leftOut_ = nullptr;
    QString leftOutText_;
    QSize designed_;
    std::vector<Anchored> anchored_;
};
