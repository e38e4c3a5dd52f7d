#pragma once
// The board a map document loads into, as JSON: its width, every cell with its flags, and every
// base, start position, unit and spawner with each field of its record under the field's name.

#include <cstdint>
#include <string>

#include "platform/key_value_store.h"
#include "platform/result.h"

namespace hexfront::maptool {

// Loads the document into a fresh board with the game's builder and prints it (stable key
// order, two-space indent). A document the game would refuse fails with the game's reason.
// `seed` feeds the draws of loading (fresh identities for units of older maps).
Result<std::string> InspectMapDocument(const KeyValueDocument& document, std::uint64_t seed);

}  // namespace hexfront::maptool
