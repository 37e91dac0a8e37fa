// Any bytes as the learning history's file: whatever parse keeps, serialized() writes so that it
// reads back to the same records, with no line skipped, and writes the same bytes again. One
// more answer keeps that true.
#include "LearningHistory.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void expectReadsBack(const LearningHistory& history)
{
    const std::string text = history.serialized();
    LearningHistory again("unused");
    const LearningHistory::LoadReport report = again.parse(text);
    if (!report.found || report.foreign || report.skippedLines != 0 || again.records() != history.records()
        || again.serialized() != text)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LearningHistory history("unused");
    const LearningHistory::LoadReport report =
        history.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!report.found || (report.foreign && !history.records().empty()))
        std::abort();
    for (const CellRecord& record : history.records()) {
        if (history.find(record.key) != &record || record.right > record.asked || record.streak > record.right)
            std::abort();
    }
    expectReadsBack(history);

    if (!history.records().empty()) {
        const CellRecord& first = history.records().front();
        const CellKey key = first.key;
        const int asked = first.asked;
        history.recordAnswer(key, size % 2 == 0, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        if (history.find(key)->asked < asked || masteryOf(history.find(key)) == Mastery::NeverAsked)
            std::abort();
        expectReadsBack(history);
    }
    return 0;
}
