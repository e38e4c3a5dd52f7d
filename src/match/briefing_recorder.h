#pragma once
// What each human of a hot-seat match saw of the other players' turns, written down as it
// happens so it can be shown to him when his own turn comes round again.
//
// The recorder stands between the board and the screen: every walking step, fight and effect
// the rules ask of the screen passes through it unchanged, and at each of them it compares the
// board with what it last saw. From the difference it writes the moves, attacks, captures, new
// units and losses, and keeps for each human side only what that side could see at that moment:
// an event is seen when a cell it touches lay in the side's sight (the cells the side's units and
// bases see, its allies' included; everything with fog of war off). A move keeps the cells of its
// path the side saw the unit stand on or leave. The side's own losses and bases are always
// known; who killed its unit is known only when the killer's cell was in sight.
//
// It only reads the board: no order, no draw from the rules' random source, no task of its own.

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/hex_grid.h"
#include "rules/battle_sink.h"
#include "rules/presentation_sink.h"

namespace hexfront {

class BoardRegistry;
class Location;
class MapGenerator;

enum class BriefingEventKind { move, attack, capture, recruit, loss };

inline constexpr int kUnknownUnit = -1;

struct BriefingEvent {
    BriefingEventKind kind = BriefingEventKind::move;
    // Who acted: the mover, the attacker, the capturer, the new unit's owner; for a loss the
    // owner of the unit lost. 0 when not seen (an attacker out of sight).
    int player = 0;
    int unitId = kUnknownUnit;
    // A move: the seen cells of its path, in order. An attack: the attacker's cell when seen,
    // then the target's when seen. The others: their one cell.
    std::vector<HexPoint> cells;
    // An attack: the target's owner and kind (unknown when out of sight) and the damage done (-1
    // when out of sight). A capture: the base's owner before.
    int otherPlayer = 0;
    int otherUnitId = kUnknownUnit;
    int damage = -1;
    const Location* base = nullptr;  // a capture
};

struct BriefingLoss {
    int unitId = kUnknownUnit;
    int killerUnitId = kUnknownUnit;  // unknown when the killer was out of sight
};

// What came of the others' turns for one human.
struct BriefingSummary {
    std::vector<BriefingLoss> unitsLost;
    int unitsKilled = 0;  // by his units, answering attacks
    std::vector<const Location*> basesLost;
    std::vector<const Location*> basesTaken;
    int creditsGained = 0;  // since his last turn
    int creditsSpent = 0;   // in his last turn
};

struct Briefing {
    std::vector<BriefingEvent> events;
    BriefingSummary summary;
    bool IsEmpty() const;
};

class BriefingRecorder final : public PresentationSink, public BattleSink {
  public:
    BriefingRecorder(PresentationSink& presentation, BattleSink& battle)
        : presentation_(presentation), battle_(battle) {}

    // The match to watch; nothing is written before. `Forget` lets go of the board.
    void Follow(const MapGenerator& map);
    void Forget();

    // Compares the board with the last look and writes what changed. Called on every request
    // of the rules to the screen, and by the match at the turn changes.
    void Look();
    // The human's turn is announced: what he saw since his last turn is handed out, and his new
    // turn's spending begins to count.
    Briefing TakeBriefing(int player);
    // Two or more humans play.
    bool IsHotSeat() const;

    // PresentationSink
    TaskHandle GlideUnitTo(UnitCharacter& unit, Vec3 position, double seconds) override;
    void SetMovingAnimation(UnitCharacter& unit, bool moving) override;
    void SetMovingSounds(UnitCharacter& unit, MovingSound sound) override;
    void SetUnitSprites(UnitCharacter& unit) override;
    void RefreshActionPointsDisplay(UnitCharacter& unit) override;
    void HideOrderPanels() override;
    void PlayRadarDetectionSound() override;
    void PlayClickSound() override;
    void PlayNotAvailableSound() override;
    void PlayOutOfAmmoSound() override;

    // BattleSink
    void PlayEffect(PoolEffect effect, HexPoint cell, float raise) override;
    void PlaySound(BattleSound sound) override;
    void ShowHitNumber(const UnitCharacter& unit, const FloatingNumber& number) override;
    void ShowHealNumber(const UnitCharacter& unit, const FloatingNumber& number) override;
    void PlayFigureState(UnitCharacter& unit, int figure, std::string_view state) override;
    void ShowMuzzleFlash(UnitCharacter& unit) override;
    TaskHandle FireCruiseMissile(const UnitCharacter& unit, Vec3 target, float timeFactor,
                                 int curveDivisor) override;
    void PlayRepairAnimation(UnitCharacter& engineer, std::string_view state) override;
    void SetRoadTiles() override;

  private:
    struct UnitSeen {
        bool active = false;
        bool onBoard = false;  // active and not carried
        HexPoint point{};
        int owner = 0;
        int unitId = 0;
        int health = 0;
        int attacks = 0;
    };
    // The fight under way: the last unit that spent an attack, and whom it hit.
    struct Fight {
        const UnitCharacter* attacker = nullptr;
        HexPoint attackerPoint{};
        int attackerOwner = 0;
        int attackerId = kUnknownUnit;
        const UnitCharacter* target = nullptr;
        HexPoint targetPoint{};
        int targetOwner = 0;
        int targetId = kUnknownUnit;
    };
    struct Side {
        Briefing briefing;
        // Where each unit's move stands in the events, while it goes on.
        std::unordered_map<const UnitCharacter*, std::size_t> openMoves;
        std::vector<std::uint8_t> sight;  // by cell index
        bool sightStale = true;
    };

    void TakeFirstLook();
    void LookAtUnit(const UnitCharacter& unit, UnitSeen& seen);
    void LookAtBases();
    void LookAtCredits();
    void Hit(const UnitCharacter& unit, int damage);
    void Lost(const UnitCharacter& unit, const UnitSeen& before);
    void Moved(const UnitCharacter& unit, HexPoint from, HexPoint to);
    // Whether the human's own turn is running: then he writes nothing down.
    bool InOwnTurn(int player) const;
    bool OnSide(int player, int owner) const;
    bool Sees(int player, HexPoint point);
    void SideChanged(int owner);
    void Append(int player, BriefingEvent event);

    PresentationSink& presentation_;
    BattleSink& battle_;
    const MapGenerator* map_ = nullptr;
    bool looked_ = false;
    std::unordered_map<const UnitCharacter*, UnitSeen> units_;
    std::vector<int> baseOwners_;
    std::vector<int> credits_;
    Fight fight_;
    std::map<int, Side> sides_;  // by human player number
};

}  // namespace hexfront
