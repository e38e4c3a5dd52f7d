/*
 * Turns a unit id into the picture files that make up its still image. The id is looked up in one
 * table, and the stem found there is joined with suffixes to form the file names. A group without
 * figures yields three layers filling the whole unit box; an infantry group yields three half-size
 * layers for each figure. Callers can draw the result in list order, because later layers belong
 * on top.
 */
#include "model/unit_pictures.h"

#include <algorithm>

namespace hexfront {
namespace {

// The ids have gaps (16 to 19, 35 to 39, 45 to 49), so rows are found by id and not by position. A
// figure count must stay between 0 and 3, since it selects a row of `kFigurePlaces`. A row without
// a fourth value uses the "_Body" suffix.
constexpr UnitPictureGroup kUnitGroups[] = {
    {0, "Germany_Infantry", 3},
    {1, "Germany_InfantryAT", 2},
    {2, "Germany_Infantry_Elite", 2},
    {3, "Germany_InfantryENG", 1},
    {4, "Germany_LRV", 0, "_BodyA"},
    {5, "Germany_APC", 0},
    {6, "Germany_Artillery", 0},
    {7, "Germany_MLRS", 0},
    {8, "Germany_AA", 0},
    {9, "Germany_Tank1", 0},
    {10, "Germany_Tank2", 0},
    {11, "Germany_Tank3", 0},
    {12, "Germany_Fighter", 0},
    {13, "Germany_AttackPlane", 0},
    {14, "Germany_Bomber", 0},
    {15, "Germany_AirTransport", 0},
    {20, "USA_Infantry", 3},
    {21, "USA_InfantryAT", 2},
    {22, "USA_Infantry_Elite", 2},
    {23, "USA_InfantryENG", 1},
    {24, "USA_LRV", 0},
    {25, "USA_APC", 0},
    {26, "USA_Artillery", 0},
    {27, "USA_MLRS", 0},
    {28, "USA_AA", 0},
    {29, "USA_Tank1", 0},
    {30, "USA_Tank2", 0},
    {31, "USA_Tank3", 0},
    {32, "USA_Fighter", 0},
    {33, "USA_Bomber", 0},
    {34, "USA_AirTransport", 0},
    {40, "AircraftCarrier", 0},
    {41, "Battleship", 0},
    {42, "Submarine", 0},
    {43, "Destroyer", 0},
    {44, "LanderTransport", 0},
    {50, "SOVIET_Infantry", 3},
    {51, "SOVIET_InfantryENG", 1},
    {52, "SOVIET_LRV", 0},
    {53, "SOVIET_APC", 0},
    {54, "SOVIET_MLRS", 0},
    {55, "SOVIET_AA", 0},
    {56, "SOVIET_Tank1", 0},
    {57, "SOVIET_Tank2", 0},
    {58, "SOVIET_Fighter", 0},
    {59, "SOVIET_AttackPlane", 0},
};

// Where the figures of a group of one, two or three stand: the top-left corners of their
// half-size boxes in the unit box, the front figure last.
struct Corner {
    float left;
    float top;
};
// The row is the figure count minus one; corners left out are zero and not read. Each 128-unit box
// stays inside the 256-unit box: the rightmost ends at 100 + 128 = 228.
constexpr Corner kFigurePlaces[3][3] = {
    {{68, 60}}, {{40, 48}, {86, 70}}, {{32, 42}, {100, 46}, {66, 70}}};

}  // namespace

std::string BattlefieldPicture(std::string_view spriteName) {
    return "battlefield/" + std::string(spriteName) + ".svg";
}

std::span<const UnitPictureGroup> UnitPictureGroups() {
    return kUnitGroups;
}

const UnitPictureGroup* FindUnitPictureGroup(int unitId) {
    const auto found = std::find_if(std::begin(kUnitGroups), std::end(kUnitGroups),
                                    [unitId](const auto& group) { return group.unitId == unitId; });
    // The pointer refers to the constant table, so it stays valid for the whole run.
    return found == std::end(kUnitGroups) ? nullptr : &*found;
}

std::vector<UnitPictureLayer> UnitPictureLayers(int unitId) {
    const UnitPictureGroup* group = FindUnitPictureGroup(unitId);
    if (group == nullptr) {
        return {};
    }
    const std::string stem(group->stem);
    // Id 9 gives Germany_Tank1_Shadow, Germany_Tank1_Body and Germany_Tank1_Owner, in that order.
    if (group->figures == 0) {
        return {{BattlefieldPicture(stem + "_Shadow"), 0.0f, 0.0f, kUnitPictureBox, 0,
                 UnitLayer::shadow},
                {BattlefieldPicture(stem + std::string(group->body)), 0.0f, 0.0f, kUnitPictureBox,
                 0, UnitLayer::body},
                {BattlefieldPicture(stem + "_Owner"), 0.0f, 0.0f, kUnitPictureBox, 0,
                 UnitLayer::owner}};
    }
    std::vector<UnitPictureLayer> layers;
    // All three layers of one figure are added before the next figure, so a nearer figure also
    // covers the owner colour of one behind it. Id 1 has two figures and gives six layers, at (40,
    // 48) and then (86, 70). Figures count from 0 here but from 1 in the file names.
    for (int k = 0; k < group->figures; ++k) {
        const Corner corner = kFigurePlaces[group->figures - 1][k];
        const std::string body = stem + "_Body" + std::to_string(k + 1);
        const auto layer = [&](std::string sprite, UnitLayer which) {
            layers.push_back(
                {BattlefieldPicture(sprite), corner.left, corner.top, kFigurePictureBox, k, which});
        };
        layer(stem + "_Shadow" + std::to_string(k + 1), UnitLayer::shadow);
        layer(body, UnitLayer::body);
        // The owner suffix follows the numbered body, as in Germany_Infantry_Body1_Owner.
        layer(body + "_Owner", UnitLayer::owner);
    }
    return layers;
}

}  // namespace hexfront
