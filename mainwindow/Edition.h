// SPDX-License-Identifier: GPL-3.0-or-later
// The files of the language the game speaks: German is the game's own; the English edition plays
// the English knowledge base and shows the English help, and keeps the learning history under the
// German base's names, so that one history serves both languages.
#pragma once

#include "Settings.h"

#include <functional>
#include <string>

struct Edition {
    Language language = Language::German;
    std::string knowledgeBase = "Daten/Kabb.odb";
    std::string helpText = "Daten/help.txt";
    // The knowledge base whose names the history keeps for the cells of knowledgeBase; empty when
    // it is knowledgeBase itself.
    std::string historyNames;
};

// The edition of the spoken language (German or English) in the working directory. A file of the
// English edition that is not there gives way to the German one: a player's own Daten/Kabb.odb
// (the launcher then offers no English base) is played in both languages.
Edition editionFor(Language spoken, const std::function<bool(const std::string&)>& fileExists);
