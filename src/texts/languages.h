#pragma once
// The nine interface languages: the value kept under "language" in the settings, the text
// resource it loads and the ISO 639-1 code a system locale names it by.

#include <array>
#include <string>
#include <string_view>

namespace hexfront {

inline constexpr int kLanguageEnglish = 0;

struct LanguageEntry {
    int value;
    std::string_view resourceName;
    std::string_view isoCode;
};

inline constexpr std::array<LanguageEntry, 9> kLanguages = {{
    {0, "localizedUI_english", "en"},
    {1, "localizedUI_spanish", "es"},
    {2, "localizedUI_portuguese", "pt"},
    {3, "localizedUI_chinese", "zh"},
    {4, "localizedUI_japanese", "ja"},
    {5, "localizedUI_german", "de"},
    {6, "localizedUI_french", "fr"},
    {7, "localizedUI_italian", "it"},
    {8, "localizedUI_russian", "ru"},
}};

// The resource of a language value; any value outside 0-8 reads English, so a hand-edited
// settings file never leaves the interface without texts.
std::string_view ResourceNameOfLanguage(int language);

// Where a text resource lives among the assets: "localization/" + name + ".json".
std::string LocalizationResourcePath(std::string_view resourceName);

}  // namespace hexfront
