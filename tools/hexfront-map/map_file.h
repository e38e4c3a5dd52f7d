#pragma once
// Opening a map document that lies anywhere on disk: the file the map maker names, read by the
// same document reader the game uses on its data folder.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/result.h"

namespace hexfront::maptool {

class MapFile {
  public:
    explicit MapFile(const std::filesystem::path& file);
    MapFile(const MapFile&) = delete;
    MapFile& operator=(const MapFile&) = delete;

    // The document, or a failure for a path that names no readable document.
    Result<KeyValueDocument> Open() const;

  private:
    std::filesystem::path file_;  // links followed
    DataFolder folder_;           // the folder holding the file
    KeyValueStore store_;
};

}  // namespace hexfront::maptool
