// SPDX-License-Identifier: GPL-3.0-or-later
// The real windows without and with the English translation: the main window's menu titles, the
// question box's caption, the notice of a click outside a game and the tree's accessible name, and
// the review's texts come out German by default and English once the translation is installed.
#include "ReviewDialog.h"
#include "Translations.h"
#include "WindowFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

// What a freshly built window shows: the texts are taken when it is built.
struct ShownTexts {
    QStringList menuTitles;
    std::string notRunning;      // the answer box after a click on the tree before a game
    std::string questionCaption; // the question box's caption in a game (Windows-1252)
    std::string columnTitle;     // the asked column's title, which the caption names
    QString treeName;
};

ShownTexts textsOfANewWindow()
{
    WindowFixture fixture;
    Window& w = *fixture.w;
    MainWindowProbe& p = fixture.probe();
    ShownTexts shown;
    for (QAction* menu : w.window.menuBar()->actions())
        shown.menuTitles << menu->text();
    w.clickTree(13);
    shown.notRunning = p.result()[1];
    w.clickFalcon();
    shown.questionCaption = p.wanted()[0];
    shown.columnTitle = p.db().GetColumnTitle(p.curCol());
    shown.treeName = p.treeBox()->accessibleName();
    return shown;
}

// Leaves the application without translators for the next test of the same process.
class TranslatedWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

} // namespace

TEST_F(TranslatedWindow, IsGermanWithoutTheTranslationAndEnglishWithIt)
{
    const ShownTexts german = textsOfANewWindow();
    EXPECT_EQ(german.menuTitles, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Spiel"),
                                              QStringLiteral("&Optionen"), QStringLiteral("&Hilfe")}));
    EXPECT_EQ(german.notRunning, "Spiel l\xE4uft nicht. Bitte auf den Falken clicken!");
    EXPECT_EQ(german.questionCaption, "W\xE4hle Pfad f\xFCr " + german.columnTitle + ":");
    EXPECT_EQ(german.treeName, QStringLiteral("Baum"));

    ASSERT_TRUE(installEnglishTranslation());
    // A second call finds the translation installed and installs no second one.
    ASSERT_TRUE(installEnglishTranslation());
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1);

    const ShownTexts english = textsOfANewWindow();
    EXPECT_EQ(english.menuTitles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Game"),
                                               QStringLiteral("&Options"), QStringLiteral("&Help")}));
    EXPECT_EQ(english.notRunning, "No game running. Please click the falcon!");
    // The column's title is the knowledge base's, which is not translated.
    EXPECT_EQ(english.questionCaption, "Choose the path for " + german.columnTitle + ":");
    EXPECT_EQ(english.treeName, QStringLiteral("Tree"));
}

// The review after a game: its title, the count of misses with its arguments, the list's headers,
// a line's grading with what it was confused with before, and the take-back button.
TEST_F(TranslatedWindow, ReviewComesOutInTheInstalledLanguage)
{
    struct Review {
        QString title;
        QString heading;
        QStringList headers;
        QString chosen;
        QString grading;
        QString takeBack;
    };
    const auto shownReview = [] {
        ReviewEntry entry;
        entry.column = QStringLiteral("Farbe");
        entry.asked.text = QStringLiteral("Gelb");
        entry.chosen.text = QStringLiteral("Blau");
        entry.right.text = QStringLiteral("Rot");
        entry.rightElement = 13;
        entry.confusedBefore = 2;
        const ReviewDialog dialog({entry}, 10, [](int) { return true; });
        Review shown;
        shown.title = dialog.windowTitle();
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            shown.heading += label->text();
        const QTreeWidgetItem* header = dialog.list()->headerItem();
        for (int column = 0; column < header->columnCount(); ++column)
            shown.headers << header->text(column);
        shown.chosen = dialog.list()->topLevelItem(0)->text(2);
        shown.grading = dialog.list()->topLevelItem(0)->text(4);
        shown.takeBack = dialog.takeBackButton()->text();
        return shown;
    };

    const Review german = shownReview();
    EXPECT_EQ(german.title, QStringLiteral("Rückblick"));
    EXPECT_TRUE(german.heading.startsWith(QStringLiteral("Eine von 10 Fragen ging daneben. Eine Zeile wählen:")))
        << german.heading.toStdString();
    EXPECT_EQ(german.headers, (QStringList{QStringLiteral("Spalte"), QStringLiteral("Gefragt"), QStringLiteral("Gewählt"),
                                           QStringLiteral("Richtig"), QStringLiteral("Wertung")}));
    EXPECT_EQ(german.chosen, QStringLiteral("Blau\nschon 2× verwechselt"));
    EXPECT_EQ(german.grading, QStringLiteral("gewertet"));
    EXPECT_EQ(german.takeBack, QStringLiteral("&Verklickt – nicht werten"));

    ASSERT_TRUE(installEnglishTranslation());
    const Review english = shownReview();
    EXPECT_EQ(english.title, QStringLiteral("Review"));
    EXPECT_TRUE(english.heading.startsWith(QStringLiteral("One of 10 questions went wrong. Choose a line:")))
        << english.heading.toStdString();
    EXPECT_EQ(english.headers, (QStringList{QStringLiteral("Column"), QStringLiteral("Asked"), QStringLiteral("Chosen"),
                                            QStringLiteral("Right"), QStringLiteral("Scoring")}));
    EXPECT_EQ(english.chosen, QStringLiteral("Blau\nconfused 2× before"));
    EXPECT_EQ(english.grading, QStringLiteral("counted"));
    EXPECT_EQ(english.takeBack, QStringLiteral("&Misclick – don’t count"));
}
