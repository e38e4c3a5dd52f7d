#include "ai/general_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "ai/base_production.h"
#include "ai/general_exchange.h"
#include "ai/movement_planning.h"
#include "ai/npc_move.h"
#include "model/board_registry.h"
#include "model/player_info.h"
#include "model/unit_action.h"
#include "model/unit_catalogue.h"
#include "model/unit_prices.h"
#include "platform/random.h"
#include "platform/task.h"
#include "rules/match_options.h"
#include "rules/movement_costs.h"
#include "rules/recruit.h"
#include "rules/sight.h"
#include "rules/sight_lines.h"
#include "rules/supply.h"
#include "turns/recruit_offer.h"

namespace hexfront {
namespace {

// An enemy this close to an own headquarters calls every unit near it home.
constexpr int kHeadquartersAlarm = 3;
// A unit this close to its threatened headquarters answers the call.
constexpr int kHeadquartersGuard = 8;
// Bases that recruit look this much farther to a unit that wants mending.
constexpr int kRecruitingBaseDetour = 4;
// The enemy's class mix assumed before any enemy is seen: mostly ground forces.
constexpr std::array<double, 5> kUnseenMix{1.0, 1.0, 1.5, 0.3, 0.3};
// A seen enemy weighs this much more than the assumed mix.
constexpr double kSeenWeight = 2.0;
// Buying a weaker unit now is worse than a better one next turn below this share of worth.
constexpr double kWorthSaving = 0.6;
// A unit searching for hidden enemies keeps one goal this many turns.
constexpr int kSearchTurns = 4;
// Ground units with no way by land wait for a lift: one lander or air transport is bought for
// every this many of them (and at least one).
constexpr int kWaitingPerLift = 4;

bool IsBadlyDamaged(const UnitCharacter& unit) {
    return unit.currentHealth <= kGeneralRetreatShare * unit.GetMaxHealth();
}

int ClassIndex(TypeOfUnit type) {
    return static_cast<int>(type);
}

// What a kind is worth in a fight against the mix: its mean attack, how long it lasts, how far
// it goes and whether it shoots from afar.
double Strength(const UnitKind& kind, const std::array<double, 5>& mix) {
    const std::array<int, 5> attack{kind.vsHeavyArmor, kind.vsLightArmor, kind.vsInfantry,
                                    kind.vsAircraft, kind.vsNaval};
    double total = 0.0;
    double weight = 0.0;
    for (std::size_t c = 0; c < attack.size(); ++c) {
        total += mix[c] * std::max(attack[c], 0);
        weight += mix[c];
    }
    const double meanAttack = weight > 0.0 ? total / weight : 0.0;
    if (meanAttack <= 0.0) {
        return 0.0;
    }
    const double ranged = kind.maxAttackRange > 1 ? 1.3 : 1.0;
    return meanAttack * (1.0 + 0.25 * kind.defense) * (1.0 + 0.1 * kind.maxMoves) * ranged;
}

// A kind's worth for its price: its strength over the square root of the price, so that a unit
// twice as dear must be more than 1.4 times as strong. Many fair units take and hold more
// bases than a few strong ones.
double WorthForPrice(double strength, int price) {
    return strength / std::sqrt(static_cast<double>(price));
}

bool Mends(const Location& base, const UnitCharacter& unit) {
    if (unit.IsAirUnit()) {
        return base.isAirstrip();
    }
    if (unit.IsNavalUnit()) {
        return base.isHarbor();
    }
    if (base.isHeadquarters()) {
        return true;
    }
    return unit.IsInfantry() && (base.isCity() || base.isFortifiedBunker());
}

bool IsLift(const UnitKind& kind) {
    return kind.role == UnitRole::landerTransport || kind.role == UnitRole::airTransport;
}

bool Recruits(const Location& base) {
    return base.isHeadquarters() || base.isAirstrip() || base.isHarbor();
}

}  // namespace

GeneralPlayer::GeneralPlayer(const UnitTaskParts& parts, UnitTasks& tasks)
    : parts_(parts), tasks_(tasks) {}

// ---- Bases -----------------------------------------------------------------------------------

int GeneralPlayer::LiftToBuy(const Location& base, std::span<const int> offer) const {
    int lift = -1;
    for (const int id : offer) {
        const UnitKind* kind = FindUnitKind(id);
        if (kind != nullptr && IsLift(*kind) && parts_.prices.GetPrice(id) > 0) {
            lift = id;
        }
    }
    if (lift < 0) {
        return -1;
    }
    int waiting = 0;
    int lifts = 0;
    for (const auto& unit : parts_.board.listOfUnitsCharacters) {
        if (!unit->isUnitGroupActive || unit->belongToPlayer != base.belongToPlayer) {
            continue;
        }
        if (unit->IsLanderTransport() || unit->IsAirTransport()) {
            ++lifts;
        } else if (unit->IsGroundUnit() && unit->couldNotFindAGoodAction &&
                   !unit->isBeingTransported) {
            ++waiting;
        }
    }
    const int wanted = (waiting + kWaitingPerLift - 1) / kWaitingPerLift;
    return lifts < wanted ? lift : -1;
}

int GeneralPlayer::ChooseRecruit(const Location& base) const {
    const BoardRegistry& board = parts_.board;
    const PlayerInfo* player = board.GetPlayerInfo(base.belongToPlayer);
    const std::optional<RecruitSource> source = RecruitSourceOf(base);
    if (player == nullptr || !source || !BaseSlotIsFree(board, base)) {
        return -1;
    }
    const std::span<const int> offer = RecruitOffer(*source, player->faction);
    if (const int lift = LiftToBuy(base, offer); lift >= 0) {
        return lift;
    }
    std::array<double, 5> mix = kUnseenMix;
    for (const UnitCharacter* enemy : player->listOfEnemyUnitsOnSight) {
        mix[static_cast<std::size_t>(ClassIndex(enemy->typeOfUnit))] += kSeenWeight;
    }
    int bestAffordable = -1;
    double bestAffordableWorth = 0.0;
    int bestKind = -1;
    double bestWorth = 0.0;
    for (const int id : offer) {
        const UnitKind* kind = FindUnitKind(id);
        const int price = parts_.prices.GetPrice(id);
        if (kind == nullptr || price <= 0) {
            continue;
        }
        const double worth = WorthForPrice(Strength(*kind, mix), price);
        if (worth > bestWorth) {
            bestWorth = worth;
            bestKind = id;
        }
        if (price <= player->currentCredits && worth > bestAffordableWorth) {
            bestAffordable = id;
            bestAffordableWorth = worth;
        }
    }
    // A much better unit is worth waiting for (or, now and then, buying on credit).
    if (bestAffordableWorth < kWorthSaving * bestWorth) {
        return bestKind;
    }
    return bestAffordable;
}

void GeneralPlayer::AssignTasks(Location& base) {
    base.possibleUnitToRecruit = ChooseRecruit(base);
}

void GeneralPlayer::ExecuteTask(Location& base) {
    PlayerInfo* player = parts_.board.GetPlayerInfo(base.belongToPlayer);
    const int unitID = base.possibleUnitToRecruit;
    if (player == nullptr || unitID < 0 || !BaseSlotIsFree(parts_.board, base)) {
        return;
    }
    const int price = parts_.prices.GetPrice(unitID);
    // Short of money it takes the chance on credit a hard player takes, no more.
    if (price > player->currentCredits && parts_.random.Range(0, base.isHarbor() ? 2 : 3) != 0) {
        return;
    }
    player->currentCredits -= price;
    parts_.recruit.RecruitUnit(unitID, base.myPoint, base.belongToPlayer);
}

// ---- Units -----------------------------------------------------------------------------------

bool GeneralPlayer::Sees(const UnitCharacter& unit, const UnitCharacter& enemy) const {
    if (HexDistance(unit.myPoint, enemy.myPoint) == 1) {
        return true;
    }
    const auto listed = [&enemy](const std::vector<UnitCharacter*>& list) {
        return std::find(list.begin(), list.end(), &enemy) != list.end();
    };
    const PlayerInfo* player = parts_.board.GetPlayerInfo(unit.belongToPlayer);
    return listed(unit.listOfEnemyUnitsOnSight) ||
           (player != nullptr && listed(player->listOfEnemyUnitsOnSight));
}

std::vector<UnitCharacter*> GeneralPlayer::SeenEnemies(const UnitCharacter& unit) const {
    std::vector<UnitCharacter*> seen;
    const PlayerInfo* player = parts_.board.GetPlayerInfo(unit.belongToPlayer);
    if (player == nullptr) {
        return seen;
    }
    for (UnitCharacter* enemy : player->listOfEnemyUnitsOnSight) {
        if (StandsOnTheBoard(*enemy) && parts_.board.IsMyEnemy(unit, *enemy) &&
            std::find(seen.begin(), seen.end(), enemy) == seen.end()) {
            seen.push_back(enemy);
        }
    }
    return seen;
}

void GeneralPlayer::AssignTasks(UnitCharacter& unit) {
    if (NeverAttacks(unit)) {
        unit.currentTask = kTaskAdvance;
    } else if (IsBadlyDamaged(unit) && RepairBase(unit) != nullptr) {
        unit.currentTask = kTaskFallBack;
    } else if (!SeenEnemies(unit).empty()) {
        unit.currentTask = kTaskAttack;
    } else {
        unit.currentTask = kTaskAdvance;
    }
}

const Location* GeneralPlayer::RepairBase(const UnitCharacter& unit) const {
    const BoardRegistry& board = parts_.board;
    const Location* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (const auto& base : board.listOfLocations) {
        if (base->belongToPlayer != unit.belongToPlayer || !Mends(*base, unit)) {
            continue;
        }
        const UnitCharacter* standing = unit.IsAirUnit()
                                            ? board.GetUnitAirWithPoint(base->myPoint)
                                            : board.GetUnitGroundWithPoint(base->myPoint);
        if (standing != nullptr && standing != &unit) {
            continue;
        }
        const int distance = HexDistance(unit.myPoint, base->myPoint) +
                             (Recruits(*base) ? kRecruitingBaseDetour : 0);
        if (distance < bestDistance) {
            best = base.get();
            bestDistance = distance;
        }
    }
    return best;
}

HexPoint GeneralPlayer::StrikingCell(const UnitCharacter& unit, const UnitCharacter& prey) const {
    const int range = std::max(unit.MaxAttackRange, 1);
    const int least = std::max(unit.MinAttackRange, 1);
    const MovementClass movement = MovementClassOf(unit.typeOfUnit);
    HexPoint best = prey.myPoint;
    int bestDistance = std::numeric_limits<int>::max();
    for (const RangeEntry& entry : CellsWithin(parts_.board.shape, prey.myPoint, range)) {
        const int fromPrey = HexDistance(entry.point, prey.myPoint);
        if (fromPrey < least || !parts_.planner.IsAccessibleFor(movement, entry.point)) {
            continue;
        }
        // Guns that reach far stay as far back as they can.
        const int distance = HexDistance(unit.myPoint, entry.point) * 2 - fromPrey;
        if (distance < bestDistance) {
            best = entry.point;
            bestDistance = distance;
        }
    }
    return best;
}

UnitCharacter* GeneralPlayer::BestPreyInReach(const UnitCharacter& unit) const {
    const BoardRegistry& board = parts_.board;
    const std::vector<const Location*> alarms = [&] {
        std::vector<const Location*> threatened;
        for (const auto& base : board.listOfLocations) {
            if (base->belongToPlayer == unit.belongToPlayer && base->isHeadquarters() &&
                HexDistance(unit.myPoint, base->myPoint) <= kHeadquartersGuard) {
                threatened.push_back(base.get());
            }
        }
        return threatened;
    }();
    const int reach = unit.GetMaxNumberOfMoves() + std::max(unit.MaxAttackRange, 1);
    UnitCharacter* best = nullptr;
    double bestWorth = 0.0;
    for (UnitCharacter* enemy : SeenEnemies(unit)) {
        const int distance = HexDistance(unit.myPoint, enemy->myPoint);
        bool guarding = false;
        for (const Location* hq : alarms) {
            guarding = guarding || HexDistance(hq->myPoint, enemy->myPoint) <= kHeadquartersAlarm;
        }
        if ((!guarding && distance > reach) || !BoardRegistry::CanTargetThisUnit(unit, *enemy)) {
            continue;
        }
        const HexPoint from = StrikingCell(unit, *enemy);
        const ExpectedExchange exchange =
            ExpectExchange(board, unit, from, *enemy, parts_.options.unlimitedAmmo);
        double worth = ExchangeWorth(exchange, unit, *enemy, parts_.prices);
        if (guarding) {
            worth += parts_.prices.GetPrice(enemy->UNIT_ID);
        }
        // Nearer prey first among equals.
        worth -= distance;
        if (worth > bestWorth) {
            best = enemy;
            bestWorth = worth;
        }
    }
    return best;
}

UnitCharacter* GeneralPlayer::SearchForAttackOpportunity(UnitCharacter& unit) {
    if (NeverAttacks(unit)) {
        HandOnNow(unit);
        return nullptr;
    }
    UnitCharacter* best = nullptr;
    double bestWorth = 0.0;
    for (UnitCharacter* candidate : tasks_.AttackCandidates(unit)) {
        if (!Sees(unit, *candidate)) {
            continue;
        }
        const ExpectedExchange exchange = ExpectExchange(parts_.board, unit, unit.myPoint,
                                                         *candidate, parts_.options.unlimitedAmmo);
        const double worth = ExchangeWorth(exchange, unit, *candidate, parts_.prices);
        if (worth > bestWorth) {
            best = candidate;
            bestWorth = worth;
        }
    }
    if (best == nullptr) {
        HandOnNow(unit);
    }
    return best;
}

void GeneralPlayer::GoForPrey(UnitCharacter& unit, const UnitCharacter& prey) {
    // The walk looks for a target when it ends and strikes the best one there.
    parts_.mover.MoveNPCTo(unit, StrikingCell(unit, prey));
}

void GeneralPlayer::StrikeWhenTheWalkEnds(UnitCharacter& unit) {
    const bool walking = !unit.canAction && !unit.isBeingTransported;
    if (!walking || unit.belongToPlayer != parts_.board.currentHumanPlayerIndexTurn ||
        NeverAttacks(unit) || unit.currentTask == kTaskFallBack) {
        return;
    }
    parts_.scheduler.Start(StrikeOnArrival(unit), &unit);
}

Task GeneralPlayer::StrikeOnArrival(UnitCharacter& unit) {
    const ActionStep step(unit);
    // Until the walk is over, or nothing but this step holds the unit any more.
    co_await WaitUntil([&unit] { return unit.canAction || unit.actionStepsRunning <= 1; });
    if (!unit.canAction || !unit.isUnitGroupActive || unit.isBeingTransported ||
        unit.NumberOfAttacks <= 0) {
        co_return;
    }
    if (UnitCharacter* target = SearchForAttackOpportunity(unit)) {
        tasks_.AttackUnit(unit, *target);
    }
}

void GeneralPlayer::Hunt(UnitCharacter& unit) {
    const std::vector<UnitCharacter*> seen = SeenEnemies(unit);
    const UnitCharacter* nearest = nullptr;
    for (const UnitCharacter* enemy : seen) {
        if (nearest == nullptr || HexDistance(unit.myPoint, enemy->myPoint) <
                                      HexDistance(unit.myPoint, nearest->myPoint)) {
            nearest = enemy;
        }
    }
    if (nearest != nullptr) {
        GoForPrey(unit, *nearest);
        return;
    }
    // Nothing in sight: each unit searches its own corner of the board, a new one every few
    // turns, so that the search spreads and never turns in circles.
    const std::vector<HexPoint>& cells = parts_.board.shape.Points();
    std::uint32_t mix = 2166136261u;
    for (const char c : unit.UNIT_ID_INTERNAL) {
        mix = (mix ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    mix = (mix ^ static_cast<std::uint32_t>(parts_.board.turnCounter / kSearchTurns)) * 16777619u;
    parts_.mover.MoveNPCTo(unit, cells[mix % cells.size()]);
}

void GeneralPlayer::ExecuteTask(UnitCharacter& unit) {
    const ActionStep action = BeginAction(unit);
    if (tasks_.ActsBeforeItsTask(unit)) {
        return;
    }
    parts_.supply.ResetActionPoints(unit);
    if (IsLoadWaitingTransport(unit) || unit.IsAircraftCarrier()) {
        tasks_.Advance(unit);
        return;
    }
    if (unit.currentTask == kTaskFallBack) {
        const Location* home = RepairBase(unit);
        if (home != nullptr && home->myPoint != unit.myPoint) {
            parts_.mover.MoveNPCTo(unit, home->myPoint);
        } else if (UnitCharacter* target = SearchForAttackOpportunity(unit)) {
            tasks_.AttackUnit(unit, *target);
        }
        return;
    }
    if (unit.currentTask == kTaskAttack) {
        if (UnitCharacter* target = SearchForAttackOpportunity(unit)) {
            tasks_.AttackUnit(unit, *target);
            return;
        }
        // The empty search let the turn go on; what follows holds it until the unit arrives.
        HoldTheTurnAgain(unit);
        if (UnitCharacter* prey = BestPreyInReach(unit)) {
            GoForPrey(unit, *prey);
            StrikeWhenTheWalkEnds(unit);
            return;
        }
    }
    if (parts_.planner.GetNearestBaseToRaid(unit) == nullptr && !unit.IsNavalUnit()) {
        Hunt(unit);
    } else {
        tasks_.Advance(unit);
    }
    StrikeWhenTheWalkEnds(unit);
}

}  // namespace hexfront
