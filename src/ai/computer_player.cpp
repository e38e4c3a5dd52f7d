#include "ai/computer_player.h"

#include "turns/map_generator.h"

namespace hexfront {

ComputerPlayers::ComputerPlayers(MapGenerator& map)
    : planner_(map.board, map.movement, map.Context().random),
      mover_(map.board, map.movement, planner_, map.walker, map.Context().scheduler, *this,
             map.Context().random),
      production_(map.board, map.Context().prices, map.recruit, map.Context().random),
      tasks_(UnitTaskParts{map.board, map.Context().options, planner_, mover_, map.targets,
                           map.combat, map.supply, map.healing, map.capture, map.recruit,
                           map.transport, map.Context().scheduler, map.Context().random,
                           map.Context().prices}) {}

std::unique_ptr<ComputerSide> MakeComputerPlayers(MapGenerator& map) {
    return std::make_unique<ComputerPlayers>(map);
}

void ComputerPlayers::AssignTasks(Location& base) {
    production_.AssignTasks(base);
}

void ComputerPlayers::ExecuteTask(Location& base) {
    production_.ExecuteTask(base);
}

void ComputerPlayers::AssignTasks(UnitCharacter& unit) {
    tasks_.AssignTasks(unit);
}

void ComputerPlayers::SortListOfUnitsByPriority(std::vector<UnitCharacter*>& units) {
    planner_.SortListOfUnitsByPriority(units);
}

void ComputerPlayers::ExecuteTask(UnitCharacter& unit) {
    tasks_.ExecuteTask(unit);
}

UnitCharacter* ComputerPlayers::SearchForAttackOpportunity(UnitCharacter& unit) {
    return tasks_.SearchForAttackOpportunity(unit);
}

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
