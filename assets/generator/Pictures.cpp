// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include "PictureKinds.h"
#include "PictureTools.h"

#include <array>
#include <functional>

using namespace pictures;

namespace {

// The scales every picture is written at: the game's own size, and twice that for
// high-resolution screens.
constexpr std::array<int, 2> Scales = {1, 2};

// File number n of a list: 01..09, then 10, 11, ...
QString numbered(const QString& prefix, int number)
{
    return prefix + QStringLiteral("%1.bmp").arg(number, 2, 10, QLatin1Char('0'));
}

// One image list's folder at one scale: the blank picture, then count numbered pictures per
// prefix. size is the list's picture size in the game's pixels.
bool writeList(const QDir& gameDir, const QString& folder, QSize size, int scale,
               const QStringList& prefixes, int count,
               const std::function<QImage(int prefixIndex, int number, int scale)>& make, QString* error)
{
    if (!makeFolder(gameDir, folder, error))
        return false;
    const QDir dir(gameDir.filePath(folder));
    if (!saveGameBmp(blankPicture(size.width(), size.height(), scale), dir, QStringLiteral("blank.bmp"),
                     scale, error))
        return false;
    for (int prefix = 0; prefix < prefixes.size(); ++prefix) {
        for (int number = 1; number <= count; ++number) {
            const QString name = numbered(prefixes.at(prefix), number);
            const QImage image = make(prefix, number, scale);
            // In image pixels: the list cuts every picture to its size.
            if (image.size() != size * scale) {
                if (error)
                    *error = QStringLiteral("%1/%2 came out %3 x %4")
                                 .arg(folder, name)
                                 .arg(image.width())
                                 .arg(image.height());
                return false;
            }
            if (!saveGameBmp(image, dir, name, scale, error))
                return false;
        }
    }
    return true;
}

bool checkFonts(QString* error)
{
    for (const auto& check : {checkLetterFonts, checkSymbolFonts, checkSphereFonts}) {
        const QString problem = check();
        if (!problem.isEmpty()) {
            // A missing font would not fail the drawing: Qt would quietly draw empty boxes.
            if (error)
                *error = problem;
            return false;
        }
    }
    return true;
}

// Every picture of the game folder at one scale.
bool writePicturesAt(const QDir& gameDir, int scale, QString* error)
{
    const QSize glyph(GlyphSize, GlyphSize);
    const QSize word(WordWidth, WordHeight);
    const QSize sphere(SphereSize, SphereSize);
    const QStringList none = {QString()};
    const std::array<SphereLook, 4> looks = {SphereLook::True, SphereLook::False, SphereLook::High,
                                             SphereLook::Virgin};
    const bool lists =
        writeList(gameDir, QStringLiteral("Buchstaben"), glyph, scale, none, LetterCount,
                  [](int, int n, int s) { return letterPicture(n, s); }, error)
        && writeList(gameDir, QStringLiteral("Symbol"), glyph, scale, none, SymbolCount,
                     [](int, int n, int s) { return symbolPicture(n, s); }, error)
        && writeList(gameDir, QStringLiteral("hebWord"), word, scale, {QStringLiteral("hebr")}, WordCount,
                     [](int, int n, int s) { return wordPicture(n, s); }, error)
        && writeList(gameDir, QStringLiteral("himmelAssia"), word, scale, {QStringLiteral("Assia")},
                     PlateCount, [](int, int n, int s) { return platePicture(n, s); }, error)
        && writeList(gameDir, QStringLiteral("Sephs"), sphere, scale,
                     {QStringLiteral("True"), QStringLiteral("False"), QStringLiteral("High"),
                      QStringLiteral("Virgin")},
                     SphereCount,
                     [&looks](int look, int n, int s) {
                         return spherePicture(looks.at(static_cast<std::size_t>(look)), n, s);
                     },
                     error);
    if (!lists)
        return false;

    if (!makeFolder(gameDir, QStringLiteral("Bauteile"), error))
        return false;
    const QDir parts(gameDir.filePath(QStringLiteral("Bauteile")));
    const auto name = [](const char* file) { return QString::fromLatin1(file); };
    const bool partsWritten =
        saveGameBmp(cursorPicture(scale), parts, name("cursor.bmp"), scale, error)
        && saveGameBmp(cartouchePicture(true, scale), parts, name("KartuscheL.bmp"), scale, error)
        && saveGameBmp(cartouchePicture(false, scale), parts, name("KartuscheR.bmp"), scale, error)
        && saveGameJpeg(backgroundPicture(scale), parts, name("Hintergrund.jpg"), scale, 92, error)
        && saveGameBmp(falconPicture(scale), parts, name("falke5.bmp"), scale, error)
        && saveGameBmp(barFramePicture(scale), parts, name("balken.bmp"), scale, error);
    if (!partsWritten)
        return false;

    if (!makeFolder(gameDir, QStringLiteral("Intro"), error))
        return false;
    const QDir intro(gameDir.filePath(QStringLiteral("Intro")));
    for (int frame = 0; frame < IntroFrameCount; ++frame) {
        const QString frameName = QStringLiteral("rotFalke%1.bmp").arg(frame, 5, 10, QLatin1Char('0'));
        if (!saveGameBmp(introFrame(frame, scale), intro, frameName, scale, error))
            return false;
    }
    return true;
}

} // namespace

bool writePictures(const QDir& gameDir, QString* error)
{
    if (!checkFonts(error))
        return false;
    for (const int scale : Scales) {
        if (!writePicturesAt(gameDir, scale, error))
            return false;
    }
    return true;
}

bool writeDialogPictures(const QDir& dir, QString* error)
{
    if (!dir.exists() && !makeFolder(QDir::root(), dir.absolutePath(), error))
        return false;
    for (const int scale : Scales) {
        const bool written =
            savePng(highScorePicture(scale), dir, scaledName(QStringLiteral("HighScore.png"), scale), error)
            && savePng(helpPicture(scale), dir, scaledName(QStringLiteral("Help.png"), scale), error)
            && savePng(aboutPicture(scale), dir, scaledName(QStringLiteral("About.png"), scale), error);
        if (!written)
            return false;
    }
    return true;
}
