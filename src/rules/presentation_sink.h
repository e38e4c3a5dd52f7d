#pragma once
// What the rules of play ask of the screen and the speakers: sounds, glides and small display
// refreshes. The presentation implements it; tests record it. The rules write the plain view
// state of cells, units and bases themselves and call this only for what moves or makes a noise.

#include "platform/task.h"
#include "platform/tween.h"

namespace hexfront {

class UnitCharacter;

// The sound a unit makes while it walks, chosen by the first cell it enters.
enum class MovingSound { openGround = 0, forest = 1 };

class PresentationSink {
  public:
    virtual ~PresentationSink() = default;

    // Glides the unit's picture to a world position; the walk waits for the returned task.
    virtual TaskHandle GlideUnitTo(UnitCharacter& unit, Vec3 position, double seconds) = 0;
    virtual void SetMovingAnimation(UnitCharacter& unit, bool moving) = 0;
    virtual void SetMovingSounds(UnitCharacter& unit, MovingSound sound) = 0;
    // Redraws the unit's pictures after its facing changed.
    virtual void SetUnitSprites(UnitCharacter& unit) = 0;
    // The move, attack and fuel counters shown on and beside the unit.
    virtual void RefreshActionPointsDisplay(UnitCharacter& unit) = 0;
    // A human order hides the unit's option panel and the tile selection marker.
    virtual void HideOrderPanels() = 0;
    virtual void PlayRadarDetectionSound() = 0;
    // Answers to a pressed order button: accepted, refused, or refused for want of ammunition.
    virtual void PlayClickSound() = 0;
    virtual void PlayNotAvailableSound() = 0;
    virtual void PlayOutOfAmmoSound() = 0;
};

}  // namespace hexfront
