// The learning history: for every cell of the knowledge base that was ever asked, how often it was
// asked and answered right, when it was asked last, and how well it is known. The game updates it
// after every evaluated answer and keeps it in Daten/lernstand.tsv, a tab-separated UTF-8 file
// that a spreadsheet opens.
#pragma once

#include "Fsrs.h"

#include <QDateTime>

#include <cstddef>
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

// The key of the knowledge base's cell (column 1.., row 1..32).
CellKey cellKeyOf(const KnowledgeBase& base, int column, int row);

struct CellRecord {
    CellKey key;
    int asked = 0;
    int right = 0;
    // Right answers in a row since the last wrong one.
    int streak = 0;
    // Local time, to the second; invalid when never asked.
    QDateTime lastAsked;
    // The scheduler's memory state after the last answer, to the 4 decimals the file holds;
    // stability 0 when there is none yet.
    MemoryState memory;

    bool operator==(const CellRecord&) const = default;
};

// How well a cell is known, from never asked to known.
enum class Mastery {
    NeverAsked,
    Weak,      // the last answer was wrong
    Learning,  // right once or twice in a row
    Known,     // right at least KnownStreak times in a row
};
constexpr int KnownStreak = 3;

// A missing record (nullptr) is never asked.
Mastery masteryOf(const CellRecord* record);

// Days from the record's last answer to now, as the scheduler counts them: a clock set back counts
// as no time passed, and a record without a last answer as 0.
double daysSinceLastAnswer(const CellRecord& record, const QDateTime& now);

class LearningHistory {
public:
    // What reading the file found.
    struct LoadReport {
        bool found = false;        // a file was there and could be read
        int skippedLines = 0;      // lines that could not be read as a cell and were ignored
        bool foreign = false;      // no header of ours: nothing was taken from it
    };

    // What reading takes at most, so that a huge or garbage file cannot eat the memory. The caps
    // on what is kept are measured on the lines as save() writes them, so everything kept reads
    // back whole at the next start.
    // Only the file's first MaxFileBytes bytes are read.
    static constexpr std::size_t MaxFileBytes = 64 * 1024 * 1024;
    // A longer line, as read or as written, is skipped.
    static constexpr std::size_t MaxLineBytes = 64 * 1024;
    // Lines beyond these are skipped.
    static constexpr std::size_t MaxRecords = 100000;
    static constexpr std::size_t MaxKeptBytes = 32 * 1024 * 1024;

    explicit LearningHistory(std::string path = "Daten/lernstand.tsv");

    // Replaces the records with what the file holds; keeps every line that reads.
    LoadReport load();
    // The same from the file's bytes.
    LoadReport parse(std::string_view data);

    // The largest stability the file holds; the model's is capped there.
    static constexpr double MaxStability = 1e6;

    // One evaluated answer for the cell, at the given time (kept to the second, in local time).
    // The memory state goes one review on, or starts with this answer when the cell has none or
    // no time of its last answer. The file holds rows 1..32 and UTF-8 text, as cellKeyOf gives
    // them.
    void recordAnswer(const CellKey& key, bool right, const QDateTime& when);

    // nullptr when the cell was never asked.
    const CellRecord* find(const CellKey& key) const;
    // In the order first asked (or as the file held them).
    const std::vector<CellRecord>& records() const { return records_; }

    // The file's content: version line, header line, one line per record.
    std::string serialized() const;
    // Writes the file in one step; false when it could not, whyNot (when given) then receives
    // "path: reason" in Windows-1252, as the options file and the high scores give it.
    bool save(std::string* whyNot = nullptr) const;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::vector<CellRecord> records_;
    std::unordered_map<std::string, std::size_t> index_;
};
