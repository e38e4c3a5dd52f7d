// The hot-seat briefing: what a human saw of the other players' turns, played back when he takes
// the board again, and its summary.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/hotseat_briefing.h"
#include "match_test_support.h"
#include "model/match_state_hash.h"
#include "model/unit_character.h"
#include "turns/action_menu.h"
#include "ui/widgets.h"

namespace hexfront::testing {
namespace {

// Player 1's riflemen at (-2,0) see two cells along the middle row; player 2's scout comes from
// beyond that, and his second scout leaves it. The computer (player 3) has one scout out of sight
// and no credits.
constexpr std::string_view kFront = R"(
        . . . . .
       . . . . . .
      . . . . . . .
     . . . . . . . .
    . . . . . . . . .
     . . . . . . . .
      . . . . . . .
       . . . . . .
        . . . . .
    player 1 human team=0 faction=0 start=1 color=0 credits=500
    player 2 human team=0 faction=0 start=2 color=1 credits=500
    player 3 cpu team=0 faction=2 start=3 color=2 credits=0
    base -4,0 type=0 owner=1
    base 4,0 type=0 owner=2
    base 0,-4 type=0 owner=3
    start -4,0
    start 4,0
    start 0,-4
    unit -2,0 kind=0 owner=1 label=rifles
    unit 1,0 kind=4 owner=2 label=raider
    unit 0,-1 kind=4 owner=2 label=leaver
    unit -1,-3 kind=52 owner=3 label=prowler
)";

// Player 1 watches both ends of the middle row, not its centre: player 2's scout crosses it.
constexpr std::string_view kGap = R"(
        . . . . .
       . . . . . .
      . . . . . . .
     . . . . . . . .
    . . . . . . . . .
     . . . . . . . .
      . . . . . . .
       . . . . . .
        . . . . .
    player 1 human team=0 faction=0 start=1 color=0 credits=500
    player 2 human team=0 faction=0 start=2 color=1 credits=500
    base 0,4 type=0 owner=1
    base 0,-4 type=0 owner=2
    start 0,4
    start 0,-4
    unit -3,0 kind=0 owner=1 label=west
    unit 3,0 kind=0 owner=1 label=east
    unit -1,0 kind=4 owner=2 label=crosser
)";

class HotseatBriefingTest : public MatchTest {
  protected:
    void StartHotSeat(bool secondHuman = true, std::string_view board = kFront) {
        InstallBoard("Front", board);
        Open();
        Choose("Front.txt");
        Row(1).info.isHumanPlayer = secondHuman;
        Row(2).info.isHumanPlayer = false;
        ASSERT_TRUE(ui.Press("ButtonStartGame"));
        Settle();
        ASSERT_TRUE(manager->hasStartedTheGame);
        LiftCover();
    }
    MapGenerator& Map() { return manager->map(); }
    BoardRegistry& Board() { return Map().board; }
    HotseatBriefing& Briefer() { return manager->briefing; }
    UnitCharacter& UnitAt(HexPoint p) {
        UnitCharacter* unit = Board().GetUnitGroundWithPoint(p);
        EXPECT_NE(unit, nullptr) << p.x << "," << p.y;
        return *unit;
    }
    void Give(const PlayerOrder& order) {
        Map().Dispatch(order);
        Settle();
    }
    void LiftCover() {
        if (manager->IsHandOverCoverShown()) {
            ASSERT_TRUE(ui.Press("startTurn"));
            Settle();
        }
    }
    void EndTurn() {
        ASSERT_TRUE(ui.Press("ButtonEndTurn"));
        Settle();
    }
    void Select(UnitCharacter& unit) {
        if (Map().commands.selectedUnit != &unit) {
            Give(PlayerOrder::ClickCell(unit.myPoint));
            if (Map().commands.IsMenuOpen()) {
                Give(PlayerOrder::Press(ActionButton::SelectGroundUnit));
            }
        }
        ASSERT_EQ(Map().commands.selectedUnit, &unit);
    }
    void Move(UnitCharacter& unit, HexPoint to) {
        Select(unit);
        Give(PlayerOrder::ClickCell(to));
        if (Map().commands.IsMenuOpen()) {
            Give(PlayerOrder::Press(ActionButton::MoveToPlace));
        }
        ASSERT_EQ(static_cast<HexPoint>(unit.myPoint), to);
    }
    void Attack(UnitCharacter& unit, HexPoint target) {
        Select(unit);
        Give(PlayerOrder::ClickCell(target));
        if (Map().commands.IsMenuOpen()) {
            Give(PlayerOrder::Press(ActionButton::AttackGroundUnit));
        }
        ASSERT_EQ(unit.NumberOfAttacks, 0) << "the attack was not taken";
    }
    // Player 1 ends his turn, player 2 plays his scouts, and player 1 takes the board again.
    void PlayTheSecondHumansTurn() {
        ASSERT_EQ(Board().currentHumanPlayerIndexTurn, 1);
        EndTurn();
        LiftCover();
        ASSERT_EQ(Board().currentHumanPlayerIndexTurn, 2);
        Move(UnitAt({0, -1}), {2, -1});
        Move(UnitAt({1, 0}), {-1, 0});
        Attack(UnitAt({-1, 0}), {-2, 0});
        EndTurn();
        ASSERT_EQ(Board().currentHumanPlayerIndexTurn, 1);
    }
    void PlayThroughTheBriefing() {
        for (int frame = 0; frame < 60 * 120 && Briefer().IsReplaying(); ++frame) {
            Briefer().Update(1.0 / 60.0);
        }
    }
};

TEST_F(HotseatBriefingTest, TheBriefingShowsOnlyWhatTheSideSaw) {
    StartHotSeat();
    const int creditsAtEnd = Board().playersInfo[0].currentCredits;
    const UnitCharacter& rifles = UnitAt({-2, 0});
    PlayTheSecondHumansTurn();
    const bool riflesDied = !rifles.isUnitGroupActive;
    LiftCover();

    ASSERT_TRUE(Briefer().IsReplaying());
    const Briefing& shown = Briefer().Shown();
    // The leaver was seen only where it stood; the raider only on the two cells next to the
    // riflemen, not on its way there.
    std::vector<HexPoint> leaver;
    std::vector<HexPoint> raider;
    for (const BriefingEvent& event : shown.events) {
        if (event.kind == BriefingEventKind::move && event.player == 2) {
            (event.cells.front() == HexPoint{0, -1} ? leaver : raider) = event.cells;
        }
    }
    EXPECT_EQ(leaver, (std::vector<HexPoint>{{0, -1}}));
    EXPECT_EQ(raider, (std::vector<HexPoint>{{0, 0}, {-1, 0}}));
    // The attack was seen from both ends, with its damage.
    const auto attack = std::find_if(shown.events.begin(), shown.events.end(), [](const auto& e) {
        return e.kind == BriefingEventKind::attack;
    });
    ASSERT_NE(attack, shown.events.end());
    EXPECT_EQ(attack->player, 2);
    EXPECT_EQ(attack->unitId, 4);
    EXPECT_EQ(attack->otherUnitId, 0);
    EXPECT_EQ(attack->cells, (std::vector<HexPoint>{{-1, 0}, {-2, 0}}));
    EXPECT_GE(attack->damage, 0);
    // The computer's scout came into sight too.
    EXPECT_TRUE(std::any_of(shown.events.begin(), shown.events.end(),
                            [](const BriefingEvent& event) { return event.player == 3; }));
    // Nothing shown lies beyond what the riflemen and the headquarters see.
    for (const BriefingEvent& event : shown.events) {
        for (const HexPoint p : event.cells) {
            EXPECT_LE(std::min(HexDistance(p, {-2, 0}), HexDistance(p, {-4, 0})), 2)
                << p.x << "," << p.y;
        }
    }

    const BriefingSummary& summary = shown.summary;
    EXPECT_EQ(summary.creditsGained, Board().playersInfo[0].currentCredits - creditsAtEnd);
    EXPECT_EQ(summary.creditsSpent, 0);
    EXPECT_EQ(summary.unitsLost.size(), riflesDied ? 1u : 0u);
    if (riflesDied) {
        EXPECT_EQ(summary.unitsLost.front().killerUnitId, 4);  // the raider was in sight
    }
    EXPECT_TRUE(summary.basesLost.empty());

    // The playback ends in the summary, and the summary's close ends the briefing.
    PlayThroughTheBriefing();
    Settle();
    ASSERT_TRUE(Briefer().IsSummaryShown());
    EXPECT_TRUE(Briefer().summaryText.GetText().find("briefingCreditsGained +" +
                                                     std::to_string(summary.creditsGained)) !=
                std::string::npos)
        << Briefer().summaryText.GetText();
    ASSERT_TRUE(ui.Press("BriefingSummaryPanel/close"));
    Settle();
    EXPECT_FALSE(Briefer().IsShowing());
    EXPECT_FALSE(Briefer().BriefingBlocker.IsVisible());
}

// The cell a ghost shows at: where it stands, or the nearer end of its glide.
HexPoint GhostCell(const BriefingGhost& ghost) {
    return ghost.progress < 0.5f ? ghost.from : ghost.to;
}

TEST_F(HotseatBriefingTest, TheGhostsWalkOnlyTheSeenCellsAndGoWithTheirEvent) {
    StartHotSeat();
    PlayTheSecondHumansTurn();
    LiftCover();
    ASSERT_TRUE(Briefer().IsReplaying());
    const std::vector<BriefingEvent>& events = Briefer().Shown().events;
    // By event: the cells its ghosts showed at, in order, each once.
    std::vector<std::vector<HexPoint>> walked(events.size());
    std::vector<bool> framed(events.size(), false);
    bool glided = false;
    bool hitShown = false;
    for (int frame = 0; frame < 60 * 120 && Briefer().IsReplaying(); ++frame) {
        Briefer().Update(1.0 / 60.0);
        if (!Briefer().IsReplaying()) {
            break;
        }
        const std::size_t step = Briefer().StepShown();
        const BriefingEvent& event = events[step];
        if (event.kind == BriefingEventKind::attack && !framed[step]) {
            // The fight is framed between its two ends.
            const Vec2 a = Board().layout.ToWorld(event.cells.front());
            const Vec2 b = Board().layout.ToWorld(event.cells.back());
            ASSERT_FALSE(camera.targets.empty());
            EXPECT_FLOAT_EQ(camera.targets.back().x, (a.x + b.x) / 2.0f);
            framed[step] = true;
        }
        const auto recorded = [&](HexPoint p) {
            return std::find(event.cells.begin(), event.cells.end(), p) != event.cells.end();
        };
        for (const BriefingGhost& ghost : Briefer().Ghosts()) {
            // Only the cells the side saw, of the event being told, and within its sight.
            EXPECT_TRUE(recorded(ghost.from) && recorded(ghost.to))
                << "step " << step << " at " << ghost.from.x << "," << ghost.from.y;
            for (const HexPoint p : {ghost.from, ghost.to}) {
                EXPECT_LE(std::min(HexDistance(p, {-2, 0}), HexDistance(p, {-4, 0})), 2)
                    << p.x << "," << p.y;
            }
            EXPECT_LT(ghost.alpha, 1.0f);
            if (event.kind == BriefingEventKind::move) {
                EXPECT_EQ(ghost.unitId, event.unitId);
                EXPECT_EQ(ghost.owner, event.player);
                std::vector<HexPoint>& cells = walked[step];
                if (cells.empty() || cells.back() != GhostCell(ghost)) {
                    cells.push_back(GhostCell(ghost));
                }
                glided = glided || (ghost.from != ghost.to && ghost.progress > 0.0f);
            }
            hitShown = hitShown || (event.kind == BriefingEventKind::attack &&
                                    ghost.damage == event.damage && ghost.to == event.cells.back());
        }
        if (event.kind == BriefingEventKind::move || event.kind == BriefingEventKind::attack) {
            EXPECT_EQ(Briefer().Ghosts().size(),
                      event.kind == BriefingEventKind::move ? 1u : event.cells.size());
        }
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind == BriefingEventKind::move) {
            EXPECT_EQ(walked[i], events[i].cells) << "event " << i;
        }
    }
    EXPECT_TRUE(glided);    // the raider went from cell to cell in sight
    EXPECT_TRUE(hitShown);  // and its shot's damage rose over the riflemen
    EXPECT_TRUE(std::find(framed.begin(), framed.end(), true) != framed.end());
    // The summary shows no unit of the playback.
    EXPECT_TRUE(Briefer().IsSummaryShown());
    EXPECT_TRUE(Briefer().Ghosts().empty());
}

// Where the scout was out of sight between two seen cells, its ghost does not glide across: it
// shows again where it came back into sight.
TEST_F(HotseatBriefingTest, AGhostJumpsOverCellsTheSideDidNotSee) {
    StartHotSeat(true, kGap);
    EndTurn();
    LiftCover();
    Move(UnitAt({-1, 0}), {1, 0});
    EndTurn();
    LiftCover();
    ASSERT_TRUE(Briefer().IsReplaying());
    const std::vector<BriefingEvent>& events = Briefer().Shown().events;
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].cells, (std::vector<HexPoint>{{-1, 0}, {1, 0}}));
    std::vector<HexPoint> walked;
    for (int frame = 0; frame < 60 * 10 && Briefer().IsReplaying(); ++frame) {
        Briefer().Update(1.0 / 60.0);
        for (const BriefingGhost& ghost : Briefer().Ghosts()) {
            EXPECT_EQ(ghost.from, ghost.to) << "a glide over an unseen cell";
            if (walked.empty() || walked.back() != ghost.from) {
                walked.push_back(ghost.from);
            }
        }
    }
    EXPECT_EQ(walked, events[0].cells);
    EXPECT_TRUE(Briefer().Ghosts().empty());
}

TEST_F(HotseatBriefingTest, AKillByAnUnseenEnemyIsUnknown) {
    StartHotSeat();
    // The riflemen's loss came from no one in sight.
    BriefingSummary summary;
    summary.unitsLost.push_back({0, kUnknownUnit});
    EXPECT_NE(BriefingSummaryText(summary, Board(), 1, keys)
                  .find("infantry (briefingKilledBy "
                        "briefingUnknown)"),
              std::string::npos);
    BriefingEvent attack;
    attack.kind = BriefingEventKind::attack;
    attack.otherPlayer = 1;
    attack.otherUnitId = 0;
    attack.damage = 3;
    EXPECT_EQ(BriefingCaption(attack, Board(), keys),
              "briefingUnknown - briefingAttack: briefingUnknown > infantry (-3)");
}

TEST_F(HotseatBriefingTest, SkipGoesToTheSummaryAndThenEndsIt) {
    StartHotSeat();
    PlayTheSecondHumansTurn();
    LiftCover();
    ASSERT_TRUE(Briefer().IsReplaying());
    EXPECT_TRUE(Briefer().BriefingBar.IsVisible());
    // The first event is told once the board is in view, and the camera goes to it.
    Briefer().Update(1.0 / 60.0);
    const BriefingEvent& first = Briefer().Shown().events.front();
    EXPECT_EQ(Briefer().caption.GetText(), BriefingCaption(first, Board(), keys));
    EXPECT_EQ(Briefer().stepText.GetText(),
              "1 / " + std::to_string(Briefer().Shown().events.size()));
    const Vec2 over = Board().layout.ToWorld(first.cells.front());
    ASSERT_FALSE(camera.targets.empty());
    EXPECT_FLOAT_EQ(camera.targets.back().x, over.x);
    EXPECT_FALSE(Briefer().Ghosts().empty());
    ASSERT_TRUE(ui.Press("BriefingBar/skip"));
    Settle();
    EXPECT_TRUE(Briefer().IsSummaryShown());
    EXPECT_FALSE(Briefer().BriefingBar.IsVisible());
    EXPECT_TRUE(Briefer().Ghosts().empty());
    EXPECT_TRUE(Briefer().Skip());
    Settle();
    EXPECT_FALSE(Briefer().IsShowing());
    EXPECT_FALSE(Briefer().Skip());
    // The turn is the player's as usual.
    EXPECT_TRUE(manager->IsEndTurnButtonShown());
}

TEST_F(HotseatBriefingTest, OneHumanAloneGetsNoBriefing) {
    StartHotSeat(/*secondHuman=*/false);
    EXPECT_FALSE(Briefer().recorder.IsHotSeat());
    for (int turn = 0; turn < 3; ++turn) {
        EndTurn();
        LiftCover();
        EXPECT_FALSE(Briefer().IsShowing());
    }
}

// The same orders give the same match whether the briefing is watched to its end or skipped.
TEST_F(HotseatBriefingTest, TheMatchDoesNotDependOnTheBriefing) {
    std::vector<std::uint64_t> hashes;
    std::vector<int> draws;
    for (const bool watch : {true, false}) {
        StartHotSeat();
        PlayTheSecondHumansTurn();
        LiftCover();
        ASSERT_TRUE(Briefer().IsShowing());
        const std::uint64_t before = HashMatchState(Board());
        if (watch) {
            // The playback's units come and go without the board's noticing.
            bool ghostsShown = false;
            for (int frame = 0; frame < 60 * 120 && Briefer().IsReplaying(); ++frame) {
                Briefer().Update(1.0 / 60.0);
                ghostsShown = ghostsShown || !Briefer().Ghosts().empty();
            }
            EXPECT_TRUE(ghostsShown);
            EXPECT_EQ(HashMatchState(Board()), before);
        } else {
            Briefer().Update(1.0 / 60.0);
            EXPECT_FALSE(Briefer().Ghosts().empty());
        }
        while (Briefer().Skip()) {
        }
        EXPECT_TRUE(Briefer().Ghosts().empty());
        Settle();
        EndTurn();
        LiftCover();
        hashes.push_back(HashMatchState(Board()));
        draws.push_back(manager->random.Range(0, 1 << 30));
        manager.reset();
        scheduler.StopAll();
        std::filesystem::remove_all(dir.path() / "Maps");
    }
    EXPECT_EQ(hashes[0], hashes[1]);
    EXPECT_EQ(draws[0], draws[1]);
}

}  // namespace
}  // namespace hexfront::testing
