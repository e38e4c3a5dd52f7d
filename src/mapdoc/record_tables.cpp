#include "mapdoc/record_tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "mapdoc/record_readers.h"
#include "model/location.h"
#include "model/player_start_pos.h"
#include "model/spawner_point.h"
#include "model/unit_character.h"
#include "model/walkable_cell.h"

namespace hexfront {
namespace {

using K = RecordFieldKind;
using TileField = RecordField<WalkableCell, CellPaintContext>;
using UnitField = RecordField<UnitCharacter, GameRandom>;

template <typename>
struct MemberOf;
template <typename Object, typename Value>
struct MemberOf<Value Object::*> {
    using ObjectType = Object;
    using ValueType = Value;
};
// A watched member travels as the value it holds.
template <typename Object, typename Value>
struct MemberOf<Watched<Value> Object::*> {
    using ObjectType = Object;
    using ValueType = Value;
};

// How a member's value travels in a field: a text as a view of the member.
template <typename Value>
using HeldAs = std::conditional_t<std::is_same_v<Value, std::string>, std::string_view, Value>;

template <typename Value>
constexpr RecordFieldKind KindOf() {
    if constexpr (std::is_same_v<Value, bool>) {
        return K::boolean;
    } else if constexpr (std::is_same_v<Value, std::string>) {
        return K::text;
    } else {
        static_assert(std::is_same_v<Value, std::int32_t>);
        return K::integer;
    }
}

// A field's text as a value of the member's type: an integer as its description reads it (none
// when it neither parses nor has a default), a boolean true only for "True", a text unchanged.
template <typename Value>
std::optional<HeldAs<Value>> ReadAs(const RecordFieldSpec& spec, std::string_view text) {
    if constexpr (std::is_same_v<Value, bool>) {
        return ReadBoolField(text);
    } else if constexpr (std::is_same_v<Value, std::string>) {
        return text;
    } else {
        return ReadIntegerField(spec, text);
    }
}

// A member written as it is and read back as it is; its kind follows from its type.
template <auto Member, typename Context = NoReadContext>
constexpr RecordField<typename MemberOf<decltype(Member)>::ObjectType, Context> Stored(
    RecordFieldSpec spec) {
    using Object = typename MemberOf<decltype(Member)>::ObjectType;
    using Value = typename MemberOf<decltype(Member)>::ValueType;
    spec.kind = KindOf<Value>();
    return {spec,
            [](const Object& object) {
                return FieldValue(std::in_place_type<HeldAs<Value>>, object.*Member);
            },
            [](Object& object, std::string_view text, const RecordFieldSpec& field, Context&) {
                if (const std::optional<HeldAs<Value>> value = ReadAs<Value>(field, text)) {
                    object.*Member = Value(*value);
                }
            }};
}

template <typename>
struct ApplyOf;
template <typename Object, typename Value, typename Context>
struct ApplyOf<void (*)(Object&, Value, Context&)> {
    using ContextType = Context;
    using ValueType = Value;
};

// A member written as it is whose reading does more than store it: Apply gets the value read.
template <auto Member, auto Apply>
constexpr auto Applied(RecordFieldSpec spec) {
    using Object = typename MemberOf<decltype(Member)>::ObjectType;
    using Value = typename MemberOf<decltype(Member)>::ValueType;
    using Context = typename ApplyOf<decltype(Apply)>::ContextType;
    static_assert(std::is_same_v<typename ApplyOf<decltype(Apply)>::ValueType, HeldAs<Value>>);
    RecordField<Object, Context> field = Stored<Member, Context>(spec);
    field.read = [](Object& object, std::string_view text, const RecordFieldSpec& stored,
                    Context& context) {
        if (const std::optional<HeldAs<Value>> value = ReadAs<Value>(stored, text)) {
            Apply(object, *value, context);
        }
    };
    return field;
}

// A member written but not read back: the reader takes it elsewhere, or not at all.
template <auto Member, typename Context = NoReadContext>
constexpr RecordField<typename MemberOf<decltype(Member)>::ObjectType, Context> WrittenOnly(
    RecordFieldSpec spec) {
    auto field = Stored<Member, Context>(spec);
    field.read = nullptr;
    return field;
}

// The cell an object stands on, 0 when it does not parse: the board readers place the object by
// it.
constexpr RecordFieldSpec Cell() {
    return {.name = "numberInGrid", .position = 0, .defaultValue = 0};
}

constexpr RecordFieldSpec Statistic(std::string_view name, std::size_t position) {
    return {.name = name, .position = position, .limit = kStatisticLimit};
}

template <typename Object, typename Context, std::size_t N>
constexpr bool InStoredOrder(const std::array<RecordField<Object, Context>, N>& fields) {
    for (std::size_t i = 0; i < N; ++i) {
        if (fields[i].spec.position != i) {
            return false;
        }
    }
    return true;
}

template <typename Object, typename Context, std::size_t N>
constexpr std::array<RecordFieldSpec, N> SpecsOf(
    const std::array<RecordField<Object, Context>, N>& fields) {
    std::array<RecordFieldSpec, N> specs{};
    for (std::size_t i = 0; i < N; ++i) {
        specs[i] = fields[i].spec;
    }
    return specs;
}

// The field indices in the order a reader applies them: those applied first, then the others,
// each in stored order.
template <typename Object, typename Context, std::size_t N>
constexpr std::array<std::size_t, N> ReadingOrderOf(
    const std::array<RecordField<Object, Context>, N>& fields) {
    std::array<std::size_t, N> order{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (fields[i].spec.appliedFirst) {
            order[next++] = i;
        }
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (!fields[i].spec.appliedFirst) {
            order[next++] = i;
        }
    }
    return order;
}

// Tiles. A set terrain flag paints the cell, with the painters' side effects (a road on water
// becomes a bridge; water and roads on the border become ends).

void PaintWater(WalkableCell& cell, CellPaintContext& context) {
    cell.SetWater(0, context.roads, context.cosmetic);
}
void PaintRiverEnd(WalkableCell& cell, CellPaintContext& context) {
    PaintWater(cell, context);
    cell.IsRiverEnd = true;
}
void PaintHill(WalkableCell& cell, CellPaintContext& context) {
    cell.SetHill(0, context.cosmetic);
}
void PaintForest(WalkableCell& cell, CellPaintContext& context) {
    cell.SetForest(0, context.cosmetic);
}
void PaintRoad(WalkableCell& cell, CellPaintContext& context) {
    cell.SetRoad(context.roads);
}
void PaintRoadEnd(WalkableCell& cell, CellPaintContext& context) {
    PaintRoad(cell, context);
    cell.IsRoadEnd = true;
}
void PaintMountain(WalkableCell& cell, CellPaintContext& context) {
    cell.SetMountain(context.cosmetic);
}

template <void (*Paint)(WalkableCell&, CellPaintContext&)>
void WhenSet(WalkableCell& cell, bool set, CellPaintContext& context) {
    if (set) {
        Paint(cell, context);
    }
}

template <auto Member>
constexpr TileField Tile(RecordFieldSpec spec) {
    return Stored<Member, CellPaintContext>(spec);
}

constexpr std::array<TileField, 13> kTileFields = {{
    Tile<&WalkableCell::IsPartOfMap>({.name = "IsPartOfMap", .position = 0}),
    Applied<&WalkableCell::hasRiver, WhenSet<PaintWater>>({.name = "hasRiver", .position = 1}),
    Applied<&WalkableCell::IsRiverEnd, WhenSet<PaintRiverEnd>>(
        {.name = "IsRiverEnd", .position = 2}),
    Applied<&WalkableCell::hasHill, WhenSet<PaintHill>>({.name = "hasHill", .position = 3}),
    Applied<&WalkableCell::hasForest, WhenSet<PaintForest>>({.name = "hasForest", .position = 4}),
    Tile<&WalkableCell::hasBridge>({.name = "hasBridge", .position = 5}),
    Applied<&WalkableCell::hasRoad, WhenSet<PaintRoad>>({.name = "hasRoad", .position = 6}),
    Applied<&WalkableCell::IsRoadEnd, WhenSet<PaintRoadEnd>>({.name = "IsRoadEnd", .position = 7}),
    Applied<&WalkableCell::isMountain, WhenSet<PaintMountain>>(
        {.name = "isMountain", .position = 8}),
    Tile<&WalkableCell::hasMud>({.name = "hasMud", .position = 9}),
    Tile<&WalkableCell::terrainType>({.name = "terrainType", .position = 10}),
    // After the painters, so the saved value wins over the 0 they store.
    Tile<&WalkableCell::usefullValue>({.name = "usefullValue", .position = 11}),
    // Before the painters, so that they choose pictures of the right ground.
    Tile<&WalkableCell::typeOfGroundTerrain>(
        {.name = "typeOfGroundTerrain", .position = 12, .presentFrom = 13, .appliedFirst = true}),
}};

// Bases: the reader then applies the setter of the type (income and picture follow from it).
constexpr std::array<RecordField<Location>, 4> kLocationFields = {{
    WrittenOnly<&Location::numberInGrid>(Cell()),
    Stored<&Location::locationType>({.name = "locationType", .position = 1, .defaultValue = 0}),
    Stored<&Location::belongToPlayer>({.name = "belongToPlayer", .position = 2, .defaultValue = 0}),
    Stored<&Location::usefullValue>({.name = "usefullValue", .position = 3}),
}};

// Start positions: neither the number nor the faction is read back, since the markers are
// numbered in record order once all are placed.
constexpr std::array<RecordField<PlayerStartPos>, 3> kPlayerStartPosFields = {{
    WrittenOnly<&PlayerStartPos::numberInGrid>(Cell()),
    WrittenOnly<&PlayerStartPos::playerPositionNumber>(
        {.name = "playerPositionNumber", .position = 1}),
    WrittenOnly<&PlayerStartPos::faction>({.name = "faction", .position = 2}),
}};

// Units. The kind comes first: setting it up gives every statistic its catalogue value, which
// the fields after it then override.

void SetUnitKind(UnitCharacter& unit, std::int32_t kind, GameRandom& random) {
    unit.SetNewUnit(kind, random);
}

template <auto Member>
constexpr UnitField Unit(RecordFieldSpec spec) {
    return Stored<Member, GameRandom>(spec);
}

// The identity that passengers name their transport by; a record without one (older versions)
// gets a fresh one.
constexpr UnitField UnitIdentity() {
    UnitField field = Unit<&UnitCharacter::UNIT_ID_INTERNAL>(
        {.name = "UNIT_ID_INTERNAL", .position = 37, .presentFrom = 38});
    field.absent = [](UnitCharacter& unit, GameRandom& random) { unit.SetInternalID(random); };
    return field;
}

constexpr std::array<UnitField, 38> kUnitFields = {{
    WrittenOnly<&UnitCharacter::numberInGrid, GameRandom>(Cell()),
    Applied<&UnitCharacter::UNIT_ID, SetUnitKind>({.name = "UNIT_ID", .position = 1}),
    Unit<&UnitCharacter::belongToPlayer>({.name = "belongToPlayer", .position = 2}),
    Unit<&UnitCharacter::LineOfSight>(Statistic("LineOfSight", 3)),
    Unit<&UnitCharacter::NumberOfAttacks>(Statistic("NumberOfAttacks", 4)),
    Unit<&UnitCharacter::NumberOfMoves>(Statistic("NumberOfMoves", 5)),
    Unit<&UnitCharacter::MaxNumberOfMoves>(Statistic("MaxNumberOfMoves", 6)),
    Unit<&UnitCharacter::MaxAttackRange>(Statistic("MaxAttackRange", 7)),
    Unit<&UnitCharacter::currentFuel>(Statistic("currentFuel", 8)),
    Unit<&UnitCharacter::maxFuel>(Statistic("maxFuel", 9)),
    Unit<&UnitCharacter::currentHealth>(Statistic("currentHealth", 10)),
    Unit<&UnitCharacter::maxHealth>(Statistic("maxHealth", 11)),
    Unit<&UnitCharacter::currentAmmo>(Statistic("currentAmmo", 12)),
    Unit<&UnitCharacter::maxAmmo>(Statistic("maxAmmo", 13)),
    Unit<&UnitCharacter::isTransportOfInfantry>({.name = "isTransportOfInfantry", .position = 14}),
    Unit<&UnitCharacter::isRadar>({.name = "isRadar", .position = 15}),
    Unit<&UnitCharacter::currentTroopsTransporting>(Statistic("currentTroopsTransporting", 16)),
    Unit<&UnitCharacter::maxTroopsTransport>(Statistic("maxTroopsTransport", 17)),
    Unit<&UnitCharacter::radarRange>(Statistic("radarRange", 18)),
    // A level of 1 to 5 decides the experience whatever was saved (ApplyUnitRecord).
    Unit<&UnitCharacter::veterancyLevel>({.name = "veterancyLevel", .position = 19}),
    Unit<&UnitCharacter::currentxp>(Statistic("currentxp", 20)),
    Unit<&UnitCharacter::promotionsLeft>(Statistic("promotionsLeft", 21)),
    Unit<&UnitCharacter::attackVsInfantry>(Statistic("attackVsInfantry", 22)),
    Unit<&UnitCharacter::attackVsLightArmor>(Statistic("attackVsLightArmor", 23)),
    Unit<&UnitCharacter::attackVsHeavyArmor>(Statistic("attackVsHeavyArmor", 24)),
    Unit<&UnitCharacter::attackVsAircraft>(Statistic("attackVsAircraft", 25)),
    Unit<&UnitCharacter::attackVsNaval>(Statistic("attackVsNaval", 26)),
    // Written as 0 for a class outside 0-4; such a number read changes nothing.
    {{.name = "typeOfUnit", .position = 27},
     [](const UnitCharacter& unit) { return FieldValue(unit.GetTypeOfUnitInIntFormat()); },
     [](UnitCharacter& unit, std::string_view text, const RecordFieldSpec& spec, GameRandom&) {
         const std::optional<std::int32_t> type = ReadIntegerField(spec, text);
         if (type && *type >= 0 && *type <= 4) {
             unit.typeOfUnit = static_cast<TypeOfUnit>(*type);
         }
     }},
    Unit<&UnitCharacter::MaxNumberOfAttacks>(Statistic("MaxNumberOfAttacks", 28)),
    Unit<&UnitCharacter::isBeingTransported>({.name = "isBeingTransported", .position = 29}),
    Unit<&UnitCharacter::myTransport_ID_INTERNAL>(
        {.name = "myTransport_ID_INTERNAL", .position = 30}),
    Unit<&UnitCharacter::MinAttackRange>(Statistic("MinAttackRange", 31)),
    Unit<&UnitCharacter::currentDefense>(Statistic("currentDefense", 32)),
    // Records of 33 fields come from versions without the transport kinds and the facing, which
    // then stay those of the kind.
    Unit<&UnitCharacter::isTransportOfGroundUnits>(
        {.name = "isTransportOfGroundUnits", .position = 33, .presentFrom = 34}),
    Unit<&UnitCharacter::isTransportOfAirUnits>(
        {.name = "isTransportOfAirUnits", .position = 34, .presentFrom = 34}),
    Unit<&UnitCharacter::facingSide>({.name = "facingSide", .position = 35, .presentFrom = 34}),
    Unit<&UnitCharacter::facingDirection>(
        {.name = "facingDirection", .position = 36, .presentFrom = 34}),
    UnitIdentity(),
}};

// Spawners: every field is read back; the reader then shows the spawner.
constexpr std::array<RecordField<SpawnerPoint>, 9> kSpawnerFields = {{
    WrittenOnly<&SpawnerPoint::numberInGrid>(Cell()),
    Stored<&SpawnerPoint::unit_spawn_ID>({.name = "unit_spawn_ID", .position = 1}),
    Stored<&SpawnerPoint::start_after_x_turns>({.name = "start_after_x_turns", .position = 2}),
    Stored<&SpawnerPoint::spawn_every_x_turn>({.name = "spawn_every_x_turn", .position = 3}),
    Stored<&SpawnerPoint::spawn_limit>({.name = "spawn_limit", .position = 4}),
    Stored<&SpawnerPoint::belongToPlayer>({.name = "belongToPlayer", .position = 5}),
    Stored<&SpawnerPoint::currentSpawnerCounter>({.name = "currentSpawnerCounter", .position = 6}),
    Stored<&SpawnerPoint::currentSpawnTimer>({.name = "currentSpawnTimer", .position = 7}),
    Stored<&SpawnerPoint::spawnerIsOver>({.name = "spawnerIsOver", .position = 8}),
}};

static_assert(InStoredOrder(kTileFields) && InStoredOrder(kLocationFields) &&
              InStoredOrder(kPlayerStartPosFields) && InStoredOrder(kUnitFields) &&
              InStoredOrder(kSpawnerFields));

constexpr auto kTileSpecs = SpecsOf(kTileFields);
constexpr auto kLocationSpecs = SpecsOf(kLocationFields);
constexpr auto kPlayerStartPosSpecs = SpecsOf(kPlayerStartPosFields);
constexpr auto kUnitSpecs = SpecsOf(kUnitFields);
constexpr auto kSpawnerSpecs = SpecsOf(kSpawnerFields);

constexpr auto kTileOrder = ReadingOrderOf(kTileFields);
constexpr auto kLocationOrder = ReadingOrderOf(kLocationFields);
constexpr auto kPlayerStartPosOrder = ReadingOrderOf(kPlayerStartPosFields);
constexpr auto kUnitOrder = ReadingOrderOf(kUnitFields);
constexpr auto kSpawnerOrder = ReadingOrderOf(kSpawnerFields);

constexpr RecordTable<WalkableCell, CellPaintContext> kTileTable{
    {"tile", kTileSpecs, 12, std::nullopt}, kTileFields, kTileOrder};
constexpr RecordTable<Location> kLocationTable{
    {"location", kLocationSpecs, 4, 0}, kLocationFields, kLocationOrder};
constexpr RecordTable<PlayerStartPos> kPlayerStartPosTable{
    {"playerStartPos", kPlayerStartPosSpecs, 2, 0}, kPlayerStartPosFields, kPlayerStartPosOrder};
constexpr RecordTable<UnitCharacter, GameRandom> kUnitTable{
    {"units", kUnitSpecs, 33, 0}, kUnitFields, kUnitOrder};
constexpr RecordTable<SpawnerPoint> kSpawnerTable{
    {"spawners", kSpawnerSpecs, 9, 0}, kSpawnerFields, kSpawnerOrder};

}  // namespace

const RecordTable<WalkableCell, CellPaintContext>& TileTable() {
    return kTileTable;
}
const RecordTable<Location>& LocationTable() {
    return kLocationTable;
}
const RecordTable<PlayerStartPos>& PlayerStartPosTable() {
    return kPlayerStartPosTable;
}
const RecordTable<UnitCharacter, GameRandom>& UnitTable() {
    return kUnitTable;
}
const RecordTable<SpawnerPoint>& SpawnerTable() {
    return kSpawnerTable;
}

const RecordFamily& TileRecords() {
    return kTileTable.family;
}
const RecordFamily& LocationRecords() {
    return kLocationTable.family;
}
const RecordFamily& PlayerStartPosRecords() {
    return kPlayerStartPosTable.family;
}
const RecordFamily& UnitRecords() {
    return kUnitTable.family;
}
const RecordFamily& SpawnerRecords() {
    return kSpawnerTable.family;
}

}  // namespace hexfront
