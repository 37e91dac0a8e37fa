// SPDX-License-Identifier: GPL-3.0-or-later
// The answer journal's lines, appending them durably, reading them back and replaying them into
// the learning history.
#include "AnswerJournal.h"

#include "Cp1252.h"
#include "TextFile.h"
#include "TsvFields.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

qint64 journalSeconds(const QDateTime& when)
{
    const qint64 milliseconds = when.toMSecsSinceEpoch();
    return milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
}

std::string answerIdentity(const QDateTime& when, const CellKey& key)
{
    return std::to_string(journalSeconds(when)) + ':' + cellKeyText(key);
}

namespace {

constexpr std::string_view VersionLine = "# Quillmere Antworten, Version 1";
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
// The game asks the ten spheres and the twenty-two paths.
constexpr int LastRow = 32;

// Every line starts with its kind; the header names the columns of an answer.
constexpr std::string_view HeaderKind = "Art";
constexpr std::string_view AnswerKind = "Antwort";
constexpr std::string_view SlipKind = "Versehen";

// An answer's fields. Later versions add theirs after the last; a reader ignores what it does not
// know. The line ends in a word, never in a number or free text, so that a line cut short by a
// crash does not read as whole even after a line feed is put behind it.
enum AnswerField : std::size_t {
    AnswerArt,
    AnswerZeit,
    AnswerSpalte,
    AnswerZeile,
    AnswerZelle,
    Gewaehlt,
    Ergebnis,
    Millisekunden,
    Spielart,
    Modus,
    AnswerFieldCount
};
// The names in UTF-8 whatever the compiler takes the source for.
constexpr std::array<std::string_view, AnswerFieldCount> AnswerColumnNames{
    "Art", "Zeit", "Spalte", "Zeile", "Zelle", "Gew\xC3\xA4hlt", "Ergebnis", "Millisekunden", "Spielart", "Modus"};

// A slip's fields: the answer's time and cell in the answer's columns, then when it was marked.
enum SlipField : std::size_t {
    SlipArt,
    SlipAnswered,
    SlipSpalte,
    SlipZeile,
    SlipZelle,
    SlipMarked,
    SlipFieldCount
};

// The words of the file. None is the start of another of its field, so a cut word is no word.
constexpr std::string_view RightWord = "richtig";
constexpr std::string_view WrongWord = "falsch";
constexpr std::array<std::pair<GameType, std::string_view>, 2> GameTypeWords{{
    {GameType::FindPath, "Eigenschaft-->Pfad"},
    {GameType::FindProperty, "Pfad-->Eigenschaft"},
}};
constexpr std::array<std::pair<AnswerMode, std::string_view>, 5> ModeWords{{
    {AnswerMode::Easy, "leicht"},
    {AnswerMode::Medium, "mittel"},
    {AnswerMode::Hard, "schwer"},
    {AnswerMode::Tutorial, "Lernmodus"},
    {AnswerMode::Drill, "Drill"},
}};

template <typename Value, std::size_t Size>
std::string_view wordOf(const std::array<std::pair<Value, std::string_view>, Size>& words, Value value)
{
    for (const auto& [known, word] : words) {
        if (known == value)
            return word;
    }
    return {};
}

template <typename Value, std::size_t Size>
std::optional<Value> valueOf(const std::array<std::pair<Value, std::string_view>, Size>& words, std::string_view text)
{
    for (const auto& [value, word] : words) {
        if (word == text)
            return value;
    }
    return std::nullopt;
}

// The offsets of the world's time zones lie within 14 hours of UTC.
constexpr int MaxOffsetSeconds = 14 * 3600;

// ---------------------------------------------------------------------------------------------
// Writing

// "yyyy-MM-ddTHH:mm:ss+hh:mm", the wall time with its offset from UTC; false for an invalid time
// or one beyond the four-digit years.
bool appendTime(std::string& out, const QDateTime& when)
{
    if (!when.isValid())
        return false;
    QDateTime wall = when;
    int offset = when.offsetFromUtc();
    // An offset of odd seconds (the local mean times before time zones) is no offset of the file.
    if (offset % 60 != 0 || std::abs(offset) > MaxOffsetSeconds) {
        wall = when.toUTC();
        offset = 0;
    }
    const QDate date = wall.date();
    const QTime time = wall.time();
    if (date.year() < 1 || date.year() > 9999)
        return false;
    tsv::appendWallTime(out,
        {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), offset}, 'T', "");
    return true;
}

void appendKey(std::string& out, const CellKey& key)
{
    tsv::appendEscaped(out, key.column);
    out += '\t';
    out += std::to_string(key.row);
    out += '\t';
    tsv::appendEscaped(out, key.cell);
}

// The line without its line feed; false when a time cannot be written.
bool appendAnswer(std::string& out, const JournalAnswer& answer)
{
    out += AnswerKind;
    out += '\t';
    if (!appendTime(out, answer.when))
        return false;
    out += '\t';
    appendKey(out, answer.key);
    out += '\t';
    out += std::to_string(answer.chosen);
    out += '\t';
    out += answer.right ? RightWord : WrongWord;
    out += '\t';
    out += std::to_string(answer.milliseconds);
    out += '\t';
    out += wordOf(GameTypeWords, answer.gameType);
    out += '\t';
    out += wordOf(ModeWords, answer.mode);
    return true;
}

bool appendSlip(std::string& out, const JournalSlip& slip)
{
    out += SlipKind;
    out += '\t';
    if (!appendTime(out, slip.answered))
        return false;
    out += '\t';
    appendKey(out, slip.key);
    out += '\t';
    return appendTime(out, slip.marked);
}

// ---------------------------------------------------------------------------------------------
// Reading

// "yyyy-MM-ddTHH:mm:ss" (a blank for the T is taken too) with a real date and time of day,
// followed by its offset ("+01:00", "-05:30", "Z"); without one it is local time.
std::optional<QDateTime> timeOf(std::string_view text)
{
    constexpr std::string_view Pattern = "0000-00-00T00:00:00";
    if (text.size() < Pattern.size())
        return std::nullopt;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        const bool fits = Pattern[i] == '0' ? isDigit(text[i]) : text[i] == Pattern[i] || (i == 10 && text[i] == ' ');
        if (!fits)
            return std::nullopt;
    }
    const auto number = [text](std::size_t at, std::size_t width) {
        int value = 0;
        for (std::size_t i = at; i < at + width; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    const std::string_view offset = text.substr(Pattern.size());
    QDateTime when;
    if (offset.empty()) {
        when = QDateTime(date, time);
    } else if (offset == "Z") {
        when = QDateTime(date, time, Qt::UTC);
    } else {
        if (offset.size() != 6 || (offset[0] != '+' && offset[0] != '-') || !isDigit(offset[1]) || !isDigit(offset[2])
            || offset[3] != ':' || !isDigit(offset[4]) || !isDigit(offset[5]))
            return std::nullopt;
        const int hours = number(Pattern.size() + 1, 2);
        const int minutes = number(Pattern.size() + 4, 2);
        const int seconds = (hours * 60 + minutes) * 60;
        if (minutes > 59 || seconds > MaxOffsetSeconds)
            return std::nullopt;
        when = QDateTime(date, time, Qt::OffsetFromUTC, offset[0] == '-' ? -seconds : seconds);
    }
    if (!when.isValid())
        return std::nullopt;
    return when;
}

std::optional<CellKey> keyOf(std::string_view column, std::string_view row, std::string_view cell)
{
    std::optional<std::string> columnText = tsv::unescaped(column);
    const std::optional<int> rowNumber = tsv::numberOf(row);
    std::optional<std::string> cellText = tsv::unescaped(cell);
    if (!columnText || !rowNumber || *rowNumber < 1 || *rowNumber > LastRow || !cellText)
        return std::nullopt;
    return CellKey{std::move(*columnText), *rowNumber, std::move(*cellText)};
}

std::optional<JournalAnswer> answerOf(const std::vector<std::string_view>& fields)
{
    if (fields.size() < AnswerFieldCount)
        return std::nullopt;
    std::optional<QDateTime> when = timeOf(fields[AnswerZeit]);
    std::optional<CellKey> key = keyOf(fields[AnswerSpalte], fields[AnswerZeile], fields[AnswerZelle]);
    const std::optional<int> chosen = tsv::numberOf(fields[Gewaehlt]);
    const std::string_view result = fields[Ergebnis];
    const std::optional<int> milliseconds = tsv::numberOf(fields[Millisekunden]);
    const std::optional<GameType> gameType = valueOf(GameTypeWords, fields[Spielart]);
    const std::optional<AnswerMode> mode = valueOf(ModeWords, fields[Modus]);
    if (!when || !key || !chosen || *chosen < 1 || *chosen > LastRow || (result != RightWord && result != WrongWord)
        || !milliseconds || !gameType || !mode)
        return std::nullopt;
    return JournalAnswer{
        std::move(*when), std::move(*key), *chosen, result == RightWord, *gameType, *mode, *milliseconds};
}

std::optional<JournalSlip> slipOf(const std::vector<std::string_view>& fields)
{
    if (fields.size() < SlipFieldCount)
        return std::nullopt;
    std::optional<QDateTime> answered = timeOf(fields[SlipAnswered]);
    std::optional<CellKey> key = keyOf(fields[SlipSpalte], fields[SlipZeile], fields[SlipZelle]);
    std::optional<QDateTime> marked = timeOf(fields[SlipMarked]);
    if (!answered || !key || !marked)
        return std::nullopt;
    return JournalSlip{std::move(*answered), std::move(*key), std::move(*marked)};
}

// One line, without its line break: false when it is damaged; entry receives what it holds. An
// empty line, a comment (the version line) and the header hold nothing.
bool readLine(std::string_view line, std::vector<std::string_view>& fields, std::optional<JournalEntry>& entry)
{
    entry.reset();
    if (tsv::isBlank(line) || line.starts_with('#'))
        return true;
    tsv::splitFields(line, fields);
    if (fields[0] == HeaderKind)
        return true;
    if (fields[0] == AnswerKind) {
        if (std::optional<JournalAnswer> answer = answerOf(fields))
            entry = std::move(*answer);
    } else if (fields[0] == SlipKind) {
        if (std::optional<JournalSlip> slip = slipOf(fields))
            entry = std::move(*slip);
    }
    return entry.has_value();
}

// Cuts bytes, handed over in pieces, into lines for onLine(line), which returns false for a
// damaged one. Of a line that spans pieces at most MaxLineBytes are kept; a longer line is
// skipped unseen.
template <typename OnLine>
class LineScanner {
public:
    explicit LineScanner(OnLine& onLine)
        : onLine_(onLine)
    {
    }

    void feed(std::string_view bytes)
    {
        if (!started_) {
            started_ = true;
            if (bytes.starts_with(Utf8Bom))
                bytes.remove_prefix(Utf8Bom.size());
        }
        while (!bytes.empty()) {
            const std::size_t end = bytes.find('\n');
            const std::string_view part = bytes.substr(0, end);
            if (end == std::string_view::npos) {
                keep(part);
                return;
            }
            bytes.remove_prefix(end + 1);
            // A line within the piece is read where it stands.
            if (pending_.empty() && !overlong_) {
                deliver(part);
                continue;
            }
            keep(part);
            if (overlong_)
                ++report_.skippedLines;
            else
                deliver(pending_);
            pending_.clear();
            overlong_ = false;
        }
    }

    // After the last piece: characters after the last line feed are a line cut short, unless
    // reading stopped before the end.
    AnswerJournal::ReadReport finish(bool incomplete)
    {
        report_.found = true;
        report_.incomplete = incomplete;
        report_.cutLastLine = !incomplete && (overlong_ || !pending_.empty());
        return report_;
    }

private:
    // One carriage return before the line feed belongs to the line break.
    static constexpr std::size_t MaxHeld = AnswerJournal::MaxLineBytes + 1;

    void keep(std::string_view part)
    {
        if (overlong_)
            return;
        if (pending_.size() + part.size() > MaxHeld) {
            overlong_ = true;
            pending_.clear();
            return;
        }
        pending_.append(part);
    }

    void deliver(std::string_view line)
    {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.size() > AnswerJournal::MaxLineBytes || !onLine_(line))
            ++report_.skippedLines;
    }

    OnLine& onLine_;
    std::string pending_;
    bool overlong_ = false;
    bool started_ = false;
    AnswerJournal::ReadReport report_;
};

template <typename OnLine>
AnswerJournal::ReadReport scanBytes(std::string_view data, OnLine& onLine)
{
    const bool incomplete = data.size() > AnswerJournal::MaxFileBytes;
    LineScanner<OnLine> scanner(onLine);
    scanner.feed(data.substr(0, AnswerJournal::MaxFileBytes));
    return scanner.finish(incomplete);
}

template <typename OnLine>
AnswerJournal::ReadReport scanFile(const std::string& path, OnLine& onLine)
{
    // QFile refuses to open a folder, where a plain stream would read it as an empty file.
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    LineScanner<OnLine> scanner(onLine);
    std::array<char, 64 * 1024> buffer;
    std::size_t total = 0;
    for (;;) {
        // One byte past the cap tells whether the file goes on.
        const std::size_t wanted = std::min(buffer.size(), AnswerJournal::MaxFileBytes + 1 - total);
        const qint64 got = file.read(buffer.data(), static_cast<qint64>(wanted));
        if (got < 0)
            return scanner.finish(true);
        if (got == 0)
            return scanner.finish(false);
        const auto size = static_cast<std::size_t>(got);
        if (total + size > AnswerJournal::MaxFileBytes) {
            scanner.feed(std::string_view(buffer.data(), AnswerJournal::MaxFileBytes - total));
            return scanner.finish(true);
        }
        scanner.feed(std::string_view(buffer.data(), size));
        total += size;
    }
}

// Hands every entry to the sink.
class EntryReader {
public:
    explicit EntryReader(const AnswerJournal::EntrySink& sink)
        : sink_(sink)
    {
    }

    bool operator()(std::string_view line)
    {
        if (!readLine(line, fields_, entry_))
            return false;
        if (entry_)
            sink_(std::move(*entry_));
        return true;
    }

private:
    const AnswerJournal::EntrySink& sink_;
    std::vector<std::string_view> fields_;
    std::optional<JournalEntry> entry_;
};

// ---------------------------------------------------------------------------------------------
// Replaying


// The answers marked as slips; every other line is passed over unread.
class SlipCollector {
public:
    bool operator()(std::string_view line)
    {
        if (line.size() > SlipKind.size() && line.starts_with(SlipKind) && line[SlipKind.size()] == '\t'
            && readLine(line, fields_, entry_) && entry_) {
            const auto& slip = std::get<JournalSlip>(*entry_);
            slipped.insert(answerIdentity(slip.answered, slip.key));
        }
        return true;
    }

    std::unordered_set<std::string> slipped;

private:
    std::vector<std::string_view> fields_;
    std::optional<JournalEntry> entry_;
};

// Passes the answers that count on to the history.
class AnswerReplayer {
public:
    AnswerReplayer(
        const std::unordered_set<std::string>& slipped, LearningHistory& history, AnswerJournal::ReplayReport& report)
        : slipped_(slipped)
        , history_(history)
        , report_(report)
    {
    }

    bool operator()(std::string_view line)
    {
        if (!readLine(line, fields_, entry_))
            return false;
        if (!entry_ || !std::holds_alternative<JournalAnswer>(*entry_))
            return true;
        const auto& answer = std::get<JournalAnswer>(*entry_);
        if (!isGraded(answer.mode)) {
            ++report_.ungraded;
        } else if (!slipped_.empty() && slipped_.contains(answerIdentity(answer.when, answer.key))) {
            ++report_.slips;
        } else {
            history_.recordAnswer(answer.key, answer.right, answer.when);
            ++report_.counted;
        }
        return true;
    }

private:
    const std::unordered_set<std::string>& slipped_;
    LearningHistory& history_;
    AnswerJournal::ReplayReport& report_;
    std::vector<std::string_view> fields_;
    std::optional<JournalEntry> entry_;
};

// ---------------------------------------------------------------------------------------------
// Appending

// Closes the file when it goes out of use; close() says whether the last step failed.
class FileHandle {
public:
    explicit FileHandle(int fd)
        : fd_(fd)
    {
    }
    ~FileHandle()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int fd() const { return fd_; }
    bool close()
    {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Reads exactly size bytes at offset; a short read is an error.
bool readAt(int fd, char* data, std::size_t size, off_t offset)
{
    const ssize_t got = ::pread(fd, data, size, offset);
    if (got == static_cast<ssize_t>(size))
        return true;
    if (got >= 0)
        errno = EIO;
    return false;
}

// What must stand before the new line: the version and header lines in an empty file, the rest of
// them in a file whose start was cut short, a line feed after a line cut short, else nothing.
std::optional<std::string> startOfAppend(int fd, off_t size)
{
    const std::string first = AnswerJournal::firstLines();
    if (static_cast<std::size_t>(size) < first.size()) {
        std::string held(static_cast<std::size_t>(size), '\0');
        if (!readAt(fd, held.data(), held.size(), 0))
            return std::nullopt;
        if (first.starts_with(held))
            return first.substr(held.size());
        return std::string(held.ends_with('\n') ? "" : "\n");
    }
    char last = 0;
    if (!readAt(fd, &last, 1, size - 1))
        return std::nullopt;
    return std::string(last == '\n' ? "" : "\n");
}

// One write as a rule; the loop carries on after a signal or a write the system took in part.
bool writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file's name is on the disk only once its folder is synced; should that fail, the file is
// still there for this run.
void syncFolderOf(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::filesystem::path folder = parent.empty() ? std::filesystem::path(".") : parent;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

AnswerMode answerModeOf(Level level)
{
    switch (level) {
    case Level::Tutorial:
        return AnswerMode::Tutorial;
    case Level::Medium:
        return AnswerMode::Medium;
    case Level::Hard:
        return AnswerMode::Hard;
    case Level::Easy:
        break;
    }
    return AnswerMode::Easy;
}

bool isGraded(AnswerMode mode)
{
    return mode != AnswerMode::Tutorial;
}

AnswerJournal::AnswerJournal(std::string path)
    : path_(std::move(path))
{
}

std::string AnswerJournal::firstLines()
{
    std::string text(VersionLine);
    text += '\n';
    for (std::size_t c = 0; c < AnswerColumnNames.size(); ++c) {
        text += AnswerColumnNames[c];
        text += c + 1 < AnswerColumnNames.size() ? '\t' : '\n';
    }
    return text;
}

std::string AnswerJournal::lineOf(const JournalEntry& entry)
{
    std::string line;
    const bool written = std::visit(
        [&line](const auto& e) {
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, JournalAnswer>)
                return appendAnswer(line, e);
            else
                return appendSlip(line, e);
        },
        entry);
    // What would not read back (a row out of range, text that is no UTF-8, an unknown mode) is
    // not written: every line in the file is one a reader takes.
    std::vector<std::string_view> fields;
    std::optional<JournalEntry> readBack;
    if (!written || line.size() > MaxLineBytes || !readLine(line, fields, readBack) || !readBack)
        return {};
    return line;
}

SaveResult AnswerJournal::append(const JournalAnswer& answer) const
{
    return appendLine(lineOf(answer));
}

SaveResult AnswerJournal::append(const JournalSlip& slip) const
{
    return appendLine(lineOf(slip));
}

SaveResult AnswerJournal::appendLine(const std::string& line) const
{
    // errno is taken right after the step that failed.
    const auto fail = [&](const std::string& reason) { return SaveResult::failed(path_ + ": " + reason); };
    if (line.empty())
        return fail(unicodeToCp1252(QCoreApplication::translate("AnswerJournal", "Ungültiger Eintrag")));
    // Read and write: the end of the file is looked at before the line goes on it.
    FileHandle file(::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    if (file.fd() < 0)
        return fail(fileErrorReason(errno));
    struct stat status { };
    if (::fstat(file.fd(), &status) != 0)
        return fail(fileErrorReason(errno));
    std::optional<std::string> text = startOfAppend(file.fd(), status.st_size);
    if (!text)
        return fail(fileErrorReason(errno));
    *text += line;
    *text += '\n';
    // The whole line in one write, and on the disk before the game goes on: a crash loses at
    // most the answer being written, and cuts no line but that one.
    if (!writeAll(file.fd(), *text) || ::fdatasync(file.fd()) != 0)
        return fail(fileErrorReason(errno));
    if (!file.close())
        return fail(fileErrorReason(errno));
    if (status.st_size == 0)
        syncFolderOf(path_);
    return SaveResult::written();
}

AnswerJournal::ReadReport AnswerJournal::read(const EntrySink& sink) const
{
    EntryReader reader(sink);
    return scanFile(path_, reader);
}

AnswerJournal::ReadReport AnswerJournal::parse(std::string_view data, const EntrySink& sink)
{
    EntryReader reader(sink);
    return scanBytes(data, reader);
}

// Two passes: an answer's slip may stand anywhere after it, and an answer once passed to the
// history cannot be taken back.
AnswerJournal::ReplayReport AnswerJournal::replayInto(LearningHistory& history) const
{
    SlipCollector slips;
    scanFile(path_, slips);
    ReplayReport report;
    AnswerReplayer replayer(slips.slipped, history, report);
    report.read = scanFile(path_, replayer);
    return report;
}

AnswerJournal::ReplayReport AnswerJournal::replay(std::string_view data, LearningHistory& history)
{
    SlipCollector slips;
    scanBytes(data, slips);
    ReplayReport report;
    AnswerReplayer replayer(slips.slipped, history, report);
    report.read = scanBytes(data, replayer);
    return report;
}
