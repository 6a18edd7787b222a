#pragma once

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QStringList>
#include <QWidget>

// What a screen reader says for a widget: its accessible name.
inline QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

inline QString accessibleDescription(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description).trimmed() : QString();
}

// The parts of a composite control (a combo box's text field, a spin box's, a list's viewport)
// speak through the control itself.
inline bool partOfAControl(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return widget->focusProxy() != nullptr ||
           (parent && (qobject_cast<const QComboBox*>(parent) ||
                       qobject_cast<const QAbstractSpinBox*>(parent)));
}

// Every control of the window the keyboard can reach that a screen reader could not name:
// "class objectName" of each, empty when every one has a name.
inline QStringList namelessControls(QWidget& window) {
    QStringList nameless;
    if (accessibleName(&window).isEmpty()) {
        nameless << QStringLiteral("the window %1").arg(window.objectName());
    }
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // A window of its own (a dialog the window owns) is walked on its own.
        if (widget->window() != &window || widget->focusPolicy() == Qt::NoFocus ||
            !widget->isVisibleTo(&window) || partOfAControl(widget)) {
            continue;
        }
        if (accessibleName(widget).isEmpty()) {
            nameless << QStringLiteral("%1 %2").arg(
                QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        }
    }
    return nameless;
}
