// SPDX-License-Identifier: GPL-3.0-or-later
// The answer journal: every judged answer, one line each, appended to Daten/antworten.tsv the
// moment it is judged and never rewritten. It is the record the learning history can be rebuilt
// from. UTF-8, tab-separated, like lernstand.tsv; docs/learning.md describes the lines.
#pragma once

#include "LearningHistory.h"
#include "SaveResult.h"
#include "Settings.h"

#include <QDateTime>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

// The kind of game an answer was given in.
enum class AnswerMode {
    Easy,      // "leicht"
    Medium,    // "mittel"
    Hard,      // "schwer"
    Tutorial,  // "Lernmodus"
    Drill,     // "Schwächen üben"
};

// The mode of a game of the level; the settings keep the tutorial as a level. A drill is a mode
// of its own, whatever the level.
AnswerMode answerModeOf(Level level);

// Whether answers in the mode count for the learning history. The tutorial shows the answer
// beside the question, so what is answered there says nothing about what the player knows.
bool isGraded(AnswerMode mode);

struct JournalAnswer {
    // When the answer was judged; the journal keeps it to the second with its offset from UTC.
    QDateTime when;
    // The cell asked.
    CellKey key;
    // The element (tree game) or the table row (table game) the player chose, 1..32.
    int chosen = 0;
    bool right = false;
    GameType gameType = GameType::FindPath;
    AnswerMode mode = AnswerMode::Easy;
    // From the question to the answer.
    int milliseconds = 0;

    // Times are equal when they are the same moment, whatever their offsets.
    bool operator==(const JournalAnswer&) const = default;
};

// The player marked an earlier answer as a slip (a click gone astray): it does not count. The
// answer is known by its time, to the second, and its cell.
struct JournalSlip {
    QDateTime answered;
    CellKey key;
    // When the player marked it.
    QDateTime marked;

    bool operator==(const JournalSlip&) const = default;
};

using JournalEntry = std::variant<JournalAnswer, JournalSlip>;

// Seconds since the epoch, rounded down: the journal keeps its times to the second.
qint64 journalSeconds(const QDateTime& when);

// What a slip knows its answer by: the answer's time to the second (the same moment at any
// offset) and its cell, as one string; every pair of different answers gets different strings.
std::string answerIdentity(const QDateTime& when, const CellKey& key);

class AnswerJournal {
public:
    // What reading found.
    struct ReadReport {
        bool found = false;        // a file was there and could be read
        int skippedLines = 0;      // damaged lines, skipped; the lines around them count
        bool cutLastLine = false;  // the file ends inside a line (a crash while appending): skipped
        bool incomplete = false;   // the file was not read to its end: longer than MaxFileBytes, or
                                   // a read error halfway; the entries before were delivered
    };

    // What reading takes at most, so that a huge or garbage file cannot eat the memory or the
    // time. The file is read in pieces; it is never held whole.
    // Only the file's first MaxFileBytes bytes are read (some two million answers).
    static constexpr std::size_t MaxFileBytes = 256 * 1024 * 1024;
    // A longer line, as read or as written, is skipped.
    static constexpr std::size_t MaxLineBytes = 64 * 1024;

    explicit AnswerJournal(std::string path = "Daten/antworten.tsv");

    // Appends the entry's line, synced to the disk before the call returns; a new file gets the
    // version and header lines first. An entry that would not
    // read back (an invalid time, a row outside 1..32, text that is no UTF-8, a negative
    // duration, a line past MaxLineBytes) is refused and nothing is written.
    SaveResult append(const JournalAnswer& answer) const;
    SaveResult append(const JournalSlip& slip) const;

    // Every entry of the file, in file order.
    using EntrySink = std::function<void(JournalEntry&&)>;
    ReadReport read(const EntrySink& sink) const;
    // The same from the file's bytes.
    static ReadReport parse(std::string_view data, const EntrySink& sink);

    // What a replay did with the answers it read.
    struct ReplayReport {
        ReadReport read;
        int counted = 0;   // answers passed to the history
        int ungraded = 0;  // answers in the tutorial, left out
        int slips = 0;     // answers marked as slips, left out
    };
    // Passes every graded answer that was not marked as a slip to history.recordAnswer, in file
    // order, wherever in the file its slip stands. The answers add to what the history holds: a
    // history rebuilt from the journal alone starts empty (a LearningHistory not loaded).
    ReplayReport replayInto(LearningHistory& history) const;
    // The same from the file's bytes.
    static ReplayReport replay(std::string_view data, LearningHistory& history);

    // The version and header lines that start the file.
    static std::string firstLines();
    // The entry's line as append writes it, without its line feed; empty when it would not read
    // back.
    static std::string lineOf(const JournalEntry& entry);

    const std::string& path() const { return path_; }

private:
    SaveResult appendLine(const std::string& line) const;

    std::string path_;
};
