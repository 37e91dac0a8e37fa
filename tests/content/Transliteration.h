// SPDX-License-Identifier: GPL-3.0-or-later
// The one German transliteration the game's texts use for the Sephiroth and the Hebrew letters, the
// one English transliteration of the English knowledge base (docs/knowledge-base.md,
// "Transliteration" and "The English file"), and for each the spellings of the same names from
// other systems, which must not stand beside it.
#pragma once

#include <array>
#include <cctype>
#include <string>
#include <vector>

// Rows 1..10 of the knowledge base.
inline constexpr std::array<const char*, 10> kSephirothNames = {"Kether", "Chochmah", "Binah",
    "Chesed", "Geburah", "Tiphareth", "Nezach", "Hod", "Jesod", "Malchuth"};

// Paths 11..32, one letter each, in the order of the alphabet.
inline constexpr std::array<const char*, 22> kLetterNames = {"Aleph", "Beth", "Gimel", "Daleth",
    "He", "Waw", "Sajin", "Cheth", "Teth", "Jod", "Kaph", "Lamed", "Mem", "Nun", "Samech", "Ajin",
    "Pe", "Zade", "Koph", "Resch", "Schin", "Taw"};

// The same names as the English Golden Dawn tables and other German systems write them.
inline constexpr const char* kOtherSpellings[] = {"Alef", "Daled", "Dalet", "Heh", "Vau", "Vav",
    "Zain", "Zajin", "Zayin", "Chet", "Yod", "Kaf", "Samekh", "Samek", "Ayin", "Peh", "Tzaddi",
    "Tzadi", "Tzade", "Zaddi", "Qoph", "Qof", "Kof", "Resh", "Shin", "Tau", "Tav", "Keter",
    "Chokmah", "Chochma", "Hokhmah", "Netzach", "Netsach", "Jessod", "Yesod", "Malkuth", "Malchut",
    "Tiferet", "Gevurah"};

// The English names, rows 1..10 and paths 11..32 as above.
inline constexpr std::array<const char*, 10> kEnglishSephirothNames = {"Kether", "Chokmah", "Binah",
    "Chesed", "Geburah", "Tiphareth", "Netzach", "Hod", "Yesod", "Malkuth"};
inline constexpr std::array<const char*, 22> kEnglishLetterNames = {"Aleph", "Beth", "Gimel",
    "Daleth", "Heh", "Vav", "Zayin", "Cheth", "Teth", "Yod", "Kaph", "Lamed", "Mem", "Nun", "Samekh",
    "Ayin", "Peh", "Tzaddi", "Qoph", "Resh", "Shin", "Tau"};

// The same names as the German file and other English systems write them.
inline constexpr const char* kEnglishOtherSpellings[] = {"Alef", "Daled", "Dalet", "He", "Vau",
    "Waw", "Zain", "Sajin", "Chet", "Het", "Tet", "Jod", "Kaf", "Samek", "Samech", "Ayn", "Ajin",
    "Pe", "Zade", "Tzadi", "Tzade", "Tsaddi", "Koph", "Qof", "Resch", "Schin", "Tav", "Taw",
    "Keter", "Chochmah", "Chokhmah", "Hokhmah", "Nezach", "Netsach", "Jesod", "Malchuth",
    "Malkhuth", "Malkhut", "Tiferet", "Tifereth", "Gevurah"};

// The runs of ASCII letters in a text: in the knowledge base "_" and "-" join words into one cell,
// so they separate words here, as every other character does.
inline std::vector<std::string> asciiWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x80 && std::isalpha(static_cast<unsigned char>(c))) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}
