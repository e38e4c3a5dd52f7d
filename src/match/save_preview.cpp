/*
 * Finds, draws on demand and removes the picture that stands for a stored match in a list. Both
 * public functions first turn the folder and the name into a document path and a preview path, and
 * a name that fails the check touches no file. The preview helper is handed a reader that takes
 * just the board out of the saved match.
 */
#include "match/save_preview.h"

#include <optional>

#include "mapdoc/map_preview.h"
#include "platform/log.h"
#include "turns/saved_match.h"

namespace hexfront {
namespace {

struct SavePaths {
    std::string document;
    std::string preview;
};

// Both paths of a save, or none for a name that is not one plain file name.
std::optional<SavePaths> PathsOf(std::string_view folder, std::string_view name) {
    // Only the success of this check counts here; the paths are built below from the caller's
    // folder.
    const Result<std::string> checked = SavedMatchPath(name);
    if (!checked) {
        return std::nullopt;
    }
    const std::string file(name);
    // The folder brings its own slash: "Replays/" and "replay7" give the document
    // "Replays/replay7.json".
    return SavePaths{std::string(folder) + file + ".json",
                     std::string(kPreviewsFolder) + "/" + std::string(folder) + file + ".svg"};
}

}  // namespace

std::string SavePreviewPicture(const KeyValueStore& store, std::string_view folder,
                               std::string_view name) {
    const std::optional<SavePaths> paths = PathsOf(folder, name);
    if (!paths) {
        return std::string(kDamagedMapPicture);
    }
    const MapPreview preview =
        EnsurePreviewOf(store, paths->document, paths->preview,
                        [](const KeyValueDocument& document) -> Result<MapDocument> {
                            Result<SavedMatch> saved = ReadSavedMatch(document);
                            if (!saved) {
                                return Result<MapDocument>::Failure(saved.error());
                            }
                            return std::move(saved).value().board;
                        });
    return preview.picture.empty() ? std::string(kNoPreviewPicture) : preview.picture;
}

void DeleteSavePreview(const KeyValueStore& store, std::string_view folder, std::string_view name) {
    const std::optional<SavePaths> paths = PathsOf(folder, name);
    // A save that never got a picture ends here, without a warning.
    if (!paths || !store.Folder().FileExists(paths->preview)) {
        return;
    }
    if (const Status deleted = store.Folder().DeleteFile(paths->preview); !deleted) {
        Log::Warning("The picture of a deleted save stays: " + deleted.error());
    }
}

}  // namespace hexfront
