// SPDX-License-Identifier: GPL-3.0-or-later
// The documentation dialog offscreen: its layout, the three kinds of help file (RTF, plain text,
// none), the German and the English help the game ships, scrolling, read-only text and the OK
// button.
#include "HelpDialog.h"
#include "TempDir.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Clicks a button once the dialog's own event loop runs, so exec() returns without waiting.
void clickWhenShown(QPushButton* button)
{
    QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
}

// The working directory for one test; the old one returns afterwards.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& path) : old_(QDir::currentPath())
    {
        QDir::setCurrent(QString::fromStdString(path));
    }
    ~WorkingDirectory() { QDir::setCurrent(old_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    QString old_;
};

QTextBlock findBlock(const QTextDocument& document, const QString& text)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text() == text)
            return block;
    }
    return {};
}

bool allBold(const QTextBlock& block)
{
    bool any = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().fontWeight() != QFont::Bold)
            return false;
        any = true;
    }
    return any;
}

TEST(HelpDialog, LayoutOfTheDialog)
{
    HelpDialog form(QUILLMERE_HELP_FILE);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dokumentation"));
    EXPECT_EQ(form.size(), QSize(666, 430));
    EXPECT_EQ(form.pictureLabel->geometry(), QRect(0, 0, 200, 429));
    EXPECT_EQ(form.pictureLabel->pixmap().size(), QSize(200, 429));
    EXPECT_EQ(form.helpText->geometry(), QRect(200, 8, 465, 385));
    EXPECT_EQ(form.helpText->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(form.helpText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form.okButton->geometry(), QRect(272, 400, 75, 25));
    EXPECT_EQ(form.okButton->text(), QStringLiteral("OK"));
}

TEST(HelpDialog, RtfHelpFileIsShownFormatted)
{
    TempDir dir;
    const std::string path = dir.write(
        "help.txt", "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\b\\fs32 \\'dcberblick\\b0\\fs20\\par"
                    "\\pard Ein {\\i kleiner} Text.\\par}");
    HelpDialog form(path);
    EXPECT_TRUE(form.helpFileRead());
    const QTextDocument& document = *form.helpText->document();
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Überblick\nEin kleiner Text."));
    const QTextBlock heading = findBlock(document, QStringLiteral("Überblick"));
    ASSERT_TRUE(heading.isValid());
    EXPECT_TRUE(allBold(heading));
    EXPECT_EQ(heading.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_FALSE(allBold(heading.next()));
}

// The English help lies beside the German one.
std::string englishHelpFile()
{
    return std::filesystem::path(QUILLMERE_HELP_FILE).replace_filename("help.en.txt").string();
}

// The shipped help files, German and English: read as rich text, with bold headings, their
// Windows-1252 characters right, and no markup the reader does not know showing as text.
TEST(HelpDialog, ShippedHelpFileShowsItsHeadingsBold)
{
    struct Case {
        std::string path;
        std::vector<const char*> headings;
        const char* wordBeyondAscii;
    };
    const Case cases[] = {
        {QUILLMERE_HELP_FILE, {"Ein Spiel starten", "Punkte und HighScores", "Die Spalten der Wissensbasis"},
            "Planetensphären"},
        {englishHelpFile(),
            {"Quillmere – Learning the Tree of Life", "Starting a game", "Points and high scores",
                "The columns of the knowledge base"},
            "“intelligences”"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        HelpDialog form(c.path);
        ASSERT_TRUE(form.helpFileRead());
        const QTextDocument& document = *form.helpText->document();
        for (const char* heading : c.headings) {
            const QTextBlock block = findBlock(document, QString::fromUtf8(heading));
            ASSERT_TRUE(block.isValid()) << heading;
            EXPECT_TRUE(allBold(block)) << heading;
        }
        const QString text = document.toPlainText();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.wordBeyondAscii))) << c.wordBeyondAscii;
        for (const char* leak : {"\\", "{", "}", "rtf1", "fonttbl", "Arial", "ansicpg", "\xc3\x83"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(leak))) << leak;
        // The box opens at the top of the text.
        EXPECT_EQ(form.helpText->textCursor().position(), 0);
    }
}

TEST(HelpDialog, PlainTextHelpFileIsShownLineByLineUnformatted)
{
    TempDir dir;
    const std::string path = dir.write("help.txt", "Hilfe\r\n{\\b nicht fett}\r\n\r\nGr\xfc\xdf" "e\r\n");
    HelpDialog form(path);
    EXPECT_TRUE(form.helpFileRead());
    const QTextDocument& document = *form.helpText->document();
    ASSERT_EQ(document.blockCount(), 4);
    const QString lines[] = {QStringLiteral("Hilfe"), QStringLiteral("{\\b nicht fett}"), QString(),
                             QStringLiteral("Grüße")};
    QTextBlock block = document.begin();
    for (const QString& line : lines) {
        EXPECT_EQ(block.text(), line);
        for (auto it = block.begin(); !it.atEnd(); ++it)
            EXPECT_NE(it.fragment().charFormat().fontWeight(), QFont::Bold) << line.toStdString();
        block = block.next();
    }
}

TEST(HelpDialog, UnreadableHelpFileLeavesANoticeAndTheDialogStillOpens)
{
    TempDir dir;
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"missing file", dir.path("fehlt.txt")},
        {"a folder", dir.path("")},
    };
    for (const Case& c : cases) {
        HelpDialog form(c.path);
        EXPECT_FALSE(form.helpFileRead()) << c.name;
        EXPECT_EQ(form.helpText->toPlainText(), HelpDialog::unreadableNotice(c.path)) << c.name;
        clickWhenShown(form.okButton);
        EXPECT_EQ(form.exec(), QDialog::Accepted) << c.name;
    }
}

TEST(HelpDialog, DefaultPathIsTheHelpFileOfTheWorkingDirectory)
{
    TempDir dir;
    const WorkingDirectory empty(dir.path(""));
    {
        HelpDialog form;
        EXPECT_FALSE(form.helpFileRead());
        EXPECT_EQ(form.helpText->toPlainText(),
                  QStringLiteral("Die Hilfedatei Daten/help.txt konnte nicht gelesen werden."));
    }
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Daten")));
    dir.write("Daten/help.txt", "{\\rtf1 Hilfe im Spielordner}");
    HelpDialog form;
    EXPECT_TRUE(form.helpFileRead());
    EXPECT_EQ(form.helpText->toPlainText(), QStringLiteral("Hilfe im Spielordner"));
}

TEST(HelpDialog, LongTextScrollsAndCannotBeEdited)
{
    HelpDialog form(QUILLMERE_HELP_FILE);
    form.show();
    QTextEdit* box = form.helpText;
    QScrollBar* bar = box->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    ASSERT_GT(bar->maximum(), 0);

    const int topPosition = box->cursorForPosition(QPoint(10, 10)).position();
    bar->setValue(bar->maximum());
    EXPECT_GT(box->cursorForPosition(QPoint(10, 10)).position(), topPosition);

    EXPECT_TRUE(box->isReadOnly());
    const QString before = box->toPlainText();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("xyz"));
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText(), before);
}

TEST(HelpDialog, OkClosesAndTheDialogShowsAgain)
{
    HelpDialog form(QUILLMERE_HELP_FILE);
    form.show();
    QTest::mouseClick(form.okButton, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);

    // Hidden, not destroyed: the next showing has the same text without reading the file again.
    const QString text = form.helpText->toPlainText();
    clickWhenShown(form.okButton);
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_EQ(form.helpText->toPlainText(), text);
}

// The dialog as it is drawn: its picture at the left, the heading of the help in the box. The
// picture is kept in the build folder for a look.
TEST(HelpDialog, ScreenshotShowsThePictureAndTheText)
{
    HelpDialog form(QUILLMERE_HELP_FILE);
    form.show();
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(666, 430));
    shot.save(QStringLiteral(QUILLMERE_SCREENSHOT_DIR "/HelpDialog.png"));

    const QImage picture = QImage(QStringLiteral(":/dialogs/Help.png")).convertToFormat(QImage::Format_RGB32);
    for (const QPoint at : {QPoint(20, 20), QPoint(100, 200), QPoint(180, 400)})
        EXPECT_EQ(shot.pixel(at), picture.pixel(at)) << at.x() << "," << at.y();

    // The heading: dark pixels in the top lines of the box, bold and larger than the body text.
    int dark = 0;
    for (int y = 8; y < 40; ++y) {
        for (int x = 200; x < 640; ++x)
            dark += qGray(shot.pixel(x, y)) < 96 ? 1 : 0;
    }
    EXPECT_GT(dark, 200);

    // A list further down, scrolled to the top of the box: its bullets sit left of the text.
    const QTextBlock list = findBlock(*form.helpText->document(), QStringLiteral("Schwierigkeit"));
    ASSERT_TRUE(list.isValid());
    QTextCursor cursor(list);
    form.helpText->verticalScrollBar()->setValue(form.helpText->verticalScrollBar()->maximum());
    form.helpText->setTextCursor(cursor);
    form.helpText->ensureCursorVisible();
    form.grab().save(QStringLiteral(QUILLMERE_SCREENSHOT_DIR "/HelpDialog-list.png"));
}

} // namespace
