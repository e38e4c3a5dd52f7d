#pragma once
// Saving the board as a map document, as the map editor does.

#include <string>
#include <string_view>

#include "mapdoc/map_document.h"
#include "platform/key_value_store.h"
#include "platform/result.h"

namespace hexfront {

class BoardRegistry;

// "Maps/" + the name the map maker typed + ".txt".
std::string EditorMapPath(std::string_view fileName);

// The board as the records of its map document: every cell in cell order, then the bases, start
// positions, units and spawners in list order.
MapDocument BoardAsDocument(const BoardRegistry& board);

// Writes the board whole: `mapWidth`, every cell's tile record in cell order, the bases, start
// positions, units and spawners in list order, and `numberOfPlayers`, in one write that replaces
// the document. When it fails the failure is returned and a map that was there before stays as it
// was, byte for byte. Without a board, or without a name, nothing is written.
Status SaveMapInFile(const KeyValueStore& store, const BoardRegistry& board,
                     std::string_view fileName);

}  // namespace hexfront
