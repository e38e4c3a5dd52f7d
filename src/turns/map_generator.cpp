/*
 * Builds a match's parts around one board, starts the match, and stops its running tasks when it
 * goes. The parts hold references to each other, so they must be built in the order the header
 * declares them, and two forwarding objects, the command view and the computer seat, stand in for
 * what is made later. The constructor body fills both before anyone can use the controller.
 */
#include "turns/map_generator.h"

#include <utility>

#include "rules/match_options.h"

namespace hexfront {

MapGenerator::MapGenerator(BoardRegistry startingBoard, const MatchContext& context,
                           const ComputerSideFactory& computers)
    : board(std::move(startingBoard)),
      context_(context),
      presentation_(context.presentation, actionMenu_),
      endGame_(board, context.panels),
      sight(board, context.options),
      movement(board, commandView_),
      targets(board, context.options, sight, movement, presentation_),
      walker(WalkParts{board, context.options, movement, sight, commandView_, presentation_,
                       computerSeat_, context.scheduler, context.random}),
      combat(Actions()),
      supply(Actions()),
      healing(Actions()),
      capture(Actions()),
      recruit(Actions(), walker),
      transport(Actions(), walker, computerSeat_),
      commands(CommandParts{board, context.options, movement, targets, walker, combat, transport,
                            supply, context.panels, presentation_, context.sounds,
                            context.scheduler, actionMenu_}),
      sequencer(SequencerParts{board, context.options, context.texts, sight, movement, supply,
                               healing, capture, recruit, commands, context.panels, context.camera,
                               computerSeat_, context.scheduler}),
      orders(OrderParts{board, context.options, context.prices, commands, sequencer, context.panels,
                        sight, recruit, supply, context.camera}) {
    commandView_.SpeakFor(commands);
    // The factory runs last because it is handed this controller with its parts already built. It
    // must return a player, since the seat forwards to it without a null check.
    computerSeat_.Seat(computers ? computers(*this) : std::make_unique<IdleComputerPlayer>());
}

MapGenerator::~MapGenerator() {
    // The body of a destructor runs before the members go, so the units whose tasks are stopped
    // still exist.
    StopTasksOnTheBoard();
}

void MapGenerator::StopTasksOnTheBoard() {
    context_.scheduler.StopOwner(&board);
    for (const auto& unit : board.listOfUnitsCharacters) {
        context_.scheduler.StopOwner(unit.get());
    }
}

// Called from the constructor's member list, so it may name just members declared before combat; a
// later one would not be built yet.
ActionParts MapGenerator::Actions() {
    return ActionParts{board,
                       context_.options,
                       sight,
                       movement,
                       commandView_,
                       presentation_,
                       context_.battle,
                       MatchHooks{endGame_, context_.panels, commandView_, context_.camera,
                                  context_.lifetimeKills, context_.killCounterStore},
                       context_.scheduler,
                       context_.random,
                       context_.cosmetic};
}

void MapGenerator::StartMatch(const MatchStartSetup& setup) {
    // The caller's setup is const, so a copy takes the hook; a resetActionPoints the caller had
    // set is replaced.
    MatchStartSetup steps = setup;
    steps.resetActionPoints = [this](UnitCharacter& unit) { supply.ResetActionPoints(unit); };
    StartMatchOnBoard(board, steps);
    board.turnCounter = 1;
    if (context_.options.hasFogOfwar) {
        sight.SetInitialLineOfSightForPlayerGroups();
    }
    context_.panels.RefreshTopPanel();
    sequencer.canDoAnyPlayerAction = true;
    sequencer.canContinueStartingTurn = false;
    sequencer.SetInfoPlayerTurnPanel();
}

}  // namespace hexfront
