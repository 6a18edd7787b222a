#pragma once

#include <QWidget>

// A plain container that draws nothing and that a screen reader reads as a named group, such
// as radio buttons that belong together without a frame around them.
class AccessibleGroup : public QWidget {
    Q_OBJECT
public:
    AccessibleGroup(const QString& name, QWidget* parent);
};
