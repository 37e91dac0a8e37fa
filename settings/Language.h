// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the game speaks: the player's choice, or the system's when the player leaves it
// to the system. German is the game's own language; English is the only other one.
#pragma once

#include "Settings.h"

// The language the environment asks for, by the variables a program's messages follow: the first
// entry of LANGUAGE when it is set, else the first of LC_ALL, LC_MESSAGES and LANG that is set.
// English when that names English ("en", "en_GB.UTF-8", ...), German for anything else, "C"
// included. Arguments are the variables' values, null when unset.
Language languageOfEnvironment(const char* language, const char* lcAll, const char* lcMessages, const char* lang);

// The same for this process's environment.
Language systemLanguage();

// German or English: the choice itself, or the system's language for Language::System.
Language spokenLanguage(Language chosen);
