/*
 * Rebuilds a box's child images from the layer list of a unit kind, adding them in list order and
 * tinting only the owner layer.
 */
#include "match/unit_picture.h"

#include <string>

#include "model/unit_pictures.h"
#include "ui/widgets.h"

namespace hexfront {

void ShowUnitPicture(Element& box, int unitId, Color ownerColour) {
    box.RemoveAllChildren();
    int index = 0;
    for (const UnitPictureLayer& layer : UnitPictureLayers(unitId)) {
        Image& picture = box.Add<Image>("layer" + std::to_string(index++), layer.picture);
        // Layer places become shares of the box, so the picture scales with whatever size the box
        // has.
        picture.anchorMin = {layer.left / kUnitPictureBox, layer.top / kUnitPictureBox};
        picture.anchorMax = {(layer.left + layer.side) / kUnitPictureBox,
                             (layer.top + layer.side) / kUnitPictureBox};
        picture.blocksPointer = false;
        if (layer.layer == UnitLayer::owner) {
            picture.color = ownerColour;
        }
    }
}

}  // namespace hexfront
