#include "desktop/widgets/painted_table_accessible.h"

#include <QAccessible>
#include <QWidget>

#include "desktop/widgets/painted_cell_accessible.h"
#include "desktop/widgets/painted_table.h"

namespace {

QAccessibleInterface* paintedTableFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const auto* table = dynamic_cast<const PaintedTable*>(object);
    return widget && table ? new PaintedTableAccessible(widget, *table) : nullptr;
}

}  // namespace

void PaintedTable::useAccessibleTables() {
    static const bool installed = [] {
        QAccessible::installFactory(paintedTableFactory);
        return true;
    }();
    (void)installed;
}

PaintedTableAccessible::PaintedTableAccessible(QWidget* widget, const PaintedTable& table)
    : QAccessibleWidget(widget, QAccessible::Table), table_(table) {}

PaintedTableAccessible::~PaintedTableAccessible() {
    for (QAccessible::Id id : std::as_const(cells_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QString PaintedTableAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString own = QAccessibleWidget::text(t);
        return own.isEmpty() ? table_.tableName() : own;
    }
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* PaintedTableAccessible::cell(int row, int column) const {
    const QPair<int, int> key(row, column);
    if (const auto found = cells_.constFind(key); found != cells_.constEnd()) {
        return QAccessible::accessibleInterface(*found);
    }
    auto* made = new PaintedCellAccessible(const_cast<PaintedTableAccessible*>(this), table_,
                                           widget(), row, column);
    cells_.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

QAccessibleInterface* PaintedTableAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        return nullptr;
    }
    return cell(row, column);
}

int PaintedTableAccessible::columnCount() const {
    return table_.tableColumns();
}

int PaintedTableAccessible::rowCount() const {
    return table_.tableRows();
}

int PaintedTableAccessible::childCount() const {
    return columnCount() * (rowCount() + 1);
}

QAccessibleInterface* PaintedTableAccessible::child(int index) const {
    const int columns = columnCount();
    if (index < 0 || columns == 0 || index >= childCount()) {
        return nullptr;
    }
    return cell(index / columns + PaintedCellAccessible::kHeaderRow, index % columns);
}

int PaintedTableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* c = dynamic_cast<const PaintedCellAccessible*>(child);
    if (!c || c->parent() != this) {
        return -1;
    }
    return (c->rowIndex() - PaintedCellAccessible::kHeaderRow) * columnCount() + c->columnIndex();
}

QAccessibleInterface* PaintedTableAccessible::childAt(int x, int y) const {
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (table_.cellRect(row, column).contains(local)) {
                return cell(row, column);
            }
        }
    }
    return nullptr;
}

QString PaintedTableAccessible::columnDescription(int column) const {
    return table_.columnHeader(column);
}

QString PaintedTableAccessible::rowDescription(int row) const {
    return table_.cellText(row, 0);
}

void* PaintedTableAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : QAccessibleWidget::interface_cast(type);
}
