// SPDX-License-Identifier: GPL-3.0-or-later
// The "Lernstand" window offscreen: its parts, the column chosen in the chooser or in the list,
// an update after further answers, and closing it.
#include "LearningFixture.h"
#include "LearningStateDialog.h"
#include "MasteryLegend.h"
#include "MasteryTreeView.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Both overloads of itemsOf flatten a widget into a list of texts, so that one comparison checks
// number, order and wording together.
QStringList itemsOf(const QComboBox& chooser)
{
    QStringList items;
    for (int i = 0; i < chooser.count(); ++i)
        items << chooser.itemText(i);
    return items;
}

QStringList itemsOf(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

// Ten days after the fixture's answers every cell it answered is due again.
QDateTime tenDaysOn()
{
    // The same hour as the sitting of 1 May, so that ten whole days have passed. Passed to
    // setClock as a plain function.
    return QDateTime(QDate(2024, 5, 11), QTime(12, 0));
}

// A day after the sitting: what falls due before the day ends, and in the week after; a cell known
// for longer tells the day it falls due.
TEST(LearningStateDialog, TellsWhatFallsDueTodayAndInTheNextWeek)
{
    // The two halves use two dialogs: one on the fixture's history, one on a history with a single
    // cell that falls due beyond the week.
    LearningFixture fixture;
    LearningStateDialog dialog(fixture.base, fixture.history);
    // The list is read right after this call, without refresh(), so setting the clock has to
    // recount the lines.
    dialog.setClock([] { return QDateTime(QDate(2024, 5, 2), QTime(12, 0)); });
    // The totals are the filled cells: column 2 has rows 12 to 32 and the picture in row 11, which
    // makes 22. The due figures add up to the cells answered, 4 + 3 = 7 for "Name", where the old
    // answers to row 5 count for nothing. A part whose figure is zero is left out, as "heute
    // fällig" is for column 2.
    EXPECT_EQ(itemsOf(*dialog.columnList()),
              QStringList({QString::fromUtf8("Name: 2 von 32 gewusst, 4 heute fällig, 3 in den nächsten 7 Tagen"),
                           QString::fromUtf8("Farbe Königsskala: 1 von 22 gewusst, 2 in den nächsten 7 Tagen"),
                           QString::fromUtf8("Gottesname: 2 von 10 gewusst, 1 heute fällig, 2 in den nächsten 7 Tagen")}));

    LearningHistory longKnown(fixture.dir.path("lange.tsv"));
    CellRecord record;
    // The key comes from the cell's present content; a record under other content would not count
    // for it.
    record.key = cellKeyOf(fixture.base, 3, 4);
    record.asked = record.right = record.streak = 4;
    record.lastAsked = LearningFixture::Now;
    // The 30.0 decides the date expected below: 30 days from 1 May is 31 May, well past the seven
    // days that are told as a count.
    record.memory = {30.0, 4.0};
    record.recent = "rrrr";
    // Puts the finished record in as it is. With recordAnswer the memory figures would follow from
    // the answers and could not be chosen here.
    longKnown.addMissing(record);
    LearningStateDialog later(fixture.base, longKnown);
    later.setClock([] { return LearningFixture::Now; });
    // Lines count from 0 and columns from 1, so item 2 is column 3.
    EXPECT_EQ(later.columnList()->item(2)->text(), QString::fromUtf8("Gottesname: 1 von 10 gewusst, fällig ab 31.05.2024"));
}

// The colour the tree shows on path 11, which lies clear of every other element, beside its mark
// towards sphere 1.
QColor shownOnPath11(MasteryTreeView& view)
{
    const QImage image = view.grab().toImage();
    // Built only to ask for the geometry; its origin of 0, 0 is that of the tree coordinates used
    // by markCentre and treeTransform.
    const SimpleTree tree(nullptr, nullptr, 0, 0);
    const SimpleTree::ElementRecord& r = tree.Record(1);
    const QLineF towardSphere1(MasteryTreeView::markCentre(11), QPointF((r.X1 + r.X2) / 2.0, (r.Y1 + r.Y2) / 2.0));
    // Mark, gap and ring added up from the centre, and 3 more to keep off the antialiased rim.
    const double beyondRing = MasteryTreeView::PathMarkRadius + MasteryTreeView::DueRingGap + MasteryTreeView::DueRingWidth + 3;
    // pointAt takes a fraction of the line, not a distance, hence the division: 15 units along a
    // line of 60 would be 0.25.
    const QPointF beside = towardSphere1.pointAt(beyondRing / towardSphere1.length());
    // The transform gives widget coordinates, but the grabbed image is in device pixels, so the
    // point is scaled by the ratio; at 2, (50, 80) becomes (100, 160).
    const QPointF at = MasteryTreeView::treeTransform(view.size()).map(beside) * image.devicePixelRatio();
    return image.pixelColor(at.toPoint());
}

TEST(LearningStateDialog, ShowsTheFirstColumnAndTheKnownCellsOfAll)
{
    const LearningFixture fixture;
    LearningStateDialog dialog(fixture.base, fixture.history);
    dialog.setClock([] { return LearningFixture::Now; });
    // Replaces the clock set just before; everything below is seen ten days on.
    dialog.setClock(tenDaysOn);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Lernstand"));
    EXPECT_EQ(dialog.size(), QSize(760, 660));
    EXPECT_EQ(dialog.column(), 1);
    // The fixture's file spells this name with an underscore and the byte F6; shown, they are a
    // space and an ö.
    const QString colours = QString::fromUtf8("Farbe Königsskala");
    EXPECT_EQ(itemsOf(*dialog.columnChooser()), QStringList({QStringLiteral("Name"), colours, QStringLiteral("Gottesname")}));
    EXPECT_EQ(dialog.columnChooser()->currentIndex(), 0);
    // The 7 of "Name" are rows 1, 2, 3, 6, 11, 12 and 13. With all of them due already, no line
    // has a part for the next 7 days.
    EXPECT_EQ(itemsOf(*dialog.columnList()),
              // Ten days on nothing is known any more: what is due is not known.
              QStringList({QString::fromUtf8("Name: 0 von 32 gewusst, 7 heute fällig"),
                           colours + QString::fromUtf8(": 0 von 22 gewusst, 2 heute fällig"),
                           QString::fromUtf8("Gottesname: 0 von 10 gewusst, 3 heute fällig")}));
    EXPECT_EQ(dialog.columnList()->currentRow(), 0);
    EXPECT_EQ(dialog.closeButton()->text(), QString::fromUtf8("Schließen"));
    // Row 2 was missed last, so it is weak rather than in learning, however much time has passed.
    EXPECT_EQ(dialog.treeView()->elementColour(2), MasteryTreeView::colourOf(Mastery::Weak));
}

// The pixels of a legend disc's mark: the colour drawn on its fill, counted in the disc's inner part.
int inkInsideDisc(LegendSwatch& swatch)
{
    const QImage image = swatch.grab().toImage();
    // Taken from a QRectF because the integer centre of a QRect is rounded: for a width of 20 this
    // gives 10, not 9.
    const QPointF centre = QRectF(image.rect()).center();
    // Three fifths of the half width, so the disc's rim stays out of the count.
    const double inner = 0.3 * image.width();
    // The ink depends on the fill, so it is asked for each swatch.
    const QColor ink = inkOn(swatch.fill());
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The differences of the three channels are summed, and a sum below 60 still passes,
            // which lets in pixels slightly blended by antialiasing.
            const bool inkLike = std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue()) < 60;
            // The half added to x and y measures from the middle of the pixel, not from its
            // corner.
            if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() < inner && inkLike)
                ++count;
        }
    }
    return count;
}

TEST(LearningStateDialog, LegendNamesEveryColourOfTheTree)
{
    const LearningFixture fixture;
    LearningStateDialog dialog(fixture.base, fixture.history);
    dialog.setClock([] { return LearningFixture::Now; });
    // Showing the dialog lays out the legend; the positions compared at the end of the loop depend
    // on it.
    dialog.show();
    const auto* legend = dialog.findChild<MasteryLegend*>();
    ASSERT_NE(legend, nullptr);
    // Swatches and labels are paired by index below, so both must be found in the order of the
    // entries.
    const QList<LegendSwatch*> swatches = legend->findChildren<LegendSwatch*>();
    const QList<QLabel*> labels = legend->findChildren<QLabel*>();
    struct Entry {
        QColor colour;
        bool filled;
        MasteryMark mark;
        QString name;
        bool dueRing = false;
    };
    // In the order of the legend. The last entry has the fill of a cell in learning but no mark,
    // only the ring.
    const Entry entries[] = {
        {MasteryTreeView::colourOf(Mastery::NeverAsked), true, MasteryMark::None, QStringLiteral("nie gefragt")},
        {MasteryTreeView::colourOf(Mastery::Weak), true, MasteryMark::Cross, QStringLiteral("schwach")},
        {MasteryTreeView::colourOf(Mastery::Learning), true, MasteryMark::HalfRing, QStringLiteral("im Lernen")},
        {MasteryTreeView::colourOf(Mastery::Known), true, MasteryMark::Tick, QStringLiteral("gewusst")},
        {MasteryTreeView::emptyColour(), false, MasteryMark::None, QStringLiteral("keine Angabe")},
        {MasteryTreeView::colourOf(Mastery::Learning), true, MasteryMark::None, QString::fromUtf8("heute fällig"), true},
    };
    // These must stop the test, since the loop uses one index for all three lists and would read
    // past the end of a shorter one.
    ASSERT_EQ(swatches.size(), qsizetype(std::size(entries)));
    ASSERT_EQ(labels.size(), qsizetype(std::size(entries)));
    for (qsizetype i = 0; i < swatches.size(); ++i) {
        const Entry& e = entries[i];
        EXPECT_EQ(swatches[i]->fill(), e.colour) << i;
        EXPECT_EQ(swatches[i]->filled(), e.filled) << i;
        EXPECT_EQ(swatches[i]->mark(), e.mark) << i;
        EXPECT_EQ(swatches[i]->dueRing(), e.dueRing) << i;
        // The ring of "heute fällig" lies where the other swatches' marks are.
        EXPECT_EQ(inkInsideDisc(*swatches[i]) > 0, e.mark != MasteryMark::None || e.dueRing) << i;
        EXPECT_EQ(labels[i]->text(), e.name) << i;
        // Side by side in one row.
        EXPECT_NEAR(swatches[i]->geometry().center().y(), labels[i]->geometry().center().y(), 2) << i;
    }
}

TEST(LearningStateDialog, ClickInTheListChoosesTheColumnEverywhere)
{
    const LearningFixture fixture;
    LearningStateDialog dialog(fixture.base, fixture.history);
    dialog.setClock([] { return LearningFixture::Now; });
    // The click below needs the list laid out, with its lines at their final places.
    dialog.show();
    QListWidget& list = *dialog.columnList();
    EXPECT_EQ(shownOnPath11(*dialog.treeView()), MasteryTreeView::colourOf(Mastery::Known));

    // Column 3 holds the spheres only: path 11 turns hollow.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(2)).center());
    // The third line, index 2, stands for column 3, and the chooser has to follow the list.
    EXPECT_EQ(dialog.column(), 3);
    EXPECT_EQ(dialog.columnChooser()->currentIndex(), 2);
    EXPECT_EQ(dialog.treeView()->elementColour(11), MasteryTreeView::emptyColour());
    EXPECT_EQ(dialog.treeView()->elementColour(3), MasteryTreeView::colourOf(Mastery::Learning));
    // elementColour names the outline's colour for an empty cell, while the pixel inside shows the
    // background; the two checks therefore expect different colours.
    EXPECT_EQ(shownOnPath11(*dialog.treeView()), MasteryTreeView::backgroundColour());

    // And the chooser selects the line of the list.
    dialog.columnChooser()->setCurrentIndex(1);
    EXPECT_EQ(dialog.column(), 2);
    EXPECT_EQ(list.currentRow(), 1);
    // The cell holds only a picture, yet it counts as filled and keeps its mastery.
    EXPECT_EQ(dialog.treeView()->elementColour(11), MasteryTreeView::colourOf(Mastery::Known));
    EXPECT_EQ(shownOnPath11(*dialog.treeView()), MasteryTreeView::colourOf(Mastery::Known));
}

TEST(LearningStateDialog, SetColumnIgnoresNumbersOutsideTheTable)
{
    const LearningFixture fixture;
    LearningStateDialog dialog(fixture.base, fixture.history);
    dialog.setClock([] { return LearningFixture::Now; });
    // Column 3 is not the one a new dialog starts with, so falling back to the first column would
    // be noticed too.
    dialog.setColumn(3);
    // Valid numbers are 1 to 3; 0 and 4 are the nearest ones outside.
    for (const int column : {0, 4, -1}) {
        dialog.setColumn(column);
        EXPECT_EQ(dialog.column(), 3) << column;
        EXPECT_EQ(dialog.columnChooser()->currentIndex(), 2) << column;
        EXPECT_EQ(dialog.columnList()->currentRow(), 2) << column;
    }
}

TEST(LearningStateDialog, EmptyWithoutAKnowledgeBase)
{
    const TempDir dir;
    // path() only names the file, and nothing writes it, so the knowledge base has no columns and
    // the dialog reports column 0.
    const KnowledgeBase base(nullptr, dir.path("fehlt.odb"));
    const LearningHistory history(dir.path("lernstand.tsv"));
    LearningStateDialog dialog(base, history);
    EXPECT_EQ(dialog.column(), 0);
    EXPECT_EQ(dialog.columnChooser()->count(), 0);
    EXPECT_EQ(dialog.columnList()->count(), 0);
    for (const int element : {1, 32})
        EXPECT_EQ(dialog.treeView()->elementColour(element), MasteryTreeView::emptyColour());
}

TEST(LearningStateDialog, RefreshShowsFurtherAnswers)
{
    // Not const, because the test adds answers to the history after the dialog was built on it.
    LearningFixture fixture;
    LearningStateDialog dialog(fixture.base, fixture.history);
    dialog.setClock([] { return LearningFixture::Now; });
    dialog.setClock(tenDaysOn);
    // Answered on the tenth day.
    fixture.answer(1, 2, "+++", -10);
    // Three right answers came before; a single wrong one is enough to make the cell weak.
    fixture.answer(1, 11, "-", -10);
    dialog.refresh();
    EXPECT_EQ(dialog.column(), 1);
    // Seven cells were due. The two answered afresh leave 5, and only row 2 is known; one of the
    // two falls due within the week.
    EXPECT_EQ(dialog.columnList()->item(0)->text(), QString::fromUtf8("Name: 1 von 32 gewusst, 5 heute fällig, 1 in den nächsten 7 Tagen"));
    EXPECT_EQ(dialog.treeView()->elementColour(2), MasteryTreeView::colourOf(Mastery::Known));
    EXPECT_EQ(dialog.treeView()->elementColour(11), MasteryTreeView::colourOf(Mastery::Weak));
}

TEST(LearningStateDialog, EscapeAndTheButtonClose)
{
    const LearningFixture fixture;
    LearningStateDialog dialog(fixture.base, fixture.history);
    dialog.setClock([] { return LearningFixture::Now; });
    const std::function<void()> ways[] = {
        [&] { QTest::keyClick(&dialog, Qt::Key_Escape); },
        [&] { QTest::mouseClick(dialog.closeButton(), Qt::LeftButton); },
    };
    // The same dialog is shown again for the second way, so closing may hide it but must not
    // delete it.
    for (const auto& close : ways) {
        dialog.show();
        // Without this, a dialog that never appeared would pass the check after close().
        ASSERT_TRUE(dialog.isVisible());
        close();
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace
