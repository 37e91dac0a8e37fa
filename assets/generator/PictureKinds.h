// SPDX-License-Identifier: GPL-3.0-or-later
// The picture makers, one function per kind of picture. Each returns the finished image drawn
// at scale (1, or 2 for the high-resolution set: twice the width and height, drawn anew, not
// enlarged); the writer in Pictures.cpp names and saves them. Sizes below are in the game's
// pixels.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <array>

namespace pictures {

// Sizes of the image lists, as the game's loader expects them.
inline constexpr int GlyphSize = 50;          // Buchstaben, Symbol
inline constexpr int WordWidth = 120;         // hebWord, himmelAssia
inline constexpr int WordHeight = 40;
inline constexpr int SphereSize = 41;         // Sephs
inline constexpr int LetterCount = 27;
inline constexpr int SymbolCount = 34;
inline constexpr int WordCount = 32;
inline constexpr int PlateCount = 32;
inline constexpr int SphereCount = 10;
inline constexpr int IntroFrameCount = 39;
inline constexpr int IntroWidth = 170;
inline constexpr int IntroHeight = 190;

// Letters.cpp: the Hebrew letters 1..27 (22 letters, then the five final forms) and the
// Hebrew words 1..32 of the tree's rows.
QString checkLetterFonts();
QImage letterPicture(int number, int scale);
QImage wordPicture(int number, int scale);

// Symbols.cpp: elements, planets, signs and further signs 1..34.
QString checkSymbolFonts();
QImage symbolPicture(int number, int scale);

// Plates.cpp: the colour plates 1..32.
QImage platePicture(int number, int scale);

// Spheres.cpp: the sphere discs 1..10 in their four looks.
enum class SphereLook { True, False, High, Virgin };
QString checkSphereFonts();
QImage spherePicture(SphereLook look, int number, int scale);

// Falcon.cpp: the start button, the intro frames, and the falcon itself for other pictures.
// The falcon is drawn facing right into the unit box (0,0)-(100,124); brightness darkens it.
inline constexpr double FalconUnitWidth = 100.0;
inline constexpr double FalconUnitHeight = 124.0;
void paintFalcon(QPainter& painter, double brightness);
QImage falconPicture(int scale);
QImage introFrame(int frame, int scale);

// Window.cpp: the parts of the main window.
QImage cursorPicture(int scale);
QImage cartouchePicture(bool answerBox, int scale);
QImage backgroundPicture(int scale);
QImage barFramePicture(int scale);

// Dialogs.cpp: the pictures of the three dialogs.
QImage highScorePicture(int scale);
QImage helpPicture(int scale);
QImage aboutPicture(int scale);

// The tree's sphere centres in the game's own units (sphere 1 at 0,0; y grows downwards), for
// the pictures that show the tree, and the spheres each path joins.
inline constexpr std::array<QPointF, 10> TreeSpheres = {{
    {0, 0}, {95, 55}, {-95, 55}, {95, 165}, {-95, 165},
    {0, 220}, {95, 275}, {-95, 275}, {0, 330}, {0, 440},
}};
inline constexpr std::array<std::array<int, 2>, 22> TreePaths = {{
    {1, 2}, {1, 3}, {1, 6}, {2, 3}, {2, 6}, {2, 4}, {3, 6}, {3, 5}, {4, 5}, {4, 6}, {4, 7},
    {5, 6}, {5, 8}, {6, 7}, {6, 9}, {6, 8}, {7, 8}, {7, 9}, {7, 10}, {8, 9}, {8, 10}, {9, 10},
}};

} // namespace pictures
