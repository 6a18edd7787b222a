#include "desktop/widgets/field_label.h"

#include <QAbstractItemView>
#include <QLabel>

namespace {
const QString kAmpersand = QStringLiteral("&");
const QString kLiteralAmpersand = QStringLiteral("&&");
const QString kPlaceholder = QStringLiteral("\x01");
}  // namespace

QString spokenLabel(const QString& text) {
    QString spoken = text;
    // "&&" is a shown ampersand; a single one marks the mnemonic.
    spoken.replace(kLiteralAmpersand, kPlaceholder).remove(kAmpersand);
    spoken.replace(kPlaceholder, kAmpersand);
    spoken = spoken.trimmed();
    if (spoken.endsWith(QLatin1Char(':'))) {
        spoken.chop(1);
    }
    return spoken.trimmed();
}

void tieLabel(QLabel& label, QWidget& field) {
    label.setBuddy(&field);
    if (qobject_cast<QAbstractItemView*>(&field) != nullptr && field.accessibleName().isEmpty()) {
        field.setAccessibleName(spokenLabel(label.text()));
    }
}
