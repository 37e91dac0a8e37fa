// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

bool installEnglishTranslation()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    // Owned by the application, so it lives as long as the application does; a second call finds
    // the one already installed.
    static QPointer<QTranslator> installed;
    if (installed && installed->parent() == application)
        return true;
    auto* translator = new QTranslator(application);
    if (!translator->load(QStringLiteral(":/i18n/quillmere_en.qm")) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}
