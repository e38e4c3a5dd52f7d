/*
 * Puts new units on the board. The public ways in all go through PlaceNewUnit, which takes a unit
 * object from the pool, overwrites what its former life left behind and settles its sight, and
 * then differ in whether the unit may act at once. Payment is a separate step that the caller
 * takes first, since nothing here charges for a unit.
 */
#include "rules/recruit.h"

#include "model/board_registry.h"
#include "model/unit_prices.h"
#include "platform/random.h"
#include "rules/battle_sink.h"
#include "rules/match_options.h"
#include "rules/presentation_sink.h"
#include "rules/sight.h"
#include "rules/supply.h"
#include "rules/walk.h"

namespace hexfront {
namespace {

bool MissionShowsReinforcements(int mission) {
    return mission == 3 || mission == 4 || mission == 9;
}

}  // namespace

bool PayForRecruit(PlayerInfo& player, const UnitPrices& prices, int unitID) {
    const int price = prices.GetPrice(unitID);
    // Credits equal to the price are enough: 300 credits buy a unit priced 300 and leave 0.
    if (player.currentCredits < price) {
        return false;
    }
    player.currentCredits -= price;
    return true;
}

// The parts are copied but the walker is held by reference, so it must outlive this object; its
// offset is read afresh for each reinforcement.
RecruitPart::RecruitPart(const ActionParts& parts, const UnitWalker& walker)
    : parts_(parts), walker_(walker) {}

UnitCharacter* RecruitPart::CreateCharacterGroupOrReUseAndReturn() {
    return parts_.board.TakeUnitObjectFromPool();
}

// The steps every new unit goes through, up to its sight.
UnitCharacter* RecruitPart::PlaceNewUnit(int unitID, HexPoint p, int owner) {
    BoardRegistry& board = parts_.board;
    const WalkableCell* cell = board.GetCellWithPoint(p);
    // Checked before an object is taken, so a point off the board costs the pool nothing.
    if (cell == nullptr) {
        return nullptr;
    }
    UnitCharacter& unit = *CreateCharacterGroupOrReUseAndReturn();
    unit.myPoint = p;
    unit.numberInGrid = cell->numberInGrid;
    unit.SetLayerOrder(cell->GetLayerOrderValue());
    unit.SetInternalID(parts_.random);
    unit.SetNewUnit(unitID, parts_.random);
    // A reused object may have died inside a transport: the new unit rides in nothing.
    unit.myTransport_ID_INTERNAL.clear();
    unit.isCapturingLocation = false;

    parts_.presentation.SetMovingAnimation(unit, false);
    unit.belongToPlayer = owner;
    parts_.presentation.SetUnitSprites(unit);
    unit.view.tint = board.GetPlayerColor(owner);

    unit.SetUnitStartingValues();
    parts_.presentation.RefreshActionPointsDisplay(unit);
    unit.listOfEnemyUnitsOnSight.clear();

    // Sight comes last because it reads the position, the owner and the starting values set above.
    // A unit on the current player's side opens up the fog, while another is merely shown or
    // hidden by what that side already sees.
    if (parts_.options.hasFogOfwar) {
        if (owner == board.currentHumanPlayerIndexTurn ||
            board.UnitCharacterAlliedToCurrentPlayerPlaying(unit)) {
            parts_.sight.SetLineOfSightForThisCharacter(unit);
            // The sight update shows units of the other side only, so a reused object that was
            // hidden in its former life has to be shown here.
            ShowCharacter(unit);
        } else {
            parts_.sight.SetLineOfSightForThisCharacterNPC(unit);
        }
    }
    return &unit;
}

UnitCharacter* RecruitPart::RecruitUnit(int unitID, HexPoint p, int owner) {
    UnitCharacter* unit = PlaceNewUnit(unitID, p, owner);
    if (unit == nullptr) {
        return nullptr;
    }
    // Bought after the computer player's units have acted: it acts in that player's next turn.
    if (const PlayerInfo* player = parts_.board.GetPlayerInfo(owner);
        player != nullptr && player->isSecondRecruitRound) {
        unit->justSpawned = false;
    }
    return unit;
}

UnitCharacter* RecruitPart::RecruitUnitFromAircraftCarrier(int unitID, HexPoint p, int owner) {
    UnitCharacter* unit = PlaceNewUnit(unitID, p, owner);
    // The flag is cleared whatever production round the owner is in, unlike for a unit bought at a
    // base.
    if (unit != nullptr) {
        unit->justSpawned = false;
    }
    return unit;
}

UnitCharacter* RecruitPart::SpawnUnitReady(int unitID, HexPoint p, int owner) {
    UnitCharacter* unit = RecruitUnit(unitID, p, owner);
    if (unit == nullptr) {
        return nullptr;
    }
    // RecruitUnit clears this flag only in the owner's second production round, so it is cleared
    // here for the other cases too.
    unit->justSpawned = false;
    SupplyPart(parts_).ResetActionPoints(*unit);
    if (owner == parts_.board.currentHumanPlayerIndexTurn) {
        // The call waits 1.1 seconds and holds just a reference to the battle sink, which must
        // still exist by then.
        parts_.scheduler.Start(LateReinforcementsRadio(parts_.battle), &parts_.board);
        if (campaignMission && MissionShowsReinforcements(*campaignMission)) {
            const Vec2 world = parts_.board.layout.ToWorld(p);
            const Vec3 offset = walker_.characterVecCompensator;
            // With the cell at (100, 50) and an offset of (0, 3, -1) the camera goes to (100, 73,
            // -1): the raise of 20 is added to y, and z comes from the offset alone.
            parts_.hooks.camera.SetCameraTarget(
                Vec3{world.x + offset.x, world.y + offset.y + kReinforcementCameraRaise, offset.z});
        }
    }
    return unit;
}

Task RecruitPart::LateReinforcementsRadio(BattleSink& battle) {
    co_await WaitSeconds(kReinforcementsRadioDelay);
    battle.PlaySound(BattleSound::radioReinforcementsArrived);
}

}  // namespace hexfront
