// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <gtest/gtest.h>

TEST(LanguageTest, TheEnvironmentsFirstSetVariableDecides)
{
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, Language::German},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", Language::English},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", Language::German},
        {nullptr, nullptr, nullptr, "C", Language::German},
        {nullptr, nullptr, nullptr, "C.UTF-8", Language::German},
        {nullptr, nullptr, nullptr, "en", Language::English},
        {nullptr, nullptr, nullptr, "en@quot", Language::English},
        // Other languages that merely start with the letters e, n.
        {nullptr, nullptr, nullptr, "enm", Language::German},
        {nullptr, nullptr, nullptr, "eo.UTF-8", Language::German},
        {nullptr, nullptr, nullptr, "es_ES.UTF-8", Language::German},
        // LC_MESSAGES before LANG, LC_ALL before both; empty counts as unset.
        {nullptr, nullptr, "en_GB.UTF-8", "de_DE.UTF-8", Language::English},
        {nullptr, nullptr, "de_AT.UTF-8", "en_US.UTF-8", Language::German},
        {nullptr, "en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", Language::English},
        {nullptr, "", "", "en_US.UTF-8", Language::English},
        // LANGUAGE before all, its first entry.
        {"en_GB:de", nullptr, nullptr, "de_DE.UTF-8", Language::English},
        {"de:en", "en_US.UTF-8", nullptr, nullptr, Language::German},
        {"", nullptr, nullptr, "en_US.UTF-8", Language::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(languageOfEnvironment(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST(LanguageTest, APlayersChoiceStandsOverTheSystems)
{
    EXPECT_EQ(spokenLanguage(Language::German), Language::German);
    EXPECT_EQ(spokenLanguage(Language::English), Language::English);
    EXPECT_EQ(spokenLanguage(Language::System), systemLanguage());
}
