#pragma once

#include <QRect>
#include <QString>

// A widget that paints a table of its own instead of holding item widgets: what it shows,
// cell by cell, so a screen reader can read it as a table with rows and cells.
class PaintedTable {
public:
    virtual ~PaintedTable() = default;

    virtual QString tableName() const = 0;
    virtual int tableRows() const = 0;
    virtual int tableColumns() const = 0;
    virtual QString columnHeader(int column) const = 0;
    virtual QString cellText(int row, int column) const = 0;
    // In the widget's own coordinates, where the cell stands as scrolled now.
    virtual QRect cellRect(int row, int column) const = 0;

    // Makes every widget that is a PaintedTable speak as one; each such widget calls it once.
    static void useAccessibleTables();
};
