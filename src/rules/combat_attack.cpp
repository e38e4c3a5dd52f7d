// The two strikes: the attack with its answer, and the cruise missile.

#include <algorithm>
#include <optional>

#include "model/board_registry.h"
#include "model/unit_action.h"
#include "platform/random.h"
#include "rules/attack_animations.h"
#include "rules/battle_sink.h"
#include "rules/combat.h"
#include "rules/combat_values.h"
#include "rules/match_options.h"
#include "rules/movement.h"
#include "rules/presentation_sink.h"
#include "rules/sight.h"

namespace hexfront {

// The copy holds references to the board, scheduler and the rest, so those objects must outlive
// this part.
CombatPart::CombatPart(const ActionParts& parts) : parts_(parts) {}

// The task keeps both units by reference across its wait, so neither may be destroyed while it
// runs.
TaskHandle CombatPart::AttackEnemyUnit(UnitCharacter& unit, UnitCharacter& engagedUnit) {
    return parts_.scheduler.Start(AttackUnit(unit, engagedUnit), &unit);
}

TaskHandle CombatPart::AttackEnemyWithCruiseMissile(UnitCharacter& unit,
                                                    UnitCharacter& engagedUnit) {
    return parts_.scheduler.Start(AttackUnitWithCruiseMissile(unit, engagedUnit), &unit);
}

// The qualified name is needed because this member hides the free function of the same name. Each
// call rolls anew, so a strike must call it once and keep the result. It draws from `random`,
// leaving `cosmetic` to the pictures.
int CombatPart::GetDefendingBonus(const UnitCharacter& unit) {
    return hexfront::GetDefendingBonus(unit, CellCover(parts_.board, unit.myPoint), parts_.random);
}

// The move cells are held once, in the movement part, for whichever unit is selected. Without the
// check, an attack by some other unit would wipe the cells of the selected one.
void HidePossibleMovesOfSelected(const ActionParts& parts, const UnitCharacter& unit) {
    if (parts.commands.SelectedUnit() == &unit) {
        parts.movement.HidePossiblePointsOfMove();
        parts.movement.pointsOfPossibleMove.clear();
    }
}

// One attack a turn in the catalogue, so in practice every attack ends the unit's turn; a kind
// with several attacks keeps moving until its last one.
void CombatPart::SpendAttack(UnitCharacter& unit) {
    bool turnOver = false;
    if (unit.MaxNumberOfAttacks < 2 || unit.NumberOfAttacks <= 0 || unit.NumberOfMoves <= 0) {
        turnOver = true;
    } else {
        --unit.NumberOfAttacks;
        turnOver = unit.NumberOfAttacks == 0;
    }
    if (turnOver) {
        unit.NumberOfAttacks = 0;
        unit.NumberOfMoves = 0;
        HidePossibleMovesOfSelected(parts_, unit);
    }
}

void CombatPart::ShowOverOtherCell(UnitCharacter& unit, const UnitCharacter& engagedUnit) {
    if (engagedUnit.myPoint != unit.myPoint && !unit.IsNavalUnit()) {
        parts_.presentation.SetUnitSprites(unit);
    }
}

void CombatPart::FaceToward(UnitCharacter& unit, const UnitCharacter& other) {
    unit.facingSide = IsMoveLeftOrRight(parts_.board.layout, unit.myPoint, other.myPoint) ? 1 : 0;
}

// Whether the human side sees a shot fired from `shown`'s cell: its own and its allies' units
// other than the attacker count.
bool CombatPart::HumanSideSees(const UnitCharacter& attacker, const UnitCharacter& shown) const {
    return parts_.sight.OtherPlayerOrAlliedCharsHaveThisPoint(&attacker, shown.myPoint);
}

// Used for both directions of an exchange: for the answer the caller swaps the arguments, so
// `unit` is the one firing and the cell looked up is the one being hit.
void CombatPart::StartAttackAnimations(UnitCharacter& unit, UnitCharacter& engagedUnit) {
    parts_.scheduler.Start(
        AttackAnimations(unit, engagedUnit, parts_.board.GetCellWithPoint(engagedUnit.myPoint),
                         AnimationParts{parts_.battle, parts_.cosmetic}),
        &unit);
}

// Everything that decides the fight happens before the wait: action points, rolls, health and
// ammunition. Code that looks at the units while the shots play already sees the reduced health,
// but a dead unit leaves the board only in ApplyBattleOutcome.
Task CombatPart::AttackUnit(UnitCharacter& unit, UnitCharacter& engagedUnit) {
    // Being a local of the coroutine, the step lasts through the wait and the outcome until the
    // task ends.
    const ActionStep step(unit);
    const MatchOptions& options = parts_.options;
    // Lowered before anything can start an animation; the wait at the end watches this flag.
    unit.hasFinishedAttackAnimations = false;
    SpendAttack(unit);
    parts_.presentation.RefreshActionPointsDisplay(unit);

    BattleOutcome outcome;
    // An attack of 6 with 2 points blocked does 4 damage. A defender with 10 health drops to 6 and
    // may answer; one with 4 would drop to 0 and may not.
    outcome.totalDamageDoneToDefender =
        DamageOfStrike(GetAttack(unit, engagedUnit), GetDefendingBonus(engagedUnit));
    ShowOverOtherCell(unit, engagedUnit);
    // The answer is fired with the defender's strength before this attack's damage.
    const int counterAttack = GetAttack(engagedUnit, unit);
    // This must run before ammunition is taken, as the check reads what the defender has now. The
    // attacker's own defence is rolled only when there is an answer, so an unanswered attack draws
    // fewer random numbers.
    if (ThisUnitMatchesMyAttackRangeAndCallAttack(unit, engagedUnit, options.unlimitedAmmo) &&
        engagedUnit.currentHealth - outcome.totalDamageDoneToDefender > 0) {
        outcome.wasAttackedBack = true;
        outcome.totalDamageDoneToAttacker = DamageOfStrike(counterAttack, GetDefendingBonus(unit));
    }
    engagedUnit.currentHealth -= outcome.totalDamageDoneToDefender;
    // Each side pays one round for its own shot, the defender only if it fired.
    if (!options.unlimitedAmmo) {
        unit.currentAmmo = std::max(0, unit.currentAmmo - 1);
        if (outcome.wasAttackedBack) {
            engagedUnit.currentAmmo = std::max(0, engagedUnit.currentAmmo - 1);
        }
    }
    if (outcome.wasAttackedBack) {
        unit.currentHealth -= outcome.totalDamageDoneToAttacker;
    }
    // Stored before the wait so LastOutcome can be read while the shots still play. The task goes
    // on with its local copy, as another attack may overwrite the member meanwhile.
    lastOutcome_ = outcome;

    // On a shared cell there is no side to turn to, and naval units are not turned.
    if (engagedUnit.myPoint != unit.myPoint && !unit.IsNavalUnit()) {
        FaceToward(unit, engagedUnit);
    }
    if (outcome.wasAttackedBack && !engagedUnit.IsNavalUnit()) {
        FaceToward(engagedUnit, unit);
    }

    const bool humanAttacks = unit.belongToPlayer == parts_.board.currentHumanPlayerIndexTurn;
    const bool everythingShown = humanAttacks || !options.hasFogOfwar;
    if (everythingShown || HumanSideSees(unit, unit)) {
        StartAttackAnimations(unit, engagedUnit);
    } else {
        // With no animation started, nothing else here would raise the flag and the wait below
        // would not end.
        unit.hasFinishedAttackAnimations = true;
    }
    // The answer is judged by the defender's cell, not the attacker's, so under fog the human may
    // be shown one of the two shots without the other.
    if (outcome.wasAttackedBack) {
        if (everythingShown || HumanSideSees(unit, engagedUnit)) {
            engagedUnit.hasFinishedAttackAnimations = false;
            StartAttackAnimations(engagedUnit, unit);
        } else {
            engagedUnit.hasFinishedAttackAnimations = true;
        }
    }

    // Only the attacker's flag is awaited; the defender's animation may still be running when the
    // outcome is applied.
    co_await WaitUntil([&unit] { return unit.hasFinishedAttackAnimations; });
    ApplyBattleOutcome(unit, engagedUnit, outcome);
}

// No answer is worked out, so `wasAttackedBack` stays false and ApplyBattleOutcome shows a number
// over the target alone.
Task CombatPart::AttackUnitWithCruiseMissile(UnitCharacter& unit, UnitCharacter& engagedUnit) {
    const ActionStep step(unit);
    unit.hasFinishedAttackAnimations = false;
    // Both are zeroed directly rather than through SpendAttack: a missile ends the turn even for a
    // kind with several attacks.
    unit.NumberOfAttacks = 0;
    unit.NumberOfMoves = 0;
    if (!parts_.options.unlimitedAmmo) {
        // Ammunition stops at zero: a unit with 10 left ends with 0, not -5.
        unit.currentAmmo = std::max(0, unit.currentAmmo - kCruiseMissileAmmo);
    }
    HidePossibleMovesOfSelected(parts_, unit);
    parts_.presentation.RefreshActionPointsDisplay(unit);

    BattleOutcome outcome;
    // The strength ignores the attacker's wounds and veterancy, but the target still rolls its
    // defence: with 3 points blocked it loses 7.
    outcome.totalDamageDoneToDefender =
        DamageOfStrike(kCruiseMissileAttack, GetDefendingBonus(engagedUnit));
    ShowOverOtherCell(unit, engagedUnit);
    engagedUnit.currentHealth -= outcome.totalDamageDoneToDefender;
    lastOutcome_ = outcome;

    const Vec2 world = parts_.board.layout.ToWorld(engagedUnit.myPoint);
    // Unlike an ordinary attack, this animation starts whatever the fog and the human side's
    // sight.
    parts_.scheduler.Start(
        CruiseMissileAttackAnimations(unit, engagedUnit, Vec3{world.x, world.y, 0.0f},
                                      HexDistance(unit.myPoint, engagedUnit.myPoint),
                                      AnimationParts{parts_.battle, parts_.cosmetic}),
        &unit);
    co_await WaitUntil([&unit] { return unit.hasFinishedAttackAnimations; });
    ApplyBattleOutcome(unit, engagedUnit, outcome);
}

void CombatPart::ApplyBattleOutcome(UnitCharacter& unit, UnitCharacter& engagedUnit,
                                    const BattleOutcome& outcome) {
    // The defender's number floats even when it is 0; the attacker's needs an answer that did
    // damage.
    SetHitNumber(engagedUnit, outcome.totalDamageDoneToDefender);
    if (outcome.wasAttackedBack && outcome.totalDamageDoneToAttacker > 0) {
        SetHitNumber(unit, outcome.totalDamageDoneToAttacker);
    }

    const bool attackerDied = unit.currentHealth <= 0;
    const bool defenderDied = engagedUnit.currentHealth <= 0;
    // Experience goes to a survivor that killed. An answer requires the defender to outlive the
    // strike, so a fight normally kills one side at most.
    if (!attackerDied && defenderDied) {
        UpdateXpAfterKill(unit);
    } else if (attackerDied && !defenderDied) {
        UpdateXpAfterKill(engagedUnit);
    }

    parts_.presentation.RefreshActionPointsDisplay(unit);
    parts_.presentation.RefreshActionPointsDisplay(engagedUnit);
    // This holds when SpendAttack left the unit attacks and moves; its targets are then worked out
    // afresh for the next attack.
    if (unit.belongToPlayer == parts_.board.currentHumanPlayerIndexTurn &&
        parts_.commands.SelectedUnit() == &unit && unit.NumberOfAttacks > 0 &&
        unit.NumberOfMoves > 0) {
        parts_.commands.SetPossibleTargetPointsFrom(unit);
    }

    if (defenderDied) {
        CountKill(unit, engagedUnit);
    }
    if (attackerDied) {
        CountKill(engagedUnit, unit);
    }
    // Comes after CountKill so that an open panel shows the new kills and losses.
    if (parts_.hooks.panels.IsScorePanelOpen()) {
        parts_.hooks.panels.RefreshScorePanel();
    }

    RefreshAfterBattle(unit);
    RefreshAfterBattle(engagedUnit);
    // The search runs after both units were refreshed, so the dead are already switched off when
    // it looks at the board.
    if (attackerDied || defenderDied) {
        parts_.hooks.endOfMatch.SearchForEndGame();
    }
}

// A side without player info is skipped, yet the lifetime counters are still tried. Passengers
// lost with a transport do not pass through here and so add no kills or losses.
void CombatPart::CountKill(const UnitCharacter& killer, const UnitCharacter& killed) {
    if (PlayerInfo* owner = parts_.board.GetPlayerInfo(killer.belongToPlayer)) {
        ++owner->kills;
    }
    if (PlayerInfo* owner = parts_.board.GetPlayerInfo(killed.belongToPlayer)) {
        ++owner->losses;
    }
    KillCounterAChievemnets(killer, killed);
}

}  // namespace hexfront
