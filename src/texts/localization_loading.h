#pragma once
// Loading the interface texts when a scene starts.

#include "platform/task.h"
#include "texts/localization_manager.h"

namespace hexfront {

// Loads the texts of the language, then waits frame by frame until the dictionary is ready.
// While the language's resource is missing it keeps waiting, and the scene shows the missing
// text in place of every text.
Task StartLocatization(LocalizationManager& manager, int language);

}  // namespace hexfront
