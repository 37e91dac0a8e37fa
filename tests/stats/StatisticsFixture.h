// SPDX-License-Identifier: GPL-3.0-or-later
// A small knowledge base and journal entries made by hand, for the tests of the "Verlauf". The
// tests run in Berlin's zone (BerlinTime.cpp): local days start at midnight there.
#pragma once

#include "AnswerJournal.h"
#include "KbFileBuilder.h"
#include "KnowledgeBase.h"
#include "LearningHistory.h"
#include "Statistics.h"
#include "TempDir.h"

#include <QDateTime>

#include <vector>

struct StatisticsFixture {
    // Column 1 "Name" has all 32 rows, column 2 "Farbe" the ten spheres: 42 cells.
    static std::string kbText()
    {
        KbFileBuilder file(2, 16);
        file.name(1, "Name").name(2, "Farbe").fill(1, 1, 32).fill(2, 1, 10);
        return file.text();
    }

    // A local time in May 2024 (summer time, +02:00).
    static QDateTime may(int day, int hour, int minute = 0, int second = 0)
    {
        return QDateTime(QDate(2024, 5, day), QTime(hour, minute, second));
    }

    CellKey cell(int column, int row) const { return cellKeyOf(base, column, row); }

    static JournalAnswer answer(const CellKey& key, bool right, const QDateTime& when,
        AnswerMode mode = AnswerMode::Easy)
    {
        return {when, key, key.row, right, GameType::FindPath, mode, 1500};
    }

    static JournalSlip slip(const JournalAnswer& answer)
    {
        return {answer.when, answer.key, answer.when.addSecs(20)};
    }

    Statistics compute(const std::vector<JournalEntry>& entries) const
    {
        return computeStatistics(entries, history, base, now);
    }

    TempDir dir;
    KnowledgeBase base{nullptr, dir.write("Kabb.odb", kbText())};
    LearningHistory history{dir.path("lernstand.tsv")};
    // 20 May 2024, 18:00: the past days run from 21 April to today.
    QDateTime now = may(20, 18);
};
