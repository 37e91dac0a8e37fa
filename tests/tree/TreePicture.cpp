// SPDX-License-Identifier: GPL-3.0-or-later
// Draws four trees side by side, one per element mark (unmarked, right, wrong, asked), with
// generated sphere pictures, and writes them to a PNG so the drawing can be judged by eye. With a
// device pixel ratio (2 for a 200 % screen) the canvas and the pictures are drawn at it, and the
// PNG has as many pixels more.
// Usage: tree_picture [output.png [ratio]]
#include "SimpleTree.h"

#include <QApplication>
#include <QFont>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int treeWidth = 281;
constexpr int treeHeight = 495;
constexpr int captionHeight = 25;
const QRgb maskColour = qRgb(255, 0, 255);

struct SphereLook {
    QColor Disc;
    QColor Number;
};

// Index layout of the sphere list: 0 blank, then "True", "False", "High", "Virgin", ten each. The
// pictures are painted at the ratio, so their edges and numbers are as sharp as the canvas.
ImageList spherePictures(qreal ratio)
{
    const SphereLook looks[] = {
        {QColor(200, 40, 40), Qt::white},     // True
        {QColor(70, 70, 70), Qt::white},      // False
        {QColor(40, 90, 230), Qt::white},     // High
        {QColor(235, 228, 205), Qt::black},   // Virgin
    };
    ImageList list;
    list.SetRatio(ratio);
    list.SetSize(41, 41);
    const QSize pixels = deviceRect(QRect(0, 0, 41, 41), ratio).size();
    QImage blank(pixels, QImage::Format_ARGB32);
    blank.fill(maskColour);
    list.AddMasked(blank, maskColour);
    for (const SphereLook& look : looks) {
        for (int sphere = 1; sphere <= Element::SphereCount; ++sphere) {
            QImage picture(pixels, QImage::Format_ARGB32);
            picture.setDevicePixelRatio(ratio);
            picture.fill(maskColour);
            {
                // Aliased edges: a blended rim would mix in the mask colour.
                QPainter painter(&picture);
                painter.setPen(QColor(160, 160, 160));
                painter.setBrush(look.Disc);
                painter.drawEllipse(QRect(0, 0, 40, 40));
                QFont font(resolveFontFamily(QStringLiteral("Arial")));
                font.setPixelSize(15);
                font.setBold(true);
                painter.setFont(font);
                painter.setPen(look.Number);
                painter.drawText(QRect(0, 0, 41, 41), Qt::AlignCenter, QString::number(sphere));
            }
            list.AddMasked(picture, maskColour);
        }
    }
    return list;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("tree-states.png");
    const qreal ratio = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 1.0;
    if (ratio <= 0) {
        std::fprintf(stderr, "the ratio must be a number above 0, not %s\n", argv[2]);
        return 1;
    }

    const ImageList spheres = spherePictures(ratio);
    const TreeMark states[] = {TreeMark::None, TreeMark::Right, TreeMark::Wrong, TreeMark::Asked};
    const char* captions[] = {"Unmarked", "MarkedRight", "MarkedWrong", "MarkedAsked"};

    // Mid-dark, so that black (wrong) lines stay visible as well as white ones.
    Canvas canvas(QSize(4 * treeWidth, treeHeight + captionHeight), QColor(58, 66, 84), ratio);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.Color = QColor(230, 230, 230);
    canvas.Font.SetSize(11);
    for (int i = 0; i < 4; ++i) {
        SimpleTree tree(&canvas, &spheres, 140 + i * treeWidth, 25);
        for (int e = 1; e <= Element::Count; ++e)
            tree.SetMark(e, states[i]);
        tree.DrawTree();
        const QString caption = QString::fromLatin1(captions[i]);
        canvas.TextOut(i * treeWidth + (treeWidth - canvas.TextWidth(caption)) / 2, treeHeight, caption);
    }
    if (!canvas.Image().save(output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s\n", qPrintable(output));
    return 0;
}
