// SPDX-License-Identifier: GPL-3.0-or-later
// Catches the accessibility events that the library hands to Qt for the platform's screen-reader
// bridge. Qt's own update handler cannot serve: it sees nothing while no bridge is active, and the
// offscreen platform has none. What is logged is read through the events' Qt interfaces.
#pragma once

#include "AccessibleEvents.h"

#include <QAccessible>
#include <QString>

#include <ostream>
#include <utility>
#include <vector>

struct SeenEvent {
    QAccessible::Event type;
    QObject* object;
    int child;
    // The name of the object the event is about, read when the event came.
    QString name;
    // For a state change: whether it says "disabled" changed.
    bool disabledChanged = false;

    bool operator==(const SeenEvent&) const = default;
};

inline void PrintTo(const SeenEvent& event, std::ostream* out)
{
    *out << "event 0x" << std::hex << int(event.type) << std::dec << " on " << event.object
         << " child " << event.child << " \"" << event.name.toStdString() << "\""
         << (event.disabledChanged ? " disabled changed" : "");
}

class AccessibilityEvents {
public:
    AccessibilityEvents()
    {
        previous_ = watchAccessibleEvents([this](QAccessibleEvent* event) { record(event); });
    }
    ~AccessibilityEvents() { watchAccessibleEvents(std::move(previous_)); }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    // The events about one object (or about its items), in the order they came.
    std::vector<SeenEvent> about(const QObject* object) const
    {
        std::vector<SeenEvent> found;
        for (const SeenEvent& event : seen) {
            if (event.object == object)
                found.push_back(event);
        }
        return found;
    }

    std::vector<SeenEvent> seen;

private:
    void record(QAccessibleEvent* event)
    {
        SeenEvent logged{event->type(), event->object(), event->child(), {}};
        if (QAccessibleInterface* about = event->accessibleInterface())
            logged.name = about->text(QAccessible::Name);
        if (event->type() == QAccessible::StateChanged)
            logged.disabledChanged =
                static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().disabled;
        seen.push_back(logged);
    }

    AccessibleEventWatcher previous_;
};
