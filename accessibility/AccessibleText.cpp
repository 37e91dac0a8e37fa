// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleText.h"

#include "AccessibleEvents.h"
#include "AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

AccessibleText* textOf(const QWidget* box)
{
    return box->findChild<AccessibleText*>(QString(), Qt::FindDirectChildrenOnly);
}

class TextBoxInterface : public QAccessibleWidget {
public:
    explicit TextBoxInterface(QWidget* box) : QAccessibleWidget(box, textOf(box)->role()) {}

    QString text(QAccessible::Text kind) const override
    {
        const AccessibleText* text = textOf(widget());
        if (kind == QAccessible::Name && text)
            return text->text();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

QAccessibleInterface* createTextBoxInterface(QWidget* box)
{
    return new TextBoxInterface(box);
}

AccessibleText::AccessibleText(QWidget* box, std::function<QString()> text, QAccessible::Role role)
    : QObject(box), text_(std::move(text)), role_(role), told_(this->text())
{
}

void AccessibleText::textChanged()
{
    const QString now = text();
    if (now == told_)
        return;
    told_ = now;
    // A name, not a value: Qt's AT-SPI bridge passes a value change on only for objects with a
    // numeric value, and "1:20" or a question is none.
    QAccessibleEvent event(parent(), QAccessible::NameChanged);
    sendAccessibleEvent(&event);
}

AccessibleText* makeAccessibleText(QWidget* box, std::function<QString()> text,
                                   QAccessible::Role role)
{
    delete textOf(box);
    auto* made = new AccessibleText(box, std::move(text), role);
    useLibraryInterface(box);
    return made;
}
