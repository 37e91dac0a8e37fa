// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementLabel.h"

#include "Cp1252.h"
#include "Element.h"
#include "KnowledgeBase.h"

#include <QCoreApplication>

QString elementLabel(const KnowledgeBase& base, int element)
{
    const std::optional<Element> e = Element::from(element);
    if (!e)
        return {};
    const QString label = (e->sphere() ? QCoreApplication::translate("ElementLabel", "Sephira %1")
                                       : QCoreApplication::translate("ElementLabel", "Pfad %1"))
                              .arg(element);
    const std::string text = base.GetCellText(1, element);
    const QString name = text == KnowledgeBase::NoValue
        ? QString()
        : cp1252ToUnicode(text).replace(QStringLiteral("||"), QStringLiteral(" ")).simplified();
    return name.isEmpty() ? label : label + QStringLiteral(" (") + name + QLatin1Char(')');
}
