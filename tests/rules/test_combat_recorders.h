/*
 * Takes the place of the screen, the sound and the match around the rules, and keeps lists of what
 * was asked for. The rig builds a board from text, owns the recorders, the options and the
 * scheduler, and passes them to the rules through Parts. A test starts an action, runs the rig's
 * scheduler until it is done, then reads the lists for the requests and their order. Requests
 * return at once, but a missile's flight is a task on that same scheduler, so it ends only when
 * frames are run.
 */
#pragma once
// What the fight, transport, supply and recruitment tests put around a fixture board: a battle
// sink and match hooks that record every request, and a rig that wires the rules parts to them.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fixtures/board_fixture.h"
#include "rules/battle_sink.h"
#include "rules/combat.h"
#include "rules/match_hooks.h"
#include "rules/match_options.h"
#include "rules/movement.h"
#include "rules/sight.h"
#include "rules/walk.h"
#include "test_movement_support.h"

namespace hexfront::testing {

class RecordingBattle : public BattleSink {
  public:
    explicit RecordingBattle(Scheduler& scheduler) : scheduler_(scheduler) {}

    struct Effect {
        PoolEffect effect;
        HexPoint cell;
        float raise;
    };
    struct Number {
        // Not owned: the address of the unit that was passed in, so a test can compare it with a
        // unit of its rig. It is good only as long as that unit exists.
        const UnitCharacter* unit;
        FloatingNumber number;
    };

    void PlayEffect(PoolEffect effect, HexPoint cell, float raise) override {
        effects.push_back({effect, cell, raise});
    }
    void PlaySound(BattleSound sound) override { sounds.push_back(sound); }
    void ShowHitNumber(const UnitCharacter& unit, const FloatingNumber& number) override {
        hitNumbers.push_back({&unit, number});
    }
    void ShowHealNumber(const UnitCharacter& unit, const FloatingNumber& number) override {
        healNumbers.push_back({&unit, number});
    }
    void PlayFigureState(UnitCharacter&, int figure, std::string_view state) override {
        // The state is copied into a string because a view need not outlive the call.
        figureStates.emplace_back(figure, std::string(state));
    }
    void ShowMuzzleFlash(UnitCharacter&) override { ++muzzleFlashes; }
    TaskHandle FireCruiseMissile(const UnitCharacter&, Vec3 target, float timeFactor,
                                 int curveDivisor) override {
        // Only the latest missile is kept; a second one overwrites these values.
        missileTarget = target;
        missileTimeFactor = timeFactor;
        missileCurveDivisor = curveDivisor;
        // The caller gets a handle to the flight and can wait on it, which is how the hit is held
        // back until the missile lands.
        return scheduler_.Start(Flight(missileSeconds));
    }
    void PlayRepairAnimation(UnitCharacter&, std::string_view state) override {
        repairStates.emplace_back(state);
    }
    void SetRoadTiles() override { ++roadTileRefreshes; }

    // Compares the kind of effect only, whatever its cell or height. Tests that care where it
    // played read effects itself.
    int EffectCount(PoolEffect effect) const {
        int n = 0;
        for (const Effect& e : effects) {
            n += e.effect == effect ? 1 : 0;
        }
        return n;
    }
    int SoundCount(BattleSound sound) const {
        int n = 0;
        for (const BattleSound s : sounds) {
            n += s == sound ? 1 : 0;
        }
        return n;
    }

    std::vector<Effect> effects;
    std::vector<BattleSound> sounds;
    std::vector<Number> hitNumbers;
    std::vector<Number> healNumbers;
    std::vector<std::pair<int, std::string>> figureStates;
    std::vector<std::string> repairStates;
    int muzzleFlashes = 0;
    int roadTileRefreshes = 0;
    Vec3 missileTarget{};
    float missileTimeFactor = 0.0f;
    int missileCurveDivisor = 0;
    // Read when the missile is fired, so a test has to change it before that.
    double missileSeconds = 0.5;

  private:
    // Static, and the duration is passed by value, so the waiting coroutine holds its own copy and
    // does not depend on the recorder.
    static Task Flight(double seconds) { co_await WaitSeconds(seconds); }
    Scheduler& scheduler_;
};

// The match around the rules: records when each hook was called, in order.
class RecordingMatch : public EndOfMatchCheck,
                       public PanelsView,
                       public SelectionControl,
                       public CameraControl,
                       public KillCounterStore {
  public:
    // The hooks without a value share one list, which lets a test check the order between
    // different roles, such as the score before the end check.
    void SearchForEndGame() override { calls.push_back("SearchForEndGame"); }
    bool IsScorePanelOpen() const override { return scorePanelOpen; }
    void RefreshScorePanel() override { calls.push_back("RefreshScorePanel"); }
    void RefreshUnitsInfoPanel() override { calls.push_back("RefreshUnitsInfoPanel"); }
    void RefreshTopPanel() override { calls.push_back("RefreshTopPanel"); }
    void DeselectPreviousSelectedCharacter() override {
        calls.push_back("DeselectPreviousSelectedCharacter");
        // The selection is really cleared, since tests look at it afterwards. Without commands
        // attached the call is only recorded.
        if (commands != nullptr) {
            commands->selected = nullptr;
        }
    }
    void SetCameraTarget(Vec3 position) override { cameraTargets.push_back(position); }
    // Stored counters and camera targets carry values, so they have lists of their own and do not
    // appear in calls.
    void StoreKillCounter(LifetimeKillCounter counter, int value) override {
        stored.emplace_back(counter, value);
    }

    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) {
            n += c == call ? 1 : 0;
        }
        return n;
    }

    // This one object plays all five roles. Tests read kills from it after a fight, so the rules
    // have to count in this very member.
    MatchHooks Hooks() { return MatchHooks{*this, *this, *this, *this, kills, *this}; }

    bool scorePanelOpen = false;
    RecordingCommands* commands = nullptr;
    std::vector<std::string> calls;
    std::vector<Vec3> cameraTargets;
    std::vector<std::pair<LifetimeKillCounter, int>> stored;
    LifetimeKills kills;
};

// A fixture board with every part of the rules wired to recorders. Fog of war off unless a
// test turns it on.
struct RulesRig {
    explicit RulesRig(std::string_view boardText) : fixture(Build(boardText)) {
        // The match is built without commands, so they are connected here, before any hook can be
        // called.
        match.commands = &commands;
    }

    static BoardFixture Build(std::string_view text) {
        Result<BoardFixture> built = BuildBoardFixture(text);
        // Prints the builder's own error, so a mistake in the board text explains itself.
        EXPECT_TRUE(built.ok()) << built.error();
        return std::move(built).value();
    }

    UnitCharacter& Unit(std::string_view label) { return fixture.Unit(label); }
    BoardRegistry& board() { return fixture.board; }
    // Each call makes a new set around the same members, so parts built separately, such as supply
    // and capture, work on one board and one scheduler.
    ActionParts Parts() {
        return ActionParts{fixture.board, options,        sight,           movement,
                           commands,      presentation,   battle,          match.Hooks(),
                           scheduler,     fixture.random, fixture.cosmetic};
    }

    // Members are built in the order they are declared, and later ones use earlier ones: the
    // recorders need the scheduler, sight and movement need the board, and the walker needs nearly
    // all of them. Keep this order.
    BoardFixture fixture;
    MatchOptions options{false, false, false, false};
    Scheduler scheduler;
    RecordingCommands commands;
    RecordingPresentation presentation{scheduler};
    RecordingBattle battle{scheduler};
    RecordingMatch match;
    SightPart sight{fixture.board, options};
    MovementPart movement{fixture.board, commands};
    RecordingComputer computer;
    // Uses the same movement and sight as Parts, so a walk and a fight in one test share their
    // state.
    UnitWalker walker{WalkParts{fixture.board, options, movement, sight, commands, presentation,
                                computer, scheduler, fixture.random}};
};

}  // namespace hexfront::testing
