#pragma once
// Saving the board as a map document, as the map editor does.

#include <string>
#include <string_view>

#include "platform/key_value_store.h"
#include "platform/result.h"

namespace hexfront {

class BoardRegistry;

// "Maps/" + the name the map maker typed + ".txt".
std::string EditorMapPath(std::string_view fileName);

// Writes the board whole: `mapWidth`, every cell's tile record in cell order, then the bases,
// start positions, units and spawners in list order, in one write that replaces the document;
// then `numberOfPlayers` in a second write. When the first write fails nothing is written and the
// failure is returned; a map that was there before stays as it was. Without a board nothing is
// written.
Status SaveMapInFile(const KeyValueStore& store, const BoardRegistry& board,
                     std::string_view fileName);

}  // namespace hexfront
