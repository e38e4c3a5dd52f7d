/*
 * Answers two lookups: a resolution entry gives its size, or nothing outside the table, and a
 * screen width gives its interface scale.
 */
#include "match/settings/settings_keys.h"

#include <cstddef>

namespace hexfront {

std::optional<ScreenSize> ResolutionOfEntry(int entry) {
    if (entry < 0 || entry >= static_cast<int>(kResolutions.size())) {
        return std::nullopt;
    }
    return kResolutions[static_cast<std::size_t>(entry)];
}

float InterfaceScaleForWidth(int width) {
    struct Band {
        int upToWidth;
        float scale;
    };
    static constexpr Band kBands[] = {{1500, 0.5f}, {1600, 0.67f}, {1900, 0.8f}};
    for (const Band& band : kBands) {
        // Bands rise in width and the first fit wins: 1600 gives 0.67, 1601 gives 0.8, 1920 gives
        // 1.
        if (width <= band.upToWidth) {
            return band.scale;
        }
    }
    return 1.0f;
}

}  // namespace hexfront
