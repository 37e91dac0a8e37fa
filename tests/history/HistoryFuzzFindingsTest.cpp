// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs the fuzzer found, kept in fuzz/findings/history/: each must now keep the history file's
// promises. What a read keeps is written so that it reads back to the same records and the same
// bytes, with nothing to back up; one more answer for each cell keeps that true.
#include "HistoryRecords.h"
#include "LearningHistory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const QDateTime ReadAt = localTime(2026, 12, 16, 13, 5, 9);

void expectReadsBack(const LearningHistory& history)
{
    const std::string written = history.serialized();
    LearningHistory again("unused");
    const LearningHistory::LoadReport report = again.parse(written, ReadAt);
    EXPECT_FALSE(report.needsBackup());
    EXPECT_EQ(report.futureTimes, 0);
    EXPECT_EQ(again.records(), history.records());
    EXPECT_EQ(again.serialized(), written);
}

TEST(HistoryFuzzFindings, EveryFindingReadsBackAsWrittenBeforeAndAfterAnAnswer)
{
    int findings = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUILLMERE_HISTORY_FINDINGS)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        LearningHistory history("unused");
        history.parse(bytes, ReadAt);
        expectReadsBack(history);
        const std::vector<CellRecord> read = history.records();
        for (const CellRecord& record : read) {
            for (const bool right : {false, true})
                history.recordAnswer(record.key, right, ReadAt);
        }
        expectReadsBack(history);
        ++findings;
    }
    EXPECT_GT(findings, 0);
}

} // namespace
