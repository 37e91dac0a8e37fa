// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1252.h"

#include <QList>

#include <array>

namespace {

// 0x80..0x9F; the five bytes that Windows leaves undefined map to the C1 control of the same value,
// so every byte survives a round trip.
constexpr std::array<char16_t, 32> upperControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte for a code point, or -1.
int byteFor(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (std::size_t i = 0; i < upperControlRange.size(); ++i) {
        if (upperControlRange[i] == codePoint)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

} // namespace

QString cp1252ToUnicode(const std::string& bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte < 0xA0)
            text.append(QChar(upperControlRange[byte - 0x80]));
        else
            text.append(QChar(static_cast<char16_t>(byte)));
    }
    return text;
}

std::string unicodeToCp1252(const QString& text, char replacement)
{
    std::string bytes;
    const QList<uint> codePoints = text.toUcs4();
    for (const char32_t codePoint : codePoints) {
        const int byte = byteFor(codePoint);
        bytes.push_back(byte < 0 ? replacement : static_cast<char>(byte));
    }
    return bytes;
}

bool isCp1252Encodable(char32_t codePoint)
{
    return byteFor(codePoint) >= 0;
}
