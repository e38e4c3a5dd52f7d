#pragma once
// A fight between two units, and what follows from it. The whole outcome (damage both ways,
// whether the defender answers, ammunition spent) is settled the moment the attack starts; the
// firing animations then play; once the attacker's animation has ended the numbers float up
// and experience, kills and losses, deaths and the end-of-match check follow. The cruise missile
// goes the same two ways without an answer. Deaths (and the passengers dying with their
// transport), the damage smoke and the lifetime kill counters belong here too.

#include "model/model_types.h"
#include "platform/task.h"
#include "rules/match_hooks.h"

namespace hexfront {

class BattleSink;
class BoardRegistry;
class CommandView;
class GameRandom;
class MovementPart;
class PresentationSink;
class SightPart;
class UnitCharacter;
struct MatchOptions;

// The fixed strength of a cruise missile, what it costs in ammunition, and its damage number.
inline constexpr int kCruiseMissileAttack = 10;
inline constexpr int kCruiseMissileAmmo = 15;
inline constexpr Color kHitNumberColour{0.74f, 0.0f, 0.08f, 1.0f};
inline constexpr int kFloatingNumberFontSize = 25;

// Everything the unit actions (fights, supply, transport, recruitment) touch, owned by the board
// controller.
struct ActionParts {
    BoardRegistry& board;
    const MatchOptions& options;
    SightPart& sight;
    MovementPart& movement;
    CommandView& commands;
    PresentationSink& presentation;
    BattleSink& battle;
    MatchHooks hooks;
    Scheduler& scheduler;
    GameRandom& random;    // defence rolls
    GameRandom& cosmetic;  // firing states, crater pictures
};

// What an exchange came to, fixed when it starts.
struct BattleOutcome {
    int totalDamageDoneToDefender = 0;
    int totalDamageDoneToAttacker = 0;
    bool wasAttackedBack = false;
};

// The vehicle and aircraft smoke that shows how hurt a unit is.
void SetEffectsOfDamage(UnitCharacter& unit);
// A unit whose turn is over shows no move cells: hides and forgets them when it is selected.
void HidePossibleMovesOfSelected(const ActionParts& parts, const UnitCharacter& unit);

class CombatPart {
  public:
    explicit CombatPart(const ActionParts& parts);

    // The human's attack order: starts the attack task on the attacker.
    TaskHandle AttackEnemyUnit(UnitCharacter& unit, UnitCharacter& engagedUnit);
    TaskHandle AttackEnemyWithCruiseMissile(UnitCharacter& unit, UnitCharacter& engagedUnit);
    // The tasks themselves; computer players await `AttackUnit` directly.
    Task AttackUnit(UnitCharacter& unit, UnitCharacter& engagedUnit);
    Task AttackUnitWithCruiseMissile(UnitCharacter& unit, UnitCharacter& engagedUnit);

    // The unit's defence roll, with the cover of its cell for infantry.
    int GetDefendingBonus(const UnitCharacter& unit);

    // After a fight: a dead unit leaves the board (with its passengers and its death effects),
    // a living one shows its smoke.
    void RefreshAfterBattle(UnitCharacter& unit);
    // A transport that dies takes every passenger with it, uncounted.
    void KillAllUnitsBeingTransported(UnitCharacter& transport);
    // The lifetime counters of the human side, raised by the classes of killer and killed.
    void KillCounterAChievemnets(const UnitCharacter& unit, const UnitCharacter& engagedUnit);
    void SetHitNumber(const UnitCharacter& unit, int hitValue);

    // What the last attack started came to.
    const BattleOutcome& LastOutcome() const { return lastOutcome_; }

  private:
    void SpendAttack(UnitCharacter& unit);
    void ShowOverOtherCell(UnitCharacter& unit, const UnitCharacter& engagedUnit);
    bool HumanSideSees(const UnitCharacter& attacker, const UnitCharacter& shown) const;
    void StartAttackAnimations(UnitCharacter& unit, UnitCharacter& engagedUnit);
    void FaceToward(UnitCharacter& unit, const UnitCharacter& other);
    // Step two of both kinds of strike.
    void ApplyBattleOutcome(UnitCharacter& unit, UnitCharacter& engagedUnit,
                            const BattleOutcome& outcome);
    void CountKill(const UnitCharacter& killer, const UnitCharacter& killed);
    void RaiseCounter(LifetimeKillCounter counter, int& value);

    ActionParts parts_;
    BattleOutcome lastOutcome_;
};

}  // namespace hexfront
