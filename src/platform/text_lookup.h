#pragma once
// The text dictionary as the lower layers see it. The localization manager of the front end
// implements it; rules and model code ask it for every text a player reads.

#include <string>
#include <string_view>

namespace hexfront {

inline constexpr std::string_view kLocalizedTextNotFound = "Localized text not found";

class TextLookup {
  public:
    virtual ~TextLookup() = default;
    // The text of key in the current language, or "Localized text not found".
    virtual std::string GetLocalizedValue(std::string_view key) const = 0;
};

// Answers every key with the key itself: for the tools, benchmarks and tests that show no
// translated text.
class KeysAsTexts : public TextLookup {
  public:
    std::string GetLocalizedValue(std::string_view key) const override { return std::string(key); }
};

// Knows no text at all: for the tools and benchmarks that show no labels.
class NoTexts : public TextLookup {
  public:
    std::string GetLocalizedValue(std::string_view) const override {
        return std::string(kLocalizedTextNotFound);
    }
};

}  // namespace hexfront
