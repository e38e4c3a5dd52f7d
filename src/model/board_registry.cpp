/*
 * Builds and clears the hexagonal board, and places, finds and removes the bases, spawners and
 * start markers on it. CreateCells has to succeed first, because everything placed goes through
 * GetCellWithPoint and comes back null where there is no cell. Bases and spawners share one
 * placing path that resets the terrain, while start markers leave the cell alone and are
 * renumbered after each change. Lookups walk the lists in order, mostly through one helper that
 * takes a point and a test. The queries about "the player" read currentHumanPlayerIndexTurn, so
 * their answers change with the turn.
 */
#include "model/board_registry.h"

#include <algorithm>
#include <cstddef>

#include "platform/random.h"
#include "platform/text_lookup.h"

namespace hexfront {
namespace {

// Row drawing orders: lower rows draw over higher ones.
constexpr int kBottomRowOrderPerSide = 20;
// A cell's order is 20 * side - 50 * rowFromBottom. With side 3, the row at y = -2 is row 0 and
// gets 60, and the row at y = 0 is row 2 and gets 60 - 100 = -40.
constexpr int kRowOrderStep = 50;

// Destroys at most one object, the earliest on p, and leaves the list alone when there is none.
// The rest keep their relative order, which the numbering of start markers depends on. Pointers to
// the erased object dangle afterwards.
template <typename T>
void EraseFirstOn(std::vector<std::unique_ptr<T>>& list, HexPoint p) {
    const auto it = std::find_if(list.begin(), list.end(), [p](const std::unique_ptr<T>& item) {
        return item->myPoint == p;
    });
    if (it != list.end()) {
        list.erase(it);
    }
}

template <typename T>
T* FirstOn(const std::vector<std::unique_ptr<T>>& list, HexPoint p) {
    for (const auto& item : list) {
        if (item->myPoint == p) {
            return item.get();
        }
    }
    return nullptr;
}

}  // namespace

// The position in this list is what a player slot stores as its colour, so inserting or reordering
// entries recolours the slots that refer to them.
std::vector<Color> DefaultPlayerColors() {
    return {
        {0.85f, 0.15f, 0.15f, 1.0f},  // red
        {0.15f, 0.35f, 0.90f, 1.0f},  // blue
        {0.15f, 0.70f, 0.20f, 1.0f},  // green
        {0.95f, 0.85f, 0.15f, 1.0f},  // yellow
        {0.95f, 0.55f, 0.10f, 1.0f},  // orange
        {0.60f, 0.20f, 0.80f, 1.0f},  // purple
        {0.15f, 0.80f, 0.85f, 1.0f},  // cyan
        {0.95f, 0.45f, 0.70f, 1.0f},  // pink
        {0.95f, 0.95f, 0.95f, 1.0f},  // white
        {0.25f, 0.25f, 0.25f, 1.0f},  // black
    };
}

BoardRegistry::BoardRegistry() : playerPossibleColors(DefaultPlayerColors()) {}

Status BoardRegistry::CreateCells(int side) {
    // Tested before ClearBoard, so a refused side leaves the existing board untouched.
    if (side < 1) {
        return Status::Failure("a board needs a side of at least 1, not " + std::to_string(side));
    }
    ClearBoard();
    shape = HexBoardShape(side);
    mapWidth = side;
    grid.reserve(static_cast<std::size_t>(shape.CellCount()));
    for (int i = 0; i < shape.CellCount(); ++i) {
        auto cell = std::make_unique<WalkableCell>();
        cell->myPoint = shape.PointAt(i);
        // Equal to the cell's position in `grid`. GetCellWithPoint indexes the grid with the
        // number the shape gives, so cells must be appended in exactly this order.
        cell->numberInGrid = i;
        const int rowFromBottom = cell->myPoint.y + side - 1;
        cell->myLayerOrder = kBottomRowOrderPerSide * side - kRowOrderStep * rowFromBottom;
        grid.push_back(std::move(cell));
    }
    // Has to come after ClearBoard, which replaces `roads` with empty lists.
    roads.allEndPointsLocationNumbers = shape.BorderIndices();
    return Status::Ok();
}

void BoardRegistry::ClearBoard() {
    // Units first: bases and players may point at them, never the other way round.
    if (occupancy_ != nullptr) {
        // The index may not have been built yet, hence the null test. It is invalidated before the
        // units go, so that it is not used for units that no longer exist.
        occupancy_->Invalidate();
    }
    listOfUnitsCharacters.clear();
    listOfLocations.clear();
    listOfUnitSpawners.clear();
    listOfPlayerStartPos.clear();
    // The slots themselves survive with their colour and start position. Only the lists that refer
    // to objects of the old board are emptied.
    for (PlayerInfo& player : playersInfo) {
        player.listOfUnits.clear();
        player.listOfBases.clear();
        player.listOfEnemyUnitsOnSight.clear();
    }
    roads = RoadLists{};
    grid.clear();
    shape = HexBoardShape();
    mapWidth = 0;
}

WalkableCell* BoardRegistry::GetCellWithPoint(HexPoint p) const {
    // Without a board the lookup ends here, so no index can reach into an empty grid.
    if (grid.empty()) {
        return nullptr;
    }
    const int index = shape.IndexOf(p);
    return index < 0 ? nullptr : grid[static_cast<std::size_t>(index)].get();
}

// Player numbers start at 1, so player 1 is slot 0 and player 0 means nobody. The result points
// into the vector itself: adding slots to playersInfo may invalidate it, unlike pointers to units
// or bases.
PlayerInfo* BoardRegistry::GetPlayerInfo(int playerNumber) {
    if (playerNumber < 1 || playerNumber > static_cast<int>(playersInfo.size())) {
        return nullptr;
    }
    return &playersInfo[static_cast<std::size_t>(playerNumber - 1)];
}

const PlayerInfo* BoardRegistry::GetPlayerInfo(int playerNumber) const {
    // Casting const away is sound here because the other overload only reads, and the result
    // becomes const again on return.
    return const_cast<BoardRegistry*>(this)->GetPlayerInfo(playerNumber);
}

Color BoardRegistry::GetPlayerColor(int playerNumber) const {
    const PlayerInfo* player = GetPlayerInfo(playerNumber);
    // The null test must stay first, since the colour tests read the slot.
    if (player == nullptr || player->currentColor < 0 ||
        player->currentColor >= static_cast<int>(playerPossibleColors.size())) {
        return Color{};
    }
    return playerPossibleColors[static_cast<std::size_t>(player->currentColor)];
}

// ---- Bases -----------------------------------------------------------------------------------

// Bases and spawners stand on a cell cleared of its terrain, and take its place and order.
template <typename T>
T* BoardRegistry::PlaceOnResetCell(std::vector<std::unique_ptr<T>>& list, HexPoint p,
                                   GameRandom& cosmetic) {
    WalkableCell* cell = GetCellWithPoint(p);
    if (cell == nullptr) {
        return nullptr;
    }
    // Reached only for a cell on the board, so a point off it changes neither terrain nor list.
    // The cell gets the road lists because clearing a road also concerns them.
    cell->ResetValues(roads, cosmetic);
    auto object = std::make_unique<T>();
    object->myPoint = cell->myPoint;
    object->numberInGrid = cell->numberInGrid;
    object->myLayerOrder = cell->myLayerOrder;
    list.push_back(std::move(object));
    // Read back from the list, which now owns the object; `object` is null after the move.
    return list.back().get();
}

// The test is applied together with the point, so a base of another kind earlier in the list does
// not hide a match. With a city and then a harbour on p, HasHarbor is still true, while
// GetLocationWithPoint returns the city.
template <typename Pred>
Location* BoardRegistry::FirstLocationOn(HexPoint p, Pred pred) const {
    for (const auto& location : listOfLocations) {
        if (location->myPoint == p && pred(*location)) {
            return location.get();
        }
    }
    return nullptr;
}

Location* BoardRegistry::GetLocationWithPoint(HexPoint p) const {
    return FirstLocationOn(p, [](const Location&) { return true; });
}

bool BoardRegistry::HasCity(HexPoint p) const {
    return FirstLocationOn(p, [](const Location& l) { return l.isCity(); }) != nullptr;
}

bool BoardRegistry::HasHarbor(HexPoint p) const {
    return FirstLocationOn(p, [](const Location& l) { return l.isHarbor(); }) != nullptr;
}

bool BoardRegistry::HasFortifiedBunker(HexPoint p) const {
    return FirstLocationOn(p, [](const Location& l) { return l.isFortifiedBunker(); }) != nullptr;
}

bool BoardRegistry::HasHeadquarters(HexPoint p) const {
    return FirstLocationOn(p, [](const Location& l) { return l.isHeadquarters(); }) != nullptr;
}

bool BoardRegistry::HasAirstrip(HexPoint p) const {
    return FirstLocationOn(p, [](const Location& l) { return l.isAirstrip(); }) != nullptr;
}

// Ownership is exact: a base of an ally does not count here.
template <typename Pred>
bool BoardRegistry::HasOwnedLocationOn(HexPoint p, int owner, Pred pred) const {
    return FirstLocationOn(p, [owner, &pred](const Location& l) {
               return l.belongToPlayer == owner && pred(l);
           }) != nullptr;
}

bool BoardRegistry::HasPlayerHQWithPoint(HexPoint p) const {
    return HasOwnedLocationOn(p, currentHumanPlayerIndexTurn,
                              [](const Location& l) { return l.isHeadquarters(); });
}

bool BoardRegistry::HasPlayerAirstripWithPoint(HexPoint p) const {
    return HasOwnedLocationOn(p, currentHumanPlayerIndexTurn,
                              [](const Location& l) { return l.isAirstrip(); });
}

bool BoardRegistry::HasPlayerHarborWithPoint(HexPoint p) const {
    return HasOwnedLocationOn(p, currentHumanPlayerIndexTurn,
                              [](const Location& l) { return l.isHarbor(); });
}

bool BoardRegistry::HasPlayerCityOrPowerPlantWithPoint(HexPoint p) const {
    return HasOwnedLocationOn(p, currentHumanPlayerIndexTurn,
                              [](const Location& l) { return l.isCity() || l.isPowerPlant(); });
}

bool BoardRegistry::HasPlayerBunker(HexPoint p) const {
    return HasOwnedLocationOn(p, currentHumanPlayerIndexTurn,
                              [](const Location& l) { return l.isFortifiedBunker(); });
}

// The unit must already stand on p, and the harbour must be its owner's, whoever's turn it is.
bool BoardRegistry::HasHarborWithPointThatBelongsToAndSamePoint(const UnitCharacter& unit,
                                                                HexPoint p) const {
    return unit.myPoint == p && HasOwnedLocationOn(p, unit.belongToPlayer,
                                                   [](const Location& l) { return l.isHarbor(); });
}

bool BoardRegistry::HasAirstripAndBelongsToPlayer(const UnitCharacter& unit) const {
    return HasOwnedLocationOn(unit.myPoint, unit.belongToPlayer,
                              [](const Location& l) { return l.isAirstrip(); });
}

bool BoardRegistry::HasLocationButNotBelongToPlayer(HexPoint p) const {
    return HasLocationButNotBelongToPlayer(currentHumanPlayerIndexTurn, p);
}

// An unowned base counts as well, since the ally rule requires an owner that is someone.
bool BoardRegistry::HasLocationButNotBelongToPlayer(int player, HexPoint p) const {
    return FirstLocationOn(p, [this, player](const Location& l) {
               return l.belongToPlayer != player && !LocationBelongsToAlly(player, l);
           }) != nullptr;
}

// Decided from the cell's own flags alone. A cell that already has a road or a road end is
// refused, as is any point off the board.
bool BoardRegistry::PointCanBuildRoad(HexPoint p) const {
    const WalkableCell* cell = GetCellWithPoint(p);
    return cell != nullptr && !cell->hasRoad && !cell->IsRoadEnd && !cell->isMountain &&
           !cell->hasRiver && !cell->hasHill;
}

Location* BoardRegistry::AddLocation(int locationType, HexPoint p, GameRandom& cosmetic) {
    // The range check relies on strategicPoint being the highest type number; a type added after
    // it would be refused. It runs before placing, so an unknown type does not cost the cell its
    // terrain.
    if (locationType < 0 || locationType > static_cast<int>(LocationType::strategicPoint)) {
        return nullptr;
    }
    Location* location = PlaceOnResetCell(listOfLocations, p, cosmetic);
    if (location != nullptr) {
        // The type must be stored first, because SetLocationAccordingToType is not passed it and
        // works from the object.
        location->locationType = locationType;
        location->SetLocationAccordingToType(cosmetic);
    }
    return location;
}

Location* BoardRegistry::AddHQ(HexPoint p, GameRandom& cosmetic) {
    return AddLocation(static_cast<int>(LocationType::headquarters), p, cosmetic);
}

Location* BoardRegistry::AddAirstrip(HexPoint p, GameRandom& cosmetic) {
    return AddLocation(static_cast<int>(LocationType::airstrip), p, cosmetic);
}

Location* BoardRegistry::AddCity(HexPoint p, GameRandom& cosmetic) {
    return AddLocation(static_cast<int>(LocationType::city), p, cosmetic);
}

Location* BoardRegistry::AddFortifiedBunker(HexPoint p, GameRandom& cosmetic) {
    return AddLocation(static_cast<int>(LocationType::fortifiedBunker), p, cosmetic);
}

Location* BoardRegistry::AddHarbor(HexPoint p, GameRandom& cosmetic) {
    return AddLocation(static_cast<int>(LocationType::harbor), p, cosmetic);
}

Location* BoardRegistry::AddStrategicPoint(HexPoint p, GameRandom& cosmetic) {
    return AddLocation(static_cast<int>(LocationType::strategicPoint), p, cosmetic);
}

// Takes away one base per call. The terrain that was reset when the base was placed does not come
// back.
void BoardRegistry::RemoveLocationHere(HexPoint p) {
    EraseFirstOn(listOfLocations, p);
}

// ---- Spawners --------------------------------------------------------------------------------

SpawnerPoint* BoardRegistry::AddUnitSpawner(HexPoint p, GameRandom& cosmetic) {
    // Null means p is off the board, and nothing has changed then.
    SpawnerPoint* spawner = PlaceOnResetCell(listOfUnitSpawners, p, cosmetic);
    if (spawner != nullptr) {
        spawner->SetSpawner();
    }
    return spawner;
}

void BoardRegistry::RemoveSpawnerHere(HexPoint p) {
    EraseFirstOn(listOfUnitSpawners, p);
}

SpawnerPoint* BoardRegistry::GetSpawnerWithPoint(HexPoint p) const {
    return FirstOn(listOfUnitSpawners, p);
}

// The spawners stay in the list, so point queries still find them.
void BoardRegistry::DisableImagesOfAllSpawners() {
    for (const auto& spawner : listOfUnitSpawners) {
        spawner->HideSpawner();
    }
}

// ---- Start positions -------------------------------------------------------------------------

PlayerStartPos* BoardRegistry::AddPlayerStatPos(HexPoint p, const TextLookup& texts) {
    const WalkableCell* cell = GetCellWithPoint(p);
    if (cell == nullptr) {
        return nullptr;
    }
    auto marker = std::make_unique<PlayerStartPos>();
    marker->myPoint = cell->myPoint;
    marker->numberInGrid = cell->numberInGrid;
    listOfPlayerStartPos.push_back(std::move(marker));
    // The marker is already in the list, so the count is its own number: added to two others, it
    // becomes 3.
    listOfPlayerStartPos.back()->playerPositionNumber = GetNumberOfPlayerPos();
    RefreshPlayerCount(texts);
    return listOfPlayerStartPos.back().get();
}

void BoardRegistry::RemovePlayerStartPosHere(HexPoint p, const TextLookup& texts) {
    // The refresh that follows closes the gap. Removing marker 2 of 1, 2, 3 turns the old 3 into
    // 2.
    EraseFirstOn(listOfPlayerStartPos, p);
    RefreshPlayerCount(texts);
}

void BoardRegistry::RefreshPlayerCount(const TextLookup& texts) {
    const std::string positionWord = texts.GetLocalizedValue("playerPos");
    int number = 0;
    for (const auto& marker : listOfPlayerStartPos) {
        marker->playerPositionNumber = ++number;
        // Word and number are joined without a space, unlike the player count below, so any gap
        // has to come from the localized text.
        marker->view.label = positionWord + std::to_string(number);
    }
    playerCountText =
        texts.GetLocalizedValue("playercount") + " " + std::to_string(GetNumberOfPlayerPos());
}

PlayerStartPos* BoardRegistry::GetPlayerStartPosWithPoint(HexPoint p) const {
    return FirstOn(listOfPlayerStartPos, p);
}

// Matches the slot's startingPos against marker numbers, not list indices. It returns null if the
// current player has no slot or no marker carries that number.
PlayerStartPos* BoardRegistry::GetPlayerStartPosOfMainPlayer() const {
    const PlayerInfo* player = GetPlayerInfo(currentHumanPlayerIndexTurn);
    if (player == nullptr) {
        return nullptr;
    }
    for (const auto& marker : listOfPlayerStartPos) {
        if (marker->playerPositionNumber == player->startingPos) {
            return marker.get();
        }
    }
    return nullptr;
}

// Returns a slot index, not a player number: a result of 2 is player 3. When several slots share
// the position, the lowest one wins.
int BoardRegistry::GetIndexOfPlayerInfoWithStartingPos(int n) const {
    for (std::size_t i = 0; i < playersInfo.size(); ++i) {
        if (playersInfo[i].startingPos == n) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Clears only the visible flag; the markers keep their numbers and still count as start positions.
void BoardRegistry::DisableAllPlayerStartPos() {
    for (const auto& marker : listOfPlayerStartPos) {
        marker->view.shown = false;
    }
}

}  // namespace hexfront
