#include "support/dialog_driver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "desktop/platform/control_id.h"

namespace dialog_driver {
namespace {

// A control of another widget type counts as missing. qFatal does not return, so the reference is
// always valid.
template <typename W>
W& control(QWidget& dialog, int id) {
    W* w = findControl<W>(&dialog, id);
    if (w == nullptr) {
        qFatal("no control %d of the expected kind in %s", id, qPrintable(dialog.objectName()));
    }
    return *w;
}

// The edit of an edit field, or of an editable combo box.
QLineEdit& editOf(QWidget& dialog, int id) {
    if (auto* combo = findControl<QComboBox>(&dialog, id); combo && combo->lineEdit()) {
        return *combo->lineEdit();
    }
    return control<QLineEdit>(dialog, id);
}

}  // namespace

void click(QWidget& dialog, int id) {
    control<QAbstractButton>(dialog, id).click();
}

void type(QWidget& dialog, int id, const QString& text) {
    QLineEdit& edit = editOf(dialog, id);
    edit.selectAll();
    edit.del();
    // One character at a time, as typed: the edit refuses each one it cannot take.
    for (QChar c : text) {
        edit.insert(QString(c));
    }
}

QString text(QWidget& dialog, int id) {
    // Tries an edit first without failing; the label lookup after it is the one that ends the
    // program when neither exists.
    if (auto* edit = findControl<QLineEdit>(&dialog, id)) {
        return edit->text();
    }
    return control<QLabel>(dialog, id).text();
}

void choose(QWidget& dialog, int id, int index) {
    // This emits currentIndexChanged if the index changes, but not activated, which Qt sends for
    // user choices.
    control<QComboBox>(dialog, id).setCurrentIndex(index);
}

int chosen(QWidget& dialog, int id) {
    return control<QComboBox>(dialog, id).currentIndex();
}

QString chosenText(QWidget& dialog, int id) {
    return control<QComboBox>(dialog, id).currentText();
}

QStringList choices(QWidget& dialog, int id) {
    auto& list = control<QComboBox>(dialog, id);
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) {
        texts << list.itemText(i);
    }
    return texts;
}

void selectRow(QWidget& dialog, int id, int row) {
    control<QListWidget>(dialog, id).setCurrentRow(row);
}

void doubleClickRow(QWidget& dialog, int id, int row) {
    auto& list = control<QListWidget>(dialog, id);
    list.setCurrentRow(row);
    // What a double click on the row tells the list's owner; a dialog that was never shown
    // has laid out no rows to click on.
    emit list.itemDoubleClicked(list.item(row));
}

int selectedRow(QWidget& dialog, int id) {
    auto& list = control<QListWidget>(dialog, id);
    QList<QListWidgetItem*> selected = list.selectedItems();
    // Goes by the selection, not the current row, as a list can have a current row with nothing
    // selected. Gives -1 for no selection.
    return selected.isEmpty() ? -1 : list.row(selected.front());
}

QStringList entries(QWidget& dialog, int id) {
    auto& list = control<QListWidget>(dialog, id);
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) {
        texts << list.item(i)->text();
    }
    return texts;
}

bool isChecked(QWidget& dialog, int id) {
    return control<QAbstractButton>(dialog, id).isChecked();
}

}  // namespace dialog_driver

namespace dialog_driver {

void clickAt(QWidget& widget, QPoint at) {
    const QPointF point(at);
    QMouseEvent move(QEvent::MouseMove, point, widget.mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so events on the stack are fine. It goes to this
    // widget itself, even when a child lies under the point. No release follows the press.
    QCoreApplication::sendEvent(&widget, &move);
    QMouseEvent press(QEvent::MouseButtonPress, point, widget.mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
}

}  // namespace dialog_driver
