#pragma once
// New units on the board: bought at a base, launched from a carrier, or arriving as
// reinforcements from a spawner. Unit objects are pooled: a destroyed unit's object serves the
// next recruit, so the unit list only grows when every object is in use.

#include <optional>

#include "rules/combat.h"

namespace hexfront {

class PlayerInfo;
class UnitCharacter;
class UnitPrices;
class UnitWalker;

// The radio call that announces reinforcements comes this long after they arrive.
inline constexpr double kReinforcementsRadioDelay = 1.1;
// The campaign camera looks this far above a reinforcement.
inline constexpr float kReinforcementCameraRaise = 20.0f;

// Charges the player the kind's price before a unit is bought; false, with nothing charged,
// when he cannot afford it.
bool PayForRecruit(PlayerInfo& player, const UnitPrices& prices, int unitID);

class RecruitPart {
  public:
    RecruitPart(const ActionParts& parts, const UnitWalker& walker);

    // A unit bought at a base: it waits for its next turn (unless bought in the owner's
    // second production pass). The caller has checked the price and the free slot and charged
    // the credits. Null when p is off the board.
    UnitCharacter* RecruitUnit(int unitID, HexPoint p, int owner);
    // An aircraft launched from a computer player's carrier.
    UnitCharacter* RecruitUnitFromAircraftCarrier(int unitID, HexPoint p, int owner);
    // A reinforcement: it may move and fight in the turn it arrives.
    UnitCharacter* SpawnUnitReady(int unitID, HexPoint p, int owner);
    // An unused unit object, or a new one at the end of the unit list.
    UnitCharacter* CreateCharacterGroupOrReUseAndReturn();
    // Free of the part, so it outlives whoever started it.
    static Task LateReinforcementsRadio(BattleSink& battle);

    // The campaign mission being played (its index), or none outside the campaign; missions 3,
    // 4 and 9 show each reinforcement as it arrives.
    std::optional<int> campaignMission;

  private:
    UnitCharacter* PlaceNewUnit(int unitID, HexPoint p, int owner);

    ActionParts parts_;
    const UnitWalker& walker_;
};

}  // namespace hexfront
