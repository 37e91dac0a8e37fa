// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleFactory.h"

#include "AccessibleItems.h"
#include "AccessibleText.h"
#include "Announcer.h"

#include <QAccessible>
#include <QWidget>

namespace {

QAccessibleInterface* libraryFactory(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (qobject_cast<Announcer*>(widget))
        return createAnnouncerInterface(widget);
    if (widget->findChild<AccessibleItems*>(QString(), Qt::FindDirectChildrenOnly))
        return createItemBoxInterface(widget);
    if (widget->findChild<AccessibleText*>(QString(), Qt::FindDirectChildrenOnly))
        return createTextBoxInterface(widget);
    return nullptr;
}

} // namespace

void useLibraryInterface(QWidget* widget)
{
    // Qt asks the factory installed last first, so this one comes before Qt's own for widgets.
    static const bool installed = [] {
        QAccessible::installFactory(libraryFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Qt keeps the interface it made once for an object; one made before the box got its helper
    // would hide the box's items for good.
    if (QAccessibleInterface* earlier = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(earlier));
}
