#pragma once
// hexfront-map practice: writes a seeded practice board (the soak matches' and benchmarks' kind)
// as a map document into a data folder's "Maps/", where the game and hexfront-sim read it.

#include <string>
#include <vector>

namespace hexfront::maptool {

// `args` are the words after "practice". Returns the program's exit status: 0 when the map was
// written, 1 when writing failed, 2 for words it does not understand.
int WritePracticeMap(const std::vector<std::string>& args);

}  // namespace hexfront::maptool
