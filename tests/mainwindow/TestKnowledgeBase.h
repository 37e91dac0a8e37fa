// SPDX-License-Identifier: GPL-3.0-or-later
// The knowledge base most window tests play with, small enough to know every answer.
#pragma once

#include "KbFileBuilder.h"

#include <string>

// Column 1: six colours on paths 11..16; rows 11 and 15 hold the same answer, row 16 the same
// text with another picture. Column 2: shuffled in two columns of eleven. Column 3: sorted.
// Column 4 is empty.
inline std::string testKnowledgeBase()
{
    KbFileBuilder file(4, 16);
    file.name(1, "Farbe").name(2, "Zeichen<1>").name(3, "Zahl").name(4, "Leer");
    const char* colours[] = {"Rot", "Blau", "Gelb", "Weiss", "Rot", "Rot<astro:1>"};
    for (int i = 0; i < 6; ++i)
        file.cell(1, 11 + i, colours[i]);
    for (int row = 1; row <= 5; ++row)
        file.cell(2, row, "Z" + std::to_string(row) + "<astro:" + std::to_string(row) + ">");
    for (int row = 20; row <= 23; ++row)
        file.cell(3, row, "N" + std::to_string(row));
    return file.text();
}

// Three sorted columns of six cells on the paths 11..16: names, colours and numbers. Every cell
// differs, so a drill or the journal can tell each answer apart.
inline std::string namesColoursNumbersKnowledgeBase()
{
    KbFileBuilder file(3, 16);
    file.name(1, "Name").name(2, "Farbe").name(3, "Zahl");
    const char* names[] = {"Aleph", "Beth", "Gimel", "Daleth", "He", "Waw"};
    const char* colours[] = {"Gelb", "Blau", "Rot", "Gruen", "Violett", "Orange"};
    for (int i = 0; i < 6; ++i) {
        file.cell(1, 11 + i, names[i]);
        file.cell(2, 11 + i, colours[i]);
        file.cell(3, 11 + i, std::to_string(i + 1));
    }
    return file.text();
}
