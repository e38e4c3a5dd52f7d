/*
 * Routes the requests made of the computer players to the part that handles them. Decisions about
 * a base or a unit look up the owner's difficulty on the call and go either to the General's plans
 * or to the ordinary production and unit tasks. Sorting, raid targets, carrying out an attack,
 * boarding and carrier launches are shared by all levels.
 */
#include "ai/computer_player.h"

#include "model/player_info.h"
#include "turns/map_generator.h"

namespace hexfront {

namespace {

// Called once for `tasks_` and once for `general_`, so both work on the same board, planner, mover
// and random source.
UnitTaskParts TaskParts(MapGenerator& map, MovementPlanner& planner, NpcMover& mover) {
    return UnitTaskParts{map.board,
                         map.Context().options,
                         planner,
                         mover,
                         map.targets,
                         map.combat,
                         map.supply,
                         map.healing,
                         map.capture,
                         map.recruit,
                         map.transport,
                         map.Context().scheduler,
                         map.Context().random,
                         map.Context().prices};
}

}  // namespace

// Members are built in the order the header declares them. The planner must precede the mover, and
// both must precede the two users of TaskParts. The mover receives `*this` before the later
// members exist, so it must not call back while being constructed.
ComputerPlayers::ComputerPlayers(MapGenerator& map)
    : map_(map),
      planner_(map.board, map.movement, map.Context().random),
      mover_(map.board, map.movement, planner_, map.walker, map.Context().scheduler, *this,
             map.Context().random),
      production_(map.board, map.Context().prices, map.recruit, map.Context().random),
      tasks_(TaskParts(map, planner_, mover_)),
      general_(TaskParts(map, planner_, mover_), tasks_) {}

// ComputerMatch casts the result back to ComputerPlayers, so the object made here must stay of
// that type.
std::unique_ptr<ComputerSide> MakeComputerPlayers(MapGenerator& map) {
    return std::make_unique<ComputerPlayers>(map);
}

// A number without a player gives false, which sends the request to the ordinary parts.
bool ComputerPlayers::IsGeneral(int playerNumber) const {
    const PlayerInfo* player = map_.board.GetPlayerInfo(playerNumber);
    return player != nullptr && player->cpuDifficlty == kDifficultyGeneral;
}

void ComputerPlayers::AssignTasks(Location& base) {
    if (IsGeneral(base.belongToPlayer)) {
        general_.AssignTasks(base);
        return;
    }
    production_.AssignTasks(base);
}

void ComputerPlayers::ExecuteTask(Location& base) {
    if (IsGeneral(base.belongToPlayer)) {
        general_.ExecuteTask(base);
        return;
    }
    production_.ExecuteTask(base);
}

void ComputerPlayers::AssignTasks(UnitCharacter& unit) {
    if (IsGeneral(unit.belongToPlayer)) {
        general_.AssignTasks(unit);
        return;
    }
    tasks_.AssignTasks(unit);
}

void ComputerPlayers::SortListOfUnitsByPriority(std::vector<UnitCharacter*>& units) {
    planner_.SortListOfUnitsByPriority(units);
}

void ComputerPlayers::ExecuteTask(UnitCharacter& unit) {
    if (IsGeneral(unit.belongToPlayer)) {
        general_.ExecuteTask(unit);
        return;
    }
    tasks_.ExecuteTask(unit);
}

UnitCharacter* ComputerPlayers::SearchForAttackOpportunity(UnitCharacter& unit) {
    if (IsGeneral(unit.belongToPlayer)) {
        return general_.SearchForAttackOpportunity(unit);
    }
    return tasks_.SearchForAttackOpportunity(unit);
}

// No fork by level is needed: the General differs in which target it picks, and strikes through
// `tasks_` as well.
void ComputerPlayers::AttackUnit(UnitCharacter& attacker, UnitCharacter& target) {
    tasks_.AttackUnit(attacker, target);
}

const Location* ComputerPlayers::GetNearestBaseToRaid(const UnitCharacter& unit) {
    return planner_.GetNearestBaseToRaid(unit);
}

void ComputerPlayers::MoveCharacterToEnter(UnitCharacter& unit, HexPoint transportCell) {
    tasks_.MoveCharacterToEnter(unit, transportCell);
}

void ComputerPlayers::RecruitAirUnitFromAircraftCarrier(UnitCharacter& carrier) {
    tasks_.RecruitAirUnitFromAircraftCarrier(carrier);
}

}  // namespace hexfront
