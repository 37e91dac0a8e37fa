// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementLabel.h"

#include "Cp1252.h"
#include "Element.h"
#include "KnowledgeBase.h"

QString elementLabel(const KnowledgeBase& base, int element)
{
    const std::optional<Element> e = Element::from(element);
    if (!e)
        return {};
    const QString label = QLatin1String(e->kindName()) + QLatin1Char(' ') + QString::number(element);
    const std::string text = base.GetCellText(1, element);
    const QString name = text == KnowledgeBase::NoValue
        ? QString()
        : cp1252ToUnicode(text).replace(QStringLiteral("||"), QStringLiteral(" ")).simplified();
    return name.isEmpty() ? label : label + QStringLiteral(" (") + name + QLatin1Char(')');
}
