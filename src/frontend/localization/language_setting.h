#pragma once
// The "language" key of the settings document, as the localization manager needs it. The settings
// store implements this; the manager never opens "settings.txt" itself.

#include <optional>

#include "platform/result.h"

namespace hexfront {

class LanguageSetting {
  public:
    virtual ~LanguageSetting() = default;
    // The stored language value, or nothing when the key is missing: the game's first start.
    virtual std::optional<int> ReadLanguage() const = 0;
    // Writes the key at once.
    virtual Status StoreLanguage(int language) = 0;
};

}  // namespace hexfront
