// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score dialog: the bonus rule, the columns it shows, the name entry and what "OK"
// writes to the file, and the modal showing. Runs offscreen in a temporary game folder.
#include "Cp1252.h"
#include "FileSizeLimit.h"
#include "HighScoreWindow.h"

#include "TempDir.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t RecordSize = 24;

const QColor Red(0xFF, 0x00, 0x00);
const QColor White(0xFF, 0xFF, 0xFF);

struct Category {
    int gameType;
    int level;
    int timeMode;
};

std::ostream& operator<<(std::ostream& os, const Category& c)
{
    return os << "game type " << c.gameType << ", level " << c.level << ", time mode " << c.timeMode;
}

// Written out here rather than taken from the table, so a slip in the file order shows.
std::size_t recordOffset(int place, int timeMode, int level, int gameType)
{
    return static_cast<std::size_t>(81 * gameType + 27 * level + 9 * timeMode + place - 1) * RecordSize;
}

std::string padded(std::string text, std::size_t width = 20)
{
    text.resize(width, ' ');
    return text;
}

std::string zeroPadded(int value)
{
    std::string digits = std::to_string(value);
    return std::string(4 - digits.size(), '0') + digits;
}

// Every entry of the file names its own category and place, so a column filled from the wrong
// category or place cannot pass. The name holds Windows-1252 bytes ö (0xF6) and € (0x80).
std::string knownName(int place, int timeMode, int level, int gameType)
{
    return "Sp\xF6\x80-" + std::to_string(gameType) + std::to_string(level) + std::to_string(timeMode)
        + std::to_string(place);
}

QString knownNameShown(int place, int timeMode, int level, int gameType)
{
    return QStringLiteral("Spö€-%1%2%3%4").arg(gameType).arg(level).arg(timeMode).arg(place).leftJustified(20);
}

// Descending within a category, different between categories.
int knownScore(int place, int timeMode, int level, int gameType)
{
    return (10 - place) * 100 + 10 * (3 * level + timeMode) + gameType;
}

std::string knownFile()
{
    std::string bytes;
    for (int gameType = 0; gameType < 2; ++gameType)
        for (int level = 0; level < 3; ++level)
            for (int timeMode = 0; timeMode < 3; ++timeMode)
                for (int place = 1; place <= 9; ++place)
                    bytes += padded(knownName(place, timeMode, level, gameType))
                        + zeroPadded(knownScore(place, timeMode, level, gameType));
    return bytes;
}

// The dialog's category by the numbers the file is ordered by, as the cases name it.
void setCategory(HighScoreWindow& dialog, int gameType, int level, int timeMode)
{
    dialog.SetCategory(static_cast<GameType>(gameType), static_cast<Level>(level), static_cast<TimeMode>(timeMode));
}

std::string recordAt(const std::string& file, int place, int timeMode, int level, int gameType)
{
    const std::size_t offset = recordOffset(place, timeMode, level, gameType);
    return offset + RecordSize <= file.size() ? file.substr(offset, RecordSize) : std::string();
}

// Types text as a keyboard does, one character per key press; unlike QTest::keyClicks this also
// delivers characters outside Latin-1 (an emoji arrives as one key press).
void typeText(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString typed = text.mid(i, length);
        const char16_t unit = typed.at(0).toUpper().unicode();
        const auto key = unit < 0x100 ? static_cast<Qt::Key>(unit) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, widget, key, typed, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, typed, Qt::NoModifier);
        i += length - 1;
    }
}

bool nameEntryOffered(const HighScoreWindow& dialog)
{
    return dialog.nameCaption->isVisibleTo(&dialog) && dialog.nameEdit->isVisibleTo(&dialog)
        && dialog.nameEdit->isEnabled() && dialog.okButton->isEnabled();
}

void expectRowStyle(const QLabel* label, bool first)
{
    EXPECT_EQ(label->font().bold(), first);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), first ? Red : White);
}

// A game folder of its own for every test; the dialog reads the table from it.
class HighScoreDialogTest : public testing::Test {
protected:
    std::string filePath() const { return dir.path("hscore.hsl"); }
    std::string fileBytes() const { return dir.read("hscore.hsl"); }
    void writeKnownFile() const { dir.write("hscore.hsl", knownFile()); }

    TempDir dir;
};

// ---------------------------------------------------------------------------------------------
// The final score: points plus the bonus, and the place it earns

struct BonusCase {
    Category category;
    int points;
    int secondsLeft;
    const char* shownBonus;
    int total;
};

std::ostream& operator<<(std::ostream& os, const BonusCase& c)
{
    return os << c.category << ", " << c.points << " points, " << c.secondsLeft << " s left";
}

class BonusRule : public HighScoreDialogTest, public testing::WithParamInterface<BonusCase> {};

TEST_P(BonusRule, ShowsPointsAndBonusAndInsertsTheTotal)
{
    const BonusCase& c = GetParam();
    const auto [gameType, level, timeMode] = c.category;
    HighScoreWindow dialog(filePath());
    setCategory(dialog, gameType, level, timeMode);
    dialog.EnterResult(c.points, c.secondsLeft);

    EXPECT_EQ(dialog.pointsValue->text(), QString::number(c.points));
    EXPECT_EQ(dialog.bonusValue->text(), QString::fromLatin1(c.shownBonus));

    // The empty table holds 0 everywhere: any total above it takes place 1 with a blank name.
    const HighScoreTable& table = *dialog.table();
    const HighScoreTable::Entry& first = table.At(1, timeMode, level, gameType);
    const auto column = static_cast<std::size_t>(timeMode);
    if (c.total > 0) {
        EXPECT_EQ(first.Score, c.total);
        EXPECT_EQ(first.Name, std::string(21, ' '));
        EXPECT_EQ(table.At(2, timeMode, level, gameType).Name, "----");
        EXPECT_EQ(dialog.scores[column][0]->text(), QString::number(c.total));
        EXPECT_EQ(dialog.names[column][0]->text(), QString(20, QLatin1Char(' ')));
        EXPECT_TRUE(nameEntryOffered(dialog));
        EXPECT_TRUE(dialog.okButton->isDefault());
        EXPECT_FALSE(dialog.closeButton->isDefault());
    } else {
        EXPECT_EQ(first.Name, "----");
        EXPECT_EQ(first.Score, 0);
        EXPECT_EQ(dialog.scores[column][0]->text(), QStringLiteral("0"));
        EXPECT_FALSE(dialog.nameCaption->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.nameEdit->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.okButton->isEnabled());
    }
    // Nothing reaches the file before a name is confirmed.
    EXPECT_FALSE(std::filesystem::exists(filePath()));
}

INSTANTIATE_TEST_SUITE_P(HighScoreDialog, BonusRule,
    testing::Values(
        // Easy level: the threshold is 30 points.
        BonusCase{{0, 0, 1}, 29, 40, "0", 29},
        BonusCase{{0, 0, 1}, 30, 40, "20", 50},
        // Medium limit: half the seconds, rounded down; hard limit: all of them.
        BonusCase{{0, 0, 1}, 30, 41, "20", 50},
        BonusCase{{0, 0, 2}, 30, 41, "41", 71},
        BonusCase{{1, 0, 2}, 31, 7, "7", 38},
        // No time limit: never a bonus, however many points.
        BonusCase{{0, 0, 0}, 32, 100, "0", 32},
        BonusCase{{1, 2, 0}, 156, 100, "0", 156},
        // Medium level: 87.
        BonusCase{{1, 1, 1}, 86, 100, "0", 86},
        BonusCase{{1, 1, 1}, 87, 100, "50", 137},
        BonusCase{{0, 1, 2}, 87, 99, "99", 186},
        // Hard level: 148.
        BonusCase{{0, 2, 2}, 147, 60, "0", 147},
        BonusCase{{0, 2, 2}, 148, 60, "60", 208},
        BonusCase{{1, 2, 1}, 150, 9, "4", 154},
        // Time up: nothing left to reward.
        BonusCase{{0, 2, 1}, 150, 0, "0", 150},
        BonusCase{{1, 0, 2}, 30, 0, "0", 30},
        // A game without a right answer.
        BonusCase{{0, 0, 1}, 0, 0, "0", 0},
        BonusCase{{1, 1, 2}, 0, 50, "0", 0}));

TEST_F(HighScoreDialogTest, ATotalOfZeroNeverEarnsAPlaceEvenAfterAnOfferedOne)
{
    HighScoreWindow dialog(filePath());
    setCategory(dialog, 0, 0, 2);
    dialog.EnterResult(12, 30);
    ASSERT_TRUE(nameEntryOffered(dialog));

    dialog.EnterResult(0, 0);
    EXPECT_EQ(dialog.pointsValue->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.bonusValue->text(), QStringLiteral("0"));
    EXPECT_FALSE(dialog.nameCaption->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.nameEdit->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.nameEdit->isEnabled());
    EXPECT_FALSE(dialog.okButton->isEnabled());
    // Enter closes a dialog that has nothing to confirm.
    EXPECT_TRUE(dialog.closeButton->isDefault());
    // The earlier result keeps its place, still without a name; the 0 went nowhere.
    EXPECT_EQ(dialog.table()->At(1, 2, 0, 0).Score, 12);
    EXPECT_EQ(dialog.table()->At(2, 2, 0, 0).Score, 0);
    EXPECT_EQ(dialog.table()->At(2, 2, 0, 0).Name, "----");
}

// ---------------------------------------------------------------------------------------------
// Opened from the menu: the category's three columns from the file

class MenuOpening : public HighScoreDialogTest, public testing::WithParamInterface<Category> {};

TEST_P(MenuOpening, ShowsTheCategoryFromTheFileAndNoNameEntry)
{
    const auto [gameType, level, timeMode] = GetParam();
    writeKnownFile();
    HighScoreWindow dialog(filePath());
    // A finished game's numbers are still on show from before.
    setCategory(dialog, 1, 2, 2);
    dialog.EnterResult(3, 40);

    setCategory(dialog, gameType, level, timeMode);
    dialog.EnterResult(0, 0);

    EXPECT_EQ(dialog.gameTypeHeading->text(), gameType == 0 ? QStringLiteral("Bestimme Pfad") : QStringLiteral("Bestimme Eigenschaft"));
    const QString levels[] = {QStringLiteral("Level: leicht"), QStringLiteral("Level: mittel"), QStringLiteral("Level: schwer")};
    EXPECT_EQ(dialog.levelHeading->text(), levels[level]);
    EXPECT_EQ(dialog.pointsValue->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.bonusValue->text(), QStringLiteral("0"));
    EXPECT_FALSE(dialog.nameCaption->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.nameEdit->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.okButton->isEnabled());

    // All three time limits of the game type and level, whatever the current time mode.
    for (int column = 0; column < 3; ++column)
        for (int place = 1; place <= 9; ++place) {
            SCOPED_TRACE(testing::Message() << "column " << column + 1 << ", place " << place);
            const QLabel* name = dialog.names[static_cast<std::size_t>(column)][static_cast<std::size_t>(place - 1)];
            const QLabel* score = dialog.scores[static_cast<std::size_t>(column)][static_cast<std::size_t>(place - 1)];
            EXPECT_EQ(name->text(), knownNameShown(place, column, level, gameType));
            EXPECT_EQ(score->text(), QString::number(knownScore(place, column, level, gameType)));
            expectRowStyle(name, place == 1);
            expectRowStyle(score, place == 1);
        }
    for (std::size_t row = 0; row < 9; ++row) {
        EXPECT_EQ(dialog.placeNumbers[row]->text(), QStringLiteral("%1.").arg(row + 1));
        expectRowStyle(dialog.placeNumbers[row], row == 0);
    }
    // Looking is not writing.
    EXPECT_EQ(fileBytes(), knownFile());
}

INSTANTIATE_TEST_SUITE_P(HighScoreDialog, MenuOpening,
    testing::Values(Category{0, 0, 0}, Category{0, 1, 2}, Category{1, 2, 1}, Category{1, 0, 0}, Category{0, 2, 1}));

TEST_F(HighScoreDialogTest, ScoresAreShownInPlainDecimalAndNamesEndAtANulByte)
{
    std::string file = knownFile();
    file.replace(recordOffset(1, 1, 0, 0), RecordSize, "Zw\xF6lf Zeichen und me0042");
    file.replace(recordOffset(2, 1, 0, 0), RecordSize, std::string("Nul\0rest", 8) + padded("", 12) + "  7 ");
    dir.write("hscore.hsl", file);
    HighScoreWindow dialog(filePath());
    setCategory(dialog, 0, 0, 1);

    EXPECT_EQ(dialog.names[1][0]->text(), QStringLiteral("Zwölf Zeichen und me"));
    EXPECT_EQ(dialog.scores[1][0]->text(), QStringLiteral("42"));
    // A NUL byte ends a name, as the file's writer reads it.
    EXPECT_EQ(dialog.names[1][1]->text(), QStringLiteral("Nul"));
    EXPECT_EQ(dialog.scores[1][1]->text(), QStringLiteral("7"));
}

// ---------------------------------------------------------------------------------------------
// The name entry and "OK"

TEST_F(HighScoreDialogTest, EarnedPlaceIsShownAtOnceAndOkWritesTheNameIntoTheFile)
{
    writeKnownFile();
    HighScoreWindow dialog(filePath());
    // Game type 1, medium level, hard limit: 700 points and 100 seconds make 800, between 851
    // (place 2) and 751 (place 3).
    setCategory(dialog, 1, 1, 2);
    dialog.EnterResult(700, 100);
    ASSERT_EQ(dialog.bonusValue->text(), QStringLiteral("100"));
    ASSERT_TRUE(nameEntryOffered(dialog));

    // The new line is there before any name is typed; the places below moved down one.
    EXPECT_EQ(dialog.names[2][2]->text(), QString(20, QLatin1Char(' ')));
    EXPECT_EQ(dialog.scores[2][2]->text(), QStringLiteral("800"));
    EXPECT_EQ(dialog.names[2][1]->text(), knownNameShown(2, 2, 1, 1));
    EXPECT_EQ(dialog.names[2][3]->text(), knownNameShown(3, 2, 1, 1));
    EXPECT_EQ(dialog.scores[2][8]->text(), QString::number(knownScore(8, 2, 1, 1)));
    // The other columns stay as they were.
    EXPECT_EQ(dialog.scores[1][2]->text(), QString::number(knownScore(3, 1, 1, 1)));
    EXPECT_EQ(fileBytes(), knownFile());

    typeText(dialog.nameEdit, QStringLiteral("Jörg"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);

    const std::string file = fileBytes();
    ASSERT_EQ(file.size(), knownFile().size());
    EXPECT_EQ(recordAt(file, 3, 2, 1, 1), padded("J\xF6rg") + "0800");
    EXPECT_EQ(recordAt(file, 2, 2, 1, 1), recordAt(knownFile(), 2, 2, 1, 1));
    EXPECT_EQ(recordAt(file, 4, 2, 1, 1), recordAt(knownFile(), 3, 2, 1, 1));
    EXPECT_EQ(recordAt(file, 9, 2, 1, 1), recordAt(knownFile(), 8, 2, 1, 1));
    // Every other category is written back unchanged.
    std::string expected = knownFile();
    for (int place = 9; place >= 3; --place)
        expected.replace(recordOffset(place, 2, 1, 1), RecordSize,
            place == 3 ? padded("J\xF6rg") + "0800" : recordAt(knownFile(), place - 1, 2, 1, 1));
    EXPECT_EQ(file, expected);

    EXPECT_EQ(dialog.names[2][2]->text(), QStringLiteral("Jörg"));
    EXPECT_FALSE(dialog.okButton->isEnabled());
    EXPECT_FALSE(dialog.okButton->isDefault());
    EXPECT_TRUE(dialog.closeButton->isDefault());
    EXPECT_FALSE(dialog.nameEdit->isEnabled());
    EXPECT_TRUE(dialog.nameEdit->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.nameEdit->text(), QStringLiteral("Jörg"));

    // Even with the button forced back on, one result is confirmed once: no second write, no
    // second name.
    std::filesystem::remove(filePath());
    dialog.okButton->setEnabled(true);
    dialog.nameEdit->setEnabled(true);
    dialog.nameEdit->setText(QStringLiteral("Zweiter"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(filePath()));
    EXPECT_EQ(dialog.table()->At(3, 2, 1, 1).Name, "J\xF6rg");
    EXPECT_EQ(dialog.table()->At(4, 2, 1, 1).Score, knownScore(3, 2, 1, 1));
}

TEST_F(HighScoreDialogTest, AResultThatCannotBeSavedIsToldAtOnceAndOnlyOnce)
{
    writeKnownFile();
    HighScoreWindow dialog(filePath());
    std::vector<QString> notices;
    dialog.setSaveNotice([&](const QString& message) { notices.push_back(message); });
    const std::string expected = "Die Highscores konnten nicht gespeichert werden (" + filePath()
        + ": Die Datei ist zu gro\xDF).";
    {
        const FileSizeLimit fullDisk(0);
        ASSERT_TRUE(fullDisk.ok());
        for (const QString& name : {QStringLiteral("Erster"), QStringLiteral("Zweiter")}) {
            setCategory(dialog, 1, 1, 2);
            dialog.EnterResult(700, 100);
            ASSERT_TRUE(nameEntryOffered(dialog));
            dialog.nameEdit->clear();
            typeText(dialog.nameEdit, name);
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
            // Said when "OK" is pressed, while the player still looks at the table.
            ASSERT_EQ(notices.size(), 1u);
        }
    }
    EXPECT_EQ(notices[0], cp1252ToUnicode(expected));
    EXPECT_EQ(fileBytes(), knownFile());
    // The results stay in the table; the next save that can write brings them out silently.
    dialog.EnterResult(700, 100);
    dialog.nameEdit->clear();
    typeText(dialog.nameEdit, QStringLiteral("Dritter"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_EQ(notices.size(), 1u);
    const HighScoreTable reread(filePath());
    // Equal totals rank below the earlier ones.
    EXPECT_EQ(reread.At(3, 2, 1, 1).Name.substr(0, 6), "Erster");
    EXPECT_EQ(reread.At(4, 2, 1, 1).Name.substr(0, 7), "Zweiter");
    EXPECT_EQ(reread.At(5, 2, 1, 1).Name.substr(0, 7), "Dritter");
}

TEST_F(HighScoreDialogTest, AfterOkEnterClosesTheModalDialog)
{
    HighScoreWindow dialog(filePath());
    setCategory(dialog, 0, 2, 1);
    dialog.EnterResult(148, 31);

    bool shownWhenTyping = false;
    bool okDefaultBefore = false;
    bool confirmed = false;
    QTimer::singleShot(0, &dialog, [&] {
        shownWhenTyping = dialog.IsShown();
        okDefaultBefore = dialog.okButton->isDefault();
        typeText(dialog.nameEdit, QStringLiteral("Mira"));
        // Enter in the name box confirms the name...
        QTest::keyClick(dialog.nameEdit, Qt::Key_Return);
        confirmed = QTest::qWaitFor([&] { return !dialog.okButton->isEnabled(); });
        // ...and the next Enter closes the dialog.
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    // Should Enter not close it, the test fails instead of hanging.
    QTimer::singleShot(10000, &dialog, [&] { dialog.reject(); });
    dialog.ShowModal();

    EXPECT_TRUE(shownWhenTyping);
    EXPECT_TRUE(okDefaultBefore);
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(recordAt(fileBytes(), 1, 1, 2, 0), padded("Mira") + zeroPadded(148 + 15));
}

TEST_F(HighScoreDialogTest, EnterResultWithAPlaceMakesOkTheDefaultAgain)
{
    HighScoreWindow dialog(filePath());
    setCategory(dialog, 1, 0, 1);
    dialog.EnterResult(5, 10);
    typeText(dialog.nameEdit, QStringLiteral("Erster"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    ASSERT_TRUE(dialog.closeButton->isDefault());

    // The next game's result, seen in the same dialog: 9 points beat the 5 of place 1.
    dialog.EnterResult(9, 10);
    EXPECT_TRUE(nameEntryOffered(dialog));
    EXPECT_TRUE(dialog.okButton->isDefault());
    EXPECT_FALSE(dialog.closeButton->isDefault());
    // The box still holds the name last typed.
    EXPECT_EQ(dialog.nameEdit->text(), QStringLiteral("Erster"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);

    const std::string file = fileBytes();
    EXPECT_EQ(recordAt(file, 1, 1, 0, 1), padded("Erster") + "0009");
    EXPECT_EQ(recordAt(file, 2, 1, 0, 1), padded("Erster") + "0005");
}

TEST_F(HighScoreDialogTest, ANewCategoryGivesUpAPlaceStillWaitingForItsName)
{
    HighScoreWindow dialog(filePath());
    setCategory(dialog, 0, 0, 2);
    dialog.EnterResult(40, 3);
    ASSERT_TRUE(nameEntryOffered(dialog));

    setCategory(dialog, 1, 2, 0);
    EXPECT_FALSE(dialog.okButton->isEnabled());
    dialog.okButton->setEnabled(true);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    // Nothing is written into the new category's first place.
    EXPECT_FALSE(std::filesystem::exists(filePath()));
    EXPECT_EQ(dialog.table()->At(1, 0, 2, 1).Name, "----");
}

struct TypedName {
    const char* label;
    std::function<void(QLineEdit*)> type;
    QString text;          // what the box then holds
    std::string fileName;  // the 20-byte field written for it
};

std::ostream& operator<<(std::ostream& os, const TypedName& t)
{
    return os << t.label;
}

class NameEntry : public HighScoreDialogTest, public testing::WithParamInterface<TypedName> {};

TEST_P(NameEntry, TheBoxTakesWhatTheFileCanHold)
{
    const TypedName& t = GetParam();
    HighScoreWindow dialog(filePath());
    setCategory(dialog, 1, 2, 2);
    dialog.EnterResult(3, 0);
    ASSERT_TRUE(nameEntryOffered(dialog));

    t.type(dialog.nameEdit);
    EXPECT_EQ(dialog.nameEdit->text(), t.text);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);

    EXPECT_EQ(dialog.names[2][0]->text(), t.text);
    EXPECT_EQ(recordAt(fileBytes(), 1, 2, 2, 1), t.fileName + "0003");
}

INSTANTIATE_TEST_SUITE_P(HighScoreDialog, NameEntry,
    testing::Values(
        TypedName{"umlauts are single bytes",
            [](QLineEdit* e) { typeText(e, QStringLiteral("äÖß€é")); }, QStringLiteral("äÖß€é"),
            padded("\xE4\xD6\xDF\x80\xE9")},
        TypedName{"the 21st character cannot be typed",
            [](QLineEdit* e) { typeText(e, QStringLiteral("abcdefghijklmnopqrstuvwxy")); },
            QStringLiteral("abcdefghijklmnopqrst"), "abcdefghijklmnopqrs "},
        TypedName{"a 20-character name is saved as its first 19",
            [](QLineEdit* e) { typeText(e, QStringLiteral("Zwanzig Zeichen für")); typeText(e, QStringLiteral("X")); },
            QStringLiteral("Zwanzig Zeichen fürX"), "Zwanzig Zeichen f\xFCr "},
        TypedName{"a Hebrew letter is refused",
            [](QLineEdit* e) { typeText(e, QStringLiteral("Aא")); typeText(e, QStringLiteral("b")); },
            QStringLiteral("Ab"), padded("Ab")},
        TypedName{"an emoji is refused",
            [](QLineEdit* e) { typeText(e, QStringLiteral("C😀d")); }, QStringLiteral("Cd"), padded("Cd")},
        TypedName{"a pasted text with a character outside Windows-1252 is refused whole",
            [](QLineEdit* e) {
                typeText(e, QStringLiteral("Eva "));
                e->insert(QStringLiteral("Müller ☉"));
            },
            QStringLiteral("Eva "), padded("Eva ")},
        TypedName{"control characters are refused",
            [](QLineEdit* e) {
                e->insert(QStringLiteral("Tab\there"));
                typeText(e, QStringLiteral("Ok"));
            },
            QStringLiteral("Ok"), padded("Ok")},
        TypedName{"an empty name is saved blank",
            [](QLineEdit*) {}, QString(), padded("")}));

// ---------------------------------------------------------------------------------------------
// Showing and releasing

TEST_F(HighScoreDialogTest, ShowModalWhileShownReturnsAtOnceAndTheResultReachesTheOpenDialog)
{
    HighScoreWindow dialog(filePath());
    setCategory(dialog, 0, 0, 1);
    dialog.EnterResult(0, 0);
    EXPECT_FALSE(dialog.IsShown());

    bool nestedReturned = false;
    bool shownAfterNested = false;
    QTimer::singleShot(0, &dialog, [&] {
        // As the time-up tick does while the dialog is open.
        dialog.EnterResult(31, 20);
        dialog.ShowModal();
        nestedReturned = true;
        shownAfterNested = dialog.IsShown();
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });
    QTimer::singleShot(10000, &dialog, [&] { dialog.reject(); });
    dialog.ShowModal();

    EXPECT_TRUE(nestedReturned);
    EXPECT_TRUE(shownAfterNested);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(dialog.bonusValue->text(), QStringLiteral("10"));
    EXPECT_EQ(dialog.scores[1][0]->text(), QStringLiteral("41"));
}

TEST_F(HighScoreDialogTest, FormDestroyReleasesTheTableOnceAndLeavesTheDialogHarmless)
{
    writeKnownFile();
    HighScoreWindow dialog(filePath());
    setCategory(dialog, 0, 1, 2);
    dialog.EnterResult(900, 10);
    ASSERT_TRUE(nameEntryOffered(dialog));

    dialog.releaseTable();
    EXPECT_EQ(dialog.table(), nullptr);
    dialog.releaseTable();
    EXPECT_EQ(dialog.table(), nullptr);

    setCategory(dialog, 1, 2, 0);
    dialog.EnterResult(500, 10);
    typeText(dialog.nameEdit, QStringLiteral("Spät"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_EQ(fileBytes(), knownFile());
}

// ---------------------------------------------------------------------------------------------
// The picture of the dialog

// Where a widget's text lands on the dialog: all of its ink, the band from the capitals' top to
// the baseline, and the baseline. The rows of the columns are as far apart as their text is high,
// so a descender may touch the accent of the row below; the bands of two rows never meet.
struct Ink {
    QString name;
    QRect all;
    QRect band;
    int baseline;
};

Ink inkOf(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    QString text = label->text();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    if (label->width() < metrics.horizontalAdvance(text))
        text = metrics.elidedText(text, Qt::ElideRight, label->width());
    const int baseline = label->y() + metrics.ascent();
    const QRect all = metrics.tightBoundingRect(text).translated(label->x(), baseline);
    const int capHeight = static_cast<int>(metrics.capHeight());
    return {label->text(), all, QRect(all.left(), baseline - capHeight, all.width(), capHeight), baseline};
}

Ink inkOf(const QWidget* widget)
{
    return {QString::fromLatin1(widget->metaObject()->className()), widget->geometry(), widget->geometry(),
        widget->geometry().center().y()};
}

TEST_F(HighScoreDialogTest, LaidOutWithoutOverlapsInsideTheClientArea)
{
    std::string file = knownFile();
    // The widest names and scores a column can hold.
    for (int place = 1; place <= 9; ++place)
        for (int timeMode = 0; timeMode < 3; ++timeMode)
            if (place % 3 == 1)
                file.replace(recordOffset(place, timeMode, 2, 1), RecordSize,
                    padded(place == 1 ? "WWWWWWWWWWWWWWWWWWWW" : "Maximilian \xD6lschl\xE4ger") + "9999");
    dir.write("hscore.hsl", file);
    HighScoreWindow dialog(filePath());
    setCategory(dialog, 1, 2, 1);
    // 156 points and 240 seconds: 276, place 8 of the middle column.
    dialog.EnterResult(156, 240);
    ASSERT_TRUE(nameEntryOffered(dialog));
    typeText(dialog.nameEdit, QStringLiteral("Schönste Punktzahl"));

    EXPECT_EQ(dialog.size(), QSize(HighScoreWindow::ClientWidth, HighScoreWindow::ClientHeight));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("HighScores"));
    ASSERT_FALSE(dialog.background->pixmap().isNull()) << "the background picture is compiled in";

    const QImage shot = dialog.grab().toImage();
    // Kept beside the test for a look at the layout.
    shot.save(QStringLiteral("highscore_dialog.png"));
    // The picture's dark ground is behind the table, not the plain button face.
    EXPECT_LT(shot.pixelColor(400, 300).lightness(), 60);

    std::vector<Ink> inks;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label != dialog.background && label->isVisibleTo(&dialog) && !label->text().trimmed().isEmpty())
            inks.push_back(inkOf(label));
    for (const QWidget* widget : std::initializer_list<const QWidget*>{dialog.nameEdit, dialog.okButton, dialog.closeButton})
        inks.push_back(inkOf(widget));
    ASSERT_GT(inks.size(), 60U);

    const QRect client(0, 0, HighScoreWindow::ClientWidth, HighScoreWindow::ClientHeight);
    for (std::size_t i = 0; i < inks.size(); ++i) {
        EXPECT_TRUE(client.contains(inks[i].all)) << inks[i].name.toStdString();
        for (std::size_t j = i + 1; j < inks.size(); ++j) {
            const bool sameLine = std::abs(inks[i].baseline - inks[j].baseline) < 8;
            const bool overlap =
                sameLine ? inks[i].all.intersects(inks[j].all) : inks[i].band.intersects(inks[j].band);
            EXPECT_FALSE(overlap) << inks[i].name.toStdString() << " and " << inks[j].name.toStdString();
        }
    }
}

} // namespace
