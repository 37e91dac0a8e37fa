// SPDX-License-Identifier: GPL-3.0-or-later
// The learning history's update rule, its file format and the file itself.
#include "LearningHistory.h"

#include "Cp1252.h"
#include "KnowledgeBase.h"
#include "TextFile.h"
#include "TsvFields.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

// The texts the player sees, translated in the context "LearningHistory".
struct HistoryTexts {
    Q_DECLARE_TR_FUNCTIONS(LearningHistory)
};

using tsv::appendEscaped;
using tsv::firstOf;
using tsv::isBlank;
using tsv::isValidUtf8;
using tsv::numberOf;
using tsv::splitFields;
using tsv::unescaped;

// The version line. A reader finds the columns by their names, so columns added later need no
// new version as long as a file of an earlier version reads as it did.
constexpr std::string_view VersionPrefix = "# Quillmere Lernstand, Version ";
constexpr int FileVersion = 2;
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
// Comment lines kept from before the header; more are skipped.
constexpr std::size_t MaxComments = 1000;
// The game asks the ten spheres and the twenty-two paths.
constexpr int LastRow = 32;

enum Column : std::size_t {
    Spalte,
    Zeile,
    Zelle,
    Gefragt,
    Richtig,
    Serie,
    Zuletzt,
    UtcVersatz,
    Stabilitaet,
    Schwierigkeit,
    LetzteAntworten,
    ColumnCount
};
// The names in UTF-8 whatever the compiler takes the source for.
constexpr std::array<std::string_view, ColumnCount> ColumnNames{"Spalte", "Zeile", "Zelle", "Gefragt", "Richtig",
    "Serie", "Zuletzt", "UTC-Versatz", "Stabilit\xC3\xA4t", "Schwierigkeit", "Letzte Antworten"};

// The memory state is written with this many decimals.
constexpr double StateScale = 10000;
constexpr int StateDecimals = 4;

// The value as the file holds it. A double on that grid is the one nearest to its decimal text,
// which is what reading that text gives, so a state kept rounded reads back equal.
double onFileGrid(double value)
{
    return std::round(value * StateScale) / StateScale;
}

MemoryState onFileGrid(const MemoryState& state)
{
    return {std::min(onFileGrid(state.stability), LearningHistory::MaxStability), onFileGrid(state.difficulty)};
}

const Fsrs& model()
{
    static const Fsrs fsrs;
    return fsrs;
}

// The knowledge base's Windows-1252 text in UTF-8; its "no value" reads as empty.
std::string utf8Of(const std::string& text)
{
    return text == KnowledgeBase::NoValue ? std::string() : cp1252ToUnicode(text).toStdString();
}

// ---------------------------------------------------------------------------------------------
// Times

// A time as the history keeps it: the wall time at a fixed offset from UTC, which no change of
// the time zone moves. The offset is kept in whole minutes, as the file writes it; local time
// before time zones (about 1890) had seconds in it, whose loss moves such a time by less than a
// minute.
QDateTime atOffset(QDate date, QTime time, int offsetSeconds)
{
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds / 60 * 60);
}

// The time to the second at the offset the local time had then.
QDateTime toTheSecond(const QDateTime& when)
{
    if (!when.isValid())
        return {};
    const QDateTime local = when.toLocalTime();
    const QTime time = local.time();
    return atOffset(local.date(), QTime(time.hour(), time.minute(), time.second()), local.offsetFromUtc());
}

// A time written without its offset (before the file held them): local time, as it always read;
// of a repeated autumn hour, the one Qt takes. A time that local time skips (the spring hour, or
// a zone changed since) takes the offset of the day before.
QDateTime fromLocalTime(QDate date, QTime time)
{
    const QDateTime local(date, time);
    if (local.isValid())
        return atOffset(date, time, local.offsetFromUtc());
    const QDateTime dayBefore(date.addDays(-1), time);
    return atOffset(date, time, dayBefore.isValid() ? dayBefore.offsetFromUtc() : 0);
}

// An offset as the file writes it, "+hh:mm" or "-hh:mm", less than a day.
std::optional<int> offsetOf(std::string_view text)
{
    constexpr std::string_view Pattern = "+00:00";
    if (text.size() != Pattern.size() || (text[0] != '+' && text[0] != '-') || text[3] != ':')
        return std::nullopt;
    for (const std::size_t i : {1, 2, 4, 5}) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    }
    const int hours = (text[1] - '0') * 10 + (text[2] - '0');
    const int minutes = (text[4] - '0') * 10 + (text[5] - '0');
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    const int offset = hours * 3600 + minutes * 60;
    return text[0] == '-' ? -offset : offset;
}

// ---------------------------------------------------------------------------------------------
// Writing

// The fields Zuletzt and UTC-Versatz: "yyyy-MM-dd HH:mm:ss" at the time's own offset and the
// offset "+hh:mm"; both empty for an invalid time or one beyond the four-digit years.
void appendTime(std::string& out, const QDateTime& when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    if (!when.isValid() || date.year() < 1 || date.year() > 9999) {
        out += '\t';
        return;
    }
    tsv::appendWallTime(out, {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
        when.offsetFromUtc()}, ' ', "\t");
}

// One record's line without its line feed and the file's later columns, its fields in the order
// of ColumnNames.
void appendRecord(std::string& out, const CellRecord& record)
{
    appendEscaped(out, record.key.column);
    out += '\t';
    out += std::to_string(record.key.row);
    out += '\t';
    appendEscaped(out, record.key.cell);
    for (const int count : {record.asked, record.right, record.streak}) {
        out += '\t';
        out += std::to_string(count);
    }
    out += '\t';
    appendTime(out, record.lastAsked);
    // Both fields stay empty while the cell has no state.
    for (const double value : {record.memory.stability, record.memory.difficulty}) {
        out += '\t';
        if (record.memory.stability <= 0)
            continue;
        std::array<char, 64> text{};
        const auto [end, error] =
            std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, StateDecimals);
        if (error == std::errc())
            out.append(text.data(), end);
    }
    // The latest results and the count of askings they end at ("rfrrf:12").
    out += '\t';
    if (!record.recent.empty()) {
        out += record.recent;
        out += ':';
        out += std::to_string(record.asked);
    }
}

// ---------------------------------------------------------------------------------------------
// Reading



// Digits with an optional fraction ("3.1730", "12"): no sign, no exponent, no comma; nothing
// when the text is anything else or too large for a double.
std::optional<double> decimalOf(std::string_view field)
{
    const std::size_t point = field.find('.');
    const std::string_view whole = field.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : field.substr(point + 1);
    const auto digits = [](std::string_view text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(whole) || (point != std::string_view::npos && !digits(fraction)))
        return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The state of the two fields: none when both are empty; nothing when only one is filled or a
// value is out of its range. Values with more decimals are rounded to the file's, so what is kept
// is written back as it reads.
std::optional<MemoryState> memoryOf(std::string_view stabilityField, std::string_view difficultyField)
{
    if (stabilityField.empty() && difficultyField.empty())
        return MemoryState();
    const std::optional<double> stability = decimalOf(stabilityField);
    const std::optional<double> difficulty = decimalOf(difficultyField);
    if (!stability || !difficulty || *stability <= 0 || *stability > LearningHistory::MaxStability
        || *difficulty < Fsrs::MinDifficulty || *difficulty > Fsrs::MaxDifficulty)
        return std::nullopt;
    const MemoryState state = onFileGrid(MemoryState{*stability, *difficulty});
    // A stability too small for the file's decimals could not be written back.
    if (state.stability <= 0)
        return std::nullopt;
    return state;
}

// The time of the fields Zuletzt and UTC-Versatz. Both empty is the invalid time; otherwise the
// time must be "yyyy-MM-dd HH:mm:ss" with a real date and time of day, at the offset given, or in
// local time when there is none (a file written before offsets were).
std::optional<QDateTime> timeOf(std::string_view text, std::string_view offsetText)
{
    if (text.empty())
        return offsetText.empty() ? std::optional<QDateTime>(QDateTime()) : std::nullopt;
    constexpr std::string_view Pattern = "0000-00-00 00:00:00";
    if (text.size() != Pattern.size())
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (Pattern[i] == '0' ? !digit : text[i] != Pattern[i])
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
    if (offsetText.empty())
        return fromLocalTime(date, time);
    const std::optional<int> offset = offsetOf(offsetText);
    if (!offset)
        return std::nullopt;
    return atOffset(date, time, *offset);
}

// The latest results of the field Letzte Antworten ("rfrrf:12": the results, oldest first, and
// the count of askings they end at): empty when the field is empty or ends at another count than
// the line's (an older version answered the cell since and kept the field as it was); nothing
// when the field is damaged or holds more than the counts allow.
std::optional<std::string> recentOf(std::string_view field, int asked, int right)
{
    if (field.empty())
        return std::string();
    const std::size_t colon = field.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view results = field.substr(0, colon);
    const std::optional<int> endsAt = numberOf(field.substr(colon + 1));
    if (!endsAt || results.empty() || results.size() > RecentResults
        || results.find_first_not_of("rf") != std::string_view::npos)
        return std::nullopt;
    if (*endsAt != asked)
        return std::string();
    const auto rights = static_cast<int>(std::count(results.begin(), results.end(), 'r'));
    if (static_cast<int>(results.size()) > asked || rights > right
        || static_cast<int>(results.size()) - rights > asked - right)
        return std::nullopt;
    return std::string(results);
}

// Where the file's header puts each of our columns; the file may order them as it likes and
// hold others besides (a later version's, or a spreadsheet user's), which are kept.
struct HeaderLayout {
    std::array<std::optional<std::size_t>, ColumnCount> position;
    std::size_t fields = 0;
    // The places of the columns that are none of ours, in the file's order, and their names,
    // each after a tab.
    std::vector<std::size_t> later;
    std::string laterNames;
};

// A field of a column that is none of ours is kept as it is, so it must read back as it is: no
// carriage return, which could end up at the end of a line, and no bytes that are not UTF-8 in
// a file that is.
bool keepsAsItIs(std::string_view field)
{
    return field.find('\r') == std::string_view::npos && isValidUtf8(field);
}

// Nothing when the line is not a header of ours: Spalte, Zeile and Zelle are needed, no name of
// ours may stand twice, and the others must be kept as they are.
std::optional<HeaderLayout> headerOf(std::string_view line)
{
    if (line.size() > LearningHistory::MaxLineBytes)
        return std::nullopt;
    std::vector<std::string_view> names;
    splitFields(line, names);
    HeaderLayout header;
    header.fields = names.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto known = std::find(ColumnNames.begin(), ColumnNames.end(), names[i]);
        if (known == ColumnNames.end()) {
            if (!keepsAsItIs(names[i]))
                return std::nullopt;
            header.later.push_back(i);
            header.laterNames += '\t';
            header.laterNames += names[i];
            continue;
        }
        std::optional<std::size_t>& position = header.position[static_cast<std::size_t>(known - ColumnNames.begin())];
        if (position)
            return std::nullopt;
        position = i;
    }
    if (!header.position[Spalte] || !header.position[Zeile] || !header.position[Zelle])
        return std::nullopt;
    return header;
}

// The fields of the given places, each after a tab; nothing when one cannot be kept as it is.
std::optional<std::string> laterFieldsOf(
    const std::vector<std::string_view>& fields, const std::vector<std::size_t>& places)
{
    std::string text;
    for (const std::size_t place : places) {
        if (!keepsAsItIs(fields[place]))
            return std::nullopt;
        text += '\t';
        text += fields[place];
    }
    return text;
}

// The record of one line and its fields of the later columns, or nothing when the line does not
// read as one.
std::optional<std::pair<CellRecord, std::string>> recordOf(
    std::string_view line, const HeaderLayout& header, std::vector<std::string_view>& fields)
{
    splitFields(line, fields);
    if (fields.size() != header.fields)
        return std::nullopt;
    const auto field = [&](Column c) { return header.position[c] ? fields[*header.position[c]] : std::string_view(); };

    CellRecord record;
    std::optional<std::string> column = unescaped(field(Spalte));
    const std::optional<int> row = numberOf(field(Zeile));
    std::optional<std::string> cell = unescaped(field(Zelle));
    if (!column || !row || *row < 1 || *row > LastRow || !cell)
        return std::nullopt;
    record.key = {std::move(*column), *row, std::move(*cell)};

    for (const auto& [c, count] : {std::pair{Gefragt, &record.asked}, std::pair{Richtig, &record.right},
             std::pair{Serie, &record.streak}}) {
        if (!header.position[c])
            continue;
        const std::optional<int> value = numberOf(field(c));
        if (!value)
            return std::nullopt;
        *count = *value;
    }
    if (record.right > record.asked || record.streak > record.right)
        return std::nullopt;

    // UTC-Versatz without Zuletzt says nothing.
    if (header.position[Zuletzt]) {
        std::optional<QDateTime> when = timeOf(field(Zuletzt), field(UtcVersatz));
        if (!when)
            return std::nullopt;
        record.lastAsked = std::move(*when);
    }

    // A file without both columns (version 1, or a spreadsheet that dropped one) holds no state;
    // the cells start theirs at their next answer.
    if (header.position[Stabilitaet] && header.position[Schwierigkeit]) {
        const std::optional<MemoryState> memory = memoryOf(field(Stabilitaet), field(Schwierigkeit));
        if (!memory)
            return std::nullopt;
        record.memory = *memory;
    }

    // A file without the column (written before the history kept the latest results) leaves
    // them unknown; the drill goes by the counts then.
    if (header.position[LetzteAntworten]) {
        std::optional<std::string> recent = recentOf(field(LetzteAntworten), record.asked, record.right);
        if (!recent)
            return std::nullopt;
        record.recent = std::move(*recent);
    }

    std::optional<std::string> later = laterFieldsOf(fields, header.later);
    if (!later)
        return std::nullopt;
    return std::pair{std::move(record), std::move(*later)};
}

// For a version line, whether it names a later version than this one writes; nothing for any
// other line.
std::optional<bool> isLaterVersion(std::string_view line)
{
    if (!line.starts_with(VersionPrefix))
        return std::nullopt;
    std::string_view number = line.substr(VersionPrefix.size());
    if (number.empty() || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    while (number.size() > 1 && number.front() == '0')
        number.remove_prefix(1);
    const std::string ours = std::to_string(FileVersion);
    return number.size() != ours.size() ? number.size() > ours.size() : number > ours;
}

// The first line that may be the header: neither blank nor a comment.
std::string_view headerCandidate(std::string_view data)
{
    while (!data.empty()) {
        const std::size_t end = data.find('\n');
        std::string_view line = data.substr(0, end);
        data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!isBlank(line) && !line.starts_with('#'))
            return line;
    }
    return {};
}

// A file may hold the largest count an int can; counting stops there, which keeps streak <= right
// <= asked.
void countUp(int& count)
{
    if (count < std::numeric_limits<int>::max())
        ++count;
}

} // namespace

std::string cellKeyText(const CellKey& key)
{
    std::string text = std::to_string(key.column.size());
    text += ':';
    text += key.column;
    text += std::to_string(key.row);
    text += ':';
    text += key.cell;
    return text;
}

CellKey cellKeyOf(const KnowledgeBase& base, int column, int row)
{
    // A translated base's cells go by the names of the base it translates.
    const KnowledgeBase& names = base.HistoryNames();
    // The whole cell as written, markup and all; only the blank that ends it in the file goes.
    std::string cell = names.GetCell(column, row);
    if (cell != KnowledgeBase::NoValue && cell.ends_with(' '))
        cell.pop_back();
    return {utf8Of(names.GetColumnTitle(column)), row, utf8Of(cell)};
}

QDateTime lastAnswerAsOf(const CellRecord& record, const QDateTime& now)
{
    if (record.lastAsked.isValid() && now.isValid() && record.lastAsked > now)
        return now;
    return record.lastAsked;
}

double daysSinceLastAnswer(const CellRecord& record, const QDateTime& now)
{
    if (!record.lastAsked.isValid())
        return 0;
    constexpr double SecondsPerDay = 86400.0;
    return static_cast<double>(lastAnswerAsOf(record, now).secsTo(now)) / SecondsPerDay;
}

bool knowsRecentResults(const CellRecord& record)
{
    return record.asked > 0
        && record.recent.size() == std::min(static_cast<std::size_t>(record.asked), RecentResults);
}

std::optional<double> recallOf(const CellRecord& record, const QDateTime& now)
{
    if (record.memory.stability <= 0 || !record.lastAsked.isValid())
        return std::nullopt;
    return model().retrievability(record.memory, daysSinceLastAnswer(record, now));
}

QDateTime dueAt(const CellRecord& record, const QDateTime& now)
{
    if (record.memory.stability <= 0 || !record.lastAsked.isValid())
        return {};
    constexpr double SecondsPerDay = 86400.0;
    const double interval = model().intervalDays(record.memory.stability) * SecondsPerDay;
    return lastAnswerAsOf(record, now).addSecs(static_cast<qint64>(std::min(interval, 1e12)));
}

QDateTime endOfDay(const QDateTime& now)
{
    return QDateTime(now.toLocalTime().date().addDays(1), QTime(0, 0));
}

Mastery masteryOf(const CellRecord* record, const QDateTime& now)
{
    if (!record || record->asked == 0)
        return Mastery::NeverAsked;
    // The last answer's result: the latest results when the file kept them, else the streak.
    const bool lastWrong = record->recent.empty() ? record->streak == 0 : record->recent.back() == 'f';
    if (lastWrong)
        return Mastery::Weak;
    const std::optional<double> recall = recallOf(*record, now);
    if (!recall)
        return record->streak < KnownStreak ? Mastery::Learning : Mastery::Known;
    if (*recall < WeakRecall)
        return Mastery::Weak;
    return *recall < Fsrs::TargetRetention ? Mastery::Learning : Mastery::Known;
}

LearningHistory::Problem LearningHistory::LoadReport::problem() const
{
    if (unreadable)
        return Problem::Unreadable;
    if (tooLarge)
        return Problem::TooLarge;
    if (foreign)
        return Problem::Foreign;
    if (newerVersion)
        return Problem::NewerVersion;
    if (windows1252)
        return Problem::Windows1252;
    if (loneStateColumn)
        return Problem::LoneStateColumn;
    return skippedLines > 0 ? Problem::DamagedLines : Problem::None;
}

LearningHistory::LearningHistory(std::string path)
    : path_(std::move(path))
{
}

void LearningHistory::clear()
{
    records_.clear();
    index_.clear();
    laterFields_.clear();
    laterColumns_.clear();
    laterColumnCount_ = 0;
    comments_.clear();
}

LearningHistory::LoadReport LearningHistory::load(const QDateTime& now)
{
    clear();
    savingWithheld_ = false;
    LoadReport report;
    report.path = path_;
    // QFile refuses to open a folder, where a plain stream would read it as an empty file.
    QFile file(QFile::decodeName(path_.c_str()));
    if (!file.open(QIODevice::ReadOnly)) {
        // No file, or a folder of that name, holds no history; a file that is there but cannot
        // be read may hold one, which a save would replace unseen.
        const QFileInfo info(file.fileName());
        report.unreadable = info.exists() && !info.isDir();
        savingWithheld_ = report.unreadable;
        return report;
    }
    // One byte more than is read tells a file that is too large.
    std::string data;
    std::array<char, 64 * 1024> buffer;
    while (data.size() <= MaxFileBytes) {
        const std::size_t wanted = std::min(buffer.size(), MaxFileBytes + 1 - data.size());
        const qint64 got = file.read(buffer.data(), static_cast<qint64>(wanted));
        if (got < 0) {
            report.unreadable = true;
            savingWithheld_ = true;
            return report;
        }
        if (got == 0)
            break;
        data.append(buffer.data(), static_cast<std::size_t>(got));
    }
    const bool tooLarge = data.size() > MaxFileBytes;
    report = parse(std::string_view(data).substr(0, MaxFileBytes), now);
    report.tooLarge = tooLarge;
    if (!report.needsBackup())
        return report;
    // A copy of a file larger than what is read would need all of it in memory; such a file is
    // none the game wrote, and it stays as it is.
    std::string whyNot = unicodeToCp1252(HistoryTexts::tr("Die Datei ist zu groß"));
    if (!tooLarge && writeFileAtomically(backupPathOf(path_), data, &whyNot))
        report.backupPath = backupPathOf(path_);
    else
        report.backupFailure = whyNot;
    savingWithheld_ = !report.backupFailure.empty();
    return report;
}

LearningHistory::LoadReport LearningHistory::parse(std::string_view data, const QDateTime& now)
{
    clear();
    LoadReport report;
    report.path = path_;
    report.found = true;
    if (data.starts_with(Utf8Bom))
        data.remove_prefix(Utf8Bom.size());
    // A spreadsheet saves the whole file in Windows-1252 or none of it, and the header holds an
    // umlaut (Stabilität). Every byte has its character there, so such a file reads whole.
    std::string decoded;
    if (!isValidUtf8(headerCandidate(data))) {
        decoded = cp1252ToUnicode(std::string(data)).toStdString();
        data = decoded;
        report.windows1252 = true;
    }

    const QDateTime latest = toTheSecond(now);
    std::optional<HeaderLayout> header;
    std::vector<std::string_view> fields;
    std::string written;
    std::size_t keptBytes = 0;
    // True when the line was taken as a new record.
    const auto take = [&](std::string_view line) {
        if (line.size() > MaxLineBytes)
            return false;
        std::optional<std::pair<CellRecord, std::string>> read = recordOf(line, *header, fields);
        if (!read)
            return false;
        auto& [record, later] = *read;
        // The clock was set back since that answer.
        const bool future = latest.isValid() && record.lastAsked.isValid() && record.lastAsked > latest;
        if (future)
            record.lastAsked = latest;
        written.clear();
        appendRecord(written, record);
        written += later;
        if (written.size() > MaxLineBytes || records_.size() == MaxRecords
            || keptBytes + written.size() + 1 > MaxKeptBytes)
            return false;
        // The first line of a cell wins.
        if (!index_.try_emplace(cellKeyText(record.key), records_.size()).second)
            return false;
        keptBytes += written.size() + 1;
        records_.push_back(std::move(record));
        laterFields_.push_back(std::move(later));
        report.futureTimes += future ? 1 : 0;
        return true;
    };
    // The version line is written anew; any other comment before the header is kept.
    const auto takeComment = [&](std::string_view line) {
        if (const std::optional<bool> later = isLaterVersion(line)) {
            report.newerVersion = report.newerVersion || *later;
            return true;
        }
        if (line.size() > MaxLineBytes || comments_.size() == MaxComments || !keepsAsItIs(line))
            return false;
        keptBytes += line.size() + 1;
        comments_.emplace_back(line);
        return true;
    };

    while (!data.empty()) {
        const std::size_t end = data.find('\n');
        // Characters after the last line feed are a line cut short, by a crash or a copy.
        const bool cut = end == std::string_view::npos;
        std::string_view line = data.substr(0, end);
        data.remove_prefix(cut ? data.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (isBlank(line))
            continue;
        bool taken = false;
        if (cut) {
            taken = false;
        } else if (header) {
            taken = take(line);
        } else if (line.starts_with('#')) {
            taken = takeComment(line);
        } else {
            header = headerOf(line);
            if (!header) {
                clear();
                report.foreign = true;
                return report;
            }
            laterColumnCount_ = header->later.size();
            laterColumns_ = std::move(header->laterNames);
            report.loneStateColumn =
                header->position[Stabilitaet].has_value() != header->position[Schwierigkeit].has_value();
            taken = true;
        }
        report.skippedLines += taken ? 0 : 1;
    }
    return report;
}

void LearningHistory::recordAnswer(const CellKey& key, bool right, const QDateTime& when)
{
    const auto [at, added] = index_.try_emplace(cellKeyText(key), records_.size());
    if (added) {
        CellRecord record;
        record.key = key;
        records_.push_back(std::move(record));
        laterFields_.emplace_back(laterColumnCount_, '\t');
    }
    CellRecord& record = records_[at->second];
    // The file ties the latest results to the count of askings they end at. Once that count can
    // go no further, a result added would no longer fit the counts (a wrong answer after as many
    // right ones as asked), so the results become unknown, as in a file that never kept them.
    const bool askedAtCap = record.asked == std::numeric_limits<int>::max();
    countUp(record.asked);
    if (right) {
        countUp(record.right);
        countUp(record.streak);
    } else {
        record.streak = 0;
    }
    if (askedAtCap) {
        record.recent.clear();
    } else {
        record.recent += right ? 'r' : 'f';
        if (record.recent.size() > RecentResults)
            record.recent.erase(0, record.recent.size() - RecentResults);
    }
    // Without the time of the last answer the days since it are unknown: the state starts afresh.
    const QDateTime now = toTheSecond(when);
    const Grade grade = gradeOf(right);
    if (record.memory.stability > 0 && record.lastAsked.isValid()) {
        record.memory = onFileGrid(model().next(record.memory, daysSinceLastAnswer(record, now), grade));
    } else {
        record.memory = onFileGrid(model().first(grade));
    }
    record.lastAsked = now;
}

bool LearningHistory::addMissing(const CellRecord& record)
{
    if (!index_.try_emplace(cellKeyText(record.key), records_.size()).second)
        return false;
    records_.push_back(record);
    laterFields_.emplace_back(laterColumnCount_, '\t');
    return true;
}

void LearningHistory::restoreCell(const CellKey& key, const std::optional<CellRecord>& record)
{
    const auto at = index_.find(cellKeyText(key));
    if (record) {
        if (at == index_.end())
            addMissing(*record);
        else
            records_[at->second] = *record;
        return;
    }
    if (at == index_.end())
        return;
    const std::size_t gone = at->second;
    index_.erase(at);
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(gone));
    laterFields_.erase(laterFields_.begin() + static_cast<std::ptrdiff_t>(gone));
    for (auto& [name, position] : index_)
        position -= position > gone ? 1 : 0;
}

const CellRecord* LearningHistory::find(const CellKey& key) const
{
    const auto at = index_.find(cellKeyText(key));
    return at == index_.end() ? nullptr : &records_[at->second];
}

std::string LearningHistory::serialized() const
{
    std::string text(VersionPrefix);
    text += std::to_string(FileVersion);
    text += '\n';
    for (const std::string& comment : comments_) {
        text += comment;
        text += '\n';
    }
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        text += ColumnNames[c];
        if (c + 1 < ColumnCount)
            text += '\t';
    }
    text += laterColumns_;
    text += '\n';
    for (std::size_t i = 0; i < records_.size(); ++i) {
        appendRecord(text, records_[i]);
        text += laterFields_[i];
        text += '\n';
    }
    return text;
}

SaveResult LearningHistory::save() const
{
    if (savingWithheld_)
        return SaveResult::failed(
            path_ + unicodeToCp1252(HistoryTexts::tr(": Ohne Sicherungskopie bleibt die Datei unverändert")));
    return saveFileAtomically(path_, serialized());
}

QString problemNotice(const LearningHistory::LoadReport& report)
{
    using Problem = LearningHistory::Problem;
    const Problem problem = report.problem();
    if (problem == Problem::None)
        return {};
    const QString file = QFile::decodeName(report.path.c_str());
    const auto unreadableLines = [&report](const QString& one, const QString& many) {
        return report.skippedLines == 1 ? one : many.arg(report.skippedLines);
    };
    QString text;
    switch (problem) {
    case Problem::Unreadable:
        text = HistoryTexts::tr("Der Lernstand %1 konnte nicht gelesen werden.").arg(file);
        break;
    case Problem::TooLarge:
        text = HistoryTexts::tr("Die Datei %1 ist zu groß für einen Lernstand; nur ihr Anfang wurde gelesen.")
                   .arg(file);
        break;
    case Problem::Foreign:
        text = HistoryTexts::tr("Die Datei %1 ist kein Lernstand von Quillmere.").arg(file);
        break;
    case Problem::NewerVersion:
        text = HistoryTexts::tr("Der Lernstand %1 stammt von einer neueren Version von Quillmere.").arg(file);
        break;
    case Problem::Windows1252:
        text = HistoryTexts::tr("Der Lernstand %1 wurde in Windows-1252 gespeichert, wie es eine Tabellenkalkulation "
                                "tut; er wird wieder in UTF-8 geschrieben.")
                   .arg(file);
        break;
    case Problem::LoneStateColumn:
        text = HistoryTexts::tr("Im Lernstand %1 fehlt eine der Spalten Stabilität und Schwierigkeit; die Werte "
                                "der anderen werden nicht gelesen.")
                   .arg(file);
        break;
    case Problem::DamagedLines:
        text = unreadableLines(HistoryTexts::tr("Im Lernstand %1 war eine Zeile unlesbar.").arg(file),
            HistoryTexts::tr("Im Lernstand %1 waren %2 Zeilen unlesbar.").arg(file));
        break;
    case Problem::None:
        break;
    }
    // A foreign file has no lines of ours to read.
    if (problem != Problem::DamagedLines && problem != Problem::Foreign && report.skippedLines > 0)
        text += QLatin1Char(' ')
            + unreadableLines(HistoryTexts::tr("Außerdem war eine Zeile unlesbar."),
                HistoryTexts::tr("Außerdem waren %1 Zeilen unlesbar."));

    const QString backup = QFile::decodeName(LearningHistory::backupPathOf(report.path).c_str());
    if (!report.backupPath.empty())
        return text
            + HistoryTexts::tr(" Eine unveränderte Kopie liegt in %1; beim nächsten Speichern wird der "
                               "Lernstand neu geschrieben.")
                  .arg(backup);
    if (!report.backupFailure.empty())
        text += HistoryTexts::tr(" Eine Sicherungskopie in %1 konnte nicht angelegt werden (%2).")
                    .arg(backup, cp1252ToUnicode(report.backupFailure));
    return text
        + HistoryTexts::tr(" Damit nichts verloren geht, bleibt die Datei unverändert, und der Lernstand wird bis "
                           "zum nächsten Start nicht gespeichert.");
}
