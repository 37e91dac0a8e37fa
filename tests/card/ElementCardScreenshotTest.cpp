// SPDX-License-Identifier: GPL-3.0-or-later
// The card of path 13 of the shipped knowledge base, with the game's own pictures, on screens of
// 100 % and 200 %. The pictures of the window are kept in the build folder for a look
// (ElementCard-13@1x.png, ElementCard-13@2x.png).
#include "CardFixture.h"
#include "ElementCard.h"
#include "ImageList.h"
#include "PictureMarkup.h"
#include "Screens.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Renders the card of one element with picture files from the game folder at two pixel ratios and
// judges the result by its pixels. GamePictures loads four image lists at one ratio and turns a
// markup string into a single row of pictures, which the card asks for through a callback. The
// test first records answers in a fresh history, then builds the card, places it on a screen of
// the wanted ratio and shows it. It then scrolls to each line in turn and scans the value cell in
// a new grab for a pixel that isn't background.
constexpr int PictureGap = 6;

// The game folder's picture lists at one ratio, drawn side by side as the window's panels draw them.
class GamePictures {
public:
    explicit GamePictures(qreal ratio)
    {
        fill(letters_, ratio, 27, "Buchstaben/", "", 50, 50);
        fill(words_, ratio, 32, "hebWord/", "hebr", 40, 120);
        fill(symbols_, ratio, 34, "Symbol/", "", 50, 50);
        fill(assiah_, ratio, 32, "himmelAssia/", "Assia", 40, 120);
    }

    // Gives a null pixmap when the tag has no list or no number is usable. Two pictures of 120 x
    // 40 make a row of 2 * 126 - 6 = 246 logical pixels, as the last gap is dropped.
    QPixmap operator()(const std::string& markup) const
    {
        const PictureMarkup request = SplitPictureMarkup(markup, KnowledgeBase::MaxRows);
        const ImageList* list = listFor(request.Tag);
        std::vector<const QImage*> images;
        for (const std::optional<int> number : request.Numbers) {
            // Missing and out-of-range numbers are skipped before the row is measured, so they
            // leave no hole in it.
            if (list && number && *number >= 0 && *number < list->Count())
                images.push_back(&list->Image(*number));
        }
        if (images.empty())
            return {};
        const int step = list->Width() + PictureGap;
        const QRect logical(0, 0, step * static_cast<int>(images.size()) - PictureGap, list->Height());
        QPixmap row(deviceRect(logical, list->Ratio()).size());
        // The pixmap is made in image pixels; with the ratio set, the painter below works in
        // logical coordinates.
        row.setDevicePixelRatio(list->Ratio());
        row.fill(Qt::transparent);
        QPainter painter(&row);
        for (std::size_t k = 0; k < images.size(); ++k)
            painter.drawImage(step * static_cast<int>(k), 0, *images[k]);
        return row;
    }

private:
    // Height comes before width here and in fillImageList, but SetSize takes the width first.
    static void fill(ImageList& list, qreal ratio, int count, const char* folder, const char* prefix, int height,
                     int width)
    {
        list.SetSize(width, height);
        list.SetRatio(ratio);
        const QString error = fillImageList(list, count, std::string(QUILLMERE_GAME_DIR "/") + folder, prefix, height,
                                            width, true);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }

    const ImageList* listFor(const std::string& tag) const
    {
        if (tag == "heb")
            return &letters_;
        if (tag == "hebw")
            return &words_;
        if (tag == "astro")
            return &symbols_;
        if (tag == "assiah")
            return &assiah_;
        return nullptr;
    }

    ImageList letters_, words_, symbols_, assiah_;
};

bool isListBackground(const QColor& colour)
{
    return colour == QColor(0x15, 0x16, 0x3a) || colour == QColor(0x1d, 0x1f, 0x4a);
}

// True when the line's value cell shows anything but the list's background.
bool valueCellShowsSomething(const QImage& shot, const ElementCard& card, QTreeWidgetItem* item)
{
    const QTreeWidget& list = *card.list();
    // The item's rectangle spans the whole row, so it is cut to the value column and the visible
    // height, then moved from viewport to card coordinates to match the grab. An item scrolled out
    // of view leaves an empty rectangle and the answer false.
    const QRect cell = list.visualItemRect(item)
                           .intersected(QRect(list.header()->sectionViewportPosition(ElementCard::ValueColumn), 0,
                                              list.columnWidth(ElementCard::ValueColumn), list.viewport()->height()))
                           .translated(list.viewport()->mapTo(&card, QPoint(0, 0)));
    const qreal ratio = shot.devicePixelRatio();
    for (int y = cell.top(); y <= cell.bottom(); y += 2) {
        for (int x = cell.left(); x <= cell.right(); x += 2) {
            if (!isListBackground(shot.pixelColor(QPointF(x * ratio, y * ratio).toPoint())))
                return true;
        }
    }
    return false;
}

TEST(ElementCardScreenshot, Path13OfTheShippedBaseWithItsPictures)
{
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        TempDir dir;
        const KnowledgeBase base(nullptr, QUILLMERE_SHIPPED_KB);
        ASSERT_GT(base.ColumnCount, 10);
        LearningHistory history(dir.path("lernstand.tsv"));
        const QDateTime answered(QDate(2026, 12, 14), QTime(19, 30));
        int second = 0;
        // The seconds run on across all calls, so the 15 answers have different times, the last at
        // 19:30:15.
        const auto answer = [&](int column, std::string_view marks) {
            for (const char mark : marks)
                history.recordAnswer(cellKeyOf(base, column, 13), mark == '+', answered.addSecs(++second));
        };
        answer(1, "+++");
        answer(2, "-");
        answer(3, "++");
        answer(4, "+-++");
        answer(7, "+");
        answer(9, "++++");

        const GamePictures pictures(ratio);
        // std::cref keeps the loaded lists from being copied; the pictures are declared before the
        // card and so outlive it.
        ElementCard card(base, history, 13, std::cref(pictures), QDateTime(QDate(2026, 12, 16), QTime(18, 0)));
        QScreen* screen = screens::atRatio(ratio);
        ASSERT_NE(screen, nullptr);
        screens::place(card, screen);
        card.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
        EXPECT_EQ(card.windowTitle(), QString::fromUtf8("Elementkarte – Pfad 13 (Gimel)"));
        EXPECT_FALSE(card.list()->horizontalScrollBar()->isVisible());

        const QImage shot = card.grab().toImage();
        EXPECT_EQ(shot.devicePixelRatio(), ratio);
        // Every line shows its value: a text, the pictures, or both.
        for (int line = 0; line < card.list()->topLevelItemCount(); ++line) {
            QTreeWidgetItem* item = card.list()->topLevelItem(line);
            // The line must be in view before the new grab, or its cell would be empty.
            card.list()->scrollToItem(item);
            EXPECT_TRUE(valueCellShowsSomething(card.grab().toImage(), card, item)) << line;
        }
        // This grab was taken before the loop scrolled the list, so it shows the card as it
        // opened.
        shot.save(QStringLiteral(QUILLMERE_SCREENSHOT_DIR "/ElementCard-13@%1x.png").arg(ratio));
    }
}

} // namespace
