// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the learning history's file: whatever parse keeps, serialized() writes so that it
// reads back to the same records, with no line skipped, and writes the same bytes again. A read
// that asks for no backup has lost no line, and no last answer lies after the time of reading.
// One more answer keeps that true.
#include "LearningHistory.h"

#include <QDateTime>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

const QDateTime ReadAt(QDate(2026, 12, 16), QTime(13, 5, 9));

void expectReadsBack(const LearningHistory& history)
{
    const std::string text = history.serialized();
    LearningHistory again("unused");
    const LearningHistory::LoadReport report = again.parse(text, ReadAt);
    if (!report.found || report.needsBackup() || report.futureTimes != 0 || again.records() != history.records()
        || again.serialized() != text)
        std::abort();
}

// The lines that hold something, as parse counts them: a byte-order mark goes, a carriage return
// before the line feed belongs to it, and a line of nothing but tabs is empty.
struct Lines {
    std::size_t filled = 0;
    std::size_t versionLines = 0;
    bool header = false;
};

Lines linesOf(std::string_view text)
{
    constexpr std::string_view VersionPrefix = "# Quillmere Lernstand, Version ";
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    Lines lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.find_first_not_of('\t') == std::string_view::npos)
            continue;
        ++lines.filled;
        const std::string_view number = line.substr(std::min(line.size(), VersionPrefix.size()));
        if (line.starts_with(VersionPrefix) && !number.empty()
            && number.find_first_not_of("0123456789") == std::string_view::npos)
            ++lines.versionLines;
        lines.header = lines.header || !line.starts_with('#');
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    LearningHistory history("unused");
    const LearningHistory::LoadReport report = history.parse(input, ReadAt);
    if (!report.found || (report.foreign && !history.records().empty()))
        std::abort();
    if (problemNotice(report).isEmpty() != (report.problem() == LearningHistory::Problem::None))
        std::abort();
    for (const CellRecord& record : history.records()) {
        if (history.find(record.key) != &record || record.right > record.asked || record.streak > record.right
            || (record.lastAsked.isValid() && record.lastAsked > ReadAt))
            std::abort();
    }
    // Without a backup every line of the file is in what a save writes: the version line is
    // written anew, and a header when there was none.
    if (!report.needsBackup()) {
        const Lines read = linesOf(input);
        const Lines written = linesOf(history.serialized());
        if (written.filled != read.filled - read.versionLines + (read.header ? 1 : 2))
            std::abort();
    }
    expectReadsBack(history);

    if (!history.records().empty()) {
        const CellRecord& first = history.records().front();
        const CellKey key = first.key;
        const int asked = first.asked;
        const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
        history.recordAnswer(key, size % 2 == 0, when);
        if (history.find(key)->asked < asked || masteryOf(history.find(key), when) == Mastery::NeverAsked)
            std::abort();
        expectReadsBack(history);
    }
    return 0;
}
