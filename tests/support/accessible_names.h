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

// The controls of the window the keyboard can reach.
inline QList<QWidget*> focusableControls(QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // A window of its own (a dialog the window owns) is walked on its own.
        if (widget->window() == &window && widget->focusPolicy() != Qt::NoFocus &&
            widget->isVisibleTo(&window) && !partOfAControl(widget)) {
            controls << widget;
        }
    }
    return controls;
}

// All a screen reader says of a control: the group it stands in (a parent other than the
// window), the label tied to it, its name and its description.
inline QString everythingSaid(QWidget& window, QWidget* widget) {
    QStringList said;
    if (widget->parentWidget() != &window) {
        said << accessibleName(widget->parentWidget());
    }
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget)) {
        for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
            said << label->text(QAccessible::Name);
        }
    }
    said << accessibleName(widget) << accessibleDescription(widget);
    said.removeAll(QString());
    return said.join(QStringLiteral(", "));
}

// What two controls of the window both say, so that a screen reader user cannot tell them
// apart; each once.
inline QStringList sharedNames(QWidget& window) {
    QStringList seen;
    QStringList shared;
    for (QWidget* widget : focusableControls(window)) {
        const QString said = everythingSaid(window, widget);
        if (seen.contains(said) && !shared.contains(said)) {
            shared << said;
        }
        seen << said;
    }
    return shared;
}

// Every control of the window the keyboard can reach that a screen reader could not name:
// "class objectName" of each, empty when every one has a name.
inline QStringList namelessControls(QWidget& window) {
    QStringList nameless;
    if (accessibleName(&window).isEmpty()) {
        nameless << QStringLiteral("the window %1").arg(window.objectName());
    }
    for (QWidget* widget : focusableControls(window)) {
        if (accessibleName(widget).isEmpty()) {
            nameless << QStringLiteral("%1 %2").arg(
                QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        }
    }
    return nameless;
}
