#pragma once

#include <QString>
#include <QWidget>

// Every control carries its numeric id as its object name, so code and tests find it by id.
inline QString controlName(int id) {
    return QString::number(id);
}

inline void setControlId(QWidget* control, int id) {
    control->setObjectName(controlName(id));
}

template <typename W = QWidget>
W* findControl(const QWidget* root, int id) {
    return root->findChild<W*>(controlName(id));
}
