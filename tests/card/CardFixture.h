// SPDX-License-Identifier: GPL-3.0-or-later
// A player's own small knowledge base and a history, for the tests of the element card: path 13
// has a name, a meaning, a picture without text and a two-line cell, and no colour; sphere 6 a
// name, a meaning and a colour with a picture; path 20 nothing.
#pragma once

#include "CardLines.h"
#include "KbFileBuilder.h"
#include "KnowledgeBase.h"
#include "LearningHistory.h"
#include "TempDir.h"

#include <QColor>
#include <QDateTime>
#include <QPixmap>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

struct CardFixture {
    static KbFileBuilder file()
    {
        KbFileBuilder file(5, 24);
        file.name(1, "Name").name(2, "Bedeutung").name(3, "Zeichen").name(4, "Intelligenz").name(5, "Farbe");
        file.cell(1, 6, "Tiphareth").cell(2, 6, "Sch\xF6nheit").cell(5, 6, "Gelb_<astro:4+5>");
        file.cell(1, 13, "Gimel").cell(2, 13, "Kamel").cell(3, 13, "_<heb:3>").cell(4, 13, "Einigende||Intelligenz");
        return file;
    }

    // The day of the fixture's answers, at noon.
    static QDateTime answered() { return QDateTime(QDate(2024, 5, 1), QTime(12, 0)); }

    // One answer per mark: '+' right, '-' wrong, a second apart from noon of answered().
    void answer(int column, int row, std::string_view marks)
    {
        for (const char mark : marks)
            history.recordAnswer(cellKeyOf(base, column, row), mark == '+', answered().addSecs(++answers));
    }

    // Pictures of a size and colour of their own for each markup; every markup asked is kept.
    CellPictures pictures()
    {
        return [this](const std::string& markup) {
            asked.push_back(markup);
            QPixmap picture(static_cast<int>(20 * markup.size()), 30);
            picture.fill(QColor(200, 40, 40));
            return picture;
        };
    }

    TempDir dir;
    KnowledgeBase base{nullptr, dir.write("Kabb.odb", file().text())};
    LearningHistory history{dir.path("lernstand.tsv")};
    int answers = 0;
    std::vector<std::string> asked;
};
