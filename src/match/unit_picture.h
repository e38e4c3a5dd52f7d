#pragma once
// A unit kind's picture in a panel: the battlefield's own layers of the kind at rest (shadow,
// body, owner colour), stacked in a square box, the owner layer in the player's colour.

#include "platform/color.h"
#include "ui/element.h"

namespace hexfront {

// Fills the box with the kind's layers, replacing what it showed; a kind without pictures
// leaves it empty.
void ShowUnitPicture(Element& box, int unitId, Color ownerColour);

}  // namespace hexfront
