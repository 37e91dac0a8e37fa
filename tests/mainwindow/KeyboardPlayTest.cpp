// SPDX-License-Identifier: GPL-3.0-or-later
// Play without a mouse, through the real window: Enter or Space starts a game, the arrows move a
// focus over the tree or the table, Enter answers the focused element or line, digits answer an
// element by its number, letters find a table line; answers by key are judged, scored and
// recorded like clicks. And what a screen reader finds: the tree's elements and the table's lines
// with their names and marks, the points, and the verdicts spoken.
#include "AnswerJournal.h"
#include "TestKnowledgeBase.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <variant>

namespace {

const QColor focusYellow(255, 214, 0);

FolderFiles keyFiles(const std::string& options = {})
{
    return {.knowledgeBase = namesColoursNumbersKnowledgeBase(), .options = options};
}

// Column 1 names the paths 11..16, column 2 shows each only as a sign's picture, Aries to Virgo.
FolderFiles pictureFiles()
{
    KbFileBuilder file(2, 16);
    file.name(1, "Name").name(2, "Zeichen<1>");
    const char* names[] = {"Aleph", "Beth", "Gimel", "Daleth", "He", "Waw"};
    for (int i = 0; i < 6; ++i) {
        file.cell(1, 11 + i, names[i]);
        file.cell(2, 11 + i, "_<astro:" + std::to_string(12 + i) + ">");
    }
    return {.knowledgeBase = file.text()};
}

void press(Window& w, Qt::Key key)
{
    QTest::keyClick(&w.window, key);
}

void typeNumber(Window& w, int number)
{
    for (const QChar digit : QString::number(number))
        QTest::keyClick(&w.window, static_cast<Qt::Key>(Qt::Key_0 + digit.digitValue()));
}

int journaledAnswers()
{
    int answers = 0;
    AnswerJournal("Daten/antworten.tsv").read([&answers](JournalEntry&& entry) {
        answers += std::holds_alternative<JournalAnswer>(entry) ? 1 : 0;
    });
    return answers;
}

// Whether the box shows the focus mark's yellow anywhere in the rectangle.
bool showsFocusMark(PaintBox* box, QRect where)
{
    const QImage shown = box->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    for (int y = where.top(); y <= where.bottom(); ++y) {
        for (int x = where.left(); x <= where.right(); ++x) {
            const QPoint at(qRound(x * ratio), qRound(y * ratio));
            if (shown.rect().contains(at) && shown.pixelColor(at) == focusYellow)
                return true;
        }
    }
    return false;
}

QRect aroundElement(MainWindowProbe& p, int element)
{
    const SimpleTree::ElementRecord& r = p.tree().Record(element);
    return QRect(QPoint(r.X1, r.Y1), QPoint(r.X2, r.Y2)).normalized().adjusted(-12, -12, 12, 12);
}

TEST(KeyboardPlay, EnterStartsATreeGameThatIsPlayedToTheHighScoresByNumbers)
{
    WindowFixture s(keyFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    p.columnItem(2)->trigger();
    press(w, Qt::Key_Return);
    ASSERT_TRUE(p.game().IsRunning());
    int questions = 0;
    while (p.game().IsRunning() && questions < 40) {
        typeNumber(w, p.curRow());
        press(w, Qt::Key_Return);
        ++questions;
    }
    EXPECT_FALSE(p.game().IsRunning());
    EXPECT_EQ(p.points(), questions);
    EXPECT_EQ(w.highScores.showings, 1);
    EXPECT_EQ(w.highScores.results.back().first, questions);
    EXPECT_EQ(journaledAnswers(), questions);
    EXPECT_EQ(p.announced(), QStringLiteral("Richtig. Spiel zu Ende. Punkte: %1").arg(questions));
}

// A number that names no element, or one cleared with Escape, answers nothing and sounds no miss;
// the digits typed show over the tree until then.
TEST(KeyboardPlay, ANumberThatNamesNoElementAnswersNothing)
{
    WindowFixture s(keyFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    w.clickFalcon();
    ASSERT_TRUE(p.game().IsRunning());
    const int asked = p.curRow();
    const std::size_t sounds = w.sound.played.size();
    const QRect digitsCorner(0, 0, 90, 40);
    EXPECT_FALSE(showsFocusMark(p.treeBox(), digitsCorner));
    typeNumber(w, 33);
    EXPECT_TRUE(showsFocusMark(p.treeBox(), digitsCorner));
    press(w, Qt::Key_Return);
    EXPECT_FALSE(showsFocusMark(p.treeBox(), digitsCorner));
    typeNumber(w, asked);
    press(w, Qt::Key_Escape);
    press(w, Qt::Key_Return);
    EXPECT_EQ(p.curRow(), asked);
    EXPECT_EQ(p.points(), 0);
    EXPECT_EQ(w.sound.played.size(), sounds);
    EXPECT_EQ(journaledAnswers(), 0);
}

// The arrows move a focus that shows as the hover does and with a mark of its own; Enter and Space
// answer the focused element, right or wrong, as a click would.
TEST(KeyboardPlay, TheArrowsFocusAnElementThatEnterAnswers)
{
    WindowFixture s(keyFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    w.clickFalcon();
    ASSERT_TRUE(p.game().IsRunning());
    EXPECT_EQ(p.keyElement(), 0);
    EXPECT_FALSE(showsFocusMark(p.treeBox(), aroundElement(p, 1)));
    press(w, Qt::Key_Down);
    EXPECT_EQ(p.keyElement(), 1);
    EXPECT_EQ(p.hoverItem(), 1);
    EXPECT_TRUE(showsFocusMark(p.treeBox(), aroundElement(p, 1)));
    press(w, Qt::Key_Down);
    const int path = p.keyElement();
    EXPECT_FALSE(Element::isSphere(path));
    EXPECT_TRUE(showsFocusMark(p.treeBox(), aroundElement(p, path)));

    // Sphere 1 is no answer of this knowledge base's paths: a miss, marked black.
    press(w, Qt::Key_Up);
    ASSERT_EQ(p.keyElement(), 1);
    const int asked = p.curRow();
    press(w, Qt::Key_Space);
    EXPECT_EQ(p.tree().Record(1).Mark, TreeMark::Wrong);
    EXPECT_EQ(p.points(), 0);
    EXPECT_EQ(p.announced().left(7), QStringLiteral("Falsch."));
    EXPECT_NE(p.curRow(), asked);
    EXPECT_EQ(journaledAnswers(), 1);
}

TEST(KeyboardPlay, ATableGameIsPlayedWithTheArrowsLettersAndEnter)
{
    WindowFixture s(keyFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
    p.columnItem(2)->trigger();
    press(w, Qt::Key_Space);
    ASSERT_TRUE(p.game().IsRunning());
    press(w, Qt::Key_Down);
    EXPECT_EQ(p.keyLine(), 1);
    EXPECT_EQ(p.hoverItem(), 1);
    EXPECT_EQ(p.cursor().line(), 1);
    EXPECT_TRUE(showsFocusMark(p.tableBox(), p.table().lineRect(1)));
    press(w, Qt::Key_End);
    const int last = p.keyLine();
    EXPECT_GT(last, 1);
    EXPECT_EQ(p.game().GetListRow(last + 1), 0);

    // Letters find the line of the right colour; Enter answers it.
    int questions = 0;
    while (p.game().IsRunning() && questions < 40) {
        const std::string colour = p.db().GetCell(p.curCol(), p.curRow());
        QTest::keyClicks(&w.window, QString::fromLatin1(colour.c_str()).left(3).toLower());
        ASSERT_EQ(p.game().GetListRow(p.keyLine()), p.curRow()) << colour;
        // An answer ends the search: the next letters start a new one.
        press(w, Qt::Key_Enter);
        ++questions;
    }
    EXPECT_EQ(p.points(), questions);
    EXPECT_EQ(w.highScores.showings, 1);
}

// What a screen reader finds in the window, through Qt's accessibility interfaces.
TEST(KeyboardPlay, TheTreeAndTheTableAreReadableByAssistiveTechnology)
{
    WindowFixture s(keyFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    p.columnItem(2)->trigger();
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(p.treeBox());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->text(QAccessible::Name), QStringLiteral("Baum"));
    ASSERT_EQ(tree->childCount(), 32);
    EXPECT_EQ(tree->child(10)->text(QAccessible::Name), QStringLiteral("Pfad 11 (Aleph)"));
    EXPECT_EQ(tree->child(0)->text(QAccessible::Name), QStringLiteral("Sephira 1"));

    press(w, Qt::Key_Return);
    typeNumber(w, p.curRow());
    const int answered = p.curRow();
    press(w, Qt::Key_Return);
    // The verdict, then the next question, in one announcement.
    EXPECT_EQ(p.announced(), QStringLiteral("Richtig. Wähle Pfad für Farbe: ")
                                 + QString::fromLatin1(p.db().GetCellText(2, p.curRow()).c_str()).trimmed());
    EXPECT_EQ(tree->child(answered - 1)->text(QAccessible::Name),
              QStringLiteral("Pfad %1 (%2), richtig")
                  .arg(answered)
                  .arg(QString::fromLatin1(p.db().GetCell(1, answered).c_str()).trimmed()));
    QAccessibleInterface* points = QAccessible::queryAccessibleInterface(p.pointsBox());
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->text(QAccessible::Name), QStringLiteral("Punkte: 1"));
    press(w, Qt::Key_Down);
    EXPECT_TRUE(tree->child(0)->state().focused);
}

TEST(KeyboardPlay, TheTablesLinesAreReadByTheirText)
{
    WindowFixture s(keyFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
    p.columnItem(2)->trigger();
    press(w, Qt::Key_Return);
    // The question is the element marked on the tree: it is named.
    const QString question = QStringLiteral("Wähle Farbe für Pfad %1 (%2)")
                                 .arg(p.curRow())
                                 .arg(QString::fromLatin1(p.db().GetCellText(1, p.curRow()).c_str()).trimmed());
    EXPECT_EQ(p.announced(), question);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(p.wantedBox())->text(QAccessible::Name), question);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(p.tableBox());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->childCount(), 6);
    QStringList names;
    for (int line = 0; line < 6; ++line)
        names.push_back(table->child(line)->text(QAccessible::Name));
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Blau"), QStringLiteral("Gelb"), QStringLiteral("Gruen"),
                                  QStringLiteral("Orange"), QStringLiteral("Rot"), QStringLiteral("Violett")}));
    press(w, Qt::Key_Down);
    EXPECT_TRUE(table->child(0)->state().focused);
}

// In the tutorial the focus shows what the hover shows: the focused element's property.
TEST(KeyboardPlay, InTheTutorialTheFocusShowsTheAnswerAsTheHoverDoes)
{
    WindowFixture s(keyFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    w.trigger(QStringLiteral("Lernmodus"));
    p.columnItem(2)->trigger();
    press(w, Qt::Key_Return);
    ASSERT_TRUE(p.game().IsRunning());
    for (int step = 0; step < 12 && !(p.keyElement() >= 11 && p.keyElement() <= 16); ++step)
        press(w, Qt::Key_Down);
    const int focused = p.keyElement();
    ASSERT_TRUE(focused >= 11 && focused <= 16) << focused;
    EXPECT_EQ(p.result()[1], p.db().GetCellText(2, focused));
}

// Pictures have no text: a screen reader hears what they show, in the question and in the table.
TEST(KeyboardPlay, PicturesAreReadByWhatTheyShow)
{
    WindowFixture s(pictureFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    p.columnItem(2)->trigger();
    press(w, Qt::Key_Return);
    ASSERT_TRUE(p.game().IsRunning());
    const QStringList signs{QStringLiteral("Widder"), QStringLiteral("Stier"), QStringLiteral("Zwillinge"),
                            QStringLiteral("Krebs"), QStringLiteral("Löwe"), QStringLiteral("Jungfrau")};
    QAccessibleInterface* question = QAccessible::queryAccessibleInterface(p.wantedBox());
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->text(QAccessible::Name).endsWith(signs[p.curRow() - 11])) << question->text(QAccessible::Name).toStdString();

    w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
    press(w, Qt::Key_Return);
    ASSERT_TRUE(p.game().IsRunning());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(p.tableBox());
    ASSERT_EQ(table->childCount(), 6);
    QStringList names;
    for (int line = 0; line < 6; ++line)
        names.push_back(table->child(line)->text(QAccessible::Name));
    names.sort();
    QStringList expected = signs;
    expected.sort();
    EXPECT_EQ(names, expected);
}

} // namespace
