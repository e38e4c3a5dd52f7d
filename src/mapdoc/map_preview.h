#pragma once
// A small picture of a map for the map lists: the board's cells in their terrain, roads, bases in
// their owners' colours and the numbered start positions, written as an SVG document of our own
// into "Previews/" + the map's file name + ".svg" in the data folder. A preview remembers the
// content hash of the document it was drawn from; listing a map whose document no longer has
// that hash (it was saved again, or replaced) draws it anew, and an unchanged one is left alone.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "mapdoc/map_document.h"
#include "platform/key_value_store.h"
#include "platform/result.h"

namespace hexfront {

inline constexpr std::string_view kPreviewsFolder = "Previews";
// Shown instead of a preview for a map that cannot be read.
inline constexpr std::string_view kDamagedMapPicture = "ui/map_damaged.svg";

// The hash a preview is keyed by: 64-bit FNV-1a of the document's bytes as stored.
std::uint64_t MapContentHash(std::string_view documentBytes);

// The preview of a map's records as SVG text, marked with the hash of the document it shows.
std::string MapPreviewSvg(const MapDocument& map, std::uint64_t contentHash);

struct MapPreview {
    // What the interface draws: the preview in the data folder (the "data:" name of the picture
    // with the hash as its version, so a redrawn preview is never taken for the old one), or the
    // damaged mark. Empty when the map's name cannot be given a preview at all.
    std::string picture;
    bool damaged = false;
    bool written = false;  // the preview was drawn and written this time
};

// The preview of the map document "Maps/" + fileName, drawn and written when it is missing or
// was drawn from another version of the document. A name that would leave its folder gets no
// preview and writes nothing.
MapPreview EnsureMapPreview(const KeyValueStore& store, std::string_view fileName);

// How the board's records are read from a document that holds a board (a map, a saved match).
using BoardRecordsReader = std::function<Result<MapDocument>(const KeyValueDocument&)>;

// The same for any document of the data folder that holds a board: the preview at
// `previewPath`, drawn anew when it is missing or was drawn from another version of the
// document. Both paths must already be checked to stay inside the folder.
MapPreview EnsurePreviewOf(const KeyValueStore& store, std::string_view documentPath,
                           std::string_view previewPath, const BoardRecordsReader& readBoard);

}  // namespace hexfront
