#include "desktop/widgets/painted_cell_accessible.h"

#include <QWidget>

#include "desktop/widgets/painted_table.h"

PaintedCellAccessible::PaintedCellAccessible(QAccessibleInterface* table,
                                             const PaintedTable& painted, QWidget* view, int row,
                                             int column)
    : table_(table), painted_(painted), view_(view), row_(row), column_(column) {}

bool PaintedCellAccessible::isValid() const {
    const PaintedTable& t = painted_;
    return column_ >= 0 && column_ < t.tableColumns() && row_ >= kHeaderRow && row_ < t.tableRows();
}

QAccessibleInterface* PaintedCellAccessible::parent() const {
    return table_;
}

QAccessibleInterface* PaintedCellAccessible::table() const {
    return parent();
}

QString PaintedCellAccessible::text(QAccessible::Text t) const {
    if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value)) {
        return QString();
    }
    return row_ == kHeaderRow ? painted_.columnHeader(column_) : painted_.cellText(row_, column_);
}

QRect PaintedCellAccessible::rect() const {
    if (!isValid()) {
        return QRect();
    }
    const QRect local = painted_.cellRect(row_ == kHeaderRow ? 0 : row_, column_);
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role PaintedCellAccessible::role() const {
    return row_ == kHeaderRow ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QAccessible::State PaintedCellAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    state.invalid = !isValid();
    return state;
}

void* PaintedCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
}

QList<QAccessibleInterface*> PaintedCellAccessible::columnHeaderCells() const {
    if (row_ == kHeaderRow) {
        return {};
    }
    return {table_->child(column_)};
}
