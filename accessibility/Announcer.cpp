#include "Announcer.h"

#include "AccessibleEvents.h"
#include "AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AnnouncerInterface : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(QWidget* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const Announcer*>(widget())->message();
        return QAccessibleWidget::text(kind);
    }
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
    setGeometry(0, 0, 0, 0);
    useLibraryInterface(this);
}

void Announcer::announce(const QString& message)
{
    message_ = message;
    // The new name first, so that a reader that fetches the text on "showing" gets the new one.
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    sendAccessibleEvent(&nameChanged);
    QAccessibleEvent showing(this, QAccessible::ObjectShow);
    sendAccessibleEvent(&showing);
}
