// SPDX-License-Identifier: GPL-3.0-or-later
// The learning history: for every cell of the knowledge base that was ever asked, how often it was
// asked and answered right, when it was asked last, and how well it is known. The game updates it
// after every evaluated answer and keeps it in Daten/lernstand.tsv, a tab-separated UTF-8 file
// that a spreadsheet opens. A file the next save would cut is copied to lernstand.tsv.bak first.
#pragma once

#include "Fsrs.h"
#include "SaveResult.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class KnowledgeBase;

// A cell is known by its column's title, its row and its content as the knowledge base writes it
// (text and picture markup), all in UTF-8; an edited cell thus starts afresh.
struct CellKey {
    std::string column;
    int row = 0;
    std::string cell;

    bool operator==(const CellKey&) const = default;
};

// The key of the knowledge base's cell (column 1.., row 1..32), in the names of its HistoryNames().
CellKey cellKeyOf(const KnowledgeBase& base, int column, int row);

// The key as one string, for maps and sets: column and cell may hold any character, so no
// separator alone keeps every pair of keys apart; the column's length in front does.
std::string cellKeyText(const CellKey& key);

struct CellRecord {
    CellKey key;
    int asked = 0;
    int right = 0;
    // Right answers in a row since the last wrong one.
    int streak = 0;
    // The instant of the last answer, to the second, with the offset from UTC the local time had
    // then (Qt::OffsetFromUTC), so that a change of time zone or of summer time moves nothing;
    // invalid when never asked.
    QDateTime lastAsked;
    // The scheduler's memory state after the last answer, to the 4 decimals the file holds;
    // stability 0 when there is none yet.
    MemoryState memory;
    // The results of the latest answers, oldest first, at most RecentResults of them: 'r' right,
    // 'f' wrong. Shorter than asked (or than RecentResults) when the history did not keep them
    // then: a file written before it did, or one an older version answered in.
    std::string recent;

    bool operator==(const CellRecord&) const = default;
};

constexpr std::size_t RecentResults = 5;
// True when recent holds the last min(asked, RecentResults) results, so the drill can go by them.
bool knowsRecentResults(const CellRecord& record);

// How well a cell is known, from never asked to known, as the memory model predicts it.
enum class Mastery {
    NeverAsked,
    Weak,      // the last answer was wrong, or the predicted recall is below WeakRecall
    Learning,  // the predicted recall is between WeakRecall and the target retention
    Known,     // the predicted recall is at least the target retention (0.9)
};
constexpr double WeakRecall = 0.7;
// A cell without a memory state (a file from before the history kept one) is known after this
// many right answers in a row.
constexpr int KnownStreak = 3;

// The cell's mastery at now. A missing record (nullptr) is never asked.
Mastery masteryOf(const CellRecord* record, const QDateTime& now);
// The cell's predicted recall at now, 0..1; nothing without a memory state.
std::optional<double> recallOf(const CellRecord& record, const QDateTime& now);
// When the cell falls due: the moment its predicted recall falls to the target retention (its last
// answer plus the model's interval, counted from now for a last answer after now). Invalid without
// a memory state.
QDateTime dueAt(const CellRecord& record, const QDateTime& now);
// The end of now's local day: what is due before it is due today.
QDateTime endOfDay(const QDateTime& now);

// The time of the record's last answer as the schedule counts from it: a time after now (the clock
// was set forward for that answer and back since) counts as now. Invalid without a last answer.
QDateTime lastAnswerAsOf(const CellRecord& record, const QDateTime& now);

// Days from the record's last answer to now, as the scheduler counts them: a last answer after now
// counts as no time passed, and a record without a last answer as 0.
double daysSinceLastAnswer(const CellRecord& record, const QDateTime& now);

class LearningHistory {
public:
    // What a load found that the player is told about, the weightiest first.
    enum class Problem {
        None,
        Unreadable,
        TooLarge,
        Foreign,
        NewerVersion,
        Windows1252,
        LoneStateColumn,
        DamagedLines,
    };

    // What reading the file found, and what was done so that the next save loses nothing of it.
    struct LoadReport {
        // The file read.
        std::string path;
        bool found = false;        // a file was there and could be read
        // A file is there but could not be read (no permission, a read error): it is left as it
        // is, and the history is not saved over it until the next load.
        bool unreadable = false;
        int skippedLines = 0;      // lines that could not be read as a cell and were ignored
        bool foreign = false;      // no header of ours: nothing was taken from it
        bool newerVersion = false; // its version line names a later version than this one writes
        // Its header was not UTF-8: the whole file was read as Windows-1252, as a spreadsheet
        // saves it, which loses nothing; the next save writes it in UTF-8.
        bool windows1252 = false;
        // Only one of the columns Stabilität and Schwierigkeit: the other's values are not read.
        bool loneStateColumn = false;
        // Longer than MaxFileBytes: only its start was read.
        bool tooLarge = false;
        // Last answers later than the time of reading, taken as that time (a clock that was set
        // forward and back). They cost no line and get no backup.
        int futureTimes = 0;

        // Where the file's bytes were copied before a save could lose any of them (the file's
        // path with ".bak"); empty when none was needed or the copy failed.
        std::string backupPath;
        // Why the copy could not be made (Windows-1252, as save() gives reasons); the history is
        // then not saved over the file until the next load.
        std::string backupFailure;

        // True when the next save would lose something the file holds: it gets a backup first.
        bool needsBackup() const
        {
            return skippedLines > 0 || foreign || newerVersion || windows1252 || loneStateColumn || tooLarge;
        }
        // The weightiest finding; None for a file (or none) that a save takes over whole.
        Problem problem() const;
    };

    // What reading takes at most, so that a huge or garbage file cannot eat the memory. The caps
    // on what is kept are measured on the lines as save() writes them, so everything kept reads
    // back whole at the next start.
    // Only the file's first MaxFileBytes bytes are read.
    static constexpr std::size_t MaxFileBytes = 64 * 1024 * 1024;
    // A longer line, as read or as written, is skipped; a longer header is none of ours.
    static constexpr std::size_t MaxLineBytes = 64 * 1024;
    // Lines beyond these are skipped.
    static constexpr std::size_t MaxRecords = 100000;
    static constexpr std::size_t MaxKeptBytes = 32 * 1024 * 1024;

    explicit LearningHistory(std::string path = "Daten/lernstand.tsv");

    // Replaces the records with what the file holds; keeps every line that reads. When the next
    // save would lose anything of the file, the file is first copied to backupPathOf(path()),
    // replacing an older copy; when that copy fails, save() leaves the file alone until the next
    // load. Last answers after now count as now.
    LoadReport load(const QDateTime& now = QDateTime::currentDateTime());
    // The same from the file's bytes, without backup.
    LoadReport parse(std::string_view data, const QDateTime& now = QDateTime::currentDateTime());

    // Where load() copies a file that a save would cut.
    static std::string backupPathOf(const std::string& path) { return path + ".bak"; }

    // The largest stability the file holds; the model's is capped there.
    static constexpr double MaxStability = 1e6;

    // One evaluated answer for the cell, at the given time (kept to the second, with the local
    // time's offset from UTC). The memory state goes one review on, or starts with this answer
    // when the cell has none or no time of its last answer. The file holds rows 1..32 and UTF-8
    // text, as cellKeyOf gives them.
    void recordAnswer(const CellKey& key, bool right, const QDateTime& when);

    // nullptr when the cell was never asked.
    const CellRecord* find(const CellKey& key) const;
    // Takes the record of a cell the history does not hold (one rebuilt from the answer journal
    // for a line a damaged file lost); false, and nothing changes, when it holds the cell.
    bool addMissing(const CellRecord& record);
    // Puts the cell back as the record gives it, or as never asked when there is none (an answer
    // taken back). The columns the file had besides ours stay with the cell while it is held.
    void restoreCell(const CellKey& key, const std::optional<CellRecord>& record);
    // In the order first asked (or as the file held them).
    const std::vector<CellRecord>& records() const { return records_; }

    // The file's content: version line, the comments the file had before its header, the header
    // line, one line per record. Columns the file had besides ours follow ours, as they were.
    std::string serialized() const;
    // Writes the file in one step. Refused while savingWithheld().
    SaveResult save() const;
    // True after a load that found a file it could neither read nor copy: saving over it would
    // lose what it holds, so save() does not, until the next load.
    bool savingWithheld() const { return savingWithheld_; }

    const std::string& path() const { return path_; }

private:
    void clear();

    std::string path_;
    std::vector<CellRecord> records_;
    std::unordered_map<std::string, std::size_t> index_;
    // Per record, the fields of the file's columns besides ours, each after a tab, as read.
    std::vector<std::string> laterFields_;
    // The names of those columns, each after a tab.
    std::string laterColumns_;
    std::size_t laterColumnCount_ = 0;
    // The comment lines before the header, without their line feed.
    std::vector<std::string> comments_;
    bool savingWithheld_ = false;
};

// What the player is told once about the file that load() read, in German (the window shows it in
// a message box); empty when there is nothing to tell.
QString problemNotice(const LearningHistory::LoadReport& report);
