#pragma once
// How fast the computer players' turns play on screen. The match clock always steps by the same
// fixed frame; the speed only decides how many of those steps one screen frame runs. So the
// match goes exactly the same way at every speed and only what the player watches changes.

#include <functional>

namespace hexfront {

class BoardRegistry;
class Scheduler;

// Stored under "computerTurnSpeed" by number.
enum class ComputerTurnSpeed {
    full = 0,           // every wait at its real length
    fightsICanSee = 1,  // what the human side cannot see takes no time, the rest double speed
    instant = 2,        // no waits: the board shows the outcome
};
inline constexpr int kComputerTurnSpeedCount = 3;

// A stored number read back; anything unknown plays at full speed.
ComputerTurnSpeed ComputerTurnSpeedFromSetting(int stored);
// The dictionary key of the speed's name in the options.
const char* ComputerTurnSpeedTextKey(ComputerTurnSpeed speed);

// Whether the human side sees something happen right now: a unit on screen in the middle of its
// action.
bool SeenUnitIsActing(const BoardRegistry& board);

class TurnPace {
  public:
    // Clock steps one screen frame may run at most when nothing is shown, so a frame stays short
    // even on the largest boards; the rest follows in the next frames.
    static constexpr int kMostStepsPerFrame = 1200;
    // Visible moves and fights at "fights I can see" play at this speed.
    static constexpr int kSeenFightsSpeedUp = 2;

    struct Watch {
        std::function<bool()> computerPlaying;  // a computer player's turn is running
        std::function<bool()> somethingSeen;    // the human side is watching an action
    };

    explicit TurnPace(Watch watch) : watch_(std::move(watch)) {}

    void SetSpeed(ComputerTurnSpeed speed) { speed_ = speed; }
    ComputerTurnSpeed Speed() const { return speed_; }
    // The hurry key: the rest of the running computer turn plays instantly.
    void Hurry();
    bool IsHurried() const { return hurried_; }

    // One screen frame of `seconds`: steps the match clock as the speed allows. Gives the number
    // of clock steps it ran.
    int Advance(Scheduler& scheduler, double seconds);

  private:
    ComputerTurnSpeed SpeedNow() const;

    Watch watch_;
    ComputerTurnSpeed speed_ = ComputerTurnSpeed::full;
    bool hurried_ = false;
    double owed_ = 0.0;
};

}  // namespace hexfront
