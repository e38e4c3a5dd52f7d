/*
 * Turns each screen frame into a number of fixed clock steps, chosen by the speed setting, the
 * hurry flag and what the watch callbacks report. Time not yet played is carried from frame to
 * frame in owed_.
 */
#include "match/turn_speed.h"

#include "model/board_registry.h"
#include "model/unit_character.h"
#include "platform/task.h"

namespace hexfront {

ComputerTurnSpeed ComputerTurnSpeedFromSetting(int stored) {
    // The cast relies on the speeds being numbered from 0 without gaps, up to the count.
    if (stored < 0 || stored >= kComputerTurnSpeedCount) {
        return ComputerTurnSpeed::full;
    }
    return static_cast<ComputerTurnSpeed>(stored);
}

const char* ComputerTurnSpeedTextKey(ComputerTurnSpeed speed) {
    switch (speed) {
        case ComputerTurnSpeed::full:
            return "computerTurnSpeedFull";
        case ComputerTurnSpeed::fightsICanSee:
            return "computerTurnSpeedSeen";
        case ComputerTurnSpeed::instant:
            return "computerTurnSpeedInstant";
    }
    return "computerTurnSpeedFull";
}

bool SeenUnitIsActing(const BoardRegistry& board) {
    for (const auto& unit : board.listOfUnitsCharacters) {
        if (unit->isUnitGroupActive && unit->actionStepsRunning > 0 &&
            unit->view.spriteGroupShown) {
            return true;
        }
    }
    return false;
}

void TurnPace::Hurry() {
    // A press outside a computer turn is dropped, so it cannot hurry a later one.
    if (watch_.computerPlaying()) {
        hurried_ = true;
    }
}

ComputerTurnSpeed TurnPace::SpeedNow() const {
    if (!watch_.computerPlaying()) {
        return ComputerTurnSpeed::full;
    }
    return hurried_ ? ComputerTurnSpeed::instant : speed_;
}

int TurnPace::Advance(Scheduler& scheduler, double seconds) {
    int steps = 0;
    const auto step = [&] {
        scheduler.Tick(Scheduler::kFixedStep);
        ++steps;
    };
    owed_ += seconds;
    while (steps < kMostStepsPerFrame) {
        // Asked again before every step, since a step can end the turn or bring an action into
        // view.
        const ComputerTurnSpeed speed = SpeedNow();
        const bool unwatched =
            speed == ComputerTurnSpeed::instant ||
            (speed == ComputerTurnSpeed::fightsICanSee && !watch_.somethingSeen());
        if (unwatched) {
            owed_ = 0.0;  // the frame's time went on the unwatched play
            step();
            continue;
        }
        // Watched time: real time, or faster for the fights the player sees.
        const double factor = speed == ComputerTurnSpeed::fightsICanSee ? kSeenFightsSpeedUp : 1;
        // The small tolerance lets a frame that rounding left just short of a step still run it.
        if (owed_ * factor < Scheduler::kFixedStep * 0.999) {
            break;
        }
        step();
        // At double speed a step costs half its time, so one step's worth of real time runs two.
        // Any remainder stays owed.
        owed_ -= Scheduler::kFixedStep / factor;
    }
    if (!watch_.computerPlaying()) {
        hurried_ = false;
    }
    return steps;
}

}  // namespace hexfront
