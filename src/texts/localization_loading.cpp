/*
 * Starts one load, then polls readiness once a frame without loading again.
 */
#include "texts/localization_loading.h"

namespace hexfront {

Task StartLocatization(LocalizationManager& manager, int language) {
    manager.CheckLanguage(language);
    while (!manager.GetIsReady()) {
        co_await NextFrame();
    }
}

}  // namespace hexfront
