#pragma once
// The board controller of a match: it owns the board and hands out the parts that play on it
// (sight, movement, target sets, walking, fights, supply, healing, capture, recruitment,
// transport, the command state and the turn sequencer), and every order of a player reaches the
// board through its one door, `Dispatch`.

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
class TextLookup;

// The match around the board: its options, clock, random sources, texts, and the screen,
// speakers, panels and computer players the board talks to.
struct MatchContext {
    const MatchOptions& options;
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
    ComputerPlayer& computer;
    ComputerUnitActions& computerUnits;
};

class MapGenerator {
  public:
    MapGenerator(BoardRegistry startingBoard, const MatchContext& context);
    ~MapGenerator();
    MapGenerator(const MapGenerator&) = delete;
    MapGenerator& operator=(const MapGenerator&) = delete;

    // The match-start steps over the filled player slots, the first fog of war, and the first
    // human's hand-over.
    void StartMatch(const MatchStartSetup& setup);

    // The one door for a player's orders.
    bool Dispatch(const PlayerOrder& order) { return orders.Dispatch(order); }

    bool CanDoAnyPlayerAction() const { return sequencer.CanDoAnyPlayerAction(); }
    bool CanContinueStartingTurn() const { return sequencer.canContinueStartingTurn; }
    int GetCurrentHumanPlayerIndexTurn() const { return board.currentHumanPlayerIndexTurn; }
    bool PreviousHumanPlayerWasEnemy() const { return sequencer.PreviousHumanPlayerWasEnemy(); }

    BoardRegistry board;

  private:
    MatchContext context_;
    ActionMenu actionMenu_;
    MenuClosingPresentation presentation_;
    EndGameCheck endGame_;

  public:
    // The parts, in the order they are built. The command state comes early: the rules parts
    // hold it as their view of the selection.
    SightPart sight;
    CommandState commands;
    MovementPart movement;
    TargetSetsPart targets;
    UnitWalker walker;
    CombatPart combat;
    SupplyPart supply;
    HealingPart healing;
    CapturePart capture;
    RecruitPart recruit;
    TransportPart transport;
    TurnSequencer sequencer;
    PlayerOrders orders;

  private:
    ActionParts Actions();
};

}  // namespace hexfront
