#pragma once
// What the rules of play tell the match around them: the end-of-match check, the score, unit
// and top panels, the selection, and the lifetime kill counters kept in the settings file. The
// match controller and the command layer implement these; tests record the calls.

#include "platform/tween.h"

namespace hexfront {

class UnitCharacter;

class EndOfMatchCheck {
  public:
    virtual ~EndOfMatchCheck() = default;
    // Called after every capture and every fight in which a unit died.
    virtual void SearchForEndGame() = 0;
};

class PanelsView {
  public:
    virtual ~PanelsView() = default;
    virtual bool IsScorePanelOpen() const = 0;
    virtual void RefreshScorePanel() = 0;
    // The information panel of the selected unit.
    virtual void RefreshUnitsInfoPanel() = 0;
    // Credits and coming income of the current player.
    virtual void RefreshTopPanel() = 0;
};

class SelectionControl {
  public:
    virtual ~SelectionControl() = default;
    virtual void DeselectPreviousSelectedCharacter() = 0;
};

class CameraControl {
  public:
    virtual ~CameraControl() = default;
    // Where the camera glides to next.
    virtual void SetCameraTarget(Vec3 position) = 0;
};

// The four lifetime counters, shown in the main menu and kept between runs.
enum class LifetimeKillCounter { infantry, vehicle, air, navy };

struct LifetimeKills {
    int totalInfantryKills = 0;
    int totalVehicleKills = 0;
    int totalAirills = 0;
    int totalNavyKills = 0;
};

class KillCounterStore {
  public:
    virtual ~KillCounterStore() = default;
    // Writes the counter's new value to the settings file at once ("totalInfantryKills",
    // "totalVehicleKills", "totalAirills", "totalNavyKills").
    virtual void StoreKillCounter(LifetimeKillCounter counter, int value) = 0;
};

// The match around the rules, handed over by the board controller.
struct MatchHooks {
    EndOfMatchCheck& endOfMatch;
    PanelsView& panels;
    SelectionControl& selection;
    CameraControl& camera;
    LifetimeKills& lifetimeKills;
    KillCounterStore& killCounterStore;
};

}  // namespace hexfront
