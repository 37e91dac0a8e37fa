// SPDX-License-Identifier: GPL-3.0-or-later
// The game's language: the files of the English edition, the menu "Sprache", and one learning
// history for both languages.
#include "AnswerJournal.h"
#include "Edition.h"
#include "LearningHistory.h"
#include "WindowFixture.h"

#include <QMessageBox>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

Edition editionWith(Language spoken, const std::set<std::string>& files)
{
    return editionFor(spoken, [&files](const std::string& path) { return files.contains(path); });
}

bool languageNoteOpen(QWidget& window)
{
    const auto* note = window.findChild<QMessageBox*>(QStringLiteral("languageNote"));
    return note && note->isVisible();
}

} // namespace

TEST(Edition, EnglishPlaysTheEnglishFilesThatAreThere)
{
    const std::set<std::string> both{"Daten/Kabb.odb", "Daten/Kabb.en.odb", "Daten/help.txt", "Daten/help.en.txt"};
    const Edition german = editionWith(Language::German, both);
    EXPECT_EQ(german.language, Language::German);
    EXPECT_EQ(german.knowledgeBase, "Daten/Kabb.odb");
    EXPECT_EQ(german.helpText, "Daten/help.txt");
    EXPECT_TRUE(german.historyNames.empty());

    const Edition english = editionWith(Language::English, both);
    EXPECT_EQ(english.language, Language::English);
    EXPECT_EQ(english.knowledgeBase, "Daten/Kabb.en.odb");
    EXPECT_EQ(english.helpText, "Daten/help.en.txt");
    EXPECT_EQ(english.historyNames, "Daten/Kabb.odb");

    // A player's own German base: the launcher offers no English one, so it is played in English too.
    const Edition own = editionWith(Language::English, {"Daten/Kabb.odb", "Daten/help.txt"});
    EXPECT_EQ(own.language, Language::English);
    EXPECT_EQ(own.knowledgeBase, "Daten/Kabb.odb");
    EXPECT_EQ(own.helpText, "Daten/help.txt");
    EXPECT_TRUE(own.historyNames.empty());
}

// The choice is stored at once and takes effect at the next start, which the player is told when
// the language will change.
TEST(LanguageMenu, AChoiceIsStoredAndToldWhenTheLanguageWillChange)
{
    qputenv("LANGUAGE", "de");  // the system speaks German, as this window does
    WindowFixture s;
    Window& w = *s.w;
    struct Step {
        QString item;
        std::string storedLine;
        bool told;
    };
    const Step steps[] = {
        {QStringLiteral("English"), "language            2", true},
        {QStringLiteral("wie das System"), "language            0", false},
        {QStringLiteral("Deutsch"), "language            1", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.item.toStdString());
        w.trigger(step.item);
        ASSERT_TRUE(w.probe.action(step.item)->isChecked());
        EXPECT_NE(s.folder.read("Daten/options.cfg").find(step.storedLine + "\n"), std::string::npos)
            << s.folder.read("Daten/options.cfg");
        EXPECT_EQ(languageNoteOpen(w.window), step.told);
        if (auto* note = w.window.findChild<QMessageBox*>(QStringLiteral("languageNote")))
            note->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qunsetenv("LANGUAGE");
}

// A cell learned in German counts in English, and an answer given in English is kept under the
// German names, so that the history, its journal and every view of them stay one.
TEST(Edition, OneHistoryServesBothLanguages)
{
    GameFolder folder;
    CellKey learned;
    int column = 0;
    int row = 0;
    {
        Window german;
        MainWindowProbe& p = german.probe;
        p.columnItem(2)->trigger();  // the meanings: German and English differ in title and cells
        german.clickFalcon();
        ASSERT_TRUE(p.game().IsRunning());
        column = p.curCol();
        row = p.curRow();
        learned = cellKeyOf(p.db(), column, row);
        german.clickTree(row);
        ASSERT_NE(german.window.answers().history().find(learned), nullptr);
    }
    const Edition english = editionFor(Language::English, [](const std::string& path) {
        return QFile::exists(QString::fromStdString(path));
    });
    ASSERT_EQ(english.knowledgeBase, "Daten/Kabb.en.odb");
    Window w(english);
    MainWindowProbe& p = w.probe;
    EXPECT_NE(p.db().GetColumnTitle(column), p.db().HistoryNames().GetColumnTitle(column));
    // Under its own names the English cell would be another key, also where a cell reads the same
    // in both languages (Yod's meaning is "Hand" in both): the column's title differs.
    EXPECT_NE(cellKeyOf(KnowledgeBase(nullptr, "Daten/Kabb.en.odb"), column, row), learned);
    EXPECT_EQ(cellKeyOf(p.db(), column, row), learned);
    const CellRecord* record = w.window.answers().history().find(cellKeyOf(p.db(), column, row));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->right, 1);

    w.clickFalcon();
    ASSERT_TRUE(p.game().IsRunning());
    const int askedColumn = p.curCol();
    const int askedRow = p.curRow();
    w.clickTree(askedRow);
    const CellKey germanKey = cellKeyOf(KnowledgeBase(nullptr, "Daten/Kabb.odb"), askedColumn, askedRow);
    EXPECT_NE(w.window.answers().history().find(germanKey), nullptr);
    std::vector<CellKey> journaled;
    AnswerJournal("Daten/antworten.tsv").read([&journaled](JournalEntry&& entry) {
        if (const auto* answer = std::get_if<JournalAnswer>(&entry))
            journaled.push_back(answer->key);
    });
    ASSERT_EQ(journaled.size(), 2u);
    EXPECT_EQ(journaled.front(), learned);
    EXPECT_EQ(journaled.back(), germanKey);
}
