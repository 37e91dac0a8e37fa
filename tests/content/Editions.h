// SPDX-License-Identifier: GPL-3.0-or-later
// The knowledge base's two editions, Daten/Kabb.odb (German) and Daten/Kabb.en.odb (English): the
// same correspondences in the same cells, told in two languages. What the content and layout tests
// expect of a file in its own language is here; everything else they expect of both alike.
#pragma once

#include "KnowledgeBase.h"
#include "Transliteration.h"

#include <array>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The columns in the order both files hold them.
enum class Column {
    Name = 1,
    Meaning,
    Letter,
    LetterWord,
    Value,
    LetterClass,
    Astrology,
    Symbol,
    Trump,
    Joins,
    DivineName,
    Archangel,
    Choir,
    Intelligence,
    KingColour,
    QueenColour,
    AssiahColour,
};
inline constexpr int kColumnCount = static_cast<int>(Column::AssiahColour);

// One of Westcott's names of an intelligence (his English) and the cell the file must give for it.
struct Wording {
    int path;
    const char* westcott;
    const char* cell;
};

struct KnowledgeBaseEdition {
    const char* language;
    const char* fileName;
    // Column titles (UTF-8, blanks as blanks), in file order.
    std::array<const char*, kColumnCount> titles;
    const std::array<const char*, 10>* sephiroth;
    const std::array<const char*, 22>* letters;
    std::vector<const char*> otherSpellings;
    // The astrological pictures (astro n) with the names this edition gives them.
    std::map<int, const char*> symbolNames;
    // Mother, double and simple letters.
    std::array<const char*, 3> letterClasses;
    // The intelligences whose wording was a choice (docs/knowledge-base.md).
    std::vector<Wording> intelligences;
    // Captions the question box may put before a column title: the German game's, and for the
    // English file also the one an English game would need.
    std::vector<const char*> pathQuestionCaptions;

    std::string path() const { return std::string(QUILLMERE_DATA_DIR) + "/" + fileName; }
    const char* title(Column c) const { return titles[static_cast<std::size_t>(c) - 1]; }
};

inline const KnowledgeBaseEdition kGermanEdition{
    "German",
    "Kabb.odb",
    {"Name", "Bedeutung", "Hebräischer Buchstabe", "Buchstabenname hebräisch", "Zahlenwert",
        "Buchstabenklasse", "Astrologie", "Astrologisches Symbol", "Tarot-Trumpf", "Pfad verbindet",
        "Gottesname", "Erzengel", "Engelchor", "Intelligenz", "Farbe Königsskala", "Farbe Königinskala",
        "Farbe Assiah-Skala"},
    &kSephirothNames,
    &kLetterNames,
    {std::begin(kOtherSpellings), std::end(kOtherSpellings)},
    {{1, "Luft"}, {2, "Wasser"}, {3, "Feuer"}, {4, "Erde"}, {5, "Saturn"}, {6, "Jupiter"},
        {7, "Mars"}, {8, "Sonne"}, {9, "Venus"}, {10, "Merkur"}, {11, "Mond"}, {12, "Widder"},
        {13, "Stier"}, {14, "Zwillinge"}, {15, "Krebs"}, {16, "Löwe"}, {17, "Jungfrau"},
        {18, "Waage"}, {19, "Skorpion"}, {20, "Schütze"}, {21, "Steinbock"}, {22, "Wassermann"},
        {23, "Fische"}, {24, "Primum Mobile"}, {25, "Tierkreis"}, {26, "Elemente"}},
    {"Mutterbuchstabe", "Doppelbuchstabe", "Einfacher Buchstabe"},
    {
        {19, "Intelligence of all the activities of the spiritual beings",
            "Intelligenz aller Tätigkeiten der geistigen Wesen"},
        {21, "Intelligence of Conciliation and Reward", "Intelligenz der Versöhnung und des Lohnes"},
        {24, "Imaginative Intelligence", "Vorstellende Intelligenz"},
    },
    {"Wähle Pfad für "},
};

inline const KnowledgeBaseEdition kEnglishEdition{
    "English",
    "Kabb.en.odb",
    {"Name", "Meaning", "Hebrew Letter", "Letter Name in Hebrew", "Numerical Value", "Letter Class",
        "Astrology", "Astrological Symbol", "Tarot Trump", "Path Joins", "Divine Name", "Archangel",
        "Choir of Angels", "Intelligence", "King Scale Colour", "Queen Scale Colour",
        "Assiah Scale Colour"},
    &kEnglishSephirothNames,
    &kEnglishLetterNames,
    {std::begin(kEnglishOtherSpellings), std::end(kEnglishOtherSpellings)},
    {{1, "Air"}, {2, "Water"}, {3, "Fire"}, {4, "Earth"}, {5, "Saturn"}, {6, "Jupiter"},
        {7, "Mars"}, {8, "Sun"}, {9, "Venus"}, {10, "Mercury"}, {11, "Moon"}, {12, "Aries"},
        {13, "Taurus"}, {14, "Gemini"}, {15, "Cancer"}, {16, "Leo"}, {17, "Virgo"}, {18, "Libra"},
        {19, "Scorpio"}, {20, "Sagittarius"}, {21, "Capricorn"}, {22, "Aquarius"}, {23, "Pisces"},
        {24, "Primum Mobile"}, {25, "Zodiac"}, {26, "Elements"}},
    {"Mother letter", "Double letter", "Simple letter"},
    {
        // Westcott's first name where he gives two, the German file's choice.
        {1, "Admirable or the Hidden Intelligence", "Admirable Intelligence"},
        {4, "Cohesive or Receptacular Intelligence", "Cohesive Intelligence"},
        {6, "Mediating Intelligence", "Mediating Intelligence"},
        {8, "Absolute or Perfect Intelligence", "Perfect Intelligence"},
        {16, "Triumphal or Eternal Intelligence", "Triumphal Intelligence"},
        {18, "House of Influence", "Intelligence of the House of Influence"},
        // Without its first "the": the whole would be wider than the property table.
        {19, "Intelligence of all the activities of the spiritual beings",
            "Intelligence of all activities of the spiritual beings"},
        {21, "Intelligence of Conciliation and Reward", "Intelligence of Conciliation and Reward"},
        {24, "Imaginative Intelligence", "Imaginative Intelligence"},
        {25, "Intelligence of Probation, or is Tentative", "Intelligence of Probation"},
        {27, "Exciting Intelligence", "Exciting Intelligence"},
    },
    {"Wähle Pfad für ", "Choose the path for "},
};

inline const KnowledgeBaseEdition* const kEditions[] = {&kGermanEdition, &kEnglishEdition};

// Each file is read once for all tests.
inline const KnowledgeBase& loadedKnowledgeBase(const KnowledgeBaseEdition& edition)
{
    static std::map<std::string, std::unique_ptr<KnowledgeBase>> loaded;
    auto& kb = loaded[edition.fileName];
    if (!kb)
        kb = std::make_unique<KnowledgeBase>(nullptr, edition.path());
    return *kb;
}

// A test's parameter reads as its language in test lists, not as an address.
inline void PrintTo(const KnowledgeBaseEdition* edition, std::ostream* os)
{
    *os << edition->language;
}

// Test names: ".../German", ".../English".
struct EditionName {
    template <typename ParamInfo>
    std::string operator()(const ParamInfo& info) const
    {
        return info.param->language;
    }
};
