#pragma once
// The small picture of a saved match's board in the lists of saves and replays. It is drawn from
// the board as the save holds it, so the bases show the colours of the players who held them
// then, and it is kept beside the map previews ("Previews/Saves/" + name + ".svg", the same
// under "Previews/Replays/"); a save written again under its name is drawn anew.

#include <string>
#include <string_view>

#include "platform/key_value_store.h"

namespace hexfront {

// Shown for a save whose picture could not be written: a plain board, neither a map nor a fault.
inline constexpr std::string_view kNoPreviewPicture = "ui/map_unknown.svg";

// The picture for the save `name` of `folder` ("Saves/" or "Replays/"): its preview, drawn when
// missing or out of date; the damaged mark for a save that cannot be read; the plain board when
// the preview could not be written.
std::string SavePreviewPicture(const KeyValueStore& store, std::string_view folder,
                               std::string_view name);

// A deleted save takes its picture with it.
void DeleteSavePreview(const KeyValueStore& store, std::string_view folder, std::string_view name);

}  // namespace hexfront
