/*
 * Turns a parsed map source into a board, saves such a board as a map document and draws it as
 * text. The compiler goes over the source's directives in several passes, one sort of object at a
 * time, and repeats a directive for each copy of the map's symmetry, working out cell and player
 * for each. Later passes ask the board what earlier ones put there, so their order matters.
 * Problems are gathered on the way and reported together, and a board is handed out only if there
 * are none. Random draws are seeded from the source, so they repeat from run to run.
 */
#include "map_compiler.h"

#include <algorithm>
#include <system_error>

#include "mapdoc/map_saving.h"
#include "model/unit_catalogue.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/text_lookup.h"
#include "rules/movement_costs.h"

namespace hexfront::mapsrc {
namespace {

// The name's own seed when the source gives none, so every map draws its own identities.
std::uint64_t SeedOf(const MapSource& source) {
    if (source.hasSeed) {
        return source.seed;
    }
    // Mixes in one byte after another, wrapping at 64 bits as unsigned arithmetic does. Renaming a
    // map that has no seed of its own therefore changes its draws.
    std::uint64_t hash = 1469598103934665603ULL;
    for (const char c : source.name) {
        // Without the cast a byte above 127 would be negative where char is signed, and the same
        // name would give another seed there.
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

// The name's "nP - " prefix, or 0 without one.
int PlayersOfName(const std::string& name) {
    // The length is tested first so that the indexing stays in range, and something must follow
    // the prefix: "4P - Delta" gives 4, while "4P - " alone and "9P - Delta" give 0.
    if (name.size() > 5 && name[0] >= '1' && name[0] <= '8' && name.compare(1, 4, "P - ") == 0) {
        return name[0] - '0';
    }
    return 0;
}

// The catalogue kind as a spawner's list numbers it, or -1 for a kind no spawner sends.
int SpawnIndexOf(int unitId) {
    // Catalogue ids have gaps and spawner numbers do not: 0..14 stay, 20..33 become 15..28, 50..59
    // become 29..38, and the four single kinds below take 39..42. Kind 42 has no number.
    if (unitId >= 0 && unitId <= 14) {
        return unitId;
    }
    if (unitId >= 20 && unitId <= 33) {
        return unitId - 5;
    }
    if (unitId >= 50 && unitId <= 59) {
        return unitId - 21;
    }
    switch (unitId) {
        case 40:
            return 39;
        case 41:
            return 40;
        case 43:
            return 41;
        case 44:
            return 42;
        default:
            return -1;
    }
}

// Good for one Run: the board is moved out at the end, and the gathered starts and problems are
// not cleared. It keeps a reference to the source, which must outlive it.
class Compiler {
  public:
    // Two streams from one seed, made different by the xor. Terrain, bases and spawners draw from
    // cosmetic_, so adding some does not disturb the draws that settle scattered cells and units.
    Compiler(const MapSource& source, int seatShift)
        : source_(source),
          seatShift_(seatShift),
          draw_(SeedOf(source)),
          cosmetic_(SeedOf(source) ^ 0x5bd1e995ULL) {}

    Result<BoardRegistry> Run() {
        if (const Status made = board_.CreateCells(source_.side); !made) {
            return Result<BoardRegistry>::Failure(made.error());
        }
        for (const auto& cell : board_.grid) {
            SetGround(*cell, source_.ground);
        }
        // Terrain goes in source order, so each directive acts on what earlier ones left. Water
        // painted over a forest replaces it, while a forest painted over water leaves the water as
        // it is.
        ForEach([&](const Directive& d) { return d.isPaint && d.painter != Painter::road; },
                [&](const Directive& d, int copy, int) { Paint(d, copy); });
        ForEach(
            [](const Directive& d) {
                return !d.isPaint && (d.placement.kind == PlacementKind::base ||
                                      d.placement.kind == PlacementKind::start);
            },
            [&](const Directive& d, int copy, int player) { PlaceBase(d, copy, player); });
        // Roads wait until the other paint is done, wherever they stand in the source, so a
        // mountain or forest written further down cannot cover them.
        ForEach([](const Directive& d) { return d.isPaint && d.painter == Painter::road; },
                [&](const Directive& d, int copy, int) { Paint(d, copy); });
        ForEach(
            [](const Directive& d) {
                return !d.isPaint && d.placement.kind == PlacementKind::spawner;
            },
            [&](const Directive& d, int copy, int player) { PlaceSpawner(d, copy, player); });
        PlaceStarts();
        // Units come last because finding a cell for them asks for terrain, harbours, bases and
        // spawners, which must all be in place by then.
        ForEach(
            [](const Directive& d) {
                return !d.isPaint && (d.placement.kind == PlacementKind::unit ||
                                      d.placement.kind == PlacementKind::army);
            },
            [&](const Directive& d, int copy, int player) { PlaceUnits(d, copy, player); });
        if (!problems_.empty()) {
            // Each problem ends in a newline; the last one is dropped so that the caller can add
            // its own.
            problems_.pop_back();
            return Result<BoardRegistry>::Failure(source_.name + ":\n" + problems_);
        }
        return std::move(board_);
    }

  private:
    // Calls `apply` for each wanted directive and copy with the seat that owns the copy. It also
    // sets two members the callee relies on: CellsOf reads scattered_, and Problem reads line_.
    template <typename Wanted, typename Apply>
    void ForEach(Wanted wanted, Apply apply) {
        for (const Directive& d : source_.directives) {
            if (!wanted(d)) {
                continue;
            }
            // Scattered cells are drawn once, so every player's share gets the same pattern.
            scattered_.clear();
            if (d.isPaint && d.shape.kind == ShapeKind::scatter) {
                // One draw for each cell of the disc that is on the board. Units draw from the
                // same stream later, so changing a scatter's radius changes what they draw too.
                for (const HexPoint p : Disc(d.shape.points[0], d.shape.radius, 0)) {
                    if (draw_.Range(0, 100) < d.shape.percent) {
                        scattered_.push_back(p);
                    }
                }
            }
            const int copies = d.once ? 1 : source_.symmetry;
            // Moved seats take the lists with them: the copies go in from the one the first
            // seat now holds, so the document lists the players' objects in seat order, as the
            // map would have been written from that seat.
            const int first =
                copies == PlayersOfName(source_.name) ? copies - seatShift_ % copies : 0;
            for (int step = 0; step < copies; ++step) {
                const int copy = (first + step) % copies;
                // Players count from 1, so the sum is made from 0: under a symmetry of 4, player 3
                // in copy 2 gives (2 + 2) % 4 + 1 = 1. A directive applied once keeps the player
                // it names.
                const int player = copies == 1 ? d.player : (d.player - 1 + copy) % copies + 1;
                line_ = d.line;
                apply(d, copy, Seat(player));
            }
        }
    }

    // Someone outside the name's player count, such as 0, keeps his number, and so does everyone
    // when the name gives no count. Otherwise seats wrap: with six players and a shift of 3,
    // player 5 gets seat 2.
    int Seat(int player) const {
        const int players = PlayersOfName(source_.name);
        if (players == 0 || player < 1 || player > players) {
            return player;
        }
        return (player - 1 + seatShift_) % players + 1;
    }

    HexPoint Turn(HexPoint p, int copy) const { return SymmetricPoint(p, source_.symmetry, copy); }
    // A hexagon has twelve turns and mirrorings onto itself, and neither 5 nor 8 divides 12, so
    // copies for these counts cannot all fall exactly on cells.
    bool ExactSymmetry() const { return source_.symmetry != 5 && source_.symmetry != 8; }

    void Problem(const std::string& what) {
        problems_ += "line " + std::to_string(line_) + ": " + what + "\n";
    }
    static std::string At(HexPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

    // The cells of the disc about the copy's centre that are on the board.
    std::vector<HexPoint> Disc(HexPoint centre, int radius, int copy) const {
        std::vector<HexPoint> cells;
        const HexPoint c = Turn(centre, copy);
        // Cells come in the order of the board's points, not by distance. Scatter draws and army
        // placement both follow this order, so changing it changes the maps made.
        for (const HexPoint p : board_.shape.Points()) {
            if (HexDistance(p, c) <= radius) {
                cells.push_back(p);
            }
        }
        return cells;
    }

    // Discs and rings keep to the board, but the points of lines and cell lists are turned as
    // given and may lie off it, which the caller has to test for. A line with fewer than two
    // points gives no cells.
    std::vector<HexPoint> CellsOf(const Shape& shape, int copy) const {
        std::vector<HexPoint> cells;
        switch (shape.kind) {
            case ShapeKind::disc:
                return Disc(shape.points[0], shape.radius, copy);
            case ShapeKind::ring:
                for (const HexPoint p : Disc(shape.points[0], shape.radius, copy)) {
                    if (HexDistance(p, Turn(shape.points[0], copy)) == shape.radius) {
                        cells.push_back(p);
                    }
                }
                return cells;
            case ShapeKind::line:
                // An exact symmetry turns the line's cells, so every copy is the same line; a
                // rounded one turns the corners instead, so that the road stays unbroken.
                for (std::size_t i = 0; i + 1 < shape.points.size(); ++i) {
                    if (ExactSymmetry()) {
                        for (const HexPoint p : LineOfCells(shape.points[i], shape.points[i + 1])) {
                            cells.push_back(Turn(p, copy));
                        }
                        continue;
                    }
                    for (const HexPoint p : LineOfCells(Turn(shape.points[i], copy),
                                                        Turn(shape.points[i + 1], copy))) {
                        cells.push_back(p);
                    }
                }
                return cells;
            case ShapeKind::cells:
                for (const HexPoint p : shape.points) {
                    cells.push_back(Turn(p, copy));
                }
                return cells;
            case ShapeKind::scatter:
                for (const HexPoint p : scattered_) {
                    cells.push_back(Turn(p, copy));
                }
                return cells;
        }
        return cells;
    }

    // Whatever is neither desert nor fallout counts as grassland.
    void SetGround(WalkableCell& cell, int ground) {
        if (ground == kDesert) {
            cell.SetDesert(cosmetic_);
        } else if (ground == kFallout) {
            cell.SetFallout(cosmetic_);
        } else {
            cell.SetGrassland(cosmetic_);
        }
    }

    void Paint(const Directive& d, int copy) {
        for (const HexPoint p : CellsOf(d.shape, copy)) {
            WalkableCell* cell = board_.GetCellWithPoint(p);
            if (cell == nullptr) {
                continue;  // shapes may reach past the edge of the board
            }
            // Read before the switch changes the cell. Forest fails the first of the two tests
            // below, hill the second, and woodhill passes both; on water, a mountain or a hole
            // neither does anything.
            const bool land = !cell->hasRiver && !cell->isMountain && cell->IsPartOfMap;
            switch (d.painter) {
                case Painter::grass:
                    cell->ResetValues(board_.roads, cosmetic_);
                    break;
                case Painter::forest:
                case Painter::woodhill:
                case Painter::hill:
                    // Woods and hills grow on land only; a wooded hill is both.
                    if (land && d.painter != Painter::forest) {
                        cell->SetHill(0, cosmetic_);
                    }
                    if (land && d.painter != Painter::hill) {
                        cell->SetForest(0, cosmetic_);
                    }
                    break;
                case Painter::mountain:
                    cell->ResetValues(board_.roads, cosmetic_);
                    cell->SetMountain(cosmetic_);
                    break;
                case Painter::water:
                    cell->ResetValues(board_.roads, cosmetic_);
                    cell->SetWater(0, board_.roads, cosmetic_);
                    break;
                case Painter::road: {
                    // Remembered before the reset and set again after it, so that a road across
                    // water keeps the river under it.
                    const bool water = cell->hasRiver;
                    // Lines may cross and copies may overlap, so a cell can come up again; its
                    // road is then left alone.
                    if (cell->hasRoad) {
                        break;
                    }
                    cell->ResetValues(board_.roads, cosmetic_);
                    if (water) {
                        cell->SetWater(0, board_.roads, cosmetic_);
                    }
                    cell->SetRoad(board_.roads);
                    break;
                }
                case Painter::hole:
                    cell->RemoveTile(board_.roads, cosmetic_);
                    break;
                // The three ground painters do not reset the cell, while grass above does, however
                // alike the names are.
                case Painter::grassland:
                    SetGround(*cell, kGrassland);
                    break;
                case Painter::desert:
                    SetGround(*cell, kDesert);
                    break;
                case Painter::fallout:
                    SetGround(*cell, kFallout);
                    break;
            }
        }
    }

    // The cell of a placement, or none (with the reason) when it is off the board or taken.
    WalkableCell* FreeCellFor(HexPoint p) {
        WalkableCell* cell = board_.GetCellWithPoint(p);
        if (cell == nullptr) {
            Problem("cell " + At(p) + " is off the board");
            return nullptr;
        }
        if (board_.HasLocationWithPoint(p) || board_.HasSpawnerWithThePoint(p)) {
            Problem("cell " + At(p) + " already holds a base or a spawner");
            return nullptr;
        }
        return cell;
    }

    // Serves plain bases and starts alike. A start also leaves its player, cell and line for
    // PlaceStarts, as the markers can go in only once all are known. If the cell is refused
    // nothing is recorded, so a complaint about the starts may follow the one about the cell.
    void PlaceBase(const Directive& d, int copy, int player) {
        const Placement& placement = d.placement;
        const HexPoint p = Turn(placement.point, copy);
        if (FreeCellFor(p) == nullptr) {
            return;
        }
        Location* base = board_.AddLocation(placement.locationType, p, cosmetic_);
        if (placement.owned) {
            base->belongToPlayer = player;
        }
        if (placement.kind == PlacementKind::start) {
            starts_.push_back({player, p, d.line});
        }
    }

    // Reads only the first kind of the list, which must therefore not be empty. The spawner stores
    // the kind's number in its own list, not the catalogue id: kind 20 goes in as 15.
    void PlaceSpawner(const Directive& d, int copy, int player) {
        const Placement& placement = d.placement;
        const int index = SpawnIndexOf(placement.unitKinds[0]);
        if (index < 0) {
            Problem("no spawner sends unit kind " + std::to_string(placement.unitKinds[0]));
            return;
        }
        const HexPoint p = Turn(placement.point, copy);
        if (FreeCellFor(p) == nullptr) {
            return;
        }
        SpawnerPoint* spawner = board_.AddUnitSpawner(p, cosmetic_);
        spawner->unit_spawn_ID = index;
        spawner->start_after_x_turns = placement.spawnAfter;
        spawner->spawn_every_x_turn = placement.spawnEvery;
        spawner->spawn_limit = placement.spawnLimit;
        spawner->belongToPlayer = player;
    }

    // The markers go in by player, so position n is the n-th player's and its base is his.
    void PlaceStarts() {
        std::sort(starts_.begin(), starts_.end(),
                  [](const Start& a, const Start& b) { return a.player < b.player; });
        const KeysAsTexts texts;
        for (std::size_t i = 0; i < starts_.size(); ++i) {
            line_ = starts_[i].line;
            // After sorting, entry i must be player i + 1, which catches gaps and doubles alike:
            // players 1, 3 fail at the second entry and 1, 2, 2 at the third.
            if (starts_[i].player != static_cast<int>(i) + 1) {
                Problem("start positions must be one per player 1.." +
                        std::to_string(starts_.size()) + ", found player " +
                        std::to_string(starts_[i].player) + " at " + At(starts_[i].point));
            }
            board_.AddPlayerStatPos(starts_[i].point, texts);
        }
        line_ = 0;
        const int wanted = PlayersOfName(source_.name);
        if (wanted != 0 && wanted != static_cast<int>(starts_.size())) {
            Problem("the name says " + std::to_string(wanted) + " players, the map has " +
                    std::to_string(starts_.size()) + " start positions");
        }
    }

    // The air is a layer of its own: an aircraft asks only that no other one is there, whatever
    // the terrain or the unit below. Ships and land units share the ground layer and shut each
    // other out. A hole takes no unit at all.
    bool CanStand(const UnitKind& kind, HexPoint p) const {
        const WalkableCell* cell = board_.GetCellWithPoint(p);
        if (cell == nullptr || !cell->IsPartOfMap) {
            return false;
        }
        switch (kind.typeOfUnit) {
            case TypeOfUnit::aircraft:
                return !board_.HasAirUnitHere(p);
            case TypeOfUnit::naval:
                return NavalTerrainAllowsMove(*cell, board_.HasHarbor(p)) &&
                       !board_.HasGroundUnitHere(p);
            default:
                return GroundTerrainAllowsMove(*cell) && !board_.HasGroundUnitHere(p);
        }
    }

    void PlaceUnit(const UnitKind& kind, HexPoint p, int player) {
        UnitCharacter* unit = board_.AddUnit(kind.id, p, draw_);
        unit->belongToPlayer = player;
    }

    // A unit directive puts its kinds on the very cell named, so a second ground unit in the same
    // list is refused. An army spreads outwards from the cell. A kind that fails is reported and
    // the rest are still placed.
    void PlaceUnits(const Directive& d, int copy, int player) {
        const Placement& placement = d.placement;
        const HexPoint centre = Turn(placement.point, copy);
        for (const int id : placement.unitKinds) {
            const UnitKind* kind = FindUnitKind(id);
            if (kind == nullptr) {
                Problem("no unit kind " + std::to_string(id));
                continue;
            }
            if (placement.kind == PlacementKind::unit) {
                if (!CanStand(*kind, centre)) {
                    Problem("unit kind " + std::to_string(id) + " cannot stand on " + At(centre));
                    continue;
                }
                PlaceUnit(*kind, centre, player);
                continue;
            }
            // An army keeps its bases' cells free for recruits, nearest cells first. The cells
            // are taken in the first copy's order and turned, so every copy's army stands alike.
            bool placed = false;
            // Each disc contains the smaller ones, whose cells have all been refused by then, so
            // the first fit is among the nearest. Cells of a hexagon with side 10 are at most 18
            // apart, and the radius goes up to 19, so the search covers the board before it gives
            // up.
            for (int radius = 1; radius < 2 * source_.side && !placed; ++radius) {
                for (const HexPoint first : Disc(placement.point, radius, 0)) {
                    const HexPoint p = Turn(first, copy);
                    if (!board_.HasLocationWithPoint(p) && !board_.HasSpawnerWithThePoint(p) &&
                        CanStand(*kind, p)) {
                        PlaceUnit(*kind, p, player);
                        placed = true;
                        break;
                    }
                }
            }
            if (!placed) {
                Problem("no room near " + At(centre) + " for unit kind " + std::to_string(id));
            }
        }
    }

    // Keeps the line because a complaint about starts comes after ForEach has moved on. The player
    // is the seat after any shift.
    struct Start {
        int player = 0;
        HexPoint point;
        int line = 0;
    };

    const MapSource& source_;
    int seatShift_ = 0;
    BoardRegistry board_;
    GameRandom draw_;
    GameRandom cosmetic_;
    // The current scatter directive's cells as drawn for the first copy; CellsOf turns them for
    // the others.
    std::vector<HexPoint> scattered_;
    std::vector<Start> starts_;
    std::string problems_;
    int line_ = 0;
};

}  // namespace

// A negative shift counts as none, and one beyond the player count wraps: with four players, 5
// does the same as 1.
Result<BoardRegistry> CompileMap(const MapSource& source, int seatShift) {
    return Compiler(source, std::max(0, seatShift)).Run();
}

// Compiles before it touches the disk, so a source with problems leaves an existing document as it
// was.
Status WriteMapDocument(const MapSource& source, const std::filesystem::path& folder,
                        int seatShift) {
    // The name is joined to `folder` below, and a slash or ".." would lead to some other place.
    if (source.name.find('/') != std::string::npos || source.name.starts_with('.')) {
        return Status::Failure("'" + source.name + "' cannot name a file of the maps folder");
    }
    Result<BoardRegistry> board = CompileMap(source, seatShift);
    if (!board) {
        return Status::Failure(board.error());
    }
    // The game's writer saves into a data folder's "Maps/" with ".txt"; a staging folder beside
    // the target holds it until it is renamed to the built-in map's plain name.
    const std::filesystem::path staging = folder / (".staging-" + source.name);
    std::error_code ignored;
    // Clears what an interrupted run may have left under the same name.
    std::filesystem::remove_all(staging, ignored);
    const DataFolder data(staging);
    const KeyValueStore store(data);
    Status saved = SaveMapInFile(store, board.value(), source.name);
    if (saved) {
        std::error_code moved;
        std::filesystem::rename(staging / EditorMapPath(source.name), folder / source.name, moved);
        if (moved) {
            saved = Status::Failure((folder / source.name).string() + ": " + moved.message());
        }
    }
    // Done after success and failure alike; by now a good document has been moved out. An error
    // here does not change the status returned.
    std::filesystem::remove_all(staging, ignored);
    return saved;
}

// Rows run from the highest y down. A cell takes two characters and a row is indented by |y|
// blanks, so neighbouring rows are half a cell apart, as on a hex board.
std::string PreviewBoard(const BoardRegistry& board) {
    std::string text;
    const int s = board.mapWidth;
    for (int y = s - 1; y >= 1 - s; --y) {
        text += std::string(static_cast<std::size_t>(std::abs(y)), ' ');
        // The bounds keep x + y on the board as well: with side 3, row 2 runs from -2 to 0 and row
        // 0 from -2 to 2.
        for (int x = std::max(1 - s, 1 - s - y); x <= std::min(s - 1, s - 1 - y); ++x) {
            const HexPoint p{x, y};
            const WalkableCell& c = *board.GetCellWithPoint(p);
            // The first match wins, so a bridge has to be asked for before the road and the river
            // that its cell may also have.
            char symbol = c.hasBridge      ? '#'
                          : c.hasRoad      ? '='
                          : c.hasRiver     ? '~'
                          : c.isMountain   ? '^'
                          : c.hasHill      ? (c.hasForest ? 'F' : 'h')
                          : c.hasForest    ? 'f'
                          : !c.IsPartOfMap ? ' '
                                           : '.';
            if (const Location* base = board.GetLocationWithPoint(p)) {
                // The type is an index into six letters and must stay within 0..5; a new type of
                // base needs a letter here.
                symbol = "HACBPS"[base->locationType];
            }
            if (board.HasSpawnerWithThePoint(p)) {
                symbol = '!';
            }
            // A start's number covers whatever was chosen before it, while a unit shows only on a
            // bare cell, so that it hides no terrain, base or spawner.
            if (const PlayerStartPos* start = board.GetPlayerStartPosWithPoint(p)) {
                symbol = static_cast<char>('0' + start->playerPositionNumber);
            } else if (const UnitCharacter* unit = board.GetAnyUnitWithPoint(p);
                       unit != nullptr && symbol == '.') {
                symbol = 'u';
            }
            text += symbol;
            text += ' ';
        }
        text += '\n';
    }
    return text;
}

}  // namespace hexfront::mapsrc
