// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEvents.h"

#include <QAccessible>

#include <utility>

namespace {

AccessibleEventWatcher& watcher()
{
    static AccessibleEventWatcher current;
    return current;
}

} // namespace

void sendAccessibleEvent(QAccessibleEvent* event)
{
    if (watcher())
        watcher()(event);
    QAccessible::updateAccessibility(event);
}

AccessibleEventWatcher watchAccessibleEvents(AccessibleEventWatcher next)
{
    return std::exchange(watcher(), std::move(next));
}
