#pragma once
// A base on the board: headquarters, airstrip, city, fortified bunker, harbor or strategic point.
// The type fixes the income, the name and the picture; capture changes the owner.

#include <cstdint>
#include <string>
#include <vector>

#include "model/model_types.h"
#include "platform/hex_grid.h"

namespace hexfront {

class GameRandom;
class TextLookup;
class UnitCharacter;

inline constexpr int kHeadquartersIncome = 80;
inline constexpr int kAirstripIncome = 80;
inline constexpr int kCityIncome = 85;
inline constexpr int kFortifiedBunkerIncome = 50;
inline constexpr int kHarborIncome = 100;
inline constexpr int kStrategicPointIncome = 150;

// Cities come in three pictures; every other type has one.
inline constexpr int kCityPictures = 3;
// How strongly the owner colour tints the base.
inline constexpr float kOwnerTintOpacity = 0.77f;

// Drawing offsets of the base's layers below its cell's order.
inline constexpr int kLocationPictureOrderOffset = -5;
inline constexpr int kLocationDetailsOrderOffset = -4;
inline constexpr int kLocationTintOrderOffset = -6;

// Which picture a base shows: the set of its type, and the variant within it.
struct LocationPicture {
    int locationType = 0;
    int variant = 0;
    constexpr bool operator==(const LocationPicture&) const = default;
};

// What the screen shows of a base; rules write it, the renderer reads it.
struct LocationView {
    bool pictureShown = false;
    LocationPicture picture;
    int pictureOrder = 0;
    int detailsOrder = 0;
    int tintOrder = 0;
    bool ownerTintShown = false;
    Color ownerTint{};
    // White while seen; the out-of-sight colour under fog of war.
    Color pictureTint{};
};

class Location {
  public:
    std::int32_t locationType = 0;
    std::int32_t belongToPlayer = 0;  // 0 = neutral
    std::int32_t usefullValue = 0;
    HexPoint myPoint{};
    std::int32_t numberInGrid = 0;
    std::int32_t myLayerOrder = 0;
    std::int32_t creditsIncome = 0;
    std::vector<HexPoint> pointsWithVisibility;
    std::vector<UnitCharacter*> listOfEnemyUnitsOnSight;
    bool willSetOutOfSight = false;
    std::int32_t possibleUnitToRecruit = 0;
    std::int32_t currentTask = 0;
    std::int32_t taskPriority = 0;

    LocationView view;

    bool isHeadquarters() const { return locationType == 0; }
    bool isAirstrip() const { return locationType == 1; }
    bool isCity() const { return locationType == 2; }
    // One type with two names: every rule asking for either matches it.
    bool isFortifiedBunker() const { return locationType == 3; }
    bool isPowerPlant() const { return locationType == 3; }
    bool isHarbor() const { return locationType == 4; }
    bool IsStrategicPoint() const { return locationType == 5; }

    // Become that type: type, picture, drawing order and income. `cosmetic` picks the city's
    // picture only.
    void SetHQ();
    void SetAirstrip();
    void SetCity(GameRandom& cosmetic);
    void SetFortifiedBunker();
    void SetHarbor();
    void SetStrategicPoint();
    // After loading: apply the setter of the stored type; an unknown type changes nothing.
    void SetLocationAccordingToType(GameRandom& cosmetic);

    // The localized name of the type; empty for an unknown type.
    std::string GetName(const TextLookup& texts) const;
    LocationPicture GetImageOfLocation() const { return view.picture; }

    void SetPlayerColor(Color color);
    // Fog of war: tinted with the out-of-sight colour, or white again when seen.
    void NotSeen(Color outOfSight);
    void SetSeen();

  private:
    void BecomeType(int type, int income, int pictureVariant);
};

}  // namespace hexfront
