#pragma once
// The interface language a new player most likely reads, from what the system reports: the
// preferred locales the platform layer hands over (most preferred first), then the POSIX
// environment (LC_ALL, else LC_MESSAGES, else LANG).

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hexfront {

// The language value of one locale string ("fr_FR.UTF-8", "de_DE@euro", "pt-BR", "zh_Hant_TW"),
// or nothing for a locale naming a language we do not ship, or none at all ("C", "POSIX", "").
std::optional<int> LanguageOfLocale(std::string_view locale);

// Reads one environment variable; nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
EnvironmentLookup ProcessEnvironment();

// The locale the environment sets for messages: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty, as the C library decides it.
std::optional<std::string> EnvironmentLocale(const EnvironmentLookup& environment);

// The first locale, platform list first and then the environment, that names a language we ship;
// English when none does.
int DetectSystemLanguage(std::span<const std::string> platformLocales,
                         const EnvironmentLookup& environment);

}  // namespace hexfront
