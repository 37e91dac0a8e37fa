// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252, the encoding of every text the game keeps: the knowledge base, the high-score names
// and the program's own German texts. Qt has no codec for it, and Latin-1 differs in 0x80..0x9F.
#pragma once

#include <QString>

#include <string>

QString cp1252ToUnicode(const std::string& bytes);

// Characters that Windows-1252 cannot hold become replacement (a question mark by default).
std::string unicodeToCp1252(const QString& text, char replacement = '?');

// True when the character has a Windows-1252 byte.
bool isCp1252Encodable(char32_t codePoint);
