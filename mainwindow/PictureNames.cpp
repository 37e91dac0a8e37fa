// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureNames.h"

#include "PictureMarkup.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {

// The Hebrew letters in the order of their pictures: Aleph to Taw, then the final forms.
constexpr std::array<const char*, 27> Letters = {
    QT_TRANSLATE_NOOP("PictureNames", "Aleph"), QT_TRANSLATE_NOOP("PictureNames", "Beth"),
    QT_TRANSLATE_NOOP("PictureNames", "Gimel"), QT_TRANSLATE_NOOP("PictureNames", "Daleth"),
    QT_TRANSLATE_NOOP("PictureNames", "He"), QT_TRANSLATE_NOOP("PictureNames", "Waw"),
    QT_TRANSLATE_NOOP("PictureNames", "Sajin"), QT_TRANSLATE_NOOP("PictureNames", "Cheth"),
    QT_TRANSLATE_NOOP("PictureNames", "Teth"), QT_TRANSLATE_NOOP("PictureNames", "Jod"),
    QT_TRANSLATE_NOOP("PictureNames", "Kaph"), QT_TRANSLATE_NOOP("PictureNames", "Lamed"),
    QT_TRANSLATE_NOOP("PictureNames", "Mem"), QT_TRANSLATE_NOOP("PictureNames", "Nun"),
    QT_TRANSLATE_NOOP("PictureNames", "Samech"), QT_TRANSLATE_NOOP("PictureNames", "Ajin"),
    QT_TRANSLATE_NOOP("PictureNames", "Pe"), QT_TRANSLATE_NOOP("PictureNames", "Zade"),
    QT_TRANSLATE_NOOP("PictureNames", "Koph"), QT_TRANSLATE_NOOP("PictureNames", "Resch"),
    QT_TRANSLATE_NOOP("PictureNames", "Schin"), QT_TRANSLATE_NOOP("PictureNames", "Taw"),
    QT_TRANSLATE_NOOP("PictureNames", "Kaph (Endform)"), QT_TRANSLATE_NOOP("PictureNames", "Mem (Endform)"),
    QT_TRANSLATE_NOOP("PictureNames", "Nun (Endform)"), QT_TRANSLATE_NOOP("PictureNames", "Pe (Endform)"),
    QT_TRANSLATE_NOOP("PictureNames", "Zade (Endform)")};

// The signs in the order of their pictures: elements, planets, the zodiac, and further signs.
constexpr std::array<const char*, 34> Signs = {
    QT_TRANSLATE_NOOP("PictureNames", "Luft"), QT_TRANSLATE_NOOP("PictureNames", "Wasser"),
    QT_TRANSLATE_NOOP("PictureNames", "Feuer"), QT_TRANSLATE_NOOP("PictureNames", "Erde"),
    QT_TRANSLATE_NOOP("PictureNames", "Saturn"), QT_TRANSLATE_NOOP("PictureNames", "Jupiter"),
    QT_TRANSLATE_NOOP("PictureNames", "Mars"), QT_TRANSLATE_NOOP("PictureNames", "Sonne"),
    QT_TRANSLATE_NOOP("PictureNames", "Venus"), QT_TRANSLATE_NOOP("PictureNames", "Merkur"),
    QT_TRANSLATE_NOOP("PictureNames", "Mond"), QT_TRANSLATE_NOOP("PictureNames", "Widder"),
    QT_TRANSLATE_NOOP("PictureNames", "Stier"), QT_TRANSLATE_NOOP("PictureNames", "Zwillinge"),
    QT_TRANSLATE_NOOP("PictureNames", "Krebs"), QT_TRANSLATE_NOOP("PictureNames", "Löwe"),
    QT_TRANSLATE_NOOP("PictureNames", "Jungfrau"), QT_TRANSLATE_NOOP("PictureNames", "Waage"),
    QT_TRANSLATE_NOOP("PictureNames", "Skorpion"), QT_TRANSLATE_NOOP("PictureNames", "Schütze"),
    QT_TRANSLATE_NOOP("PictureNames", "Steinbock"), QT_TRANSLATE_NOOP("PictureNames", "Wassermann"),
    QT_TRANSLATE_NOOP("PictureNames", "Fische"), QT_TRANSLATE_NOOP("PictureNames", "Primum Mobile"),
    QT_TRANSLATE_NOOP("PictureNames", "Fixsternhimmel"), QT_TRANSLATE_NOOP("PictureNames", "Die Elemente"),
    QT_TRANSLATE_NOOP("PictureNames", "Geist"), QT_TRANSLATE_NOOP("PictureNames", "Uranus"),
    QT_TRANSLATE_NOOP("PictureNames", "Neptun"), QT_TRANSLATE_NOOP("PictureNames", "Pluto"),
    QT_TRANSLATE_NOOP("PictureNames", "Aufsteigender Mondknoten"),
    QT_TRANSLATE_NOOP("PictureNames", "Absteigender Mondknoten"),
    QT_TRANSLATE_NOOP("PictureNames", "Schwefel"), QT_TRANSLATE_NOOP("PictureNames", "Salz")};

template <std::size_t N>
QString nameIn(const std::array<const char*, N>& names, int number)
{
    return number >= 1 && number <= static_cast<int>(N)
        ? QCoreApplication::translate("PictureNames", names[static_cast<std::size_t>(number - 1)])
        : QString();
}

QString pictureName(const std::string& tag, int number)
{
    QString name;
    if (tag == "heb")
        name = nameIn(Letters, number);
    else if (tag == "astro")
        name = nameIn(Signs, number);
    return name.isEmpty() ? QCoreApplication::translate("PictureNames", "Bild %1").arg(number) : name;
}

} // namespace

QString pictureNames(const std::string& markup)
{
    const PictureMarkup request = SplitPictureMarkup(markup);
    QStringList names;
    for (const std::optional<int> number : request.Numbers) {
        if (number)
            names.push_back(pictureName(request.Tag, *number));
    }
    if (names.size() < 2)
        return names.value(0);
    const QString last = names.takeLast();
    return QCoreApplication::translate("PictureNames", "%1 und %2").arg(names.join(QStringLiteral(", ")), last);
}
