#include "AnswerLog.h"

#include "Conversions.h"
#include "LineList.h"

AnswerLog::AnswerLog(QWidget* parent, std::string historyPath, LineList& debug)
    : debug_(debug)
    , history_(std::move(historyPath))
    , saveNotice_(parent, QStringLiteral("Der Lernstand konnte"))
{
}

const LearningHistory& AnswerLog::history()
{
    loadOnce();
    return history_;
}

void AnswerLog::loadOnce()
{
    if (loaded_)
        return;
    loaded_ = true;
    const LearningHistory::LoadReport report = history_.load();
    // The debug list speaks Windows-1252, like the knowledge base's reports.
    if (report.foreign)
        debug_.Add(history_.path() + ": kein Lernstand, wird beim n\xE4" "chsten Speichern ersetzt");
    else if (report.skippedLines > 0)
        debug_.Add(history_.path() + ": " + IntToStr(report.skippedLines) + " unlesbare Zeile(n) \xFC" "bergangen");
}

void AnswerLog::record(const KnowledgeBase& base, const Miss& answer, bool right, const QDateTime& when)
{
    loadOnce();
    history_.recordAnswer(cellKeyOf(base, answer.column, answer.askedRow), right, when);
    ++answered_;
    if (!right)
        misses_.push_back(answer);
    std::string whyNot;
    if (!history_.save(&whyNot))
        saveNotice_.report(whyNot);
}
