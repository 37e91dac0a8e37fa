// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Sprache": German, English or the system's language. The texts and the knowledge base
// are chosen at start, so a change takes effect at the next start; the player is told so.
#include "Language.h"
#include "MainWindow.h"

#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>

void MainWindow::addLanguageMenu(QMenu* optionsMenu)
{
    QMenu* languageMenu = optionsMenu->addMenu(tr("Sprache"));
    auto* group = new QActionGroup(languageMenu);
    // Each language is named in itself, so that a player who reads only one finds it.
    const std::pair<Language, QString> choices[] = {
        {Language::German, QStringLiteral("Deutsch")},
        {Language::English, QStringLiteral("English")},
        {Language::System, tr("wie das System")},
    };
    for (const auto& [language, caption] : choices) {
        QAction* item = addSwitch(
            languageMenu, caption, [language](const Settings& s) { return s.language == language; },
            [language](Settings& s) { s.language = language; });
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this] {
            if (isShutDown() || spokenLanguage(session_->settings().language) == edition_.language)
                return;
            auto* note = new QMessageBox(QMessageBox::Information, QStringLiteral("Quillmere"),
                                         tr("Die Sprache wechselt beim nächsten Start von Quillmere."),
                                         QMessageBox::Ok, this);
            note->setObjectName(QStringLiteral("languageNote"));
            note->setAttribute(Qt::WA_DeleteOnClose);
            note->open();
        });
    }
}
