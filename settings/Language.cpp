// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <cstdlib>
#include <string_view>

namespace {

bool isSet(const char* value)
{
    return value && *value;
}

bool namesEnglish(std::string_view locale)
{
    // "en", "en_US.UTF-8", "en@quot"; not "eo" or "es", nor a longer code such as "enm".
    return locale.starts_with("en") && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
}

} // namespace

Language languageOfEnvironment(const char* language, const char* lcAll, const char* lcMessages, const char* lang)
{
    if (isSet(language)) {
        const std::string_view list(language);
        return namesEnglish(list.substr(0, list.find(':'))) ? Language::English : Language::German;
    }
    for (const char* locale : {lcAll, lcMessages, lang}) {
        if (isSet(locale))
            return namesEnglish(locale) ? Language::English : Language::German;
    }
    return Language::German;
}

Language systemLanguage()
{
    return languageOfEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                 std::getenv("LANG"));
}

Language spokenLanguage(Language chosen)
{
    return chosen == Language::System ? systemLanguage() : chosen;
}
