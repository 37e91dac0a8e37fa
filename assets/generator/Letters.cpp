// SPDX-License-Identifier: GPL-3.0-or-later
// The Hebrew letters and words: Frank Ruehl, the classic book face of the culmus fonts, in a
// light gold over a dark halo, so they read on the dark background and on light ones alike.
#include "PictureKinds.h"
#include "PictureTools.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace pictures {

namespace {

const QString HebrewFamily = QStringLiteral("Frank Ruehl CLM");

// Aleph .. Tav, then the final forms of Kaph, Mem, Nun, Pe and Tzaddi.
const std::array<char16_t, LetterCount> Letters = {
    u'\u05D0', u'\u05D1', u'\u05D2', u'\u05D3', u'\u05D4', u'\u05D5', u'\u05D6',
    u'\u05D7', u'\u05D8', u'\u05D9', u'\u05DB', u'\u05DC', u'\u05DE', u'\u05E0',
    u'\u05E1', u'\u05E2', u'\u05E4', u'\u05E6', u'\u05E7', u'\u05E8', u'\u05E9',
    u'\u05EA', u'\u05DA', u'\u05DD', u'\u05DF', u'\u05E3', u'\u05E5',
};

// The names of the spheres, then the spelt-out names of the path letters.
const std::array<const char16_t*, WordCount> Words = {
    u"כתר", u"חכמה", u"בינה", u"חסד", u"גבורה", u"תפארת", u"נצח", u"הוד",
    u"יסוד", u"מלכות", u"אלף", u"בית", u"גימל", u"דלת", u"הא", u"וו",
    u"זין", u"חית", u"טית", u"יוד", u"כף", u"למד", u"מם", u"נון",
    u"סמך", u"עין", u"פא", u"צדי", u"קוף", u"ריש", u"שין", u"תו",
};

// The outline size the glyphs are laid out at before scaling; large, so the outlines are exact.
constexpr int LayoutPixels = 200;

QFont hebrewFont()
{
    return pixelFont(HebrewFamily, LayoutPixels, true);
}

QString letterText(int number)
{
    return QString(QChar(Letters.at(static_cast<std::size_t>(number - 1))));
}

QString wordText(int number)
{
    return QString::fromUtf16(Words.at(static_cast<std::size_t>(number - 1)));
}

// One scale for a whole set of texts, so that all letters (and all words) share a letter size:
// the largest outline just fits the box.
template <typename TextOf>
double commonScale(int count, TextOf textOf, double boxWidth, double boxHeight)
{
    double scale = 1e9;
    for (int n = 1; n <= count; ++n) {
        QPainterPath path;
        path.addText(0, 0, hebrewFont(), textOf(n));
        const QRectF bounds = path.boundingRect();
        scale = std::min({scale, boxWidth / bounds.width(), boxHeight / bounds.height()});
    }
    return scale;
}

QImage goldText(const QPainterPath& outline, int width, int height, int scale)
{
    QImage ink = clearCanvas(width, height, scale);
    {
        QPainter painter(&ink);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = outline.boundingRect();
        QLinearGradient gold(bounds.topLeft(), bounds.bottomLeft());
        gold.setColorAt(0.0, QColor(255, 250, 222));
        gold.setColorAt(0.55, QColor(255, 226, 140));
        gold.setColorAt(1.0, QColor(236, 186, 84));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gold);
        painter.drawPath(outline);
    }
    return keyed(withHalo(ink, QColor(14, 8, 30, 235), 1.6));
}

} // namespace

QString checkLetterFonts()
{
    QString all;
    for (const char16_t letter : Letters)
        all += QChar(letter);
    return checkFont(hebrewFont(), all);
}

QImage letterPicture(int number, int scale)
{
    static const double size = commonScale(LetterCount, letterText, 44.0, 45.0);
    const QPointF centre(GlyphSize / 2.0, GlyphSize / 2.0);
    return goldText(centredText(hebrewFont(), letterText(number), centre, size), GlyphSize,
                    GlyphSize, scale);
}

QImage wordPicture(int number, int scale)
{
    static const double size = commonScale(WordCount, wordText, 113.0, 35.0);
    const QPointF centre(WordWidth / 2.0, WordHeight / 2.0);
    return goldText(centredText(hebrewFont(), wordText(number), centre, size), WordWidth,
                    WordHeight, scale);
}

} // namespace pictures
