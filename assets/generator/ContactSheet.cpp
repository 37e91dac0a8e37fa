// SPDX-License-Identifier: GPL-3.0-or-later
// Lays every picture of a generated game folder out on one sheet, loaded the way the game loads
// them (single pictures clear by their bottom-left colour, image lists masked by their folder's
// blank picture) and drawn 1:1 on the background picture, so faults of masking, readability and
// layout show at a glance:
//   quillmere_contact_sheet <game folder> <sheet.png> [--all-frames] [--2x]
// The top left mimics the main window at design size: falcon, bars, the two text boxes with their
// cartouches, the tree and the intro; below follow the image lists and the intro frames. With
// --2x the sheet is drawn as on a 200 % screen, from the double-size pictures ("01@2x.png"): the
// same layout at twice the size.
#include "Canvas.h"
#include "ImageList.h"
#include "Picture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class Sheet {
public:
    Sheet(const QString& gameDir, qreal ratio) : dir_(gameDir.toStdString() + "/"), ratio_(ratio) {}

    qreal ratio() const { return ratio_; }

    QImage single(const std::string& name, bool transparent) const
    {
        requireDoubleSize(name);
        const PictureResult result = loadPicture(dir_ + name, transparent, ratio_);
        if (!result.Error.isEmpty())
            throw std::runtime_error(result.Error.toStdString());
        return result.Image;
    }

    ImageList list(const std::vector<std::string>& prefixes, const std::string& folder, int count,
                   int width, int height) const
    {
        requireDoubleSize(folder + "/blank.bmp");
        for (const std::string& prefix : prefixes)
            for (int number = 1; number <= count; ++number)
                requireDoubleSize(numberedPictureName(folder + "/", prefix, number));
        ImageList images;
        images.SetRatio(ratio_);
        for (std::size_t prefix = 0; prefix < prefixes.size(); ++prefix) {
            const QString error = fillImageList(images, count, dir_ + folder + "/", prefixes[prefix],
                                                height, width, prefix == 0);
            if (!error.isEmpty())
                throw std::runtime_error(error.toStdString());
        }
        return images;
    }

    QImage frame(int number) const
    {
        return single("Intro/rotFalke" + QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0')).toStdString()
                          + ".bmp",
                      true);
    }

private:
    // The game would enlarge a picture without its double-size sibling; the sheet is for looking
    // at the siblings, so it stops instead.
    void requireDoubleSize(const std::string& name) const
    {
        if (ratio_ > 1.0 && existingDoubleSizeName(dir_ + name).empty())
            throw std::runtime_error(doubleSizePngName(dir_ + name) + " is missing");
    }

    std::string dir_;
    qreal ratio_;
};

void label(Canvas& canvas, int x, int y, const QString& text)
{
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Font.Name = QStringLiteral("DejaVu Sans");
    canvas.Font.Color = QColor(200, 200, 220);
    canvas.Font.SetSize(8);
    canvas.TextOut(x, y, text);
}

void yellowText(Canvas& canvas, int x, int y, int points, const QString& text)
{
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.Color = Qt::yellow;
    canvas.Font.SetSize(points);
    canvas.TextOut(x, y, text);
}

// A row of image list entries with their indices beneath, wrapping at the sheet's width.
int drawList(Canvas& canvas, const ImageList& images, int top, const QString& title, int perRow)
{
    label(canvas, 10, top, title);
    top += 16;
    const int stepX = images.Width() + 6;
    const int stepY = images.Height() + 15;
    for (int index = 0; index < images.Count(); ++index) {
        const int x = 10 + (index % perRow) * stepX;
        const int y = top + (index / perRow) * stepY;
        images.Draw(canvas, x, y, index);
        label(canvas, x, y + images.Height() + 1, QString::number(index));
    }
    const int rows = (images.Count() + perRow - 1) / perRow;
    return top + rows * stepY + 8;
}

// The tree as the game lays it out: centre x 140, top 25 in the tree box.
void drawTree(Canvas& canvas, const ImageList& spheres, QPoint origin)
{
    static constexpr int Offsets[10][2] = {{0, 0}, {95, 55}, {-95, 55}, {95, 165}, {-95, 165},
                                           {0, 220}, {95, 275}, {-95, 275}, {0, 330}, {0, 440}};
    static constexpr int Paths[22][2] = {{1, 2}, {1, 3}, {1, 6}, {2, 3}, {2, 6}, {2, 4}, {3, 6}, {3, 5},
                                         {4, 5}, {4, 6}, {4, 7}, {5, 6}, {5, 8}, {6, 7}, {6, 9}, {6, 8},
                                         {7, 8}, {7, 9}, {7, 10}, {8, 9}, {8, 10}, {9, 10}};
    // Some of each state: unmarked, right, wrong, asked.
    static constexpr int SphereState[10] = {0, 1, 2, 3, 0, 1, 0, 2, 3, 0};
    const QColor lineColours[4] = {Qt::white, Qt::red, Qt::black, Qt::blue};
    const auto centre = [&](int sphere) {
        return QPointF(origin.x() + 140 + Offsets[sphere - 1][0], origin.y() + 25 + Offsets[sphere - 1][1]);
    };
    canvas.Pen.Width = 2;
    for (int path = 0; path < 22; ++path) {
        const QPointF from = centre(Paths[path][0]);
        const QPointF to = centre(Paths[path][1]);
        const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
        canvas.Pen.Color = lineColours[path % 7 == 3 ? 1 : path % 7 == 5 ? 2 : path == 14 ? 3 : 0];
        const QPointF start = from + along * 21.0;
        const QPointF end = to - along * 21.0;
        canvas.MoveTo(static_cast<int>(std::lround(start.x())), static_cast<int>(std::lround(start.y())));
        canvas.LineTo(static_cast<int>(std::lround(end.x())), static_cast<int>(std::lround(end.y())));
    }
    for (int sphere = 1; sphere <= 10; ++sphere) {
        const int state = SphereState[sphere - 1];
        const int index = state == 0 ? sphere + 30 : state == 1 ? sphere : state == 2 ? sphere + 10 : sphere + 20;
        const QPointF at = centre(sphere);
        spheres.Draw(canvas, static_cast<int>(at.x()) - 20, static_cast<int>(at.y()) - 20, index);
    }
}

QImage makeSheet(const Sheet& sheet, bool allFrames)
{
    const QImage background = sheet.single("Bauteile/Hintergrund.jpg", false);
    const ImageList letters = sheet.list({""}, "Buchstaben", 27, 50, 50);
    const ImageList symbols = sheet.list({""}, "Symbol", 34, 50, 50);
    const ImageList words = sheet.list({"hebr"}, "hebWord", 32, 120, 40);
    const ImageList plates = sheet.list({"Assia"}, "himmelAssia", 32, 120, 40);
    const ImageList spheres = sheet.list({"True", "False", "High", "Virgin"}, "Sephs", 10, 41, 41);

    constexpr int Width = 1150;
    // Neighbouring frames may overlap: their sides are clear.
    constexpr int FramesPerRow = 7;
    constexpr int FrameStep = 154;
    // By default every third frame of the first half turn (the second half mirrors it).
    const int frameStep = allFrames ? 1 : 3;
    const int frameCount = allFrames ? 39 : 7;
    const int frameRows = (frameCount + FramesPerRow - 1) / FramesPerRow;
    // Tall enough for everything; cut to what was used at the end.
    const int height = 600 + 1400 + frameRows * 210;
    Canvas canvas(QSize(Width, height), Qt::black, sheet.ratio());
    // The background 1:1, tiled.
    const QSize tile = background.deviceIndependentSize().toSize();
    for (int y = 0; y < height; y += tile.height())
        for (int x = 0; x < Width; x += tile.width())
            canvas.Draw(x, y, background);

    // The main window at design size (the client area is 782 x 596; the background picture is
    // stretched over it, here shown unstretched).
    canvas.Draw(0, 0, sheet.single("Bauteile/falke5.bmp", true));
    const QImage bar = sheet.single("Bauteile/balken.bmp", true);
    canvas.Draw(16, 100, bar);
    canvas.Draw(48, 100, bar);
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = QColor(60, 200, 60);
    canvas.FillRect(QRect(20, 104 + 120, 9, 413 - 120));  // a progress bar, partly run down

    // Question box (cartouche R) with the header, answer box (cartouche L) with pictures.
    canvas.Draw(88, 2, sheet.single("Bauteile/KartuscheR.bmp", true));
    yellowText(canvas, 88 + 40, 2 + 10, 10, QStringLiteral("Bestimme Eigenschaft"));
    yellowText(canvas, 88 + 40, 2 + 25, 14, QStringLiteral("Level: mittel — Tiphareth"));
    canvas.Draw(424, 2, sheet.single("Bauteile/KartuscheL.bmp", true));
    symbols.Draw(canvas, 424 + 30, 2 + 17, 8);
    symbols.Draw(canvas, 424 + 100, 2 + 17, 16);
    letters.Draw(canvas, 424 + 170, 2 + 17, 1);
    letters.Draw(canvas, 424 + 240, 2 + 17, 23);

    drawTree(canvas, spheres, QPoint(136, 82));

    // The property table area with the intro and its hint, and the points box.
    canvas.Draw(432 + 80, 94 + 100, sheet.frame(0));
    yellowText(canvas, 432 + 30, 94 + 300, 12, QStringLiteral("Zum Starten auf den Falken klicken"));
    yellowText(canvas, 432 + 30, 94 + 315, 12, QStringLiteral("              (oben links)"));
    yellowText(canvas, 8 + 12, 520 + 10, 10, QStringLiteral("Punkte"));
    yellowText(canvas, 8 + 37, 520 + 28, 14, QStringLiteral("125"));

    // Beside the window: the property table with the cursor, and two more words and plates in a
    // text box.
    const int tableX = 790;
    label(canvas, tableX, 4, QStringLiteral("Tabelle mit Zeiger (cursor.bmp)"));
    const QStringList rows = {QStringLiteral("Aleph"), QStringLiteral("Beth"), QStringLiteral("Gimel"),
                              QStringLiteral("Daleth"), QStringLiteral("Heh"), QStringLiteral("Vav")};
    const QImage cursor = sheet.single("Bauteile/cursor.bmp", true);
    for (int row = 0; row < rows.size(); ++row) {
        yellowText(canvas, tableX + 25, 24 + row * 16, 12, rows.at(row));
        if (row == 2)
            canvas.Draw(tableX - 10, 24 + row * 16 - 4, cursor);
    }
    label(canvas, tableX, 128, QStringLiteral("Wörter und Farbtafeln im Antwortfeld"));
    canvas.Draw(tableX - 12, 144, sheet.single("Bauteile/KartuscheL.bmp", true));
    words.Draw(canvas, tableX - 12 + 30, 144 + 17, 6);
    plates.Draw(canvas, tableX - 12 + 170, 144 + 17, 14);
    label(canvas, tableX, 232, QStringLiteral("Intro: Seite, Rücken"));
    canvas.Draw(tableX, 248, sheet.frame(10));
    canvas.Draw(tableX + 140, 248, sheet.frame(19));

    int top = 604;
    top = drawList(canvas, letters, top, QStringLiteral("Buchstaben (0 = blank)"), 20);
    top = drawList(canvas, symbols, top, QStringLiteral("Symbol"), 20);
    top = drawList(canvas, words, top, QStringLiteral("hebWord"), 9);
    top = drawList(canvas, plates, top, QStringLiteral("himmelAssia"), 9);
    top = drawList(canvas, spheres, top, QStringLiteral("Sephs: 0 blank, 1-10 True, 11-20 False, 21-30 High, 31-40 Virgin"), 21);

    label(canvas, 10, top, allFrames ? QStringLiteral("Intro: alle Bilder") : QStringLiteral("Intro: jedes dritte Bild der ersten halben Drehung"));
    top += 16;
    for (int shown = 0; shown < frameCount; ++shown) {
        const int number = shown * frameStep;
        const int x = 10 + (shown % FramesPerRow) * FrameStep;
        const int y = top + (shown / FramesPerRow) * 210;
        canvas.Draw(x, y, sheet.frame(number));
        label(canvas, x, y + 191, QString::number(number));
    }
    return canvas.Image().copy(canvas.DeviceRect(QRect(0, 0, Width, top + frameRows * 206)));
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    QTextStream err(stderr);
    const QStringList options = args.mid(3);
    const bool allFrames = options.contains(QStringLiteral("--all-frames"));
    const bool doubleSize = options.contains(QStringLiteral("--2x"));
    if (args.size() < 3 || options.size() != int(allFrames) + int(doubleSize)) {
        err << "usage: quillmere_contact_sheet <game folder> <sheet.png> [--all-frames] [--2x]\n";
        return 2;
    }
    try {
        const QImage sheet = makeSheet(Sheet(args.at(1), doubleSize ? 2.0 : 1.0), allFrames);
        // The lowest two bits of each channel go: invisible, and the sheet compresses to less
        // than half, small enough to keep beside the documentation.
        QImage saved = sheet.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < saved.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(saved.scanLine(y));
            for (int x = 0; x < saved.width(); ++x)
                line[x] &= 0xFFFCFCFC;
        }
        if (!saved.save(args.at(2), "PNG", 9)) {
            err << "cannot write " << args.at(2) << "\n";
            return 1;
        }
    } catch (const std::exception& problem) {
        err << problem.what() << "\n";
        return 1;
    }
    return 0;
}
