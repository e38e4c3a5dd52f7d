#include "ai/computer_player.h"

#include "ai/base_production.h"
#include "ai/movement_planning.h"
#include "ai/npc_move.h"
#include "ai/unit_tasks.h"
#include "turns/map_generator.h"

namespace hexfront {

struct ComputerPlayers::Brain {
    Brain(const ComputerPlayerParts& parts, ComputerUnitActions& self)
        : planner(parts.board, parts.movement, parts.random),
          mover(parts.board, parts.movement, planner, parts.walker, parts.scheduler, self,
                parts.random),
          production(parts.board, parts.prices, parts.recruit, parts.random),
          tasks(UnitTaskParts{parts.board, parts.options, planner, mover, parts.targets,
                              parts.combat, parts.supply, parts.healing, parts.capture,
                              parts.recruit, parts.transport, parts.scheduler, parts.random,
                              parts.prices}) {}

    MovementPlanner planner;
    NpcMover mover;
    BaseProduction production;
    UnitTasks tasks;
};

ComputerPlayerParts PartsOf(MapGenerator& map, const MatchOptions& options, Scheduler& scheduler,
                            GameRandom& random, const UnitPrices& prices) {
    return ComputerPlayerParts{map.board,     options,    map.movement, map.targets, map.walker,
                               map.combat,    map.supply, map.healing,  map.capture, map.recruit,
                               map.transport, scheduler,  random,       prices};
}

ComputerPlayers::ComputerPlayers() = default;
ComputerPlayers::~ComputerPlayers() = default;

void ComputerPlayers::Attach(const ComputerPlayerParts& parts) {
    brain_ = std::make_unique<Brain>(parts, *this);
    brain_->tasks.tutorialMission = tutorialMission_;
}

void ComputerPlayers::Detach() {
    brain_.reset();
}

void ComputerPlayers::SetTutorialMission(bool tutorial) {
    tutorialMission_ = tutorial;
    if (brain_) {
        brain_->tasks.tutorialMission = tutorial;
    }
}

MovementPlanner* ComputerPlayers::Planner() {
    return brain_ ? &brain_->planner : nullptr;
}

NpcMover* ComputerPlayers::Mover() {
    return brain_ ? &brain_->mover : nullptr;
}

void ComputerPlayers::AssignTasks(Location& base) {
    if (brain_) {
        brain_->production.AssignTasks(base);
    }
}

void ComputerPlayers::ExecuteTask(Location& base) {
    if (brain_) {
        brain_->production.ExecuteTask(base);
    }
}

void ComputerPlayers::AssignTasks(UnitCharacter& unit) {
    if (brain_) {
        brain_->tasks.AssignTasks(unit);
    }
}

void ComputerPlayers::SortListOfUnitsByPriority(std::vector<UnitCharacter*>& units) {
    if (brain_) {
        brain_->planner.SortListOfUnitsByPriority(units);
    }
}

void ComputerPlayers::ExecuteTask(UnitCharacter& unit) {
    if (brain_) {
        brain_->tasks.ExecuteTask(unit);
    } else {
        unit.canPassToTheNextUnit = true;
    }
}

UnitCharacter* ComputerPlayers::SearchForAttackOpportunity(UnitCharacter& unit) {
    if (brain_) {
        return brain_->tasks.SearchForAttackOpportunity(unit);
    }
    unit.canPassToTheNextUnit = true;
    return nullptr;
}

void ComputerPlayers::AttackUnit(UnitCharacter& attacker, UnitCharacter& target) {
    if (brain_) {
        brain_->tasks.AttackUnit(attacker, target);
    } else {
        attacker.canPassToTheNextUnit = true;
    }
}

const Location* ComputerPlayers::GetNearestBaseToRaid(const UnitCharacter& unit) {
    return brain_ ? brain_->planner.GetNearestBaseToRaid(unit) : nullptr;
}

void ComputerPlayers::MoveCharacterToEnter(UnitCharacter& unit, HexPoint transportCell) {
    if (brain_) {
        brain_->tasks.MoveCharacterToEnter(unit, transportCell);
    } else {
        unit.canPassToTheNextUnit = true;
    }
}

void ComputerPlayers::RecruitAirUnitFromAircraftCarrier(UnitCharacter& carrier) {
    if (brain_) {
        brain_->tasks.RecruitAirUnitFromAircraftCarrier(carrier);
    }
}

}  // namespace hexfront
