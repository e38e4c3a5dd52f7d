#pragma once
// From a map source to the board it describes, and from there to the document the game ships.

#include <filesystem>
#include <string>

#include "map_source.h"
#include "model/board_registry.h"
#include "platform/result.h"

namespace hexfront::mapsrc {

// The board of the source, built with the registry's own painters and placers, in this order:
// the ground, the terrain in source order, the bases and start positions (which stand on clear
// land), the roads (which cut through forest, hills and mountains and bridge water), the
// spawners, the units. A placement off the board, on a cell that cannot hold it or on a cell
// already taken, and start positions that do not number 1..n (n as the name's "nP - " says) are
// refused with the source line.
//
// `seatShift` moves every player k of an n-player map to seat (k - 1 + seatShift) mod n + 1, so
// that the balance runs can sit each computer slot on each start position in turn; the shipped
// documents are made with 0.
Result<BoardRegistry> CompileMap(const MapSource& source, int seatShift = 0);

// The document of the source as the game's own writer saves it, at `folder` / the map's name
// (no extension, as the built-in maps ship). Nothing is left behind when it fails.
Status WriteMapDocument(const MapSource& source, const std::filesystem::path& folder,
                        int seatShift = 0);

// The board as text rows, top row first, one symbol a cell, for a map maker checking a source.
std::string PreviewBoard(const BoardRegistry& board);

}  // namespace hexfront::mapsrc
