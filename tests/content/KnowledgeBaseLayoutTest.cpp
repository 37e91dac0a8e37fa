// SPDX-License-Identifier: GPL-3.0-or-later
// Every cell of the shipped knowledge bases (German and English) as the panels place it: the
// property table (313 x 470, its layout taken from the column name) and the question and answer
// boxes (330 x 80). Texts are measured in the panels' font, so a cell that would be cut off or
// drawn over a picture shows here.
#include "Canvas.h"
#include "Conversions.h"
#include "Cp1252.h"
#include "Editions.h"
#include "KnowledgeBase.h"
#include "TableLayout.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QRect>
#include <QString>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 17;
constexpr int kRows = 32;

// Picture sizes of the image lists.
const std::map<std::string, QSize> kPictureSizes = {
    {"heb", {50, 50}}, {"hebw", {120, 40}}, {"astro", {50, 50}}, {"assiah", {120, 40}}};
// Neighbouring pictures may share this many pixels of their clear border.
constexpr int kPictureMargin = 4;

std::string shown(const std::string& cp1252)
{
    return cp1252ToUnicode(cp1252).toStdString();
}

// The width and height of a text written in Arial at the given size, as the panels write it;
// trailing blanks draw nothing and are not counted.
QSize textSize(std::string text, int points)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    Canvas canvas;
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.SetSize(points);
    return text.empty() ? QSize(0, 0) : QSize(canvas.TextWidth(cp1252ToUnicode(text)), canvas.TextHeight());
}

// The pictures a markup asks for: for the k-th number, its size and k.
struct Picture {
    QSize size;
    int k;
};

std::vector<Picture> picturesOf(const std::string& markup)
{
    std::vector<std::size_t> separators;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == ':' || markup[i] == '+')
            separators.push_back(i);
    }
    if (markup.size() <= 2 || separators.empty())
        return {};
    const auto size = kPictureSizes.find(markup.substr(0, separators.front()));
    std::vector<Picture> pictures;
    for (std::size_t k = 0; k < separators.size(); ++k) {
        const std::size_t from = separators[k] + 1;
        const std::size_t to = k + 1 < separators.size() ? separators[k + 1] : markup.size();
        if (size != kPictureSizes.end() && parseInt(markup.substr(from, to - from)))
            pictures.push_back({size->second, static_cast<int>(k)});
    }
    return pictures;
}

TEST(FontContent, PanelFontIsInstalled)
{
    // The measurements below hold for the face that stands in for Arial.
    const QFont font(resolveFontFamily(QStringLiteral("Arial")));
    EXPECT_EQ(QFontInfo(font).family(), font.family());
}

// The property table as the window lays it out, with the sizes of what a line draws.
struct Table {
    static constexpr int W = 313;
    static constexpr int H = 470;
    TableLayout layout;
    int points;

    explicit Table(const std::string& columnName)
        : layout(columnName, QSize(W, H))
        , points(layout.textPoints())
    {
    }

    // Where table line `line` writes a text of the given size; empty when it writes nothing.
    QRect text(int line, QSize size) const
    {
        if (size.isEmpty())
            return {};
        return {layout.textAt(line), size};
    }

    QRect picture(int line, const Picture& p) const { return {layout.pictureAt(line, p.k), p.size}; }

    // The right edge a text may reach: the next table column's start, less a small gap.
    int textLimit(const QRect& r) const
    {
        const int columnWidth = W / layout.columns();
        const int nextColumn = TableLayout::TextX + ((r.left() - TableLayout::TextX) / columnWidth + 1) * columnWidth;
        return std::min(W, nextColumn - 4);
    }
};

struct Cell {
    int row;
    std::string text;
    QSize textSize;
    std::vector<Picture> pictures;
};

// The tests below run over both files; `kb()` is the file of the edition under test.
class EditionLayout : public ::testing::TestWithParam<const KnowledgeBaseEdition*> {
protected:
    const KnowledgeBaseEdition& edition() const { return *GetParam(); }
    const KnowledgeBase& kb() const { return loadedKnowledgeBase(edition()); }
};

using TableLayoutContent = EditionLayout;

TEST_P(TableLayoutContent, EveryColumnFitsThePropertyTable)
{
    ASSERT_EQ(kb().ColumnCount, kColumns);
    for (int col = 1; col <= kColumns; ++col) {
        const Table table(kb().GetColumnName(col));
        std::vector<Cell> cells;
        for (int row = 1; row <= kRows; ++row) {
            if (kb().GetCell(col, row) == KnowledgeBase::NoValue)
                continue;
            std::string t = kb().GetCellText(col, row);
            if (t.find("||") != std::string::npos)
                std::erase(t, '|');
            cells.push_back({row, t, textSize(t, table.points), picturesOf(kb().GetCellMarkup(col, row))});
        }
        const int count = static_cast<int>(cells.size());
        SCOPED_TRACE("column " + std::to_string(col) + " " + shown(kb().GetColumnName(col)));

        // A shuffled table can put any cell on any line; a sorted one is a single column, where
        // every line is tested as well.
        int faults = 0;
        auto fault = [&](const Cell& c, int line, const std::string& what) {
            if (++faults <= 5) {
                ADD_FAILURE() << "row " << c.row << " \"" << shown(c.text) << "\" on line " << line << ": " << what;
            }
        };
        for (int line = 1; line <= count; ++line) {
            for (const Cell& c : cells) {
                const QRect t = table.text(line, c.textSize);
                if (!t.isEmpty() && (t.top() < 0 || t.bottom() >= Table::H || t.right() >= table.textLimit(t)))
                    fault(c, line, "text leaves its place in the table");
                for (const Picture& p : c.pictures) {
                    const QRect r = table.picture(line, p);
                    if (r.left() < 0 || r.right() >= Table::W || r.bottom() >= Table::H || r.top() < -10)
                        fault(c, line, "picture leaves the table");
                    if (t.intersects(r))
                        fault(c, line, "text under its own picture");
                }
            }
        }
        for (int a = 1; a <= count; ++a) {
            for (int b = 1; b <= count; ++b) {
                if (a == b)
                    continue;
                for (const Cell& c : cells) {
                    for (const Cell& d : cells) {
                        if (&c == &d)
                            continue;
                        const QRect t = table.text(a, c.textSize);
                        for (const Picture& p : d.pictures) {
                            const QRect r = table.picture(b, p);
                            const int m = kPictureMargin;
                            if (t.intersects(r))
                                fault(c, a, "text under the picture of line " + std::to_string(b));
                            for (const Picture& q : c.pictures) {
                                if (table.picture(a, q).adjusted(m, m, -m, -m).intersects(r.adjusted(m, m, -m, -m)))
                                    fault(c, a, "picture over the picture of line " + std::to_string(b));
                            }
                        }
                    }
                }
            }
        }
    }
}

// The question and answer boxes: a caption in size 10 at (40, 10), the text at (40, 25) in size 14
// (size 10 from 30 characters on; "||" puts the rest at (40, 39)), pictures at (30 + 70 k, 17).
constexpr int kBoxWidth = 330;
constexpr int kBoxHeight = 80;

using QuestionBoxContent = EditionLayout;

TEST_P(QuestionBoxContent, EveryCellShowsWholeWithItsCaption)
{
    for (int col = 1; col <= kb().ColumnCount && col <= kColumns; ++col) {
        const std::string title = kb().GetColumnTitle(col);
        SCOPED_TRACE("column " + std::to_string(col) + " " + shown(title));
        // The tree game asks with the caption "Wähle Pfad für <title>:"; an English game would
        // need its own words there.
        for (const char* ask : edition().pathQuestionCaptions) {
            const QSize caption = textSize(unicodeToCp1252(QString::fromUtf8(ask)) + title + ":", 10);
            EXPECT_LE(40 + caption.width(), kBoxWidth) << ask;
        }

        for (int row = 1; row <= kRows; ++row) {
            if (kb().GetCell(col, row) == KnowledgeBase::NoValue)
                continue;
            const std::string t = kb().GetCellText(col, row);
            SCOPED_TRACE("row " + std::to_string(row) + " \"" + shown(t) + "\"");
            // With an empty text the box leaves out the caption too, and the question would not
            // say which property it shows.
            EXPECT_FALSE(t.empty());

            const int points = t.size() < 30 ? 14 : 10;
            const std::size_t split = t.find("||");
            std::vector<QRect> lines{QRect(QPoint(40, 25), textSize(t.substr(0, split), points))};
            if (split != std::string::npos)
                lines.emplace_back(QPoint(40, 39), textSize(t.substr(split + 2), points));
            for (const QRect& line : lines) {
                EXPECT_LE(line.right(), kBoxWidth - 1) << "text cut off at the box's edge";
            }
            if (lines.size() == 2 && !lines[0].isEmpty()) {
                EXPECT_LE(lines[0].bottom() - 39, 2) << "the two lines overlap: the text needs 30 characters or more";
            }

            for (const Picture& p : picturesOf(kb().GetCellMarkup(col, row))) {
                const QRect r(QPoint(30 + 70 * p.k, 17), p.size);
                EXPECT_LE(r.right(), kBoxWidth - 1);
                EXPECT_LE(r.bottom(), kBoxHeight - 1);
                for (const QRect& line : lines) {
                    EXPECT_FALSE(!line.isEmpty() && line.intersects(r)) << "text under a picture";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, TableLayoutContent, ::testing::ValuesIn(kEditions), EditionName());
INSTANTIATE_TEST_SUITE_P(Editions, QuestionBoxContent, ::testing::ValuesIn(kEditions), EditionName());

} // namespace
