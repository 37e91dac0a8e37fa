// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the answer journal: every entry read is written back as a line that reads to the
// same entry, a replay passes on exactly the graded answers that are no slips, and an append to
// the file keeps every entry read before it and reads back as the last one.
#include "AnswerJournal.h"
#include "FuzzFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// The bytes a field takes in the file.
std::size_t escapedSize(const std::string& text)
{
    return text.size() + static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return c == '\t' || c == '\r' || c == '\n' || c == '\\';
    }));
}

// The moment and, where the file can hold it, the offset.
bool sameTime(const QDateTime& a, const QDateTime& b)
{
    return a == b && (a.offsetFromUtc() % 60 != 0 || a.offsetFromUtc() == b.offsetFromUtc());
}

void expectReadsBack(const JournalEntry& entry)
{
    const std::string line = AnswerJournal::lineOf(entry);
    // A line read at the cap may be too long to write again (a time without offset gains one);
    // the rest of a line besides column and cell takes less than 120 bytes.
    if (line.empty()) {
        const CellKey& key = std::visit([](const auto& e) -> const CellKey& { return e.key; }, entry);
        if (escapedSize(key.column) + escapedSize(key.cell) + 120 <= AnswerJournal::MaxLineBytes)
            std::abort();
        return;
    }
    std::vector<JournalEntry> back;
    const AnswerJournal::ReadReport report =
        AnswerJournal::parse(line + "\n", [&back](JournalEntry&& e) { back.push_back(std::move(e)); });
    if (line.size() > AnswerJournal::MaxLineBytes || report.skippedLines != 0 || back.size() != 1 || back[0] != entry)
        std::abort();
    if (const auto* answer = std::get_if<JournalAnswer>(&entry)) {
        if (!sameTime(answer->when, std::get<JournalAnswer>(back[0]).when))
            std::abort();
    } else {
        const auto& slip = std::get<JournalSlip>(entry);
        const auto& slipBack = std::get<JournalSlip>(back[0]);
        if (!sameTime(slip.answered, slipBack.answered) || !sameTime(slip.marked, slipBack.marked))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Local time as UTC, whatever the machine's zone: times without offset read the same in
    // every run.
    static const bool utc = setenv("TZ", "UTC", 1) == 0;
    (void)utc;

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<JournalEntry> read;
    const AnswerJournal::ReadReport report =
        AnswerJournal::parse(bytes, [&read](JournalEntry&& entry) { read.push_back(std::move(entry)); });
    if (!report.found)
        std::abort();
    const std::vector<JournalEntry>& entries = read;
    int answers = 0;
    for (const JournalEntry& entry : entries) {
        expectReadsBack(entry);
        answers += std::holds_alternative<JournalAnswer>(entry) ? 1 : 0;
    }

    LearningHistory history("unused");
    const AnswerJournal::ReplayReport replay = AnswerJournal::replay(bytes, history);
    int asked = 0;
    for (const CellRecord& record : history.records()) {
        if (record.asked < 1 || record.right > record.asked || record.streak > record.right)
            std::abort();
        asked += record.asked;
    }
    if (replay.read.skippedLines != report.skippedLines || replay.read.cutLastLine != report.cutLastLine
        || replay.counted + replay.ungraded + replay.slips != answers || asked != replay.counted)
        std::abort();

    // An append after whatever the file holds: a line cut short that lacked only its line feed
    // may read whole now, nothing read before is lost, and the new entry reads last.
    const AnswerJournal journal(writeFuzzFile("antworten.tsv", data, size));
    const QDateTime when(QDate(2026, 12, 16), QTime(13, 5, 9), Qt::OffsetFromUTC, 3600);
    const CellKey key{"Planet", 3, "Saturn <astro:6>"};
    const JournalEntry added = size % 2 == 0
        ? JournalEntry(JournalAnswer{when, key, 4, false, GameType::FindPath, AnswerMode::Drill, 2350})
        : JournalEntry(JournalSlip{when, key, when.addSecs(60)});
    const bool appended = std::visit([&journal](const auto& entry) { return journal.append(entry).ok(); }, added);
    std::vector<JournalEntry> after;
    const AnswerJournal::ReadReport afterReport =
        journal.read([&after](JournalEntry&& entry) { after.push_back(std::move(entry)); });
    if (!appended || afterReport.cutLastLine || after.size() < entries.size() + 1 || after.size() > entries.size() + 2
        || !std::equal(entries.begin(), entries.end(), after.begin()) || after.back() != added)
        std::abort();
    return 0;
}
