// SPDX-License-Identifier: GPL-3.0-or-later
// The Tree of Life view: where its spheres and paths lie, how each mark is drawn, which element a
// point hits, and the highlight and flash that light elements for a moment. The drawing tests run
// on canvases at 100 % and 200 %, with sphere pictures at the canvas's ratio; they read the
// pixels by logical coordinates, as the hit test takes them.
#include "LogicalPixels.h"
#include "SimpleTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

const QColor background(20, 30, 40);
const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
const QColor blue(0, 0, 255);
const QColor green(0, 200, 0);
const QRgb maskColour = qRgb(255, 0, 255);

// A colour of its own for every picture index, none of them a pen colour or the background.
QColor pictureColour(int index)
{
    return QColor(60 + index * 4, 200 - index * 3, 100 + (index % 7) * 20);
}

// A list of 41 pictures of 41 x 41 logical pixels at the ratio, each drawn at 100 % and brought
// to the ratio pixel by pixel, so that its colours stay exact.
ImageList pictureList(qreal ratio, const std::function<QImage(int)>& pictureAt)
{
    ImageList list;
    list.SetRatio(ratio);
    list.SetSize(41, 41);
    for (int index = 0; index <= 40; ++index) {
        const QImage picture = pictureAt(index);
        list.AddMasked(picture.scaled(deviceRect(picture.rect(), ratio).size(), Qt::IgnoreAspectRatio,
                                      Qt::FastTransformation),
                       maskColour);
    }
    return list;
}

// 41 pictures: index 0 all clear, every other a disc of its own colour, clear outside the disc
// (through the list's mask, as the game's pictures are).
const ImageList& discPictures(qreal ratio = 1.0)
{
    static std::map<qreal, ImageList> lists;
    auto found = lists.find(ratio);
    if (found == lists.end()) {
        found = lists.emplace(ratio, pictureList(ratio, [](int index) {
            QImage picture(41, 41, QImage::Format_ARGB32);
            picture.fill(maskColour);
            for (int y = 0; y < 41; ++y)
                for (int x = 0; x < 41; ++x)
                    if (index > 0 && (x - 20) * (x - 20) + (y - 20) * (y - 20) <= 400)
                        picture.setPixelColor(x, y, pictureColour(index));
            return picture;
        })).first;
    }
    return found->second;
}

// The same indices as full opaque squares: nothing of what lies below shows through.
const ImageList& squarePictures(qreal ratio = 1.0)
{
    static std::map<qreal, ImageList> lists;
    auto found = lists.find(ratio);
    if (found == lists.end()) {
        found = lists.emplace(ratio, pictureList(ratio, [](int index) {
            QImage picture(41, 41, QImage::Format_ARGB32);
            picture.fill(pictureColour(index));
            return picture;
        })).first;
    }
    return found->second;
}

std::string ratioName(const ::testing::TestParamInfo<qreal>& info)
{
    return "At" + std::to_string(std::lround(info.param * 100));
}

bool isSphere(int element)
{
    return element <= Element::SphereCount;
}

QPoint sphereCentre(const SimpleTree& tree, int sphere)
{
    const SimpleTree::ElementRecord& r = tree.Record(sphere);
    return {r.X1 + 20, r.Y1 + 20};
}

// The colour shown at a logical point: that of the image pixel it lies in. On a diagonal drawn at
// 200 % a logical pixel may be covered only in part, so the colour of a line is read where the
// line runs, not somewhere in a pixel beside it.
QColor colourAt(const Canvas& canvas, QPointF p)
{
    const QPoint pixel(static_cast<int>(std::floor(p.x() * canvas.Ratio())),
                       static_cast<int>(std::floor(p.y() * canvas.Ratio())));
    return canvas.Image().pixelColor(pixel);
}

// The point that tells how an element was drawn last: the middle of a sphere's centre pixel, or
// the point num/den of the way along a path's line.
QPointF telltale(const SimpleTree& tree, int element, int num = 1, int den = 2)
{
    if (isSphere(element))
        return QPointF(sphereCentre(tree, element)) + QPointF(0.5, 0.5);
    const SimpleTree::ElementRecord& r = tree.Record(element);
    const double along = static_cast<double>(num) / den;
    return {r.X1 + (r.X2 - r.X1) * along, r.Y1 + (r.Y2 - r.Y1) * along};
}

QColor shownColour(const Canvas& canvas, const SimpleTree& tree, int element)
{
    return colourAt(canvas, telltale(tree, element));
}

const TreeMark allMarks[] = {TreeMark::None, TreeMark::Right, TreeMark::Wrong, TreeMark::Asked};

QColor stateColour(int element, TreeMark mark)
{
    struct Look {
        QColor Pen;
        int Offset;
    };
    const Look looks[] = {{white, 30}, {red, 0}, {black, 10}, {blue, 20}};
    const Look look = looks[static_cast<int>(mark)];
    return isSphere(element) ? pictureColour(element + look.Offset) : look.Pen;
}

// ---------------------------------------------------------------------------------------------
// Geometry

struct SphereRow {
    int Sphere, Left, Top, Right, Bottom;
};

const SphereRow designSpheres[] = {
    {1, 120, 5, 160, 45},     {2, 215, 60, 255, 100},   {3, 25, 60, 65, 100},
    {4, 215, 170, 255, 210},  {5, 25, 170, 65, 210},    {6, 120, 225, 160, 265},
    {7, 215, 280, 255, 320},  {8, 25, 280, 65, 320},    {9, 120, 335, 160, 375},
    {10, 120, 445, 160, 485},
};

struct PathRow {
    int Path, From, To, X1, Y1, X2, Y2;
};

const PathRow designPaths[] = {
    {11, 1, 2, 158, 35, 217, 70},    {12, 1, 3, 122, 35, 63, 70},
    {13, 1, 6, 140, 46, 140, 224},   {14, 2, 3, 214, 80, 66, 80},
    {15, 2, 6, 225, 98, 150, 227},   {16, 2, 4, 235, 101, 235, 169},
    {17, 3, 6, 55, 98, 130, 227},    {18, 3, 5, 45, 101, 45, 169},
    {19, 4, 5, 214, 190, 66, 190},   {20, 4, 6, 217, 200, 158, 235},
    {21, 4, 7, 235, 211, 235, 279},  {22, 5, 6, 63, 200, 122, 235},
    {23, 5, 8, 45, 211, 45, 279},    {24, 6, 7, 158, 255, 217, 290},
    {25, 6, 9, 140, 266, 140, 334},  {26, 6, 8, 122, 255, 63, 290},
    {27, 7, 8, 214, 300, 66, 300},   {28, 7, 9, 217, 310, 158, 345},
    {29, 7, 10, 225, 318, 150, 447}, {30, 8, 9, 63, 310, 122, 345},
    {31, 8, 10, 55, 318, 130, 447},  {32, 9, 10, 140, 376, 140, 444},
};

TEST(SimpleTreeGeometry, SpheresSitInTheirSquaresAtTheMainWindowsPosition)
{
    const SimpleTree tree(nullptr, nullptr, 140, 25);
    for (const SphereRow& row : designSpheres) {
        const SimpleTree::ElementRecord& r = tree.Record(row.Sphere);
        EXPECT_EQ(r.X1, row.Left) << row.Sphere;
        EXPECT_EQ(r.Y1, row.Top) << row.Sphere;
        EXPECT_EQ(r.X2, row.Right) << row.Sphere;
        EXPECT_EQ(r.Y2, row.Bottom) << row.Sphere;
        EXPECT_EQ(r.From, 0) << row.Sphere;
        EXPECT_EQ(r.To, 0) << row.Sphere;
        EXPECT_EQ(r.Mark, TreeMark::None) << row.Sphere;
    }
}

TEST(SimpleTreeGeometry, PathsJoinTheirSpheresWithShortenedEndsAtTheMainWindowsPosition)
{
    const SimpleTree tree(nullptr, nullptr, 140, 25);
    for (const PathRow& row : designPaths) {
        const SimpleTree::ElementRecord& r = tree.Record(row.Path);
        EXPECT_EQ(r.From, row.From) << row.Path;
        EXPECT_EQ(r.To, row.To) << row.Path;
        EXPECT_EQ(r.X1, row.X1) << row.Path;
        EXPECT_EQ(r.Y1, row.Y1) << row.Path;
        EXPECT_EQ(r.X2, row.X2) << row.Path;
        EXPECT_EQ(r.Y2, row.Y2) << row.Path;
        EXPECT_EQ(r.Mark, TreeMark::None) << row.Path;
    }
}

TEST(SimpleTreeGeometry, AnotherPositionMovesEveryCoordinateByTheSameAmount)
{
    const SimpleTree design(nullptr, nullptr, 140, 25);
    const QPoint positions[] = {{0, 0}, {400, 300}, {-60, 7}, {141, 26}, {-500, -500}};
    for (const QPoint& at : positions) {
        const SimpleTree moved(nullptr, nullptr, at.x(), at.y());
        const int dx = at.x() - 140;
        const int dy = at.y() - 25;
        EXPECT_EQ(moved.CentreX(), at.x());
        EXPECT_EQ(moved.TopY(), at.y());
        for (int e = 1; e <= Element::Count; ++e) {
            const SimpleTree::ElementRecord& a = design.Record(e);
            const SimpleTree::ElementRecord& b = moved.Record(e);
            EXPECT_EQ(b.X1, a.X1 + dx) << e << " at " << at.x() << "," << at.y();
            EXPECT_EQ(b.Y1, a.Y1 + dy) << e << " at " << at.x() << "," << at.y();
            EXPECT_EQ(b.X2, a.X2 + dx) << e << " at " << at.x() << "," << at.y();
            EXPECT_EQ(b.Y2, a.Y2 + dy) << e << " at " << at.x() << "," << at.y();
            EXPECT_EQ(b.From, a.From) << e;
            EXPECT_EQ(b.To, a.To) << e;
        }
    }
}

TEST(SimpleTreeGeometry, NumbersOutsideTheTreeHaveAnEmptyRecord)
{
    const SimpleTree tree(nullptr, nullptr, 140, 25);
    for (const int e : {0, -1, 33, 99}) {
        const SimpleTree::ElementRecord& r = tree.Record(e);
        EXPECT_EQ(QRect(QPoint(r.X1, r.Y1), QPoint(r.X2, r.Y2)), QRect(QPoint(0, 0), QPoint(0, 0))) << e;
        EXPECT_EQ(r.From + r.To, 0) << e;
        EXPECT_EQ(r.Mark, TreeMark::None) << e;
    }
}

// ---------------------------------------------------------------------------------------------
// Hit test

TEST(SimpleTreeHitTest, AmbiguityIsBlockedFromTheStart)
{
    const SimpleTree tree(nullptr, nullptr, 140, 25);
    EXPECT_TRUE(tree.BlockAmbiguity);
}

struct HitCase {
    int X, Y;
    int Blocked;    // ElementAt with BlockAmbiguity
    int Unblocked;  // and without
};

const HitCase hitCases[] = {
    {140, 80, 99, 13},    // paths 13 and 14 cross
    {158, 35, 99, 1},     // path 11 starts inside sphere 1's square
    {145, 100, 13, 13},   // 5 pixels beside a vertical still hits
    {146, 100, 0, 0},
    {100, 85, 14, 14},    // 5 pixels below a horizontal still hits
    {100, 86, 0, 0},
    {188, 48, 11, 11},    // path 11's line is at y 52 here; 4 pixels either side hit
    {188, 56, 11, 11},
    {188, 47, 0, 0},
    {188, 57, 0, 0},
    {120, 5, 1, 1},       // corner of sphere 1's square
    {119, 5, 0, 0},
    {140, 245, 6, 6},     // centre of sphere 6
    {-10, -10, 0, 0},
    {400, 600, 0, 0},
    {217, 70, 99, 2},     // path 11 ends inside sphere 2's square
    {225, 98, 99, 2},     // path 15 starts inside sphere 2's square
    {140, 190, 99, 13},   // paths 13 and 19 cross
    {140, 300, 99, 25},   // paths 25 and 27 cross
    {171, 190, 99, 15},   // path 15 passes path 19
    {109, 190, 99, 17},   // path 17 passes path 19
    {92, 52, 12, 12},
};

TEST(SimpleTreeHitTest, ElementAtAnswersTheElementOrRefusesWhereTwoMeet)
{
    SimpleTree tree(nullptr, nullptr, 140, 25);
    for (const HitCase& c : hitCases) {
        tree.BlockAmbiguity = true;
        EXPECT_EQ(tree.ElementAt(c.X, c.Y), c.Blocked) << c.X << "," << c.Y << " blocked";
        tree.BlockAmbiguity = false;
        EXPECT_EQ(tree.ElementAt(c.X, c.Y), c.Unblocked) << c.X << "," << c.Y << " unblocked";
    }
}

struct ContainsCase {
    int Element, X, Y;
    bool Hit;
};

const ContainsCase containsCases[] = {
    // Sphere: the whole square, borders included.
    {1, 120, 5, true}, {1, 160, 45, true}, {1, 119, 5, false}, {1, 161, 45, false},
    {1, 140, 46, false},
    // Vertical path 13: 5 pixels either side, between its shortened ends.
    {13, 135, 100, true}, {13, 145, 100, true}, {13, 134, 100, false}, {13, 146, 100, false},
    {13, 140, 46, true}, {13, 140, 224, true}, {13, 140, 45, false}, {13, 140, 225, false},
    // Horizontal path 14, drawn from right to left.
    {14, 66, 80, true}, {14, 214, 80, true}, {14, 65, 80, false}, {14, 215, 80, false},
    {14, 100, 75, true}, {14, 100, 74, false},
    // Diagonals: strictly less than 5 pixels above or below the truncated line y.
    {11, 188, 48, true}, {11, 188, 56, true}, {11, 188, 47, false}, {11, 188, 57, false},
    {12, 92, 48, true}, {12, 92, 56, true}, {12, 92, 47, false}, {12, 92, 57, false},
    // Steep path 15: its line is at y 139 for x 201.
    {15, 201, 135, true}, {15, 201, 143, true}, {15, 201, 134, false}, {15, 201, 144, false},
    // Near a diagonal but outside the rectangle of its ends.
    {11, 157, 35, false}, {11, 158, 34, false}, {11, 218, 70, false}, {11, 218, 71, false},
    // Not elements.
    {0, 140, 80, false}, {-1, 140, 80, false}, {33, 140, 80, false}, {99, 140, 80, false},
};

TEST(SimpleTreeHitTest, ElementContainsUsesTheToleranceOfEachKindOfElement)
{
    const SimpleTree tree(nullptr, nullptr, 140, 25);
    for (const ContainsCase& c : containsCases)
        EXPECT_EQ(tree.ElementContains(c.Element, c.X, c.Y), c.Hit) << c.Element << " at " << c.X << "," << c.Y;
}

// The hit test is in logical coordinates: a tree drawn on a canvas of any ratio answers the same.
class SimpleTreeHitTestOnACanvas : public ::testing::TestWithParam<qreal> {};
INSTANTIATE_TEST_SUITE_P(Ratios, SimpleTreeHitTestOnACanvas, ::testing::Values(1.0, 2.0), ratioName);

TEST_P(SimpleTreeHitTestOnACanvas, AnswersDoNotDependOnTheCanvasRatio)
{
    Canvas canvas(QSize(281, 495), background, GetParam());
    SimpleTree tree(&canvas, &discPictures(GetParam()), 140, 25);
    tree.DrawTree();
    for (const HitCase& c : hitCases) {
        tree.BlockAmbiguity = true;
        EXPECT_EQ(tree.ElementAt(c.X, c.Y), c.Blocked) << c.X << "," << c.Y << " blocked";
        tree.BlockAmbiguity = false;
        EXPECT_EQ(tree.ElementAt(c.X, c.Y), c.Unblocked) << c.X << "," << c.Y << " unblocked";
    }
    // Where an element shows its colour, a click hits it.
    for (const int e : {1, 6, 10, 11, 13, 14, 15, 32}) {
        const QPointF p = telltale(tree, e);
        EXPECT_EQ(colourAt(canvas, p), stateColour(e, TreeMark::None)) << e;
        EXPECT_TRUE(tree.ElementContains(e, static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())))) << e;
    }
}

TEST(SimpleTreeHitTest, HitAreasMoveWithTheTree)
{
    SimpleTree tree(nullptr, nullptr, 140 + 33, 25 - 11);
    for (const HitCase& c : hitCases) {
        tree.BlockAmbiguity = true;
        EXPECT_EQ(tree.ElementAt(c.X + 33, c.Y - 11), c.Blocked) << c.X << "," << c.Y;
        tree.BlockAmbiguity = false;
        EXPECT_EQ(tree.ElementAt(c.X + 33, c.Y - 11), c.Unblocked) << c.X << "," << c.Y;
    }
}

// ---------------------------------------------------------------------------------------------
// Drawing


class SimpleTreeDrawing : public ::testing::TestWithParam<qreal> {
protected:
    qreal ratio() const { return GetParam(); }
    Canvas canvas{QSize(281, 495), background, GetParam()};
    SimpleTree tree{&canvas, &discPictures(GetParam()), 140, 25};
};
INSTANTIATE_TEST_SUITE_P(Ratios, SimpleTreeDrawing, ::testing::Values(1.0, 2.0), ratioName);

TEST_P(SimpleTreeDrawing, ConstructionDrawsNothing)
{
    EXPECT_EQ(canvas.Image(), Canvas(QSize(281, 495), background, ratio()).Image());
}

TEST_P(SimpleTreeDrawing, AFreshTreeShowsWhitePathsAndUntouchedSpheres)
{
    canvas.Pen = {green, 7};
    tree.DrawTree();
    for (int sphere = 1; sphere <= Element::SphereCount; ++sphere)
        EXPECT_EQ(shownColour(canvas, tree, sphere), pictureColour(sphere + 30)) << sphere;
    for (int path = Element::SphereCount + 1; path <= Element::Count; ++path)
        EXPECT_EQ(shownColour(canvas, tree, path), white) << path;
    // Lines are two pixels wide: the horizontal path 14 covers two rows at x 100, in all their
    // image pixels.
    EXPECT_TRUE(logicalPixelIs(canvas, 100, 79, white));
    EXPECT_TRUE(logicalPixelIs(canvas, 100, 80, white));
    EXPECT_TRUE(logicalPixelIs(canvas, 100, 78, background));
    EXPECT_TRUE(logicalPixelIs(canvas, 100, 81, background));
    EXPECT_EQ(canvas.Pen.Width, 2);
    EXPECT_EQ(canvas.Pen.Color, white);
}

TEST_P(SimpleTreeDrawing, DrawTreeShowsEveryElementInItsOwnState)
{
    for (int e = 1; e <= Element::Count; ++e)
        tree.SetMark(e, allMarks[e % 4]);
    canvas.Fill(background);
    tree.DrawTree();
    for (int e = 1; e <= Element::Count; ++e) {
        // A third of the way along: the middles of some paths lie where later paths cross.
        EXPECT_EQ(colourAt(canvas, telltale(tree, e, 1, 3)), stateColour(e, allMarks[e % 4])) << e;
    }
}

TEST_P(SimpleTreeDrawing, PenAfterDrawTreeHasTheColourOfTheLastPathsState)
{
    const std::pair<TreeMark, QColor> cases[] = {
        {TreeMark::None, white}, {TreeMark::Right, red}, {TreeMark::Wrong, black}, {TreeMark::Asked, blue}};
    for (const auto& [mark, colour] : cases) {
        tree.SetMark(32, mark);
        canvas.Pen = {green, 1};
        tree.DrawTree();
        EXPECT_EQ(canvas.Pen.Color, colour) << static_cast<int>(mark);
        EXPECT_EQ(canvas.Pen.Width, 2) << static_cast<int>(mark);
    }
}

TEST_P(SimpleTreeDrawing, EachStateHasItsPenColourAndSpherePicture)
{
    for (const TreeMark mark : allMarks) {
        for (const int e : {1, 2, 6, 10, 11, 13, 14, 31, 32}) {
            canvas.Fill(background);
            canvas.Pen.Width = 2;
            tree.SetMark(e, mark);
            EXPECT_EQ(tree.Record(e).Mark, mark) << e;
            EXPECT_EQ(shownColour(canvas, tree, e), stateColour(e, mark)) << e << " marked " << static_cast<int>(mark);
        }
    }
}

TEST_P(SimpleTreeDrawing, ASpherePictureLiesOnItsSquareAndKeepsWhatIsBelowItsDisc)
{
    for (int sphere = 1; sphere <= Element::SphereCount; ++sphere) {
        canvas.Fill(background);
        tree.DrawElement(sphere, false);
        const SimpleTree::ElementRecord& r = tree.Record(sphere);
        const QColor disc = pictureColour(sphere + 30);
        const int cx = r.X1 + 20;
        const int cy = r.Y1 + 20;
        // The disc touches the middle of each side of the square.
        EXPECT_EQ(canvas.Pixel(r.X1, cy), disc) << sphere;
        EXPECT_EQ(canvas.Pixel(r.X2, cy), disc) << sphere;
        EXPECT_EQ(canvas.Pixel(cx, r.Y1), disc) << sphere;
        EXPECT_EQ(canvas.Pixel(cx, r.Y2), disc) << sphere;
        EXPECT_EQ(canvas.Pixel(r.X1 - 1, cy), background) << sphere;
        EXPECT_EQ(canvas.Pixel(r.X2 + 1, cy), background) << sphere;
        EXPECT_EQ(canvas.Pixel(cx, r.Y1 - 1), background) << sphere;
        EXPECT_EQ(canvas.Pixel(cx, r.Y2 + 1), background) << sphere;
        // The masked corners of the picture stay clear.
        EXPECT_EQ(canvas.Pixel(r.X1, r.Y1), background) << sphere;
        EXPECT_EQ(canvas.Pixel(r.X2, r.Y2), background) << sphere;
    }
}

TEST_P(SimpleTreeDrawing, OwnPenDrawsTheHighPictureWhateverTheStateAndLeavesThePenAlone)
{
    for (const TreeMark mark : allMarks) {
        const int state = static_cast<int>(mark);
        for (const int sphere : {1, 4, 10}) {
            tree.SetMark(sphere, mark);
            canvas.Pen = {green, 3};
            tree.DrawElement(sphere, true);
            EXPECT_EQ(shownColour(canvas, tree, sphere), pictureColour(sphere + 20)) << sphere << " " << state;
            EXPECT_EQ(canvas.Pen.Color, green);
            EXPECT_EQ(canvas.Pen.Width, 3);
        }
        for (const int path : {13, 14, 20}) {
            tree.SetMark(path, mark);
            canvas.Pen = {green, 2};
            tree.DrawElement(path, true);
            EXPECT_EQ(shownColour(canvas, tree, path), green) << path << " " << state;
            EXPECT_EQ(canvas.Pen.Color, green);
            EXPECT_EQ(canvas.Pen.Width, 2);
        }
    }
}

TEST_P(SimpleTreeDrawing, PathsAreDrawnOverTheSpherePicturesTheyEnterInto)
{
    SimpleTree opaque(&canvas, &squarePictures(ratio()), 140, 25);
    opaque.DrawTree();
    // Path 11's last pixels lie in the top-left corner of sphere 2's square.
    EXPECT_EQ(canvas.Pixel(216, 69), white);
    EXPECT_EQ(canvas.Pixel(215, 61), pictureColour(2 + 30));
}

TEST_P(SimpleTreeDrawing, HighlightLightsAMarkedElementAndRestoreTakesItOff)
{
    for (const int e : {3, 9, 11, 13, 14, 31}) {
        canvas.Pen.Width = 2;
        tree.SetMark(e, TreeMark::Wrong);
        EXPECT_EQ(shownColour(canvas, tree, e), stateColour(e, TreeMark::Wrong)) << e;
        tree.HighlightElement(e);
        EXPECT_EQ(shownColour(canvas, tree, e), isSphere(e) ? pictureColour(e + 20) : blue) << e;
        EXPECT_EQ(canvas.Pen.Color, white) << e;
        EXPECT_EQ(canvas.Pen.Width, 2) << e;
        tree.RestoreElement(e);
        EXPECT_EQ(shownColour(canvas, tree, e), stateColour(e, TreeMark::Wrong)) << e;
    }
}

TEST_P(SimpleTreeDrawing, ClearMarksClearsEveryMarkWithoutDrawing)
{
    for (int e = 1; e <= Element::Count; ++e)
        tree.SetMark(e, allMarks[1 + e % 3]);
    const QImage before = canvas.Image();
    tree.ClearMarks();
    EXPECT_EQ(canvas.Image(), before);
    for (int e = 1; e <= Element::Count; ++e)
        EXPECT_EQ(tree.Record(e).Mark, TreeMark::None) << e;
}

TEST_P(SimpleTreeDrawing, NumbersOutsideTheTreeDrawAndChangeNothing)
{
    tree.DrawTree();
    canvas.Pen = {green, 3};
    const QImage before = canvas.Image();
    std::vector<int> pauses;
    SimpleTree recorded(&canvas, &discPictures(ratio()), 140, 25, [&](int ms) { pauses.push_back(ms); });
    for (const int e : {0, -1, 33, 99}) {
        for (SimpleTree* t : {&tree, &recorded}) {
            t->DrawElement(e, false);
            t->DrawElement(e, true);
            t->SetMark(e, TreeMark::Right);
            t->HighlightElement(e);
            t->RestoreElement(e);
            t->FlashPair(e, e);
            EXPECT_EQ(t->Record(e).Mark, TreeMark::None) << e;
        }
    }
    EXPECT_EQ(canvas.Image(), before);
    EXPECT_EQ(canvas.Pen.Color, green);
    EXPECT_EQ(canvas.Pen.Width, 3);
    EXPECT_TRUE(pauses.empty());
}

// ---------------------------------------------------------------------------------------------
// Flash

struct FlashCase {
    int A, B;
    TreeMark StateA, StateB;
};

class SimpleTreeFlash : public ::testing::TestWithParam<qreal> {};
INSTANTIATE_TEST_SUITE_P(Ratios, SimpleTreeFlash, ::testing::Values(1.0, 2.0), ratioName);

TEST_P(SimpleTreeFlash, BothElementsShowLitDuringOnePauseThenTheirStates)
{
    const FlashCase cases[] = {
        {14, 3, TreeMark::Wrong, TreeMark::Asked},  // a path and a sphere
        {11, 27, TreeMark::None, TreeMark::Right},    // two paths
        {2, 7, TreeMark::Right, TreeMark::Wrong},   // two spheres
        {20, 20, TreeMark::Asked, TreeMark::Asked}, // the same path twice
        {5, 5, TreeMark::None, TreeMark::None},         // the same sphere twice
    };
    for (const FlashCase& c : cases) {
        Canvas canvas(QSize(281, 495), background, GetParam());
        std::vector<int> pauses;
        QColor duringA;
        QColor duringB;
        SimpleTree* observed = nullptr;
        SimpleTree tree(&canvas, &discPictures(GetParam()), 140, 25, [&](int ms) {
            pauses.push_back(ms);
            duringA = shownColour(canvas, *observed, c.A);
            duringB = shownColour(canvas, *observed, c.B);
        });
        observed = &tree;
        tree.SetMark(c.A, c.StateA);
        tree.SetMark(c.B, c.StateB);
        canvas.Pen.Width = 2;

        tree.FlashPair(c.A, c.B);

        EXPECT_EQ(pauses, std::vector<int>{60}) << c.A << "," << c.B;
        EXPECT_EQ(duringA, isSphere(c.A) ? pictureColour(c.A + 20) : red) << c.A;
        EXPECT_EQ(duringB, isSphere(c.B) ? pictureColour(c.B + 20) : red) << c.B;
        EXPECT_EQ(shownColour(canvas, tree, c.A), stateColour(c.A, c.StateA)) << c.A;
        EXPECT_EQ(shownColour(canvas, tree, c.B), stateColour(c.B, c.StateB)) << c.B;
        EXPECT_EQ(tree.Record(c.A).Mark, c.StateA);
        EXPECT_EQ(tree.Record(c.B).Mark, c.StateB);
    }
}

TEST_P(SimpleTreeFlash, WithoutAPauseTheFlashEndsInTheStatesAtOnce)
{
    Canvas canvas(QSize(281, 495), background, GetParam());
    canvas.Pen.Width = 2;
    SimpleTree tree(&canvas, &discPictures(GetParam()), 140, 25);
    tree.SetMark(16, TreeMark::Wrong);
    tree.FlashPair(16, 6);
    EXPECT_EQ(shownColour(canvas, tree, 16), black);
    EXPECT_EQ(shownColour(canvas, tree, 6), pictureColour(6 + 30));
}

} // namespace
