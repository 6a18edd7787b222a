#pragma once

#include <QString>

class QLabel;
class QWidget;

// A label's text as a screen reader says it: without the mnemonic's ampersand and the colour
// of a field label ("&Files:" is "Files").
QString spokenLabel(const QString& text);

// Ties a label to the field it names: the label becomes its buddy, so a mnemonic in it jumps
// to the field and a screen reader names the field by it. A list takes the name itself, as a
// list's accessible table does not ask its buddy.
void tieLabel(QLabel& label, QWidget& field);
