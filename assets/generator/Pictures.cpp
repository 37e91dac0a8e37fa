#include "Pictures.h"

#include "PictureKinds.h"
#include "PictureTools.h"

#include <array>
#include <functional>

using namespace pictures;

namespace {

// File number n of a list: 01..09, then 10, 11, ...
QString numbered(const QString& prefix, int number)
{
    return prefix + QStringLiteral("%1.bmp").arg(number, 2, 10, QLatin1Char('0'));
}

// One image list's folder: the blank picture, then count numbered pictures per prefix.
bool writeList(const QDir& gameDir, const QString& folder, QSize size, const QStringList& prefixes,
               int count, const std::function<QImage(int prefixIndex, int number)>& make, QString* error)
{
    if (!makeFolder(gameDir, folder, error))
        return false;
    const QDir dir(gameDir.filePath(folder));
    if (!saveBmp(blankPicture(size.width(), size.height()), dir, QStringLiteral("blank.bmp"), error))
        return false;
    for (int prefix = 0; prefix < prefixes.size(); ++prefix) {
        for (int number = 1; number <= count; ++number) {
            const QImage image = make(prefix, number);
            if (image.size() != size) {
                if (error)
                    *error = QStringLiteral("%1/%2 came out %3 x %4")
                                 .arg(folder, numbered(prefixes.at(prefix), number))
                                 .arg(image.width())
                                 .arg(image.height());
                return false;
            }
            if (!saveBmp(image, dir, numbered(prefixes.at(prefix), number), error))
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

} // namespace

bool writePictures(const QDir& gameDir, QString* error)
{
    if (!checkFonts(error))
        return false;

    const QSize glyph(GlyphSize, GlyphSize);
    const QSize word(WordWidth, WordHeight);
    const QSize sphere(SphereSize, SphereSize);
    const QStringList none = {QString()};
    const std::array<SphereLook, 4> looks = {SphereLook::True, SphereLook::False, SphereLook::High,
                                             SphereLook::Virgin};
    const bool lists =
        writeList(gameDir, QStringLiteral("Buchstaben"), glyph, none, LetterCount,
                  [](int, int n) { return letterPicture(n); }, error)
        && writeList(gameDir, QStringLiteral("Symbol"), glyph, none, SymbolCount,
                     [](int, int n) { return symbolPicture(n); }, error)
        && writeList(gameDir, QStringLiteral("hebWord"), word, {QStringLiteral("hebr")}, WordCount,
                     [](int, int n) { return wordPicture(n); }, error)
        && writeList(gameDir, QStringLiteral("himmelAssia"), word, {QStringLiteral("Assia")},
                     PlateCount, [](int, int n) { return platePicture(n); }, error)
        && writeList(gameDir, QStringLiteral("Sephs"), sphere,
                     {QStringLiteral("True"), QStringLiteral("False"), QStringLiteral("High"),
                      QStringLiteral("Virgin")},
                     SphereCount,
                     [&looks](int look, int n) {
                         return spherePicture(looks.at(static_cast<std::size_t>(look)), n);
                     },
                     error);
    if (!lists)
        return false;

    if (!makeFolder(gameDir, QStringLiteral("Bauteile"), error))
        return false;
    const QDir parts(gameDir.filePath(QStringLiteral("Bauteile")));
    const bool partsWritten =
        saveBmp(cursorPicture(), parts, QStringLiteral("cursor.bmp"), error)
        && saveBmp(cartouchePicture(true), parts, QStringLiteral("KartuscheL.bmp"), error)
        && saveBmp(cartouchePicture(false), parts, QStringLiteral("KartuscheR.bmp"), error)
        && saveJpeg(backgroundPicture(), parts, QStringLiteral("Hintergrund.jpg"), 92, error)
        && saveBmp(falconPicture(), parts, QStringLiteral("falke5.bmp"), error)
        && saveBmp(barFramePicture(), parts, QStringLiteral("balken.bmp"), error);
    if (!partsWritten)
        return false;

    if (!makeFolder(gameDir, QStringLiteral("Intro"), error))
        return false;
    const QDir intro(gameDir.filePath(QStringLiteral("Intro")));
    for (int frame = 0; frame < IntroFrameCount; ++frame) {
        const QString name = QStringLiteral("rotFalke%1.bmp").arg(frame, 5, 10, QLatin1Char('0'));
        if (!saveBmp(introFrame(frame), intro, name, error))
            return false;
    }
    return true;
}

bool writeDialogPictures(const QDir& dir, QString* error)
{
    if (!dir.exists() && !makeFolder(QDir::root(), dir.absolutePath(), error))
        return false;
    return savePng(highScorePicture(), dir, QStringLiteral("HighScore.png"), error)
        && savePng(helpPicture(), dir, QStringLiteral("Help.png"), error)
        && savePng(aboutPicture(), dir, QStringLiteral("About.png"), error);
}
