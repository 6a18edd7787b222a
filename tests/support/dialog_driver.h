#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// Works a dialog's controls by id, as a user would.
namespace dialog_driver {

void click(QWidget& dialog, int id);
// Replaces the edit's text by typing, so the edit's own limits apply.
void type(QWidget& dialog, int id, const QString& text);
QString text(QWidget& dialog, int id);            // an edit's or a static text's
void choose(QWidget& dialog, int id, int index);  // a drop-down list's entry
int chosen(QWidget& dialog, int id);
QString chosenText(QWidget& dialog, int id);
QStringList choices(QWidget& dialog, int id);      // a drop-down list's entries
void selectRow(QWidget& dialog, int id, int row);  // a list's entry, as a click does
int selectedRow(QWidget& dialog, int id);
QStringList entries(QWidget& dialog, int id);
bool isChecked(QWidget& dialog, int id);

}  // namespace dialog_driver

namespace dialog_driver {
// A left click at a point of the widget, in its own coordinates.
void clickAt(QWidget& widget, QPoint at);
}  // namespace dialog_driver
