/*
 * Turns what the platform and the environment report into one of the shipped language values.
 * DetectSystemLanguage tries the platform's locales in order, then the single locale picked by
 * EnvironmentLocale, passing each through LanguageOfLocale. The environment comes in as a
 * function, so any lookup can stand in for the process.
 */
#include "texts/system_language.h"

#include <cctype>
#include <cstdlib>

#include "texts/languages.h"

namespace hexfront {

std::optional<int> LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or the BCP 47 form with "-" the platforms report.
    const std::size_t end = locale.find_first_of("_-.@");
    // Without a separator, end is npos and substr keeps the whole string: "fr" stays "fr", while
    // "pt-BR" gives "pt".
    const std::string_view language = locale.substr(0, end);
    std::string code;
    for (const char c : language) {
        // tolower is undefined for negative values other than EOF, hence the cast through unsigned
        // char.
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Every Chinese locale, simplified or traditional, reads the Chinese texts.
    for (const LanguageEntry& entry : kLanguages) {
        if (code == entry.isoCode) {
            return entry.value;
        }
    }
    return std::nullopt;
}

EnvironmentLookup ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) {
            return std::nullopt;
        }
        // Copied because later environment changes may overwrite the buffer getenv returns.
        return std::string(value);
    };
}

std::optional<std::string> EnvironmentLocale(const EnvironmentLookup& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value = environment(name);
        if (value && !value->empty()) {
            return value;
        }
    }
    return std::nullopt;
}

int DetectSystemLanguage(std::span<const std::string> platformLocales,
                         const EnvironmentLookup& environment) {
    for (const std::string& locale : platformLocales) {
        if (const std::optional<int> language = LanguageOfLocale(locale)) {
            return *language;
        }
    }
    if (const std::optional<std::string> locale = EnvironmentLocale(environment)) {
        if (const std::optional<int> language = LanguageOfLocale(*locale)) {
            return *language;
        }
    }
    return kLanguageEnglish;
}

}  // namespace hexfront
