// SPDX-License-Identifier: GPL-3.0-or-later
// A small knowledge base and a learning history with cells in every state of mastery, for the
// tests of the "Lernstand" window.
#pragma once

#include "KbFileBuilder.h"
#include "KnowledgeBase.h"
#include "LearningHistory.h"
#include "TempDir.h"

#include <QDateTime>

#include <string_view>

struct LearningFixture {
    // Column 1 "Name" has all 32 rows, column 2 only the paths (row 11 a picture without text),
    // column 3 only the spheres.
    static KbFileBuilder file()
    {
        KbFileBuilder file(3, 24);
        file.name(1, "Name").name(2, "Farbe_K\xF6nigsskala").name(3, "Gottesname");
        file.fill(1, 1, 32).fill(2, 12, 32).fill(3, 1, 10);
        file.cell(2, 11, "_<heb:1>");
        return file;
    }

    // Most cells are answered in one sitting an hour before now, so those answered right last are
    // fresh in mind (known) and those missed last weak; the cells meant to be in learning were
    // answered days before, so that their predicted recall has fallen below the target since.
    LearningFixture()
    {
        answer(1, 1, "+++");      // known
        answer(1, 2, "+-");       // weak
        answer(1, 3, "+", 5);     // learning
        answer(1, 6, "-+++");     // known after a wrong answer
        answer(1, 11, "+++");
        answer(1, 12, "-");
        answer(1, 13, "-++", 1);  // learning after a wrong answer
        answer(2, 11, "+++");
        answer(2, 12, "+-");
        answer(3, 1, "++++");
        answer(3, 2, "+++");
        answer(3, 3, "++", 5);    // learning
        // Answers to a cell that has been edited since: they do not count for the new content.
        for (int i = 0; i < 3; ++i)
            history.recordAnswer({"Name", 5, "alter Inhalt"}, true, nextTime());
    }

    // One answer per mark: '+' right, '-' wrong, in one sitting daysBefore days before the others.
    void answer(int column, int row, std::string_view marks, int daysBefore = 0)
    {
        for (const char mark : marks)
            history.recordAnswer(cellKeyOf(base, column, row), mark == '+', nextTime().addDays(-daysBefore));
    }

    QDateTime nextTime() { return Sitting.addSecs(++answers); }

    // When the answers were given, and the time the tests look at them.
    static inline const QDateTime Sitting{QDate(2024, 5, 1), QTime(12, 0)};
    static inline const QDateTime Now{QDate(2024, 5, 1), QTime(13, 0)};

    TempDir dir;
    KnowledgeBase base{nullptr, dir.write("Kabb.odb", file().text())};
    LearningHistory history{dir.path("lernstand.tsv")};
    int answers = 0;
};
