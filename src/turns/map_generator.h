#pragma once
// The board controller of a match: it owns the board and the parts that play on it (sight,
// movement, target sets, walking, fights, supply, healing, capture, recruitment, transport, the
// command state, the turn sequencer and the computer players), builds them all in one go, and
// every order of a player reaches the board through its one door, `Dispatch`.

#include <functional>
#include <memory>
#include <utility>

#include "model/board_registry.h"
#include "model/match_start.h"
#include "rules/capture.h"
#include "rules/combat.h"
#include "rules/healing.h"
#include "rules/match_hooks.h"
#include "rules/movement.h"
#include "rules/recruit.h"
#include "rules/sight.h"
#include "rules/supply.h"
#include "rules/transport.h"
#include "rules/walk.h"
#include "turns/action_menu.h"
#include "turns/command_state.h"
#include "turns/end_game.h"
#include "turns/player_orders.h"
#include "turns/target_sets.h"
#include "turns/turn_sequencer.h"
#include "turns/turn_sequencer_computer.h"

namespace hexfront {

class BattleSink;
class GameRandom;
class MapGenerator;
class TextLookup;
class UnitPrices;

// The match around the board: its options, prices, clock, random sources, texts, and the screen,
// speakers, panels and camera the board talks to.
struct MatchContext {
    const MatchOptions& options;
    const UnitPrices& prices;
    Scheduler& scheduler;
    GameRandom& random;    // every rule draw
    GameRandom& cosmetic;  // pictures and flourishes only
    const TextLookup& texts;
    PresentationSink& presentation;
    BattleSink& battle;
    MatchPanels& panels;
    TurnCamera& camera;
    CommandSounds& sounds;
    LifetimeKills& lifetimeKills;
    KillCounterStore& killCounterStore;
};

// Makes the computer players of a match. They play with the board controller's parts, so the
// controller calls this once every part stands, before it is handed back.
using ComputerSideFactory = std::function<std::unique_ptr<ComputerSide>(MapGenerator& map)>;

// What the rules parts see of the command state. The command state gives its orders through
// those parts, so it is built after them; they hold this view, which speaks for it once it
// stands.
class CommandStateView : public CommandView, public SelectionControl {
  public:
    void SpeakFor(CommandState& commands) { commands_ = &commands; }

    UnitCharacter* SelectedUnit() const override { return commands_->SelectedUnit(); }
    void SetPossibleTargetPointsFrom(UnitCharacter& unit) override {
        commands_->SetPossibleTargetPointsFrom(unit);
    }
    void ActionCancel() override { commands_->ActionCancel(); }
    void DeselectPreviousSelectedCharacter() override {
        commands_->DeselectPreviousSelectedCharacter();
    }

  private:
    CommandState* commands_ = nullptr;
};

// Where the sequencer and the walks find the computer players, which play with the parts and so
// are made after them, once.
class ComputerSeat : public ComputerSide {
  public:
    void Seat(std::unique_ptr<ComputerSide> players) { players_ = std::move(players); }
    ComputerSide& Players() { return *players_; }

    void AssignTasks(Location& base) override { players_->AssignTasks(base); }
    void ExecuteTask(Location& base) override { players_->ExecuteTask(base); }
    void AssignTasks(UnitCharacter& unit) override { players_->AssignTasks(unit); }
    void SortListOfUnitsByPriority(std::vector<UnitCharacter*>& units) override {
        players_->SortListOfUnitsByPriority(units);
    }
    void ExecuteTask(UnitCharacter& unit) override { players_->ExecuteTask(unit); }

    UnitCharacter* SearchForAttackOpportunity(UnitCharacter& unit) override {
        return players_->SearchForAttackOpportunity(unit);
    }
    void AttackUnit(UnitCharacter& attacker, UnitCharacter& target) override {
        players_->AttackUnit(attacker, target);
    }
    const Location* GetNearestBaseToRaid(const UnitCharacter& unit) override {
        return players_->GetNearestBaseToRaid(unit);
    }
    void MoveCharacterToEnter(UnitCharacter& unit, HexPoint transportCell) override {
        players_->MoveCharacterToEnter(unit, transportCell);
    }
    void RecruitAirUnitFromAircraftCarrier(UnitCharacter& carrier) override {
        players_->RecruitAirUnitFromAircraftCarrier(carrier);
    }

  private:
    std::unique_ptr<ComputerSide> players_;
};

class MapGenerator {
  public:
    // Without `computers` the computer slots are played by an `IdleComputerPlayer`.
    MapGenerator(BoardRegistry startingBoard, const MatchContext& context,
                 const ComputerSideFactory& computers = {});
    ~MapGenerator();
    MapGenerator(const MapGenerator&) = delete;
    MapGenerator& operator=(const MapGenerator&) = delete;

    // The match-start steps over the filled player slots, the first fog of war, and the first
    // human's hand-over.
    void StartMatch(const MatchStartSetup& setup);

    // Walks, fights and glides run on the board's units, and a step of a unit's action lets the
    // turn go on when it ends, even stopped: none may outlive the units it runs on.
    void StopTasksOnTheBoard();

    // The one door for a player's orders.
    bool Dispatch(const PlayerOrder& order) { return orders.Dispatch(order); }

    bool CanDoAnyPlayerAction() const { return sequencer.CanDoAnyPlayerAction(); }
    bool CanContinueStartingTurn() const { return sequencer.canContinueStartingTurn; }
    int GetCurrentHumanPlayerIndexTurn() const { return board.currentHumanPlayerIndexTurn; }
    bool PreviousHumanPlayerWasEnemy() const { return sequencer.PreviousHumanPlayerWasEnemy(); }

    const MatchContext& Context() const { return context_; }
    ComputerSide& Computers() { return computerSeat_.Players(); }

    BoardRegistry board;

  private:
    MatchContext context_;
    ActionMenu actionMenu_;
    MenuClosingPresentation presentation_;
    EndGameCheck endGame_;
    CommandStateView commandView_;
    ComputerSeat computerSeat_;

  public:
    // The parts, in the order they are built: each is handed only parts built before it.
    SightPart sight;
    MovementPart movement;
    TargetSetsPart targets;
    UnitWalker walker;
    CombatPart combat;
    SupplyPart supply;
    HealingPart healing;
    CapturePart capture;
    RecruitPart recruit;
    TransportPart transport;
    CommandState commands;
    TurnSequencer sequencer;
    PlayerOrders orders;

  private:
    ActionParts Actions();
};

}  // namespace hexfront
