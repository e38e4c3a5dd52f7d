/*
 * Gives a base its income, picture and drawing order from its type number, and its tints from
 * owner and visibility. The public setters all go through BecomeType, and loading reaches them
 * through SetLocationAccordingToType. Owner tint and sight tint are separate fields, so fog does
 * not erase the owner's colour.
 */
#include "model/location.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/random.h"
#include "platform/text_lookup.h"

namespace hexfront {
namespace {

// Name keys by base type.
constexpr std::array<std::string_view, 6> kLocationNameKeys = {
    "hqLarge", "airstrip", "city", "powerPlant", "harbor", "strategicPoint",
};

}  // namespace

// myLayerOrder must be set beforehand, as the three orders are computed once from it: 100 gives 95
// for the picture, 96 for the details and 94 for the tint.
void Location::BecomeType(int type, int income, int pictureVariant) {
    locationType = type;
    creditsIncome = income;
    view.pictureShown = true;
    view.picture = {type, pictureVariant};
    view.pictureOrder = myLayerOrder + kLocationPictureOrderOffset;
    view.detailsOrder = myLayerOrder + kLocationDetailsOrderOffset;
    view.tintOrder = myLayerOrder + kLocationTintOrderOffset;
}

void Location::SetHQ() {
    BecomeType(0, kHeadquartersIncome, 0);
}

void Location::SetAirstrip() {
    BecomeType(1, kAirstripIncome, 0);
}

void Location::SetCity(GameRandom& cosmetic) {
    BecomeType(2, kCityIncome, cosmetic.Range(0, kCityPictures));
}

void Location::SetFortifiedBunker() {
    BecomeType(3, kFortifiedBunkerIncome, 0);
}

void Location::SetHarbor() {
    BecomeType(4, kHarborIncome, 0);
}

void Location::SetStrategicPoint() {
    BecomeType(5, kStrategicPointIncome, 0);
}

// A city draws its picture variant again here; the other types leave `cosmetic` untouched.
void Location::SetLocationAccordingToType(GameRandom& cosmetic) {
    switch (locationType) {
        case 0:
            SetHQ();
            break;
        case 1:
            SetAirstrip();
            break;
        case 2:
            SetCity(cosmetic);
            break;
        case 3:
            SetFortifiedBunker();
            break;
        case 4:
            SetHarbor();
            break;
        case 5:
            SetStrategicPoint();
            break;
        default:
            break;
    }
}

std::string Location::GetName(const TextLookup& texts) const {
    // The type doubles as the array index, so 0 to 5 are valid and a bad stored value must be
    // caught here.
    if (locationType < 0 || locationType >= static_cast<int>(kLocationNameKeys.size())) {
        return std::string();
    }
    return texts.GetLocalizedValue(kLocationNameKeys[static_cast<std::size_t>(locationType)]);
}

void Location::SetPlayerColor(Color color) {
    view.ownerTintShown = true;
    // The colour's own alpha is dropped in favour of the fixed opacity.
    view.ownerTint = {color.r, color.g, color.b, kOwnerTintOpacity};
}

void Location::NotSeen(Color outOfSight) {
    view.pictureTint = outOfSight;
}

void Location::SetSeen() {
    view.pictureTint = Color{};
}

}  // namespace hexfront
