/*
 * Turns a language value into an asset path in two steps: 5 gives "localizedUI_german", and that
 * gives "localization/localizedUI_german.json".
 */
#include "texts/languages.h"

#include <cstddef>

namespace hexfront {

std::string_view ResourceNameOfLanguage(int language) {
    // Checked before the cast, which would turn a negative value into a huge index.
    if (language < 0 || language >= static_cast<int>(kLanguages.size())) {
        return kLanguages[kLanguageEnglish].resourceName;
    }
    return kLanguages[static_cast<std::size_t>(language)].resourceName;
}

std::string LocalizationResourcePath(std::string_view resourceName) {
    std::string path = "localization/";
    path += resourceName;
    path += ".json";
    return path;
}

}  // namespace hexfront
