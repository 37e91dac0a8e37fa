// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerLog.h"

#include "Conversions.h"
#include "LineList.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QMessageBox>

#include <algorithm>
#include <climits>
#include <filesystem>

namespace {

// How long an answer waits for another instance's save of the history.
constexpr int LockWaitMilliseconds = 2000;

// The journal's file beside the history's.
std::string journalPathBeside(const std::string& historyPath)
{
    return std::filesystem::path(historyPath).replace_filename("antworten.tsv").generic_string();
}

} // namespace

AnswerLog::AnswerLog(QWidget* parent, std::string historyPath, LineList& debug)
    : parent_(parent)
    , debug_(debug)
    , history_(std::move(historyPath))
    , journal_(journalPathBeside(history_.path()))
    , saveNotice_(parent,
          QCoreApplication::translate("AnswerLog", "Der Lernstand konnte nicht gespeichert werden (%1)."))
    , journalNotice_(parent,
          QCoreApplication::translate("AnswerLog", "Das Antwortprotokoll konnte nicht gespeichert werden (%1)."))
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
    // No file, or a foreign one safe in its backup: the history is built anew from the journal.
    // A file with damaged lines keeps every line that reads (those count answers from before the
    // journal too); the journal only fills in the cells of the lines that were lost.
    const bool missing = !report.found && !report.unreadable;
    const bool backedUp = !report.backupPath.empty();
    if (missing || (report.foreign && backedUp))
        rebuildFromJournal();
    else if (report.skippedLines > 0 && backedUp)
        fillInFromJournal();
    const QString notice = problemNotice(report);
    if (!notice.isEmpty())
        tellLoadProblem(notice);
}

bool AnswerLog::rebuildFromJournal()
{
    LearningHistory rebuilt(history_.path());
    const AnswerJournal::ReplayReport replay = journal_.replayInto(rebuilt);
    if (!replay.read.found)
        return false;
    history_ = std::move(rebuilt);
    debug_.Add(history_.path() + ": aus " + journal_.path() + " neu aufgebaut (" + IntToStr(replay.counted)
               + " Antworten)");
    save();
    return true;
}

void AnswerLog::fillInFromJournal()
{
    LearningHistory fromJournal(history_.path());
    if (!journal_.replayInto(fromJournal).read.found)
        return;
    int filledIn = 0;
    for (const CellRecord& record : fromJournal.records())
        filledIn += history_.addMissing(record) ? 1 : 0;
    if (filledIn == 0)
        return;
    debug_.Add(history_.path() + ": " + IntToStr(filledIn) + " Zelle(n) aus " + journal_.path() + " erg\xE4nzt");
    save();
}

void AnswerLog::tellLoadProblem(const QString& message)
{
    if (loadNotice_) {
        loadNotice_(message);
        return;
    }
    // Window-modal and without a loop of its own: the answer that read the history goes on at once.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quillmere"), message, QMessageBox::Ok, parent_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void AnswerLog::save()
{
    const SaveResult saved = history_.save();
    unsaved_ = !saved;
    // A history withheld from saving was told about with the load's notice already.
    if (!saved && !history_.savingWithheld())
        saveNotice_.report(saved.whyNot());
}

// A second instance of the game in the same folder may have saved since this one read the file:
// its answers are taken in, so that this save does not write over them. Only a clean file of
// ours is taken, and only when every answer of this session reached the file.
void AnswerLog::takeInOtherSaves()
{
    if (unsaved_ || history_.savingWithheld())
        return;
    LearningHistory onDisk(history_.path());
    const LearningHistory::LoadReport report = onDisk.load();
    if (report.found && report.problem() == LearningHistory::Problem::None)
        history_ = std::move(onDisk);
}

void AnswerLog::changeAndSave(const std::function<void()>& change)
{
    // Without the lock (a read-only folder) the change is saved all the same.
    QLockFile lock(QString::fromStdString(history_.path() + ".lock"));
    lock.tryLock(LockWaitMilliseconds);
    takeInOtherSaves();
    change();
    save();
}

void AnswerLog::record(const KnowledgeBase& base, const Miss& answer, bool right, AnswerMode mode, const QDateTime& when)
{
    // Read (and rebuilt) before the journal takes this answer, so that it counts once.
    loadOnce();
    const qint64 milliseconds = sinceQuestion_.isValid() ? sinceQuestion_.elapsed() : 0;
    const JournalAnswer entry{when, cellKeyOf(base, answer.column, answer.askedRow), answer.chosenRow, right,
        answer.gameType, mode, static_cast<int>(std::min<qint64>(milliseconds, INT_MAX))};
    if (const SaveResult appended = journal_.append(entry); !appended)
        journalNotice_.report(appended.whyNot());
    ++answered_;
    gameAnswers_.push_back({entry.key, right, when, isGraded(mode)});
    if (!right) {
        misses_.push_back(answer);
        missAnswers_.push_back(gameAnswers_.size() - 1);
    }
    // The tutorial shows the answer beside the question: what is answered there is no grade.
    if (!isGraded(mode))
        return;
    changeAndSave([&] {
        const auto known = [&](const auto& cell) { return cell.first == entry.key; };
        if (std::none_of(cellsBefore_.begin(), cellsBefore_.end(), known)) {
            const CellRecord* before = history_.find(entry.key);
            cellsBefore_.emplace_back(entry.key, before ? std::optional(*before) : std::nullopt);
        }
        history_.recordAnswer(entry.key, right, when);
    });
}

bool AnswerLog::graded(std::size_t miss) const
{
    return miss < missAnswers_.size() && gameAnswers_[missAnswers_[miss]].graded;
}

bool AnswerLog::takeBack(std::size_t miss, const QDateTime& now)
{
    if (!graded(miss) || gameAnswers_[missAnswers_[miss]].takenBack)
        return false;
    GameAnswer& slip = gameAnswers_[missAnswers_[miss]];
    slip.takenBack = true;
    if (const SaveResult appended = journal_.append(JournalSlip{slip.when, slip.key, now}); !appended)
        journalNotice_.report(appended.whyNot());
    // The cell as before the game, and the game's other answers to it once more.
    const auto before = std::find_if(cellsBefore_.begin(), cellsBefore_.end(),
                                     [&](const auto& cell) { return cell.first == slip.key; });
    changeAndSave([&] {
        history_.restoreCell(slip.key, before->second);
        for (const GameAnswer& answer : gameAnswers_) {
            if (answer.key == slip.key && answer.graded && !answer.takenBack)
                history_.recordAnswer(answer.key, answer.right, answer.when);
        }
    });
    return true;
}
