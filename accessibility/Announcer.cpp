// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include "AccessibleEvents.h"
#include "AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace {

// The label inside the notification that carries the news. Orca reads a notification by its
// labels and leaves out a label whose text the notification's own name holds, so the news is here
// and the notification itself stays nameless.
class MessageInterface : public QAccessibleInterface {
public:
    explicit MessageInterface(Announcer* announcer) : announcer_(announcer) {}

    bool isValid() const override { return announcer_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return announcer_ ? announcer_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return announcer_ ? QAccessible::queryAccessibleInterface(announcer_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && announcer_ ? announcer_->message() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return announcer_ ? QRect(announcer_->mapToGlobal(QPoint(0, 0)), announcer_->size())
                          : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !announcer_ || !announcer_->isVisible();
        return state;
    }

private:
    QPointer<Announcer> announcer_;
};

class AnnouncerInterface : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(QWidget* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }
    ~AnnouncerInterface() override
    {
        if (messageId_)
            QAccessible::deleteAccessibleInterface(messageId_);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? QString() : QAccessibleWidget::text(kind);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index != 0)
            return nullptr;
        if (!messageId_) {
            messageId_ = QAccessible::registerAccessibleInterface(
                new MessageInterface(static_cast<Announcer*>(widget())));
        }
        return QAccessible::accessibleInterface(messageId_);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return messageId_ && child == QAccessible::accessibleInterface(messageId_) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    mutable QAccessible::Id messageId_ = 0;
};

} // namespace

QAccessibleInterface* createAnnouncerInterface(QWidget* announcer)
{
    return new AnnouncerInterface(announcer);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // One pixel that paints nothing: a screen reader may take an object without size for one
    // that is not on the screen.
    setGeometry(0, 0, 1, 1);
    useLibraryInterface(this);
}

void Announcer::announce(const QString& message)
{
    message_ = message;
    // The new text first, so that a reader that reads the notification on "showing" gets it.
    QAccessibleEvent textChanged(this, QAccessible::NameChanged);
    textChanged.setChild(0);
    sendAccessibleEvent(&textChanged);
    QAccessibleEvent showing(this, QAccessible::ObjectShow);
    sendAccessibleEvent(&showing);
}
