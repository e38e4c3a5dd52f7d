#pragma once
// What the rules tests put around the board: a presentation that records what the rules asked
// of it (and really glides, on the test's clock), and a command state with a selection that
// counts the target refreshes.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "fixtures/board_fixture.h"
#include "model/unit_action.h"
#include "model/unit_character.h"
#include "platform/task.h"
#include "platform/tween.h"
#include "rules/match_options.h"
#include "rules/movement.h"
#include "rules/presentation_sink.h"
#include "rules/sight.h"
#include "rules/walk.h"

namespace hexfront::testing {

class RecordingPresentation : public PresentationSink {
  public:
    explicit RecordingPresentation(Scheduler& scheduler) : scheduler_(scheduler) {}

    struct Glide {
        const UnitCharacter* unit;
        Vec3 position;
        double seconds;
    };

    TaskHandle GlideUnitTo(UnitCharacter& unit, Vec3 position, double seconds) override {
        glides.push_back({&unit, position, seconds});
        Picture& picture = pictures[&unit];
        return TweenTo(scheduler_, picture.target, picture.position, position, seconds);
    }
    void SetMovingAnimation(UnitCharacter& unit, bool moving) override {
        movingAnimation[&unit] = moving;
    }
    void SetMovingSounds(UnitCharacter&, MovingSound sound) override {
        movingSounds.push_back(sound);
    }
    void SetUnitSprites(UnitCharacter&) override { ++spriteRedraws; }
    void RefreshActionPointsDisplay(UnitCharacter&) override { ++displayRefreshes; }
    void HideOrderPanels() override { ++orderPanelsHidden; }
    void PlayRadarDetectionSound() override { ++radarSounds; }
    void PlayClickSound() override { ++clickSounds; }
    void PlayNotAvailableSound() override { ++notAvailableSounds; }
    void PlayOutOfAmmoSound() override { ++outOfAmmoSounds; }

    // Where the picture of a unit is now.
    Vec3 PositionOf(const UnitCharacter& unit) { return pictures[&unit].position; }

    std::vector<Glide> glides;
    std::map<const UnitCharacter*, bool> movingAnimation;
    std::vector<MovingSound> movingSounds;
    int spriteRedraws = 0;
    int displayRefreshes = 0;
    int orderPanelsHidden = 0;
    int radarSounds = 0;
    int clickSounds = 0;
    int notAvailableSounds = 0;
    int outOfAmmoSounds = 0;

  private:
    struct Picture {
        TweenTarget target;
        Vec3 position{};
    };
    Scheduler& scheduler_;
    std::map<const UnitCharacter*, Picture> pictures;
};

class RecordingCommands : public CommandView {
  public:
    UnitCharacter* SelectedUnit() const override { return selected; }
    void SetPossibleTargetPointsFrom(UnitCharacter& unit) override {
        targetRefreshes.push_back(&unit);
    }
    void ActionCancel() override { ++cancels; }

    UnitCharacter* selected = nullptr;
    std::vector<const UnitCharacter*> targetRefreshes;
    int cancels = 0;
};

// Stands in for the computer players: records what a computer unit did after its walk.
class RecordingComputer : public ComputerUnitActions {
  public:
    UnitCharacter* SearchForAttackOpportunity(UnitCharacter& unit) override {
        searched.push_back(&unit);
        if (target == nullptr) {
            unit.canPassToTheNextUnit = true;
        }
        return target;
    }
    void AttackUnit(UnitCharacter& attacker, UnitCharacter& defender) override {
        attacks.push_back({&attacker, &defender});
        fightsGoingOn.push_back(std::make_unique<ActionStep>(attacker));
    }
    const Location* GetNearestBaseToRaid(const UnitCharacter&) override { return baseToRaid; }
    void MoveCharacterToEnter(UnitCharacter& unit, HexPoint transportCell) override {
        boardings.push_back({&unit, transportCell});
    }
    void RecruitAirUnitFromAircraftCarrier(UnitCharacter&) override { ++launches; }

    UnitCharacter* target = nullptr;
    const Location* baseToRaid = nullptr;
    std::vector<UnitCharacter*> searched;
    std::vector<std::pair<UnitCharacter*, UnitCharacter*>> attacks;
    // The attacks recorded are never over: each holds its attacker's action.
    std::vector<std::unique_ptr<ActionStep>> fightsGoingOn;
    std::vector<std::pair<UnitCharacter*, HexPoint>> boardings;
    int launches = 0;
};

inline BoardFixture MustBuild(std::string_view text) {
    auto built = BuildBoardFixture(text);
    if (!built) {
        ADD_FAILURE() << "board fixture: " << built.error();
        return BoardFixture{};
    }
    return std::move(built).value();
}

// A board from the fixture text with the rules of play around it, on a test clock.
struct PlayBoard {
    explicit PlayBoard(std::string_view text) : f(MustBuild(text)) {}

    UnitCharacter& Unit(std::string_view label) { return f.Unit(label); }
    WalkableCell& Cell(HexPoint p) { return f.Cell(p); }
    // Runs the clock until every walk and glide is over.
    void FinishWalks() {
        scheduler.RunUntil([&] { return scheduler.RunningCount() == 0; }, 600);
    }

    BoardFixture f;
    BoardRegistry& board = f.board;
    Scheduler scheduler;
    MatchOptions options;
    RecordingPresentation presentation{scheduler};
    RecordingCommands commands;
    RecordingComputer computer;
    SightPart sight{board, options};
    MovementPart movement{board, commands};
    UnitWalker walker{WalkParts{board, options, movement, sight, commands, presentation, computer,
                                scheduler, f.random}};
};

}  // namespace hexfront::testing
