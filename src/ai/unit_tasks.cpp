/*
 * Chooses and carries out one computer unit's action for a turn. AssignTasks stores a task in the
 * unit, and ExecuteTask reads it back after ActsBeforeItsTask has dealt with whatever takes
 * precedence, such as a resupply or a ride. From there control goes to the walk home, to the
 * attack search or to Advance, which splits by kind of unit; an attack without a target turns into
 * an advance in the same call. What lasts between turns is kept in the unit's own fields, while
 * walks, boarding and unloading are started as scheduler tasks.
 */
#include "ai/unit_tasks.h"

#include "ai/movement_planning.h"
#include "ai/npc_move.h"
#include "model/board_registry.h"
#include "model/player_info.h"
#include "model/unit_action.h"
#include "model/unit_prices.h"
#include "platform/random.h"
#include "platform/task.h"
#include "rules/capture.h"
#include "rules/combat.h"
#include "rules/combat_values.h"
#include "rules/healing.h"
#include "rules/match_options.h"
#include "rules/recruit.h"
#include "rules/supply.h"
#include "rules/transport.h"
#include "turns/target_sets.h"

namespace hexfront {

namespace {

// A unit this hurt near one of its bases usually goes back to mend.
constexpr int kBadlyDamagedHealth = 3;
// Infantry rides rather than walks to a base at least this far away.
constexpr int kRideDistance = 5;
// A carrier this close to its target harbour stops and sends its aircraft instead.
constexpr int kCarrierStandOffDistance = 8;
// Air transports put their troops down once the target base is this close.
constexpr int kAirDropDistance = 2;
constexpr int kCarrierHealing = 5;

// A cell without a location gives a null base and counts as no harbour.
bool OnOwnHarbor(const BoardRegistry& board, const UnitCharacter& unit) {
    const Location* base = board.GetLocationWithPoint(unit.myPoint);
    return base != nullptr && base->isHarbor() && base->belongToPlayer == unit.belongToPlayer;
}

}  // namespace

// With a uniform pick, faction 0 launches kind 14 four times in ten, while factions 1 and 2 split
// evenly between their two kinds. The lists are static, so the reference stays valid.
const std::vector<int>& CarrierAircraftList(int faction) {
    static const std::vector<int> kGermany{12, 12, 12, 13, 13, 13, 14, 14, 14, 14};
    static const std::vector<int> kUSA{32, 32, 32, 33, 33, 33, 32, 33};
    static const std::vector<int> kSoviet{58, 58, 58, 58, 59, 59, 59, 59};
    static const std::vector<int> kNone;
    switch (faction) {
        case 0:
            return kGermany;
        case 1:
            return kUSA;
        case 2:
            return kSoviet;
        default:
            return kNone;
    }
}

// Copying the parts copies references only, so the objects behind them must outlive this one.
UnitTasks::UnitTasks(const UnitTaskParts& parts) : parts_(parts) {}

// A unit whose player is not found is treated as difficulty 0.
int UnitTasks::Difficulty(const UnitCharacter& unit) const {
    const PlayerInfo* player = parts_.board.GetPlayerInfo(unit.belongToPlayer);
    return player != nullptr ? player->cpuDifficlty : 0;
}

// ---- Task assignment -------------------------------------------------------------------------

void UnitTasks::AssignTasks(UnitCharacter& unit) {
    // The first check that applies settles the task, so their order matters. An air transport or a
    // carrier always leaves with kTaskAdvance, before its health or the enemies in sight could
    // give it another task.
    const std::vector<UnitCharacter*>& enemies = unit.listOfEnemyUnitsOnSight;
    MovementPlanner& planner = parts_.planner;
    GameRandom& random = parts_.random;

    // Even with enemies about, a unit near its own base presses on now and then.
    if (planner.HasAtLeast1OwnedBaseAt(unit, unit.LineOfSight) && !enemies.empty() &&
        random.Range(0, 4) == 0 && !unit.IsAirTransport() && !unit.IsAirUnit()) {
        unit.currentTask = kTaskAdvance;
        return;
    }
    if (enemies.empty() || unit.IsAirTransport() || unit.IsAircraftCarrier()) {
        unit.currentTask = kTaskAdvance;
        return;
    }
    // The base may be one cell further off than in the first check: with a LineOfSight of 4 it is
    // sought within 5. Health 3 still qualifies and health 4 does not, and aircraft never fall
    // back this way.
    if (unit.currentHealth <= kBadlyDamagedHealth &&
        planner.HasAtLeast1OwnedBaseAt(unit, unit.LineOfSight + 1) && random.Range(0, 5) <= 3 &&
        !unit.IsAirUnit()) {
        unit.currentTask = kTaskFallBack;
        return;
    }
    // The list of enemies cannot be empty from here on, since that case returned above, so the
    // pick has something to choose from. With two enemies in sight the unit attacks even if the
    // one picked is an aircraft it cannot hit.
    if (Difficulty(unit) <= kDifficultyNormal) {
        // A lone aircraft it cannot shoot at is not worth waiting for.
        const UnitCharacter* seen = random.Pick(enemies);
        const bool helpless = seen->IsAirUnit() && unit.GetAttackVsAircraft() <= 0;
        unit.currentTask = helpless && enemies.size() == 1 ? kTaskHoldBack : kTaskAttack;
        return;
    }
    // On the higher difficulty the choice does not depend on which enemies are in sight or whether
    // the unit can hit them.
    unit.currentTask = random.Range(0, 7) == 0 ? kTaskHoldBack : kTaskAttack;
}

// ---- Execution -------------------------------------------------------------------------------

bool UnitTasks::Resupplies(UnitCharacter& unit) {
    // Returning true costs the unit its whole action. A unit with maxAmmo 0 has nothing to reload
    // and goes on to the fuel test, and infantry never stops for fuel. With both at 0, the fuel
    // has to wait for a later turn.
    const MatchOptions& options = parts_.options;
    // Only one of the two is refilled in a turn, ammunition first.
    if (!options.unlimitedAmmo && unit.currentAmmo <= 0 && unit.maxAmmo >= 1) {
        parts_.supply.ReloadAmmo(unit);
    } else if (!options.unlimitedFuel && unit.currentFuel <= 0 && !unit.IsInfantry()) {
        parts_.supply.RefillFuel(unit);
    } else {
        return false;
    }
    return true;
}

bool UnitTasks::ActsBeforeItsTask(UnitCharacter& unit) {
    // The order decides what a unit gets in one turn. The capture and the healing on a carrier do
    // not end the action, while the other steps do. A new recruit therefore does not resupply in
    // its first turn, and an aircraft that resupplies is not healed on its ship in that turn.
    BoardRegistry& board = parts_.board;
    if (unit.isCapturingLocation) {
        if (Location* base = board.GetLocationWithPoint(unit.myPoint)) {
            parts_.capture.GetCaptured(*base, unit);
        }
    }
    // Clearing the flag here limits the pause to a single turn.
    if (unit.justSpawned) {
        unit.justSpawned = false;
        return true;
    }
    if (Resupplies(unit)) {
        return true;
    }
    if (unit.IsAirUnit() && board.HasAircraftCarrierSameTeamHere(unit)) {
        parts_.healing.RestoreHealth(unit, kCarrierHealing);
    }
    // A passenger only decides whether to get out; ExecuteTask then returns without looking at its
    // task.
    if (unit.isBeingTransported) {
        TransportedStep(unit);
        return true;
    }
    return false;
}

void UnitTasks::ExecuteTask(UnitCharacter& unit) {
    // The named object lives until the method returns, on the early returns too; as an unnamed
    // temporary it would be destroyed at the end of this statement.
    const ActionStep action = BeginAction(unit);
    if (ActsBeforeItsTask(unit)) {
        return;
    }
    // Overwrites the assigned task, so such a unit skips the walk home and, outside the tutorial
    // missions, the attack search.
    if (IsLoadWaitingTransport(unit)) {
        unit.currentTask = kTaskAdvance;
    }
    // Only units that go on to their task get here; those that sat out, resupplied or ride have
    // already returned. MoveNPCTo does nothing for a unit without moves left, so the points come
    // before the first step.
    parts_.supply.ResetActionPoints(unit);
    if (unit.currentTask == kTaskNone || unit.currentTask == kTaskFallBack ||
        unit.currentTask == kTaskHoldBack) {
        // Falling back and holding back are carried out alike, as a move to the base to defend.
        // With no such base the unit gets no move here.
        if (const Location* home = parts_.planner.GetNearestOwnedBaseToDefend(unit)) {
            parts_.mover.MoveNPCTo(unit, home->myPoint);
        }
    }
    if (tutorialMission || unit.currentTask == kTaskAttack) {
        // When a target is found the task stays as it was, so a unit with kTaskAttack does not
        // also advance below.
        if (UnitCharacter* target = SearchForAttackOpportunity(unit)) {
            AttackUnit(unit, *target);
        } else if (tutorialMission) {
            return;
        } else {
            // The empty search let the turn go on; the advance must hold it again until the
            // unit has arrived, or the next unit would walk into the cells this one is taking.
            unit.currentTask = kTaskAdvance;
            HoldTheTurnAgain(unit);
        }
    }
    // Tested on its own rather than as an else, because the branch above may just have changed the
    // task to advance.
    if (unit.currentTask == kTaskAdvance) {
        Advance(unit);
    }
    // A unit that has just boarded rides on: its boarding glide hands the turn on when it ends,
    // and getting out again in the same breath would leave it in two moves at once.
}

// ---- Advance ---------------------------------------------------------------------------------

void UnitTasks::Advance(UnitCharacter& unit) {
    // The special kinds are tested before the broad ones, so a carrier or a lander that also
    // counts as a naval unit gets its own routine and not the warship's. A unit of none of these
    // kinds does nothing.
    if (unit.IsAirTransport()) {
        AdvanceAirTransport(unit);
    } else if (unit.IsInfantry()) {
        AdvanceInfantry(unit);
    } else if (unit.IsVehicle() || unit.IsAirUnit()) {
        AdvanceVehicleOrAircraft(unit);
    } else if (unit.IsLanderTransport()) {
        AdvanceLander(unit);
    } else if (unit.IsAircraftCarrier()) {
        AdvanceCarrier(unit);
    } else if (unit.IsNavalUnit()) {
        AdvanceWarship(unit);
    }
}

void UnitTasks::AdvanceAirTransport(UnitCharacter& unit) {
    BoardRegistry& board = parts_.board;
    MovementPlanner& planner = parts_.planner;
    const std::size_t onBoard = board.GetUnitsOnTransport(unit).size();
    // Once the last passenger is out the attack run is over, and the transport can go back to
    // collecting troops.
    if (onBoard == 0) {
        unit.isTransportingToAttack = false;
    }
    // The flag keeps a transport on its run while the troops get out. If it is to carry 3, it
    // collects with 2 on board and sets off with 3; when one leaves, the flag still sends it on
    // with 2. The target is not stored but chosen again each turn.
    if (static_cast<int>(onBoard) >= unit.transportWillTransportHowMany ||
        unit.isTransportingToAttack) {
        // Easy always flies to the nearest base; the others now and then pick one at random.
        const bool nearest = Difficulty(unit) < kDifficultyNormal || parts_.random.Range(0, 4) != 0;
        const Location* target =
            nearest ? planner.GetNearestBaseToRaid(unit) : planner.GetRandomBaseToRaid(unit);
        if (target == nullptr) {
            return;
        }
        unit.isTransportingToAttack = true;
        const std::vector<HexPoint> drops =
            planner.GetBestEmptyPointForAirTransportToUnloadGroundUnits(target->myPoint);
        // Without a free drop cell it heads for the base itself and leaves it to MoveNPCTo to find
        // an approach.
        parts_.mover.MoveNPCTo(unit, drops.empty() ? target->myPoint : parts_.random.Pick(drops));
        return;
    }
    // An owned headquarters takes precedence over infantry waiting elsewhere. At distance 1 the
    // transport stays put; at distance 0 or from 2 upwards it makes for a neighbouring cell free
    // of aircraft.
    if (const Location* hq = planner.GetNearestOwnedHeadquarters(unit)) {
        if (HexDistance(unit.myPoint, hq->myPoint) == 1) {
            return;  // waits there for troops
        }
        parts_.mover.MoveNPCTo(unit, planner.GetEmptyOfAirUnitsNeighbourPoint(hq->myPoint));
        return;
    }
    const HexPoint waiting = planner.GetNearestPointWithInfantryUnitWhoWantsToEmbark(unit);
    parts_.mover.MoveNPCTo(unit, planner.GetEmptyOfAirUnitsNeighbourPoint(waiting));
}

void UnitTasks::AdvanceInfantry(UnitCharacter& unit) {
    BoardRegistry& board = parts_.board;
    MovementPlanner& planner = parts_.planner;
    // Enemies in sight rule out boarding altogether; the unit then walks to the base or, without a
    // way by land, towards a landing place.
    const bool nothingInSight = unit.listOfEnemyUnitsOnSight.empty();
    const Location* target = planner.GetNearestBaseToRaid(unit);
    if (target == nullptr) {
        unit.couldNotFindAGoodAction = true;
        Wander(unit);
        return;
    }
    UnitCharacter* transport = nullptr;
    if (planner.CanGetToTheDestination(unit, target->myPoint)) {
        // At distance 4 infantry walks even with a transport beside it; at 5 it rides if one is
        // near. The air transport is asked for first, and the second call runs only if the first
        // finds none, so the pointer is used only after a call has returned true.
        const bool far = HexDistance(unit.myPoint, target->myPoint) >= kRideDistance;
        if (nothingInSight && far &&
            (board.HasNearbyAirTransport(unit, transport) ||
             board.HasNearbyAPCTransport(unit, transport))) {
            Board(unit, *transport);
            return;
        }
        parts_.mover.MoveNPCTo(unit, target->myPoint);
        unit.couldNotFindAGoodAction = false;
        return;
    }
    // Without a way by land the distance no longer counts: even a base 2 cells off is worth a
    // ride.
    if (nothingInSight && (board.HasNearbyAirTransport(unit, transport) ||
                           board.HasNearbyHovercraftTransport(unit, transport))) {
        Board(unit, *transport);
        return;
    }
    GoToTheLander(unit);
}

void UnitTasks::AdvanceVehicleOrAircraft(UnitCharacter& unit) {
    MovementPlanner& planner = parts_.planner;
    const Location* target = planner.GetNearestBaseToRaid(unit);
    if (target == nullptr) {
        unit.couldNotFindAGoodAction = true;
        Wander(unit);
        return;
    }
    // Aircraft skip the reachability test and leave it to MoveNPCTo to find a path or an approach.
    // A vehicle without a way needs a hovercraft, the only transport asked for here.
    if (unit.IsAirUnit() || planner.CanGetToTheDestination(unit, target->myPoint)) {
        parts_.mover.MoveNPCTo(unit, target->myPoint);
        unit.couldNotFindAGoodAction = false;
        return;
    }
    UnitCharacter* lander = nullptr;
    if (unit.listOfEnemyUnitsOnSight.empty() &&
        parts_.board.HasNearbyHovercraftTransport(unit, lander)) {
        Board(unit, *lander);
        return;
    }
    GoToTheLander(unit);
}

void UnitTasks::AdvanceLander(UnitCharacter& unit) {
    BoardRegistry& board = parts_.board;
    MovementPlanner& planner = parts_.planner;
    // An empty lander goes to fetch troops, a loaded one to put them ashore.
    if (!IsLoadedTransport(board, unit)) {
        const HexPoint waiting = planner.GetNearestPointWithGroundUnitWhoWantsToEmbark(unit);
        const HexPoint near = planner.GetBestPointToGetNearTheUnit(unit.myPoint, waiting);
        // Getting its own cell back means there is no better place to wait. The lander then stays
        // where it is, unless it is in its own harbour.
        if (near != unit.myPoint) {
            parts_.mover.MoveNPCTo(unit, near);
        } else if (OnOwnHarbor(board, unit)) {
            // Out of the harbour onto water by the shore, where troops can come aboard.
            MoveOrPass(unit, planner.GetEmptyOfNavalUnitsNeighbourPointButNearLand(unit.myPoint));
        }
        return;
    }
    const Location* target = planner.GetNearestBaseToRaid(unit);
    if (target == nullptr) {
        return;
    }
    MoveOrPass(unit, planner.GetBestPointNearLandToDropHoverTransport(unit, target->myPoint));
}

void UnitTasks::AdvanceCarrier(UnitCharacter& unit) {
    MovementPlanner& planner = parts_.planner;
    const Location* target = planner.GetNearestBaseToRaidForNaval(unit);
    if (target == nullptr) {
        // With no base to raid the carrier either launches an aircraft or shifts to a neighbouring
        // cell, by chance.
        if (parts_.random.Range(0, 2) != 0) {
            RecruitAirUnitFromAircraftCarrier(unit);
        } else {
            MoveOrPass(unit, planner.GetEmptyOfNavalUnitsNeighbourPoint(unit.myPoint));
        }
        return;
    }
    // Both conditions are needed to sail on: at distance 8 with a way the carrier moves, at 7 it
    // stops. A carrier that stops, or has no way, first leaves its own harbour if it is in one and
    // launches only in a later turn.
    if (planner.CanGetToTheNavalDestination(unit, target->myPoint) &&
        HexDistance(unit.myPoint, target->myPoint) >= kCarrierStandOffDistance) {
        parts_.mover.MoveNPCTo(unit, target->myPoint);
    } else if (OnOwnHarbor(parts_.board, unit)) {
        MoveOrPass(unit, planner.GetEmptyOfNavalUnitsNeighbourPoint(unit.myPoint));
    } else {
        RecruitAirUnitFromAircraftCarrier(unit);
    }
}

void UnitTasks::AdvanceWarship(UnitCharacter& unit) {
    MovementPlanner& planner = parts_.planner;
    const Location* target = planner.GetNearestBaseToRaidForNaval(unit);
    if (target == nullptr) {
        MoveOrPass(unit, planner.GetEmptyOfNavalUnitsNeighbourPoint(unit.myPoint));
        return;
    }
    // The fallbacks go from best to worst: the target itself, then a free water cell beside it,
    // and last, when the ship already stands on that cell, a neighbour of its own position.
    if (planner.CanGetToTheNavalDestination(unit, target->myPoint)) {
        parts_.mover.MoveNPCTo(unit, target->myPoint);
        return;
    }
    const HexPoint nearTarget = planner.GetEmptyOfNavalUnitsNeighbourPoint(target->myPoint);
    if (nearTarget != unit.myPoint) {
        parts_.mover.MoveNPCTo(unit, nearTarget);
        return;
    }
    MoveOrPass(unit, planner.GetEmptyOfNavalUnitsNeighbourPoint(unit.myPoint));
}

void UnitTasks::TransportedStep(UnitCharacter& unit) {
    MovementPlanner& planner = parts_.planner;
    const Location* target = planner.GetNearestBaseToRaid(unit);
    if (target == nullptr) {
        return;
    }
    std::vector<HexPoint> exits;
    // From an air transport troops get out only within 2 cells of the target; at distance 3 this
    // test and the next both fail and they ride on.
    if (HexDistance(unit.myPoint, target->myPoint) <= kAirDropDistance &&
        planner.IsMyTransportAirTransport(unit.myTransport_ID_INTERNAL)) {
        if (!planner.GetListOfPointsToPossibleExitAirTransport(unit.myPoint, exits)) {
            return;
        }
        Unload(unit, parts_.random.Pick(exits));
        return;
    }
    // A ground or naval transport has no distance limit: what counts is whether the target can be
    // reached from one of the exit cells, so troops may land far from the base.
    if (planner.IsMyTransportGroundOrNavalTransport(unit.myTransport_ID_INTERNAL) &&
        planner.GetListOfPointsToPossibleExitAirTransport(unit.myPoint, exits)) {
        parts_.random.Shuffle(exits);
        for (const HexPoint p : exits) {
            if (planner.CanGetToTheDestinationFrom(unit, p, target->myPoint)) {
                Unload(unit, parts_.random.Pick(exits));
                return;
            }
        }
    }
    // Still far from the target: the unit stays on board.
}

// ---- Small steps -----------------------------------------------------------------------------

void UnitTasks::GoToTheLander(UnitCharacter& unit) {
    const HexPoint landing = parts_.planner.GetBestPointToEnterHovercraftTransport(unit);
    // Raised even if the unit then walks to the landing. AdvanceInfantry and
    // AdvanceVehicleOrAircraft lower it again when they send the unit to a base.
    unit.couldNotFindAGoodAction = true;
    if (landing == unit.myPoint) {
        Wander(unit);
    } else {
        parts_.mover.MoveNPCTo(unit, landing);
    }
}

void UnitTasks::Wander(UnitCharacter& unit) {
    // If the planner gives back the unit's own cell, MoveOrPass makes this a turn without a move.
    MoveOrPass(unit, parts_.planner.GetEmptyOfGroundUnitsNeighbourPoint(unit.myPoint));
}

void UnitTasks::MoveOrPass(UnitCharacter& unit, HexPoint point) {
    if (point != unit.myPoint) {
        parts_.mover.MoveNPCTo(unit, point);
    }
}

void UnitTasks::Board(UnitCharacter& unit, const UnitCharacter& transport) {
    // Flag and ID belong together and are set before the glide is started. From the next turn on,
    // ExecuteTask sends the unit to TransportedStep, which uses the ID to ask what kind of
    // transport it rides.
    unit.isBeingTransported = true;
    unit.myTransport_ID_INTERNAL = transport.UNIT_ID_INTERNAL;
    MoveCharacterToEnter(unit, transport.myPoint);
}

void UnitTasks::MoveCharacterToEnter(UnitCharacter& unit, HexPoint transportCell) {
    parts_.scheduler.Start(parts_.transport.MoveCharacterToEnter(unit, transportCell), &unit);
}

void UnitTasks::Unload(UnitCharacter& unit, HexPoint point) {
    // Undoes what Board set before the exit move starts, so the next ExecuteTask treats it as an
    // ordinary unit again.
    unit.isBeingTransported = false;
    unit.myTransport_ID_INTERNAL.clear();
    parts_.scheduler.Start(parts_.transport.MoveCharacterToExit(unit, point), &unit);
}

// ---- Fights and launches ---------------------------------------------------------------------

std::vector<UnitCharacter*> UnitTasks::AttackCandidates(const UnitCharacter& unit) const {
    const TargetSetsPart& targets = parts_.targets;
    // A range of 3 takes the enemies within range of fire, 1 those next to the unit, and 0 those
    // sharing its tile.
    if (unit.MaxAttackRange > 1) {
        return targets.ReturnEnemiesOnRangeOfFire(unit);
    }
    if (unit.MaxAttackRange == 1) {
        return targets.ReturnEnemiesNearToAttack(unit);
    }
    return targets.ReturnEnemiesInTheSameTileToAttack(unit);
}

bool NeverAttacks(const UnitCharacter& unit) {
    return unit.IsAirTransport() || unit.IsAircraftCarrier() || unit.IsLanderTransport();
}

// Both null results come after HandOnNow, so the turn has already been passed on. A caller that
// still wants to act must take it back with HoldTheTurnAgain, as ExecuteTask does before an
// advance.
UnitCharacter* UnitTasks::SearchForAttackOpportunity(UnitCharacter& unit) {
    if (NeverAttacks(unit)) {
        HandOnNow(unit);
        return nullptr;
    }
    std::vector<UnitCharacter*> candidates = AttackCandidates(unit);
    if (candidates.empty()) {
        HandOnNow(unit);
        return nullptr;
    }
    // After the shuffle the first good match is a random one among the good matches, not the first
    // in the order the list was built.
    parts_.random.Shuffle(candidates);
    for (UnitCharacter* candidate : candidates) {
        if (IsGoodToCounter(unit, *candidate)) {
            return candidate;
        }
    }
    // A poor match is still attacked: once there is a candidate, the search never returns null.
    return parts_.random.Pick(candidates);
}

void UnitTasks::AttackUnit(UnitCharacter& attacker, UnitCharacter& target) {
    parts_.combat.AttackEnemyUnit(attacker, target);
}

void UnitTasks::RecruitAirUnitFromAircraftCarrier(UnitCharacter& carrier) {
    BoardRegistry& board = parts_.board;
    PlayerInfo* owner = board.GetPlayerInfo(carrier.belongToPlayer);
    // These checks stand before the payment, so a carrier with an aircraft already on its cell
    // pays nothing.
    if (owner == nullptr || board.HasAirUnitHere(carrier.myPoint)) {
        return;
    }
    const std::vector<int>& aircraft = CarrierAircraftList(owner->faction);
    if (aircraft.empty()) {
        return;
    }
    const int unitID = parts_.random.Pick(aircraft);
    const int price = parts_.prices.GetPrice(unitID);
    // Normal and hard players sometimes launch on credit.
    if (owner->currentCredits >= price ||
        (owner->cpuDifficlty > 0 && parts_.random.Range(0, 3) == 0)) {
        // A launch on credit takes the balance below zero: 100 credits and a price of 150 leave
        // -50. At difficulty 0 the price must be covered in full.
        owner->currentCredits -= price;
        parts_.recruit.RecruitUnitFromAircraftCarrier(unitID, carrier.myPoint,
                                                      carrier.belongToPlayer);
    }
}

}  // namespace hexfront
