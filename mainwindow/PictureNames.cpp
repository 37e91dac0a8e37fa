// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureNames.h"

#include "PictureMarkup.h"

#include <QStringList>

#include <array>

namespace {

// The Hebrew letters in the order of their pictures: Aleph to Taw, then the final forms.
constexpr std::array<const char*, 27> Letters = {"Aleph", "Beth", "Gimel", "Daleth", "He", "Waw", "Sajin", "Cheth",
    "Teth", "Jod", "Kaph", "Lamed", "Mem", "Nun", "Samech", "Ajin", "Pe", "Zade", "Koph", "Resch", "Schin", "Taw",
    "Kaph (Endform)", "Mem (Endform)", "Nun (Endform)", "Pe (Endform)", "Zade (Endform)"};

// The signs in the order of their pictures: elements, planets, the zodiac, and further signs.
constexpr std::array<const char*, 34> Signs = {"Luft", "Wasser", "Feuer", "Erde", "Saturn", "Jupiter", "Mars",
    "Sonne", "Venus", "Merkur", "Mond", "Widder", "Stier", "Zwillinge", "Krebs", "L\u00f6we", "Jungfrau", "Waage",
    "Skorpion", "Sch\u00fctze", "Steinbock", "Wassermann", "Fische", "Primum Mobile", "Fixsternhimmel",
    "Die Elemente", "Geist", "Uranus", "Neptun", "Pluto", "Aufsteigender Mondknoten", "Absteigender Mondknoten",
    "Schwefel", "Salz"};

template <std::size_t N>
QString nameIn(const std::array<const char*, N>& names, int number)
{
    return number >= 1 && number <= static_cast<int>(N) ? QString::fromUtf8(names[static_cast<std::size_t>(number - 1)])
                                                        : QString();
}

QString pictureName(const std::string& tag, int number)
{
    QString name;
    if (tag == "heb")
        name = nameIn(Letters, number);
    else if (tag == "astro")
        name = nameIn(Signs, number);
    return name.isEmpty() ? QStringLiteral("Bild %1").arg(number) : name;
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
    return names.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last;
}
