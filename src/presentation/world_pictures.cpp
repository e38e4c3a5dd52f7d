#include "presentation/world_pictures.h"

#include <string_view>
#include <utility>

namespace hexfront {
namespace {

constexpr std::array<std::string_view, kGroundTypes> kGroundNames = {"grassland", "desert",
                                                                     "fallout"};
constexpr std::array<std::string_view, 6> kBaseNames = {
    "headquarters", "airstrip", "city_0", "fortified_bunker", "harbor", "strategic_point"};
constexpr std::array<std::string_view, kEffectPictures> kEffectNames = {
    "machine_gun",           "anti_tank_explosion",     "rocket_explosions", "bomber_explosions",
    "chopper_explosions",    "attack_plane_explosions", "vehicle_explosion", "aircraft_explosion",
    "missile_anti_aircraft", "missile_fighter",         "cruise_missile",    "blood_puddle"};

// Each kind's root group; the table of the unit pictures.
constexpr std::pair<int, std::string_view> kUnitGroups[] = {
    {0, "Germany_Infantry"},
    {1, "Germany_Infantry_AT"},
    {2, "Germany_Infantry_Elite"},
    {3, "Germany_Infantry_ENG"},
    {4, "Germany_LRV"},
    {5, "Germany_APC"},
    {6, "Germany_Artillery"},
    {7, "Germany_MLRS"},
    {8, "Germany_AA"},
    {9, "Germany_Tank1"},
    {10, "Germany_Tank2"},
    {11, "Germany_Tank3"},
    {12, "Germany_Fighter"},
    {13, "Germany_AttackPlane"},
    {14, "Germany_Bomber"},
    {15, "Germany_AirTransport"},
    {20, "USA_Infantry"},
    {21, "USA_Infantry_AT"},
    {22, "USA_Infantry_Elite"},
    {23, "USA_Infantry_ENG"},
    {24, "USA_LRV"},
    {25, "USA_APC"},
    {26, "USA_Artillery"},
    {27, "USA_MLRS"},
    {28, "USA_AA"},
    {29, "USA_Tank1"},
    {30, "USA_Tank2"},
    {31, "USA_Tank3"},
    {32, "USA_Fighter"},
    {33, "USA_Bomber"},
    {34, "USA_AirTransport"},
    {40, "AircraftCarrier"},
    {41, "Battleship"},
    {42, "Submarine"},
    {43, "Destroyer"},
    {44, "LanderTransport"},
    {50, "SOVIET_Infantry"},
    {51, "SOVIET_Infantry_ENG"},
    {52, "SOVIET_LRV"},
    {53, "SOVIET_APC"},
    {54, "SOVIET_MLRS"},
    {55, "SOVIET_AA"},
    {56, "SOVIET_Tank1"},
    {57, "SOVIET_Tank2"},
    {58, "SOVIET_Fighter"},
    {59, "SOVIET_AttackPlane"},
};
constexpr int kHighestUnitId = 59;

std::string Numbered(std::string_view stem, int n) {
    return std::string(stem) + "_" + std::to_string(n) + ".svg";
}

template <std::size_t N>
void InternNumbered(PictureTable& table, std::array<PictureId, N>& ids, std::string_view stem) {
    for (std::size_t i = 0; i < N; ++i) {
        ids[i] = table.Intern(Numbered(stem, static_cast<int>(i)));
    }
}

}  // namespace

WorldPictures::WorldPictures(PictureTable& table) {
    for (std::size_t t = 0; t < kGroundNames.size(); ++t) {
        const std::string type(kGroundNames[t]);
        InternNumbered(table, ground[t], "world/ground/" + type);
        InternNumbered(table, hill[t], "world/hill/" + type);
    }
    InternNumbered(table, mountain, "world/hill/mountain");
    InternNumbered(table, forest, "world/forest/forest");
    InternNumbered(table, water, "world/water/water");
    InternNumbered(table, groundDeformation, "world/ground/deformation");
    InternNumbered(table, crater, "world/crater/crater");
    InternNumbered(table, road, "world/road/road");
    tile = table.Intern("world/cell/tile.svg");
    grid = table.Intern("world/cell/grid.svg");
    roadCrack = table.Intern("world/road/crack.svg");
    bridge = table.Intern("world/road/bridge.svg");
    possibleMove = table.Intern("world/marker/possible_move.svg");
    possibleTarget = table.Intern("world/marker/possible_target.svg");
    possibleRepair = table.Intern("world/marker/possible_repair.svg");
    radarDetection = table.Intern("world/marker/radar_detection.svg");
    for (std::size_t t = 0; t < kBaseNames.size(); ++t) {
        base[t] = table.Intern("world/base/" + std::string(kBaseNames[t]) + ".svg");
    }
    InternNumbered(table, city, "world/base/city");
    baseOwnerTint = table.Intern("world/base/owner_tint.svg");
    spawner = table.Intern("world/marker/spawner.svg");
    startPosition = table.Intern("world/marker/start_position.svg");
    unitGroup.resize(kHighestUnitId + 1);
    for (const auto& [id, name] : kUnitGroups) {
        unitGroup[static_cast<std::size_t>(id)] =
            table.Intern("world/unit/" + std::string(name) + ".svg");
    }
    selectionRing = table.Intern("world/unit/selection.svg");
    damageSmoke = table.Intern("world/unit/smoke.svg");
    heavyDamageSmoke = table.Intern("world/unit/heavy_smoke.svg");
    capturing = table.Intern("world/unit/capturing.svg");
    for (std::size_t e = 0; e < kEffectNames.size(); ++e) {
        effect[e] = table.Intern("world/effect/" + std::string(kEffectNames[e]) + ".svg");
    }
}

std::optional<PictureId> WorldPictures::UnitGroup(int unitId) const {
    if (unitId < 0 || unitId >= static_cast<int>(unitGroup.size())) {
        return std::nullopt;
    }
    return unitGroup[static_cast<std::size_t>(unitId)];
}

std::optional<PictureId> WorldPictures::Base(const LocationPicture& picture) const {
    const int type = picture.locationType;
    if (type == static_cast<int>(LocationType::city)) {
        if (picture.variant < 0 || picture.variant >= kCityPictures) {
            return std::nullopt;
        }
        return city[static_cast<std::size_t>(picture.variant)];
    }
    if (type < 0 || type >= static_cast<int>(base.size())) {
        return std::nullopt;
    }
    return base[static_cast<std::size_t>(type)];
}

}  // namespace hexfront
