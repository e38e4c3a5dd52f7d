/*
 * Builds a briefing for each human player of a hot-seat game by comparing the board with a
 * remembered snapshot whenever certain display requests pass through. Look finds the differences
 * in units, bases and credits, and each becomes an event or a sum for the sides that are not in
 * their own turn and can see it. A fight is pieced together from a drop in a unit's attacks, then
 * a hit number, then perhaps a loss. Follow has to come first, since without a map nothing is
 * recorded, and TakeBriefing hands a side's events over and starts it afresh. Requests are passed
 * on in every case.
 */
#include "match/briefing_recorder.h"

#include <charconv>

#include "model/board_registry.h"
#include "model/location.h"
#include "model/unit_character.h"
#include "rules/match_options.h"
#include "rules/sight.h"
#include "rules/sight_lines.h"
#include "turns/map_generator.h"

namespace hexfront {

namespace {

// Headquarters, airstrips and harbours look around them; the other bases see their own cell.
bool LooksAround(const Location& base) {
    const auto type = static_cast<LocationType>(base.locationType);
    return type == LocationType::headquarters || type == LocationType::airstrip ||
           type == LocationType::harbor;
}

// Reads the leading digits of the number's text, so "12" gives 12, while text that starts with a
// plus sign or a letter, or that overflows an int, gives 0.
int DamageOf(const FloatingNumber& number) {
    int damage = 0;
    const char* first = number.text.data();
    const auto [end, error] = std::from_chars(first, first + number.text.size(), damage);
    return error == std::errc{} ? damage : 0;
}

}  // namespace

bool Briefing::IsEmpty() const {
    return events.empty() && summary.unitsLost.empty() && summary.unitsKilled == 0 &&
           summary.basesLost.empty() && summary.basesTaken.empty() && summary.creditsGained == 0 &&
           summary.creditsSpent == 0;
}

// Forget runs first because it also clears map_. The snapshot is not taken here but by the first
// Look in a hot-seat game.
void BriefingRecorder::Follow(const MapGenerator& map) {
    Forget();
    map_ = &map;
}

void BriefingRecorder::Forget() {
    map_ = nullptr;
    looked_ = false;
    units_.clear();
    baseOwners_.clear();
    credits_.clear();
    fight_ = {};
    sides_.clear();
}

// Counts the humans who take part: two humans and a computer player make a hot seat, one human
// against two computers does not. Look asks this each time.
bool BriefingRecorder::IsHotSeat() const {
    if (map_ == nullptr) {
        return false;
    }
    int humans = 0;
    for (const PlayerInfo& player : map_->board.playersInfo) {
        humans += player.WillPlay && player.isHumanPlayer ? 1 : 0;
    }
    return humans >= 2;
}

// While the sequencer runs, nobody is in their own turn, so what happens then is recorded even for
// the player whose index is current. Needs map_ to be set.
bool BriefingRecorder::InOwnTurn(int player) const {
    return !map_->sequencer.IsSequencing() && map_->board.currentHumanPlayerIndexTurn == player;
}

bool BriefingRecorder::OnSide(int player, int owner) const {
    return owner == player || map_->board.OwnerIsAllyOf(player, owner);
}

// Fills the snapshot without reporting anything, so what already stands on the board is not news.
// It appends to baseOwners_ and credits_, which relies on Forget having emptied them.
void BriefingRecorder::TakeFirstLook() {
    const BoardRegistry& board = map_->board;
    looked_ = true;
    for (std::size_t slot = 0; slot < board.playersInfo.size(); ++slot) {
        const PlayerInfo& player = board.playersInfo[slot];
        if (player.WillPlay && player.isHumanPlayer) {
            // The index operator creates the side's entry. Player numbers start at 1, so slot 0 is
            // player 1, which leaves 0 free for no owner.
            sides_[static_cast<int>(slot) + 1];
        }
    }
    for (const auto& unit : board.listOfUnitsCharacters) {
        // Entries are keyed by the object's address, so a unit object that is reused for a new
        // unit is compared with what it was before.
        UnitSeen& seen = units_[unit.get()];
        seen.active = unit->isUnitGroupActive;
        seen.onBoard = StandsOnTheBoard(*unit);
        seen.point = unit->myPoint;
        seen.owner = unit->belongToPlayer;
        seen.unitId = unit->UNIT_ID;
        seen.health = unit->currentHealth;
        seen.attacks = unit->NumberOfAttacks;
    }
    for (const auto& base : board.listOfLocations) {
        baseOwners_.push_back(base->belongToPlayer);
    }
    for (const PlayerInfo& player : board.playersInfo) {
        credits_.push_back(player.currentCredits);
    }
}

// Units are compared before bases, so a step onto a base is listed ahead of its capture. Changes
// between two looks are seen only as their net result.
void BriefingRecorder::Look() {
    if (map_ == nullptr || !IsHotSeat()) {
        return;
    }
    if (!looked_) {
        TakeFirstLook();
        return;
    }
    for (const auto& unit : map_->board.listOfUnitsCharacters) {
        const auto found = units_.find(unit.get());
        if (found == units_.end()) {
            // A new object: a unit recruited or arrived where no old one could be reused.
            LookAtUnit(*unit, units_[unit.get()]);
        } else {
            LookAtUnit(*unit, found->second);
        }
    }
    LookAtBases();
    LookAtCredits();
}

// The branches exclude each other: a unit is lost, appears or moves in one look. All of them need
// the old values, so seen is overwritten only at the end.
void BriefingRecorder::LookAtUnit(const UnitCharacter& unit, UnitSeen& seen) {
    const bool active = unit.isUnitGroupActive;
    const bool onBoard = StandsOnTheBoard(unit);
    const HexPoint point = unit.myPoint;
    if (seen.active && !active) {
        Lost(unit, seen);
    } else if (!seen.active && active) {
        // Sight is marked stale before Sees is asked, so the new unit's own view counts for its
        // side and allies.
        SideChanged(unit.belongToPlayer);
        for (auto& [player, side] : sides_) {
            if (!InOwnTurn(player) && onBoard && Sees(player, point)) {
                Append(player,
                       BriefingEvent{
                           BriefingEventKind::recruit, unit.belongToPlayer, unit.UNIT_ID, {point}});
            }
        }
    } else if (active && (seen.point != point || seen.onBoard != onBoard)) {
        // A carried unit rides along unseen; boarding and unloading show as a step.
        if (seen.onBoard || onBoard) {
            Moved(unit, seen.onBoard ? seen.point : point, point);
        }
    }
    // Fewer attacks than before, say 2 down to 1, means the unit has just attacked; a refill is
    // ignored. The new Fight has no target until Hit names one, and it copies point, owner and id
    // so that later changes to the unit don't alter it.
    if (active && unit.NumberOfAttacks < seen.attacks && onBoard) {
        fight_ = Fight{&unit, point, unit.belongToPlayer, unit.UNIT_ID};
    }
    seen.active = active;
    seen.onBoard = onBoard;
    seen.point = point;
    seen.owner = unit.belongToPlayer;
    seen.unitId = unit.UNIT_ID;
    seen.health = unit.currentHealth;
    seen.attacks = unit.NumberOfAttacks;
}

// Adds a step to each side's briefing, with only the ends that side can see. Both ends are judged
// by the sight after the step, as the unit's side is marked stale first.
void BriefingRecorder::Moved(const UnitCharacter& unit, HexPoint from, HexPoint to) {
    SideChanged(unit.belongToPlayer);
    for (auto& [player, side] : sides_) {
        if (InOwnTurn(player)) {
            continue;
        }
        std::vector<HexPoint> cells;
        for (const HexPoint point : {from, to}) {
            if (Sees(player, point)) {
                cells.push_back(point);
            }
        }
        if (cells.empty()) {
            continue;
        }
        auto& events = side.briefing.events;
        const auto open = side.openMoves.find(&unit);
        // A move is extended only while it is still the side's last event. With its index at 2 and
        // three events, the step joins it; once an attack has made it four, a new move begins,
        // which keeps the events in order.
        if (open != side.openMoves.end() && open->second + 1 == events.size()) {
            std::vector<HexPoint>& path = events.back().cells;
            for (const HexPoint point : cells) {
                // A step starts where the last one ended, so that cell is not repeated: A to B
                // followed by B to C gives A, B, C.
                if (path.back() != point) {
                    path.push_back(point);
                }
            }
            continue;
        }
        Append(player, BriefingEvent{BriefingEventKind::move, unit.belongToPlayer, unit.UNIT_ID,
                                     std::move(cells)});
        // Append pushed onto the same vector that events refers to, so the last index is the new
        // move.
        side.openMoves[&unit] = events.size() - 1;
    }
}

// Completes the fight that LookAtUnit opened, so a look has to come before it. Each hit number
// gives an attack event of its own.
void BriefingRecorder::Hit(const UnitCharacter& unit, int damage) {
    if (fight_.attacker == nullptr || fight_.attacker == &unit) {
        // The answer of the unit attacked: its loss or survival tells the rest.
        return;
    }
    fight_.target = &unit;
    fight_.targetPoint = unit.myPoint;
    fight_.targetOwner = unit.belongToPlayer;
    fight_.targetId = unit.UNIT_ID;
    for (auto& [player, side] : sides_) {
        if (InOwnTurn(player)) {
            continue;
        }
        const bool attackerSeen = Sees(player, fight_.attackerPoint);
        const bool targetSeen = Sees(player, fight_.targetPoint);
        if (!attackerSeen && !targetSeen) {
            continue;
        }
        // A side learns only about the end it sees: an unseen attacker leaves its player and unit
        // at their defaults, and an unseen target also hides the damage.
        BriefingEvent event;
        event.kind = BriefingEventKind::attack;
        if (attackerSeen) {
            event.player = fight_.attackerOwner;
            event.unitId = fight_.attackerId;
            event.cells.push_back(fight_.attackerPoint);
        }
        if (targetSeen) {
            event.otherPlayer = fight_.targetOwner;
            event.otherUnitId = fight_.targetId;
            event.damage = damage;
            event.cells.push_back(fight_.targetPoint);
        }
        Append(player, std::move(event));
    }
}

// Works from the values before the loss, since the unit object may already have changed. The
// killer is the attacker, unless the attacker itself fell, in which case it is the target that
// answered.
void BriefingRecorder::Lost(const UnitCharacter& unit, const UnitSeen& before) {
    SideChanged(before.owner);
    // The one who hit it, or for a passenger the one who hit its transport.
    const bool wasAttacker = fight_.attacker == &unit && fight_.target != nullptr;
    const int killerOwner = wasAttacker ? fight_.targetOwner : fight_.attackerOwner;
    const int killerId = wasAttacker ? fight_.targetId : fight_.attackerId;
    const HexPoint killerPoint = wasAttacker ? fight_.targetPoint : fight_.attackerPoint;
    const bool fought = fight_.attacker != nullptr && fight_.target != nullptr;
    for (auto& [player, side] : sides_) {
        if (InOwnTurn(player)) {
            continue;
        }
        const bool killerSeen = fought && Sees(player, killerPoint);
        // The totals don't depend on seeing the lost unit: an owner counts every loss, with the
        // killer unknown if out of sight, and the killer's owner counts the kill.
        if (before.owner == player) {
            side.briefing.summary.unitsLost.push_back(
                BriefingLoss{before.unitId, killerSeen ? killerId : kUnknownUnit});
        } else if (fought && killerOwner == player) {
            ++side.briefing.summary.unitsKilled;
        }
        // A passenger was not on the board, so it goes into the owner's losses without an event of
        // its own.
        if (before.onBoard && (before.owner == player || Sees(player, before.point))) {
            BriefingEvent event{
                BriefingEventKind::loss, before.owner, before.unitId, {before.point}};
            if (killerSeen) {
                event.otherPlayer = killerOwner;
                event.otherUnitId = killerId;
            }
            Append(player, std::move(event));
        }
    }
}

// Owners are remembered by position in the list. A base beyond the remembered ones starts as owned
// by 0, so it is reported as taken if it already has an owner.
void BriefingRecorder::LookAtBases() {
    const auto& bases = map_->board.listOfLocations;
    baseOwners_.resize(bases.size(), 0);
    for (std::size_t i = 0; i < bases.size(); ++i) {
        const Location& base = *bases[i];
        const int before = baseOwners_[i];
        const int owner = base.belongToPlayer;
        if (before == owner) {
            continue;
        }
        baseOwners_[i] = owner;
        // Both the old and the new owner's sides see differently now, so both are marked before
        // Sees is asked below.
        SideChanged(before);
        SideChanged(owner);
        for (auto& [player, side] : sides_) {
            if (InOwnTurn(player)) {
                continue;
            }
            BriefingSummary& summary = side.briefing.summary;
            if (before == player) {
                summary.basesLost.push_back(&base);
            }
            if (owner == player) {
                summary.basesTaken.push_back(&base);
            }
            // Its own base it always knows about; the others when the cell is in sight.
            if (before == player || owner == player || Sees(player, base.myPoint)) {
                BriefingEvent event{
                    BriefingEventKind::capture, owner, kUnknownUnit, {base.myPoint}};
                event.otherPlayer = before;
                event.base = &base;
                Append(player, std::move(event));
            }
        }
    }
}

// Income counts at any time, spending only in the player's own turn. The remembered amount is
// updated first, even for players without a side, so that no change is counted twice.
void BriefingRecorder::LookAtCredits() {
    const auto& players = map_->board.playersInfo;
    credits_.resize(players.size(), 0);
    for (std::size_t slot = 0; slot < players.size(); ++slot) {
        const int now = players[slot].currentCredits;
        const int change = now - credits_[slot];
        credits_[slot] = now;
        const auto side = sides_.find(static_cast<int>(slot) + 1);
        if (change == 0 || side == sides_.end()) {
            continue;
        }
        BriefingSummary& summary = side->second.briefing.summary;
        if (change > 0) {
            summary.creditsGained += change;
        } else if (InOwnTurn(side->first)) {
            // The change is negative here, so subtracting it adds: a fall from 100 to 70 is -30
            // and raises creditsSpent by 30.
            summary.creditsSpent -= change;
        }
    }
}

// Marks the owner's side and its allies for a new sight, which Sees works out when next asked.
// Several changes in a row thus cost one rebuild. Owner 0 affects nobody.
void BriefingRecorder::SideChanged(int owner) {
    for (auto& [player, side] : sides_) {
        if (owner != 0 && OnSide(player, owner)) {
            side.sightStale = true;
        }
    }
}

// A cell off the board is never seen, and without fog every cell on it is. Callers pass players
// taken from sides_, as the index operator below would otherwise add a side.
bool BriefingRecorder::Sees(int player, HexPoint point) {
    const BoardRegistry& board = map_->board;
    const WalkableCell* target = board.GetCellWithPoint(point);
    if (target == nullptr) {
        return false;
    }
    if (!map_->Context().options.hasFogOfwar) {
        return true;
    }
    Side& side = sides_[player];
    if (side.sightStale) {
        side.sightStale = false;
        side.sight.assign(board.grid.size(), 0);
        const auto mark = [&](HexPoint p) {
            if (const WalkableCell* cell = board.GetCellWithPoint(p)) {
                side.sight[static_cast<std::size_t>(cell->numberInGrid)] = 1;
            }
        };
        for (const auto& unit : board.listOfUnitsCharacters) {
            if (OnSide(player, unit->belongToPlayer)) {
                for (const HexPoint p : map_->sight.ViewOfUnit(*unit)) {
                    mark(p);
                }
            }
        }
        for (const auto& base : board.listOfLocations) {
            if (!OnSide(player, base->belongToPlayer)) {
                continue;
            }
            const HexPoint from = base->myPoint;
            for (const RangeEntry& entry :
                 CellsWithin(board.shape, from, LooksAround(*base) ? kBaseSightRange : 0)) {
                // Neighbouring cells are seen without a ray; from distance 2 on, the ray from the
                // base has to reach the cell.
                if (HexDistance(from, entry.point) <= 1 ||
                    map_->sight.CheckIfCellCanBeTargetUsingRaycast(from, entry.point)) {
                    mark(entry.point);
                }
            }
        }
    }
    const auto index = static_cast<std::size_t>(target->numberInGrid);
    return index < side.sight.size() && side.sight[index] != 0;
}

void BriefingRecorder::Append(int player, BriefingEvent event) {
    sides_[player].briefing.events.push_back(std::move(event));
}

// Looks once more so that the latest changes are included. A player without a side gets an empty
// briefing.
Briefing BriefingRecorder::TakeBriefing(int player) {
    Look();
    const auto side = sides_.find(player);
    if (side == sides_.end()) {
        return {};
    }
    Briefing taken = std::move(side->second.briefing);
    side->second.briefing = {};
    // The indices point into the events just handed over. Left in place, an old index 0 could
    // match the first new event and add a step to an attack.
    side->second.openMoves.clear();
    return taken;
}

// ---- The screen's requests, passed on
// ------------------------------------------------------------

TaskHandle BriefingRecorder::GlideUnitTo(UnitCharacter& unit, Vec3 position, double seconds) {
    // The look comes before the request is passed on, so the change is recorded before the display
    // acts on it.
    Look();
    return presentation_.GlideUnitTo(unit, position, seconds);
}

void BriefingRecorder::SetMovingAnimation(UnitCharacter& unit, bool moving) {
    Look();
    presentation_.SetMovingAnimation(unit, moving);
}

// Passed on without a look, like the other requests below that don't call Look; a change made by
// then waits for the next look.
void BriefingRecorder::SetMovingSounds(UnitCharacter& unit, MovingSound sound) {
    presentation_.SetMovingSounds(unit, sound);
}

void BriefingRecorder::SetUnitSprites(UnitCharacter& unit) {
    Look();
    presentation_.SetUnitSprites(unit);
}

void BriefingRecorder::RefreshActionPointsDisplay(UnitCharacter& unit) {
    Look();
    presentation_.RefreshActionPointsDisplay(unit);
}

void BriefingRecorder::HideOrderPanels() {
    presentation_.HideOrderPanels();
}

void BriefingRecorder::PlayRadarDetectionSound() {
    presentation_.PlayRadarDetectionSound();
}

void BriefingRecorder::PlayClickSound() {
    presentation_.PlayClickSound();
}

void BriefingRecorder::PlayNotAvailableSound() {
    presentation_.PlayNotAvailableSound();
}

void BriefingRecorder::PlayOutOfAmmoSound() {
    presentation_.PlayOutOfAmmoSound();
}

void BriefingRecorder::PlayEffect(PoolEffect effect, HexPoint cell, float raise) {
    Look();
    battle_.PlayEffect(effect, cell, raise);
}

void BriefingRecorder::PlaySound(BattleSound sound) {
    battle_.PlaySound(sound);
}

void BriefingRecorder::ShowHitNumber(const UnitCharacter& unit, const FloatingNumber& number) {
    // This look has to come before Hit: it finds the attack just spent and so names the attacker
    // the damage belongs to.
    Look();
    if (map_ != nullptr && looked_) {
        Hit(unit, DamageOf(number));
    }
    battle_.ShowHitNumber(unit, number);
}

void BriefingRecorder::ShowHealNumber(const UnitCharacter& unit, const FloatingNumber& number) {
    Look();
    battle_.ShowHealNumber(unit, number);
}

void BriefingRecorder::PlayFigureState(UnitCharacter& unit, int figure, std::string_view state) {
    battle_.PlayFigureState(unit, figure, state);
}

void BriefingRecorder::ShowMuzzleFlash(UnitCharacter& unit) {
    battle_.ShowMuzzleFlash(unit);
}

TaskHandle BriefingRecorder::FireCruiseMissile(const UnitCharacter& unit, Vec3 target,
                                               float timeFactor, int curveDivisor) {
    return battle_.FireCruiseMissile(unit, target, timeFactor, curveDivisor);
}

void BriefingRecorder::PlayRepairAnimation(UnitCharacter& engineer, std::string_view state) {
    battle_.PlayRepairAnimation(engineer, state);
}

void BriefingRecorder::SetRoadTiles() {
    // A road clears the forest or hill it was built on: the sides may see further.
    for (auto& [player, side] : sides_) {
        // Only marks the sight, so it also works with no map followed, when there are no sides.
        side.sightStale = true;
    }
    battle_.SetRoadTiles();
}

}  // namespace hexfront
