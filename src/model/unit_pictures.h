#pragma once
// The battlefield pictures of every unit kind's sprite group, in one place for the board and the
// panels: the stem of its files, how many infantry figures stand in it, and the layers a still
// picture of the kind stacks (shadow, body, owner colour), placed in the 256-unit unit box.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hexfront {

// A battlefield picture by its sprite name: "Germany_Tank1_Body" is
// "battlefield/Germany_Tank1_Body.svg".
std::string BattlefieldPicture(std::string_view spriteName);

struct UnitPictureGroup {
    int unitId;
    std::string_view stem;
    int figures;  // infantry figures; none for a vehicle, aircraft or ship
    std::string_view body = "_Body";
};

inline constexpr int kHighestPicturedUnitId = 59;
inline constexpr float kUnitPictureBox = 256.0f;
inline constexpr float kFigurePictureBox = 128.0f;

std::span<const UnitPictureGroup> UnitPictureGroups();
const UnitPictureGroup* FindUnitPictureGroup(int unitId);

enum class UnitLayer { shadow, body, owner };

// One layer of a kind at rest: its picture and its square in the unit box (top-left corner and
// side, in box units, y down).
struct UnitPictureLayer {
    std::string picture;
    float left = 0.0f;
    float top = 0.0f;
    float side = kUnitPictureBox;
    int figure = 0;  // which infantry figure, from the back
    UnitLayer layer = UnitLayer::body;
};

// The layers of a kind at rest, back to front; none for a kind without pictures.
std::vector<UnitPictureLayer> UnitPictureLayers(int unitId);

}  // namespace hexfront
