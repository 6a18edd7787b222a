#include "desktop/widgets/accessible_group.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* groupFactory(const QString&, QObject* object) {
    auto* group = qobject_cast<AccessibleGroup*>(object);
    return group ? new QAccessibleWidget(group, QAccessible::Grouping) : nullptr;
}

}  // namespace

AccessibleGroup::AccessibleGroup(const QString& name, QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(groupFactory);
        return true;
    }();
    (void)installed;
    setAccessibleName(name);
}
