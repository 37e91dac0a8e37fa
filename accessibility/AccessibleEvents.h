// SPDX-License-Identifier: GPL-3.0-or-later
// Every event this library sends goes through here to Qt, which hands it to the platform's
// screen-reader bridge. Qt drops events while no bridge is active (always so on the offscreen
// platform), so a watcher set here sees them regardless: the tests watch through it.
#pragma once

#include <functional>

class QAccessibleEvent;

using AccessibleEventWatcher = std::function<void(QAccessibleEvent* event)>;

void sendAccessibleEvent(QAccessibleEvent* event);
// Sets the watcher (an empty one for none) and gives back the one set before.
AccessibleEventWatcher watchAccessibleEvents(AccessibleEventWatcher watcher);
