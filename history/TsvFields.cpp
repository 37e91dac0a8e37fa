// SPDX-License-Identifier: GPL-3.0-or-later
#include "TsvFields.h"

#include <charconv>

namespace tsv {

void appendEscaped(std::string& out, std::string_view field)
{
    for (;;) {
        const std::size_t special = firstOf<'\t', '\r', '\n', '\\'>(field);
        out.append(field.substr(0, special));
        if (special == std::string_view::npos)
            return;
        switch (field[special]) {
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += "\\\\";
        }
        field.remove_prefix(special + 1);
    }
}

std::optional<std::string> unescaped(std::string_view field)
{
    if (!isValidUtf8(field))
        return std::nullopt;
    std::string text;
    for (;;) {
        const std::size_t special = firstOf<'\\', '\r'>(field);
        text.append(field.substr(0, special));
        if (special == std::string_view::npos)
            return text;
        if (field[special] == '\r' || special + 1 == field.size())
            return std::nullopt;
        switch (field[special + 1]) {
        case 't':
            text += '\t';
            break;
        case 'r':
            text += '\r';
            break;
        case 'n':
            text += '\n';
            break;
        case '\\':
            text += '\\';
            break;
        default:
            return std::nullopt;
        }
        field.remove_prefix(special + 2);
    }
}

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The lead byte tells how many continuation bytes follow and the least code point that
        // needs that many.
        std::size_t extra = 0;
        char32_t lowest = 0;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            lowest = 0x10000;
        } else {
            return false;
        }
        char32_t codePoint = lead & (0x3Fu >> extra);
        if (text.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        // Overlong forms, UTF-16 surrogates and code points past Unicode are not UTF-8.
        if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

void splitFields(std::string_view line, std::vector<std::string_view>& fields)
{
    fields.clear();
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return;
        line.remove_prefix(tab + 1);
    }
}

bool isBlank(std::string_view line)
{
    return line.find_first_not_of('\t') == std::string_view::npos;
}

std::optional<int> numberOf(std::string_view field)
{
    if (field.empty() || field.front() == '-')
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

void appendWallTime(std::string& out, const WallTime& time, char beforeTime, std::string_view beforeOffset)
{
    const auto put = [&out](int value, int width) {
        char digits[4];
        for (int i = width; i > 0; value /= 10)
            digits[--i] = static_cast<char>('0' + value % 10);
        out.append(digits, static_cast<std::size_t>(width));
    };
    put(time.year, 4);
    out += '-';
    put(time.month, 2);
    out += '-';
    put(time.day, 2);
    out += beforeTime;
    put(time.hour, 2);
    out += ':';
    put(time.minute, 2);
    out += ':';
    put(time.second, 2);
    out += beforeOffset;
    out += time.offsetSeconds < 0 ? '-' : '+';
    const int minutes = (time.offsetSeconds < 0 ? -time.offsetSeconds : time.offsetSeconds) / 60;
    put(minutes / 60, 2);
    out += ':';
    put(minutes % 60, 2);
}

} // namespace tsv
