// SPDX-License-Identifier: GPL-3.0-or-later
#include "Edition.h"

Edition editionFor(Language spoken, const std::function<bool(const std::string&)>& fileExists)
{
    Edition edition;
    if (spoken != Language::English)
        return edition;
    edition.language = Language::English;
    if (fileExists("Daten/Kabb.en.odb")) {
        edition.historyNames = edition.knowledgeBase;
        edition.knowledgeBase = "Daten/Kabb.en.odb";
    }
    if (fileExists("Daten/help.en.txt"))
        edition.helpText = "Daten/help.en.txt";
    return edition;
}
