#pragma once

#include <QAbstractScrollArea>
#include <QSize>

#include "desktop/widgets/painted_table.h"

class Stat;

// The scrolling table of the statistics window. It holds no data of its own: it draws the
// Stat of the running statistics command. Its scroll ranges follow the table's real size, so
// every row of a long roster and every column can be brought into view; a step is five "W"s
// across and one "W" down in the system font. Besides the arrow and page keys, Home and End
// go to the first and the last row, Ctrl+Home and Ctrl+End to the top left and bottom right.
// With the keyboard focus its frame takes the highlight colour, as an edit field's does. A
// screen reader reads it as a table: the player's name, then the value columns.
class ShowStatsWindow : public QAbstractScrollArea, public PaintedTable {
    Q_OBJECT
public:
    ShowStatsWindow(QWidget* parent, const Stat& stat);

    // The table's size in pixels; call after the Stat changed its number of records.
    QSize tableSize() const { return tableSize_; }
    void tableChanged();

    // The table offset the scroll bars stand at.
    QPoint scrollOffset() const;

    QString tableName() const override;
    int tableRows() const override;
    int tableColumns() const override;
    QString columnHeader(int column) const override;
    QString cellText(int row, int column) const override;
    QRect cellRect(int row, int column) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateScrollRanges();

    const Stat& stat_;
    QSize tableSize_;
};
