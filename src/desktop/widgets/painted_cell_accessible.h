#pragma once

#include <QAccessibleInterface>

class PaintedTable;
class QWidget;

// One cell of a painted table, or a column's header cell (row -1), for a screen reader. It
// reads its text from the table at every request, so it never shows a stale figure.
class PaintedCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    static constexpr int kHeaderRow = -1;

    // table is the table's own interface, which has the header cells as its first children.
    PaintedCellAccessible(QAccessibleInterface* table, const PaintedTable& painted, QWidget* view,
                          int row, int column);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    QAccessibleInterface* table_;
    const PaintedTable& painted_;
    QWidget* view_;
    int row_;
    int column_;
};
