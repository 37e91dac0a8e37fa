// SPDX-License-Identifier: GPL-3.0-or-later
// The English texts of the drawn panels fit where their German texts fit: every caption and text
// the window writes into the question and answer boxes (290 pixels from their left margin), the
// points box and the intro's call to start, measured in the panels' font at the size the panels
// write them, in German and with the English translation installed.
#include "Canvas.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTranslator>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

struct PanelText {
    const char* context;
    const char* source;  // with %1 filled by argument, when given
    const char* argument;
    int points;
    int room;  // pixels from where the text starts to the box's inner edge
};

// Captions at size 10; a box text under 30 characters at 14, a longer one at 10.
constexpr int Caption = 10;
constexpr int BoxText = 14;
constexpr int LongBoxText = 10;
constexpr int BoxRoom = 290;

// The longest column titles of the two knowledge bases stand in for %1 in the captions that name a
// column ("Buchstabenname hebräisch", "Letter Name in Hebrew").
const PanelText Texts[] = {
    {"MainWindow", "Bestimme Pfad", nullptr, Caption, BoxRoom},
    {"MainWindow", "Bestimme Eigenschaft", nullptr, Caption, BoxRoom},
    {"MainWindow", "Lernmodus", nullptr, BoxText, BoxRoom},
    {"MainWindow", "Level: leicht", nullptr, BoxText, BoxRoom},
    {"MainWindow", "Level: mittel", nullptr, BoxText, BoxRoom},
    {"MainWindow", "Level: schwer", nullptr, BoxText, BoxRoom},
    {"MainWindow", "Wähle Pfad für %1:", "Buchstabenname hebräisch", Caption, BoxRoom},
    {"MainWindow", "Schwächen üben: %1:", "Buchstabenname hebräisch", Caption, BoxRoom},
    {"MainWindow", "Schwächen üben", nullptr, Caption, BoxRoom},
    {"MainWindow", "Kein Spiel:", nullptr, Caption, BoxRoom},
    {"MainWindow", "Diese Spalte hat keine Fragen.", nullptr, LongBoxText, BoxRoom},
    {"MainWindow", "Time:", nullptr, Caption, BoxRoom},
    {"MainWindow", "Zeit ist um!", nullptr, BoxText, BoxRoom},
    {"MainWindow", "Nichts zu üben:", nullptr, Caption, BoxRoom},
    {"DrillQuestions", "Nichts fällig, keine Wiederholung geplant.", nullptr, LongBoxText, BoxRoom},
    {"DrillQuestions", "Nichts fällig.||Nächste Wiederholung: %1", "31.12.2026 23:59", LongBoxText, BoxRoom},
    {"MainWindow", "Auswahl mehrdeutig.", nullptr, Caption, BoxRoom},
    {"MainWindow", "Kein Pfad getroffen.", nullptr, Caption, BoxRoom},
    {"MainWindow", "Noch einmal versuchen!", nullptr, BoxText, BoxRoom},
    {"MainWindow", "Gewählt:", nullptr, Caption, BoxRoom},
    // The points box is 97 pixels wide; its caption starts 12 pixels in.
    {"MainWindow", "Punkte", nullptr, Caption, 97 - 12 - 4},
    // The property table is 313 pixels wide; the call to start is written 30 pixels in.
    {"Intro", "Zum Starten auf den Falken klicken", nullptr, 12, 313 - 30},
    {"Intro", "              (oben links)", nullptr, 12, 313 - 30},
};

// The widest line ("||" breaks a box text in two); trailing blanks draw nothing and are not
// counted, leading ones move the text and are.
int widthOf(const QString& text, int points)
{
    Canvas canvas;
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.SetSize(points);
    int widest = 0;
    for (QString line : text.split(QStringLiteral("||"))) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        widest = std::max(widest, canvas.TextWidth(line));
    }
    return widest;
}

QString shown(const PanelText& panel, const char* englishArgument)
{
    QString text = QCoreApplication::translate(panel.context, panel.source);
    if (panel.argument)
        text = text.arg(QString::fromUtf8(englishArgument ? englishArgument : panel.argument));
    return text;
}

} // namespace

TEST(PanelTextFit, EveryPanelTextFitsInGermanAndInEnglish)
{
    for (const PanelText& panel : Texts) {
        SCOPED_TRACE(panel.source);
        const QString german = shown(panel, nullptr);
        ASSERT_EQ(german, panel.argument ? QString::fromUtf8(panel.source).arg(QString::fromUtf8(panel.argument))
                                         : QString::fromUtf8(panel.source))
            << "a translation is installed already";
        EXPECT_LE(widthOf(german, panel.points), panel.room) << german.toStdString();
    }
    ASSERT_TRUE(installEnglishTranslation());
    for (const PanelText& panel : Texts) {
        SCOPED_TRACE(panel.source);
        // The English knowledge base's longest title in the captions that name a column.
        const QString english = shown(panel, "Letter Name in Hebrew");
        // A box text of 30 characters or more is written smaller.
        const int points = panel.points == BoxText && english.size() >= 30 ? LongBoxText : panel.points;
        EXPECT_LE(widthOf(english, points), panel.room) << english.toStdString();
    }
}
