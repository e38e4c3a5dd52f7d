// The turn sequencer: who plays after whom, what a computer turn does in which order, how a
// human turn starts and how it is announced.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/board_fixture.h"
#include "model/unit_action.h"
#include "turns/headless_match.h"

namespace hexfront {
namespace {

using testing::BoardFixture;
using testing::BoardFromText;

// The options are set by position. All are off here; the fog test further down builds its own set
// with the third one on.
constexpr MatchOptions kNoFog{false, false, false, false};

// Only the ground is drawn here; each test appends its players, bases and units. The bottom row is
// y=-2, so the water cells are 0,-2, 1,-2 and 2,-2, and the two carriers of the turn start test
// stand on the first two.
constexpr const char* kSmallBoard = R"(
      . . .
     . . . .
    . . . . .
     . . . .
      w w w
)";

// Joins the small board with a test's lines and starts a headless match on it. The board is moved
// out of the fixture into the match, so tests must read it through board(), while units are still
// found by their label through the fixture.
struct Game {
    explicit Game(const std::string& lines, const ComputerSideFactory& computers = {})
        : fixture(BoardFromText(std::string(kSmallBoard) + lines)),
          match(std::move(fixture.board), fixture.texts, 7, kNoFog, computers) {
        // The match already exists at this point, so these words can appear in the turn lines only
        // because they are looked up when a line is written. ComputerTurnsPlayed relies on the
        // word "Player" set here.
        fixture.texts.Set("playerPlaying", "Player");
        fixture.texts.Set("turn", "turn");
        fixture.texts.Set("easy", "easy");
        fixture.texts.Set("normal", "normal");
        fixture.texts.Set("hard", "hard");
    }
    UnitCharacter& Unit(std::string_view label) { return fixture.Unit(label); }
    BoardRegistry& board() { return match.board(); }

    // Must stay declared before match: members are built in this order, and building match takes
    // the board and the texts out of a finished fixture.
    BoardFixture fixture;
    HeadlessMatch match;
};

// The player numbers of the computer turns played so far, from their turn lines.
std::vector<int> ComputerTurnsPlayed(const HeadlessPanels& panels) {
    std::vector<int> players;
    for (const std::string& text : panels.turnTexts) {
        // Skips the seven characters of "Player " and lets stoi stop at the next space. In "(hard)
        // Player 4 turn" the word starts at 7, so reading begins at 14 with "4 turn" and yields 4.
        const auto space = text.find("Player ") + 7;
        players.push_back(std::stoi(text.substr(space)));
    }
    return players;
}

TEST(TurnOrder, AHumanInSlotThreeOfEightWaitsForTheOtherSevenInSlotOrder) {
    Game game(R"(
    player 1 cpu
    player 2 cpu difficulty=1
    player 3 human
    player 4 cpu difficulty=2
    player 5 cpu
    player 6 cpu
    player 7 cpu
    player 8 cpu difficulty=7
)");
    ASSERT_TRUE(game.match.Start());
    // Players are numbered from 1 here, while playersInfo is indexed from 0, so player 3 has index
    // 2 there.
    EXPECT_EQ(game.board().currentHumanPlayerIndexTurn, 3);
    EXPECT_EQ(game.board().turnCounter, 1);

    ASSERT_TRUE(game.match.EndTurn());
    EXPECT_EQ(ComputerTurnsPlayed(game.match.panels), (std::vector<int>{4, 5, 6, 7, 8, 1, 2}));
    EXPECT_EQ(game.match.panels.turnTexts[0], "(hard) Player 4 turn");
    EXPECT_EQ(game.match.panels.turnTexts[4], "(easy) Player 8 turn");  // unknown level
    EXPECT_EQ(game.match.panels.turnTexts[6], "(normal) Player 2 turn");
    EXPECT_EQ(game.board().currentHumanPlayerIndexTurn, 3);
    // The counter rises once for the whole round and not once for each of the seven computer turns
    // in between.
    EXPECT_EQ(game.board().turnCounter, 2);

    ASSERT_TRUE(game.match.EndTurn());
    // The panel keeps the lines of the whole match, so two rounds of seven computer turns give 14.
    EXPECT_EQ(game.match.panels.turnTexts.size(), 14u);
    EXPECT_EQ(game.board().turnCounter, 3);
    EXPECT_TRUE(game.match.panels.endTurnButtonShown);
    EXPECT_FALSE(game.match.panels.turnTextShown);
}

TEST(TurnOrder, TheLastSlotWrapsToTheFirstAndSkipsSlotsThatDoNotPlay) {
    Game game(R"(
    player 1 cpu
    player 2 cpu plays=0
    player 3 cpu
    player 4 human
)");
    ASSERT_TRUE(game.match.Start());
    EXPECT_EQ(game.board().currentHumanPlayerIndexTurn, 4);
    ASSERT_TRUE(game.match.EndTurn());
    // Counting on from slot 4 wraps to 1, passes over 2, which does not play, and goes on to 3
    // before the human's turn comes round again.
    EXPECT_EQ(ComputerTurnsPlayed(game.match.panels), (std::vector<int>{1, 3}));
    EXPECT_EQ(game.board().currentHumanPlayerIndexTurn, 4);
}

TEST(TurnOrder, TheHumanWhoEndsIsPaidBeforeTheComputersPlay) {
    Game game(R"(
    player 1 human credits=100
    player 2 cpu credits=0
    base 0,0 type=0 owner=1
    base 1,0 type=2 owner=2
)");
    ASSERT_TRUE(game.match.Start());
    ASSERT_TRUE(game.match.EndTurn());
    // The credits are read after a full round, and each side has received exactly one income: the
    // human 100 plus that of his headquarters, the computer 0 plus that of its city.
    EXPECT_EQ(game.board().playersInfo[0].currentCredits, 100 + kHeadquartersIncome);
    EXPECT_EQ(game.board().playersInfo[1].currentCredits, kCityIncome);
}

// One line-up of players and what each end of turn must lead to. The length of currentAfterEachEnd
// sets how many turns are ended, while kind and previousWasEnemy must hold after every one of
// them. The name becomes part of the test's name, so it may contain only letters and digits.
struct HandOverCase {
    const char* name;
    const char* players;
    std::vector<int> currentAfterEachEnd;
    HandOver kind;
    bool previousWasEnemy;
};

class HandOverTest : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(HandOverTest, EachHandOverHidesTheBoardOnlyFromAnEnemy) {
    const HandOverCase& c = GetParam();
    Game game(c.players);
    ASSERT_TRUE(game.match.Start());
    for (const int expected : c.currentAfterEachEnd) {
        ASSERT_TRUE(game.match.EndTurn());
        EXPECT_EQ(game.board().currentHumanPlayerIndexTurn, expected);
        EXPECT_EQ(game.match.map().PreviousHumanPlayerWasEnemy(), c.previousWasEnemy);
        EXPECT_EQ(game.match.panels.announcements.back().kind, c.kind);
        EXPECT_EQ(game.match.panels.announcements.back().player, expected);
        // The cover depends on the kind of hand-over and not on previousWasEnemy, because one case
        // below is covered between allies.
        EXPECT_EQ(game.match.panels.coverShown, c.kind == HandOver::covered);
        EXPECT_TRUE(game.match.panels.endTurnButtonShown);
        // Only a cover has a start button to press.
        EXPECT_EQ(game.match.Give(PlayerOrder::Of(PlayerOrderKind::startTurn)),
                  c.kind == HandOver::covered);
        // Holds for both kinds: either the start order has just removed the cover, or there was
        // none and the order was refused. The next pass can then end the turn from an uncovered
        // board.
        EXPECT_FALSE(game.match.panels.coverShown);
    }
}

TEST(HandOverFog, ThePlayerWhoTakesTheDeviceSeesHisOwnSideOnceHePressesStart) {
    BoardFixture fixture = BoardFromText(std::string(kSmallBoard) + R"(
    player 1 human
    player 2 human
    unit -2,2 kind=0 owner=1 label=first
    unit 2,-2 kind=0 owner=2 label=second
)");
    // Built directly because Game always plays without fog. As there, the units are looked up
    // through the fixture after its board has moved into the match.
    HeadlessMatch match(std::move(fixture.board), fixture.texts, 7,
                        MatchOptions{false, false, true, false});
    ASSERT_TRUE(match.Start());
    UnitCharacter& first = fixture.Unit("first");
    UnitCharacter& second = fixture.Unit("second");
    ASSERT_TRUE(first.view.spriteGroupShown);
    ASSERT_FALSE(second.view.spriteGroupShown);
    // The very first turn between two humans is covered as well, so the first player has to press
    // start before he can end his turn.
    ASSERT_TRUE(match.Give(PlayerOrder::Of(PlayerOrderKind::startTurn)));

    ASSERT_TRUE(match.EndTurn());
    ASSERT_EQ(match.board().currentHumanPlayerIndexTurn, 2);
    // Behind the cover the board still shows what the first player saw.
    EXPECT_TRUE(match.panels.coverShown);
    EXPECT_FALSE(second.view.spriteGroupShown);
    // This order is the moment when the view changes sides. Were sight switched earlier, at the
    // hand-over, the next player's units would show while the first player could still be looking.
    ASSERT_TRUE(match.Give(PlayerOrder::Of(PlayerOrderKind::startTurn)));
    EXPECT_FALSE(match.panels.coverShown);
    EXPECT_TRUE(second.view.spriteGroupShown);
    EXPECT_FALSE(first.view.spriteGroupShown);
    EXPECT_EQ(match.OrdersTaken().back(), PlayerOrder::Of(PlayerOrderKind::startTurn));
}

// Being enemies is not the only reason for a cover. Two allied humans with nobody else in the
// match get one although previousWasEnemy is false, while the same pair beside a computer player
// hands over openly. Humans without a team count as enemies, and a lone human gets his own number
// back after each round.
INSTANTIATE_TEST_SUITE_P(
    Players, HandOverTest,
    ::testing::Values(HandOverCase{"TwoHumansWithoutTeams",
                                   "player 1 human\nplayer 2 human\n",
                                   {2, 1, 2},
                                   HandOver::covered,
                                   true},
                      HandOverCase{"TwoHumansOfOneTeamAmongThree",
                                   "player 1 human team=1\nplayer 2 human team=1\nplayer 3 cpu\n",
                                   {2, 1},
                                   HandOver::open,
                                   false},
                      HandOverCase{"TwoRivalHumansAmongThree",
                                   "player 1 human team=1\nplayer 2 human team=2\nplayer 3 cpu\n",
                                   {2, 1},
                                   HandOver::covered,
                                   true},
                      HandOverCase{"TwoHumansAloneEvenAsAllies",
                                   "player 1 human team=1\nplayer 2 human team=1\n",
                                   {2, 1},
                                   HandOver::covered,
                                   false},
                      HandOverCase{"OneHumanAgainstTheComputer",
                                   "player 1 human\nplayer 2 cpu\n",
                                   {1, 1},
                                   HandOver::open,
                                   false}),
    [](const ::testing::TestParamInfo<HandOverCase>& param) { return param.param.name; });

TEST(HandOverTiming, TheEndTurnButtonComesBackWhenTheAnnouncementIsOver) {
    struct Case {
        const char* players;
        double seconds;
    };
    // The expected wait depends on the hand-over: a cover takes its fade and its settling time, an
    // open one takes a fixed time, and that time has its own value when several humans play.
    const Case cases[] = {
        {"player 1 human\nplayer 2 human\n", kCoverFadeInSeconds + kCoverSettleSeconds},
        {"player 1 human\nplayer 2 cpu\n", kOpenHandOverSeconds},
        {"player 1 human team=1\nplayer 2 human team=1\nplayer 3 cpu\n",
         kOpenHandOverSecondsManyHumans},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        Game game(c.players);
        ASSERT_TRUE(game.match.Start());
        // The order is dispatched directly because EndTurn returns only once the button is back,
        // which would skip the announcement that is to be measured.
        ASSERT_TRUE(game.match.map().Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn)));
        Scheduler& clock = game.match.scheduler;
        ASSERT_TRUE(clock.RunUntil([&] { return game.match.map().CanDoAnyPlayerAction(); }, 600));
        const double announced = clock.Now();
        // Player actions are accepted before the button returns. The wait is measured between
        // these two moments, and a second end of turn has to be refused throughout it.
        EXPECT_FALSE(game.match.panels.endTurnButtonShown);
        // Ending the turn again during the announcement is refused.
        EXPECT_FALSE(game.match.map().Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn)));
        ASSERT_TRUE(clock.RunUntil([&] { return game.match.panels.endTurnButtonShown; }, 600));
        // The clock advances in fixed steps, so both moments are only known to within a step; the
        // margin of one and a half steps allows for that.
        EXPECT_NEAR(clock.Now() - announced, c.seconds, 1.5 * Scheduler::kFixedStep);
        EXPECT_TRUE(game.match.map().CanContinueStartingTurn());
    }
}

TEST(HandOverCamera, HotSeatPlayersFindTheCameraWhereTheyLeftItOrOnTheirStart) {
    Game game(R"(
    player 1 human start=1
    player 2 human start=2
    start -2,2
    start 2,-2
)");
    ASSERT_TRUE(game.match.Start());
    // A place that matches neither start point, so the checks below can tell a remembered camera
    // from one sent to a start.
    game.match.camera.position = Vec3{5.0f, 7.0f, -10.0f};
    ASSERT_TRUE(game.match.EndTurn());
    EXPECT_EQ(game.board().playersInfo[0].xPosCamera, 5.0f);
    EXPECT_EQ(game.board().playersInfo[0].yPosCamera, 7.0f);
    const Vec2 start2 = game.board().layout.ToWorld({2, -2});
    ASSERT_EQ(game.match.camera.targets.size(), 1u);
    // Player 2 has not played yet and has no remembered place, so the camera goes to his start
    // cell, 2,-2, raised by kCameraRaise and with the depth unchanged.
    EXPECT_EQ(game.match.camera.targets[0], (Vec3{start2.x, start2.y + kCameraRaise, -10.0f}));

    ASSERT_TRUE(game.match.EndTurn());
    ASSERT_EQ(game.match.camera.targets.size(), 2u);
    // The raise is added to a remembered place as well: the stored height is the plain 7, and the
    // target is 7 plus kCameraRaise.
    EXPECT_EQ(game.match.camera.targets[1], (Vec3{5.0f, 7.0f + kCameraRaise, -10.0f}));
}

// Keeps a log of what the sequencer asked, and can hold a unit's action until the test lets
// it go.
class ScriptedComputer : public IdleComputerPlayer {
  public:
    explicit ScriptedComputer(const BoardRegistry& board) : board_(board) {}

    void AssignTasks(Location& base) override { log.push_back("assign base " + Round(base)); }
    void ExecuteTask(Location& base) override { log.push_back("build " + Round(base)); }
    void AssignTasks(UnitCharacter& unit) override { log.push_back("assign " + Name(unit)); }
    // Reversing makes the sorted order differ from the order of the list, so the log shows which
    // of the two the sequencer follows when units act.
    void SortListOfUnitsByPriority(std::vector<UnitCharacter*>& units) override {
        std::reverse(units.begin(), units.end());
        log.push_back("sort");
    }
    // When units are held, the step kept in holding stays open after this returns. Emplacing ends
    // the previous unit's step before the next one opens, so no more than one unit is held at a
    // time, and the turn can only move on once the test sets canPassToTheNextUnit.
    void ExecuteTask(UnitCharacter& unit) override {
        log.push_back("act " + Name(unit));
        if (holdUnits) {
            held = &unit;
            holding.emplace(unit);
        }
    }

    std::string Name(const UnitCharacter& unit) const { return std::to_string(unit.UNIT_ID); }
    // Gives the type of the base and the recruiting round of its owner, such as "0 second". A base
    // without a known owner is logged as "first".
    std::string Round(const Location& base) const {
        const PlayerInfo* owner = board_.GetPlayerInfo(base.belongToPlayer);
        return std::to_string(base.locationType) +
               (owner != nullptr && owner->isSecondRecruitRound ? " second" : " first");
    }

    bool holdUnits = false;
    UnitCharacter* held = nullptr;
    std::optional<ActionStep> holding;  // the held unit's action goes on until the test says
    std::vector<std::string> log;

  private:
    const BoardRegistry& board_;
};

TEST(ComputerTurn, BasesBuildAroundTheUnitsWhichActOneAfterAnotherInSortedOrder) {
    // The match owns the computer player; this pointer only lets the test reach it. The factory
    // runs while Game is being built, so the pointer is set by the time it is dereferenced below,
    // and it is valid as long as game lives.
    ScriptedComputer* scripted = nullptr;
    Game game(R"(
    player 1 human
    player 2 cpu
    base 0,0 type=0 owner=2
    base 1,0 type=2 owner=2
    base -1,0 type=1 owner=2
    unit 0,0 kind=0 owner=2 label=first
    unit 1,0 kind=9 owner=2 label=second
    unit 2,-2 kind=9 owner=1 label=human
)",
              [&scripted](MapGenerator& map) {
                  auto made = std::make_unique<ScriptedComputer>(map.board);
                  scripted = made.get();
                  return made;
              });
    ScriptedComputer& computer = *scripted;
    computer.holdUnits = true;
    ASSERT_TRUE(game.match.Start());

    ASSERT_TRUE(game.match.map().Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn)));
    Scheduler& clock = game.match.scheduler;
    clock.RunFrames(30);
    // The two bases of types 0 and 1 build before any unit acts, and the city of type 2 is not
    // asked at all. Sorting turns 0, 9 into 9, 0, so unit 9 acts first, and the log stops there
    // for as long as that unit is held.
    EXPECT_EQ(computer.log, (std::vector<std::string>{"assign base 0 first", "build 0 first",
                                                      "assign base 1 first", "build 1 first",
                                                      "assign 0", "assign 9", "sort", "act 9"}));
    // The human's orders are not taken while the computer plays.
    EXPECT_FALSE(game.match.map().Dispatch(PlayerOrder::ClickCell({2, -2})));
    EXPECT_EQ(game.match.map().commands.selectedUnit, nullptr);

    ASSERT_NE(computer.held, nullptr);
    computer.held->canPassToTheNextUnit = true;
    clock.RunFrames(6);  // the unit's end is seen on the first frame, then 0.1 s passes
    EXPECT_EQ(computer.log.back(), "act 9");
    clock.RunFrames(1);
    EXPECT_EQ(computer.log.back(), "act 0");

    // Unit 0 is the one held now. Once it is released nothing else holds the turn up, and the
    // match can run through the second building round to its end.
    computer.held->canPassToTheNextUnit = true;
    ASSERT_TRUE(game.match.Settle());
    const std::vector<std::string> tail(computer.log.end() - 4, computer.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"assign base 0 second", "build 0 second",
                                              "assign base 1 second", "build 1 second"}));
    const PlayerInfo& cpu = game.board().playersInfo[1];
    // The list of bases includes the city, although it takes no part in building.
    EXPECT_EQ(cpu.listOfBases.size(), 3u);
    EXPECT_EQ(cpu.listOfUnits.size(), 2u);
    // Seen from several bases and units, the human's tank is listed once.
    ASSERT_EQ(cpu.listOfEnemyUnitsOnSight.size(), 1u);
    EXPECT_EQ(cpu.listOfEnemyUnitsOnSight[0], &game.Unit("human"));
}

// A computer unit whose action is one order of the case, given through the board's parts.
class OneOrderComputer : public IdleComputerPlayer {
  public:
    using Order = std::function<void(MapGenerator&, UnitCharacter&)>;
    OneOrderComputer(MapGenerator& map, Order order) : map_(map), order_(std::move(order)) {}

    using IdleComputerPlayer::ExecuteTask;
    // Overriding this overload would hide the one for bases, which is why the base class's names
    // are brought in above. The points are reset before the order runs, so a case that needs a
    // unit without moves can take them away itself.
    void ExecuteTask(UnitCharacter& unit) override {
        map_.supply.ResetActionPoints(unit);
        order_(map_, unit);
    }

  private:
    MapGenerator& map_;
    Order order_;
};

// The orders leave the unit's action at different points: at once, at a refusal, at the first
// step, or after a full walk or fight. In each case the sequencer has to notice the end by itself,
// since no order sets canPassToTheNextUnit.
TEST(ComputerTurn, AnActionLeftEarlyOrEndingInAStepItStartedNeverStallsTheTurn) {
    struct Case {
        const char* name;
        OneOrderComputer::Order order;
    };
    const Case cases[] = {
        {"an empty task", [](MapGenerator&, UnitCharacter&) {}},
        {"a walk refused by an enemy on the cell",
         [](MapGenerator& map, UnitCharacter& unit) {
             map.walker.MoveTo(unit, {1, 0});
         }},
        {"a swap refused without moves",
         [](MapGenerator& map, UnitCharacter& unit) {
             // The moves go to 0 inside the order because the reset just before it has filled them
             // up.
             unit.NumberOfMoves = 0;
             map.walker.SwapTo(unit, {-1, 0});
         }},
        {"a boarding with no transport there",
         [](MapGenerator& map, UnitCharacter& unit) {
             map.transport.EnterThisGroundTransport(unit, {-1, 0});
         }},
        {"a walk that runs dry at its first step",
         [](MapGenerator& map, UnitCharacter& unit) {
             unit.currentFuel = 0;
             map.walker.MoveTo(unit, {-2, 0});
         }},
        {"a walk to its end",
         [](MapGenerator& map, UnitCharacter& unit) {
             map.walker.MoveTo(unit, {-2, 2});
         }},
        {"a fight to its end",
         [](MapGenerator& map, UnitCharacter& unit) {
             // The enemy is looked up on its cell when the order runs; the board below places it
             // at 1,0, right beside the actor.
             map.combat.AttackEnemyUnit(unit, *map.board.GetUnitGroundWithPoint({1, 0}));
         }},
    };
    for (const Case& c : cases) {
        Game game(
            R"(
    player 1 human
    player 2 cpu
    unit 0,0 kind=9 owner=2 label=actor
    unit 1,0 kind=9 owner=1 label=enemy
)",
            [&c](MapGenerator& map) { return std::make_unique<OneOrderComputer>(map, c.order); });
        ASSERT_TRUE(game.match.Start()) << c.name;
        ASSERT_TRUE(game.match.map().Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn)));
        // The counter reaches 2 only when the computer's turn is over and the human's comes round.
        // A stalled turn would run into the limit instead and fail with the name of its case.
        EXPECT_TRUE(
            game.match.scheduler.RunUntil([&] { return game.board().turnCounter == 2; }, 600))
            << c.name;
        EXPECT_TRUE(game.Unit("actor").canPassToTheNextUnit) << c.name;
        // Steps are counted as they open and close, so zero at the end shows that none was left
        // open, even where the order broke off early.
        EXPECT_EQ(game.Unit("actor").actionStepsRunning, 0) << c.name;
    }
}

TEST(HumanTurnStart, UnitsGetTheirActionPointsHealingAndFinishedCaptures) {
    Game game(R"(
    player 1 human team=1
    player 2 cpu team=1
    player 3 cpu
    base 0,0 type=0 owner=1
    base 1,0 type=2 owner=3
    unit 0,0 kind=9 owner=1 label=tank
    unit 1,0 kind=0 owner=1 label=capturer
    unit 0,-2 kind=40 owner=2 label=allyCarrier
    unit 0,-2 kind=12 owner=1 label=overAlly
    unit 1,-2 kind=40 owner=1 label=ownCarrier
    unit 1,-2 kind=12 owner=1 label=overOwn
)");
    ASSERT_TRUE(game.match.Start());
    UnitCharacter& tank = game.Unit("tank");
    // The values are set after Start, so only the turn change in EndTurn lies between them and the
    // checks.
    tank.currentHealth = 5;
    tank.NumberOfMoves = 0;
    tank.NumberOfAttacks = 0;
    game.Unit("overAlly").currentHealth = 3;
    game.Unit("overOwn").currentHealth = 3;
    // The flag stands in for a capture begun in the turn before. The start of player 1's next turn
    // has to finish it by handing him the city of player 3 and clearing the flag.
    game.Unit("capturer").isCapturingLocation = true;

    ASSERT_TRUE(game.match.EndTurn());
    EXPECT_EQ(tank.currentHealth, 9);
    EXPECT_EQ(tank.NumberOfMoves, tank.GetMaxNumberOfMoves());
    EXPECT_EQ(tank.NumberOfAttacks, tank.MaxNumberOfAttacks);
    // The aircraft over the ally's carrier stays at 3, while the one over its own player's carrier
    // rises from 3 to 8. Sharing a team is not enough to be healed there.
    EXPECT_EQ(game.Unit("overAlly").currentHealth, 3);
    EXPECT_EQ(game.Unit("overOwn").currentHealth, 8);
    EXPECT_EQ(game.board().GetLocationWithPoint({1, 0})->belongToPlayer, 1);
    EXPECT_FALSE(game.Unit("capturer").isCapturingLocation);
}

TEST(Spawners, ASpawnerOfTwoEveryTurnSpawnsOnTwoTurnChangesAndIsThenOver) {
    Game game(R"(
    player 1 human
    player 2 cpu
    spawner 2,-2 kind=9 owner=2 after=1 every=1 limit=2
)");
    ASSERT_TRUE(game.match.Start());
    auto spawned = [&] {
        int count = 0;
        for (const auto& unit : game.board().listOfUnitsCharacters) {
            // Counts active units of player 2 only, so an entry that is in the list but not in
            // play does not add to the result.
            count += unit->isUnitGroupActive && unit->belongToPlayer == 2 ? 1 : 0;
        }
        return count;
    };
    const SpawnerPoint& spawner = *game.board().listOfUnitSpawners[0];
    // The spawner adds a unit at each of the first two turn changes and then reaches its limit, so
    // the third leaves the count at 2.
    const int expected[] = {1, 2, 2};
    for (const int count : expected) {
        ASSERT_TRUE(game.match.EndTurn());
        EXPECT_EQ(spawned(), count);
    }
    EXPECT_TRUE(spawner.spawnerIsOver);
    EXPECT_EQ(game.board().listOfUnitsCharacters[0]->UNIT_ID, 9);
}

TEST(TurnOrder, ASelectionKeptThroughTheTurnShowsItsMovesAgain) {
    Game game(R"(
    player 1 human
    player 2 cpu
    unit 0,0 kind=9 owner=1 label=tank
)");
    ASSERT_TRUE(game.match.Start());
    ASSERT_TRUE(game.match.Click({0, 0}));
    ASSERT_EQ(game.match.map().commands.selectedUnit, &game.Unit("tank"));
    // Ending the turn drops the selection; a click during the announcement selects again and
    // the turn start shows the refreshed moves.
    ASSERT_TRUE(game.match.map().Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn)));
    // The selection is dropped as soon as the order is taken, so the one found at the end can only
    // come from the second click.
    EXPECT_EQ(game.match.map().commands.selectedUnit, nullptr);
    Scheduler& clock = game.match.scheduler;
    ASSERT_TRUE(clock.RunUntil([&] { return game.match.map().CanDoAnyPlayerAction(); }, 600));
    ASSERT_TRUE(game.match.map().Dispatch(PlayerOrder::ClickCell({0, 0})));
    ASSERT_TRUE(game.match.Settle());
    EXPECT_EQ(game.match.map().commands.selectedUnit, &game.Unit("tank"));
    // The tank was selected before its player's turn had fully started, so the turn start has to
    // work out the move points again for whatever is selected then.
    EXPECT_FALSE(game.match.map().movement.pointsOfPossibleMove.empty());
}

}  // namespace
}  // namespace hexfront
