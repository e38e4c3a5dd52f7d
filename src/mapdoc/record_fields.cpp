#include "mapdoc/record_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace hexfront {
namespace {

using K = RecordFieldKind;

constexpr std::array<RecordFieldSpec, 13> kTileFields = {{
    {"IsPartOfMap", K::boolean},
    {"hasRiver", K::boolean},
    {"IsRiverEnd", K::boolean},
    {"hasHill", K::boolean},
    {"hasForest", K::boolean},
    {"hasBridge", K::boolean},
    {"hasRoad", K::boolean},
    {"IsRoadEnd", K::boolean},
    {"isMountain", K::boolean},
    {"hasMud", K::boolean},
    {"terrainType", K::integer},
    {"usefullValue", K::integer},
    {"typeOfGroundTerrain", K::integer},
}};

constexpr std::array<RecordFieldSpec, 4> kLocationFields = {{
    {"numberInGrid", K::integer},
    {"locationType", K::integer},
    {"belongToPlayer", K::integer},
    {"usefullValue", K::integer},
}};

constexpr std::array<RecordFieldSpec, 3> kPlayerStartPosFields = {{
    {"numberInGrid", K::integer},
    {"playerPositionNumber", K::integer},
    {"faction", K::integer},
}};

constexpr std::array<RecordFieldSpec, 38> kUnitFields = {{
    {"numberInGrid", K::integer},
    {"UNIT_ID", K::integer},
    {"belongToPlayer", K::integer},
    {"LineOfSight", K::integer},
    {"NumberOfAttacks", K::integer},
    {"NumberOfMoves", K::integer},
    {"MaxNumberOfMoves", K::integer},
    {"MaxAttackRange", K::integer},
    {"currentFuel", K::integer},
    {"maxFuel", K::integer},
    {"currentHealth", K::integer},
    {"maxHealth", K::integer},
    {"currentAmmo", K::integer},
    {"maxAmmo", K::integer},
    {"isTransportOfInfantry", K::boolean},
    {"isRadar", K::boolean},
    {"currentTroopsTransporting", K::integer},
    {"maxTroopsTransport", K::integer},
    {"radarRange", K::integer},
    {"veterancyLevel", K::integer},
    {"currentxp", K::integer},
    {"promotionsLeft", K::integer},
    {"attackVsInfantry", K::integer},
    {"attackVsLightArmor", K::integer},
    {"attackVsHeavyArmor", K::integer},
    {"attackVsAircraft", K::integer},
    {"attackVsNaval", K::integer},
    {"typeOfUnit", K::integer},
    {"MaxNumberOfAttacks", K::integer},
    {"isBeingTransported", K::boolean},
    {"myTransport_ID_INTERNAL", K::text},
    {"MinAttackRange", K::integer},
    {"currentDefense", K::integer},
    {"isTransportOfGroundUnits", K::boolean},
    {"isTransportOfAirUnits", K::boolean},
    {"facingSide", K::integer},
    {"facingDirection", K::integer},
    {"UNIT_ID_INTERNAL", K::text},
}};

constexpr std::array<RecordFieldSpec, 9> kSpawnerFields = {{
    {"numberInGrid", K::integer},
    {"unit_spawn_ID", K::integer},
    {"start_after_x_turns", K::integer},
    {"spawn_every_x_turn", K::integer},
    {"spawn_limit", K::integer},
    {"belongToPlayer", K::integer},
    {"currentSpawnerCounter", K::integer},
    {"currentSpawnTimer", K::integer},
    {"spawnerIsOver", K::boolean},
}};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

const RecordFamily& TileRecords() {
    static const RecordFamily family{"tile", kTileFields, 12};
    return family;
}

const RecordFamily& LocationRecords() {
    static const RecordFamily family{"location", kLocationFields, 4};
    return family;
}

const RecordFamily& PlayerStartPosRecords() {
    static const RecordFamily family{"playerStartPos", kPlayerStartPosFields, 2};
    return family;
}

const RecordFamily& UnitRecords() {
    static const RecordFamily family{"units", kUnitFields, 33};
    return family;
}

const RecordFamily& SpawnerRecords() {
    static const RecordFamily family{"spawners", kSpawnerFields, 9};
    return family;
}

std::string RecordKey(std::string_view keyPrefix, std::size_t index) {
    std::string key(keyPrefix);
    key += std::to_string(index);
    return key;
}

std::vector<std::string_view> SplitRecord(std::string_view record) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = record.find(';', start);
        if (end == std::string_view::npos) {
            fields.push_back(record.substr(start));
            return fields;
        }
        fields.push_back(record.substr(start, end - start));
        start = end + 1;
    }
}

bool ReadBoolField(std::string_view field) {
    return field == "True";
}

std::optional<std::int32_t> ParseIntField(std::string_view field) {
    while (!field.empty() && IsBlank(field.front())) {
        field.remove_prefix(1);
    }
    while (!field.empty() && IsBlank(field.back())) {
        field.remove_suffix(1);
    }
    // from_chars takes a "-" but not a "+".
    if (field.size() > 1 && field.front() == '+' && field[1] != '-') {
        field.remove_prefix(1);
    }
    std::int32_t value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (ec != std::errc() || ptr != end || field.empty()) {
        return std::nullopt;
    }
    return value;
}

void ReadIntField(std::string_view field, std::int32_t& target) {
    if (const std::optional<std::int32_t> value = ParseIntField(field)) {
        target = *value;
    }
}

void ReadStatisticField(std::string_view field, std::int32_t& target) {
    if (const std::optional<std::int32_t> value = ParseIntField(field)) {
        target = std::clamp(*value, -kStatisticLimit, kStatisticLimit);
    }
}

void RecordBuilder::Separate() {
    if (!first_) {
        text_ += ';';
    }
    first_ = false;
}

RecordBuilder& RecordBuilder::Int(std::int64_t value) {
    Separate();
    text_ += std::to_string(value);
    return *this;
}

RecordBuilder& RecordBuilder::Bool(bool value) {
    Separate();
    text_ += value ? "True" : "False";
    return *this;
}

RecordBuilder& RecordBuilder::Text(std::string_view value) {
    Separate();
    text_ += value;
    return *this;
}

}  // namespace hexfront
