/*
 * Gathers the pictures the battlefield is drawn with: names are built from stems, numbers and
 * suffixes, interned in a PictureTable, and their ids kept in tables indexed by ground type, road
 * pattern, location type, unit id or pool number. The constructor does all the interning, so the
 * lookup methods after it only read and make no names. Those lookups check their argument first
 * and answer an unknown number with an empty optional, a null pointer or an empty span. Spans and
 * pointers they return point into the object's own tables, so they must not outlive it.
 */
#include "presentation/world_pictures.h"

#include <string_view>
#include <utility>

#include "model/unit_pictures.h"
#include "rules/attack_animations.h"

namespace hexfront {
namespace {

// The position here is the index into both `ground` and `hill`, so a new type must be added at the
// place matching its number.
constexpr std::array<std::string_view, kGroundTypes> kGroundNames = {"Grassland", "Desert",
                                                                     "Fallout"};
// By location type; the city (type 2) has its own three pictures.
constexpr std::array<std::string_view, 6> kBaseNames = {
    "Base_HQ", "Base_Airstrip", "Base_City1", "Base_Bunker", "Base_Harbor", "Base_StrategicPoint"};
// The pooled effects by pool number, each at its first frame.
constexpr std::array<std::string_view, kEffectPictures> kEffectNames = {
    "Effect_MachineGun_1",       "Effect_ATExplosion_1",       "Effect_RocketExplosion_1",
    "Effect_BomberExplosion_1",  "Effect_ChopperExplosion_1",  "Effect_A10Explosion_1",
    "Effect_VehicleExplosion_1", "Effect_AircraftExplosion_1", "Effect_MissileAA",
    "Effect_MissileFighter",     "Effect_CruiseMissile",       "Effect_Blood"};

// The frames each pooled effect plays, by pool number (missiles and the blood puddle have one).
constexpr std::array<int, kEffectPictures> kEffectFrameCounts = {3, 4, 4, 4, 4, 4,
                                                                 4, 4, 1, 1, 1, 1};

// What a group shows beside its body: ground vehicles flash and raise dust, aircraft and the
// gun ships flash.
enum class Flourish { none, flash, flashAndDust };

// The role is checked before the type, because carriers, submarines and landers would otherwise
// fall into the naval case and ask for a flash picture. An id without a unit kind gets none, like
// infantry, whose firing is drawn in the figures' own frames.
Flourish FlourishOf(int unitId) {
    const UnitKind* kind = FindUnitKind(unitId);
    if (kind == nullptr || kind->typeOfUnit == TypeOfUnit::infantry) {
        return Flourish::none;
    }
    switch (kind->role) {
        case UnitRole::airTransport:
        case UnitRole::aircraftCarrier:
        case UnitRole::submarine:
        case UnitRole::landerTransport:
            return Flourish::none;
        default:
            break;
    }
    return kind->typeOfUnit == TypeOfUnit::aircraft || kind->typeOfUnit == TypeOfUnit::naval
               ? Flourish::flash
               : Flourish::flashAndDust;
}

// The infantry states and how many frames each has.
struct FigureState {
    // Goes into the picture names through InfantryStateName, so it must match them letter for
    // letter.
    std::string_view state;
    // Frames are numbered from 1 to this count.
    int frames;
};
constexpr FigureState kFigureStates[] = {{"stand", 2},      {"run", 4},    {"fire1", 3},
                                         {"fire2", 3},      {"repair", 3}, {"no_ammo_stand", 2},
                                         {"no_ammo_run", 4}};

// Whether a kind's figures have pictures for that state: only engineers repair, only the
// Soviet gunners run out of ammunition, and the Soviet engineer has no second firing state.
bool HasFigureState(int unitId, std::string_view state) {
    // An unknown id has no states. A state not singled out below, such as "stand" or "run", counts
    // as present for any known kind, so a new state that only some units have needs its own test
    // here.
    const UnitKind* kind = FindUnitKind(unitId);
    if (kind == nullptr) {
        return false;
    }
    const bool soviet = kind->faction == Faction::Soviet;
    const bool engineer = kind->role == UnitRole::infantryEngineer;
    if (state == "repair") {
        return engineer;
    }
    // The prefix covers both "no_ammo_stand" and "no_ammo_run".
    if (state.starts_with("no_ammo")) {
        return soviet && kind->role == UnitRole::infantryGunner;
    }
    return !(state == "fire2" && soviet && engineer);
}

// The first drawing order of each figure's band, from the unit's order.
constexpr int kFigureBands[3] = {-5, 3, 9};

std::string File(std::string_view name) {
    return BattlefieldPicture(name);
}

std::string Numbered(std::string_view stem, int n) {
    return File(std::string(stem) + std::to_string(n));
}

// Pictures numbered from 1 after their stem ("Forest1" ... "Forest6").
template <std::size_t N>
void InternNumbered(PictureTable& table, std::array<PictureId, N>& ids, std::string_view stem) {
    for (std::size_t i = 0; i < N; ++i) {
        ids[i] = table.Intern(Numbered(stem, static_cast<int>(i) + 1));
    }
}

// The six digits of a road pattern, one per direction in the board's order, "1" where a
// neighbour has a road.
std::string Branches(int pattern) {
    // The lowest bit becomes the first digit, so the text reads the reverse way from the binary
    // number: pattern 5 (bits 0 and 2) gives "101000". Bits above the sixth are ignored.
    std::string digits(6, '0');
    for (int d = 0; d < 6; ++d) {
        if ((pattern & (1 << d)) != 0) {
            digits[static_cast<std::size_t>(d)] = '1';
        }
    }
    return digits;
}

// The owner layer is a separate picture under the same name, so that it can be tinted without
// touching the rest.
BasePictures InternBase(PictureTable& table, const std::string& name) {
    return {table.Intern(File(name)), table.Intern(File(name + "_Owner"))};
}

// A layer's square in the unit box as the painter places it: the offset of its centre from the
// box's centre and its side, in cell widths (y up), each figure in its drawing band.
std::vector<UnitPart> InternGroup(PictureTable& table, int unitId) {
    std::vector<UnitPart> parts;
    for (const UnitPictureLayer& layer : UnitPictureLayers(unitId)) {
        // The layer's left and top are measured from the box's top left corner with y down, hence
        // the swapped signs in the second figure. A layer half as wide as the box in its top left
        // corner has its centre a quarter in, which gives the offset (-0.25, 0.25).
        const float half = layer.side / 2.0f;
        const Vec2 offset{(layer.left + half - kUnitPictureBox / 2) / kUnitPictureBox,
                          (kUnitPictureBox / 2 - layer.top - half) / kUnitPictureBox};
        // A figure's body stands one over the first order of its band, its shadow just under.
        const bool figure = layer.side < kUnitPictureBox;
        // A layer smaller than the box belongs to one infantry figure, and `figure` must then be
        // 0, 1 or 2. The bodies stand at -4, 4 and 10. A layer filling the box is a whole vehicle
        // or vessel and stays at the unit's own order.
        const int body = figure ? kFigureBands[layer.figure] + 1 : 0;
        const int order = layer.layer == UnitLayer::shadow ? body + kShadowOrderOffset : body;
        parts.push_back({table.Intern(layer.picture), offset, layer.side / kUnitPictureBox, order,
                         layer.layer == UnitLayer::owner});
    }
    return parts;
}

}  // namespace

WorldPictures::WorldPictures(PictureTable& table) {
    for (std::size_t t = 0; t < kGroundNames.size(); ++t) {
        const std::string type(kGroundNames[t]);
        // The joined name is a temporary seen through a string_view; it lives until the call ends,
        // which is long enough because the names are built inside.
        InternNumbered(table, ground[t], "Ground_" + type);
        InternNumbered(table, hill[t], "Hill_" + type);
    }
    InternNumbered(table, mountain, "Mountain");
    InternNumbered(table, forest, "Forest");
    InternNumbered(table, water, "Water");
    InternNumbered(table, groundDeformation, "Deformation");
    InternNumbered(table, crater, "Crater");
    for (int pattern = 0; pattern < kRoadPictures; ++pattern) {
        // The pattern itself is the index, so `road[5]` holds "Road_101000" and a cell's neighbour
        // bits can be used without translation. Bridges below follow the same numbering.
        road[static_cast<std::size_t>(pattern)] = table.Intern(File("Road_" + Branches(pattern)));
    }
    for (int pattern = 0; pattern < kRoadPictures; ++pattern) {
        bridge[static_cast<std::size_t>(pattern)] =
            table.Intern(File("Bridge_" + Branches(pattern)));
    }
    tile = table.Intern(File("Tile"));
    grid = table.Intern(File("Grid"));
    possibleMove = table.Intern(File("Highlight_Move"));
    possibleTarget = table.Intern(File("Highlight_Target"));
    possibleRepair = table.Intern(File("Highlight_Repair"));
    radarDetection = table.Intern(File("Highlight_Radar"));
    // The city's entry keeps the bunker and the types after it at their own numbers; BaseLayers
    // takes cities from `city` instead.
    for (std::size_t t = 0; t < kBaseNames.size(); ++t) {
        base[t] = InternBase(table, std::string(kBaseNames[t]));
    }
    for (int c = 0; c < kCityPictures; ++c) {
        city[static_cast<std::size_t>(c)] = InternBase(table, "Base_City" + std::to_string(c + 1));
    }
    spawner = table.Intern(File("Spawner"));
    InternNumbered(table, startPosition, "StartPosition");
    // One more than the highest id, so that this id is itself a valid index. Ids without a picture
    // group keep an empty list, which UnitParts returns as no layers.
    unitGroup.resize(kHighestPicturedUnitId + 1);
    for (const UnitPictureGroup& group : UnitPictureGroups()) {
        unitGroup[static_cast<std::size_t>(group.unitId)] = InternGroup(table, group.unitId);
    }
    selectionRing = table.Intern(File("UnitSelection"));
    damageSmoke = table.Intern(File("Effect_Smoke_1"));
    heavyDamageSmoke = table.Intern(File("Effect_HeavySmoke_1"));
    capturing = table.Intern(File("Effect_Capture_1"));
    for (std::size_t e = 0; e < kEffectNames.size(); ++e) {
        effect[e] = table.Intern(File(kEffectNames[e]));
        // The list starts with the first frame, so frame n of the names lies at index n - 1.
        effectFrames[e].push_back(effect[e]);
        // "Effect_ATExplosion_1" goes on with "_2", "_3", ...
        const std::string_view first = kEffectNames[e];
        // Cuts off the final "1". Names without a number, such as "Effect_Blood", lose a letter
        // here, but their frame count of 1 keeps the loop below from using the stem. Giving such
        // an effect more frames needs a numbered name first.
        const std::string stem(first.substr(0, first.size() - 1));
        for (int frame = 2; frame <= kEffectFrameCounts[e]; ++frame) {
            effectFrames[e].push_back(table.Intern(Numbered(stem, frame)));
        }
    }
    const auto frames = [&](std::string_view stem, int count) {
        std::vector<PictureId> ids;
        for (int frame = 1; frame <= count; ++frame) {
            ids.push_back(table.Intern(Numbered(stem, frame)));
        }
        return ids;
    };
    smokeFrames = frames("Effect_Smoke_", 3);
    heavySmokeFrames = frames("Effect_HeavySmoke_", 3);
    capturingFrames = frames("Effect_Capture_", 2);
    repairFrames = frames("Effect_Repair_", 2);
    healthDisplay = table.Intern(File("Display_Health"));
    movesDisplay = table.Intern(File("Display_Moves"));
    transportDisplay = table.Intern(File("Display_Transport"));
    fuelWarning = table.Intern(File("Warning_Fuel"));
    ammoWarning = table.Intern(File("Warning_Ammo"));
    InternNumbered(table, veterancy, "Veterancy");
    // Digits count from 0, unlike the other numbered pictures, so InternNumbered does not fit: the
    // digit is both the number in the name and the index.
    for (int digit = 0; digit < 10; ++digit) {
        glyph[static_cast<std::size_t>(digit)] = table.Intern(Numbered("Digit_", digit));
    }
    glyph[kPlusGlyph] = table.Intern(File("Digit_Plus"));
    glyph[kMinusGlyph] = table.Intern(File("Digit_Minus"));
    unitExtras.resize(kHighestPicturedUnitId + 1);
    for (const UnitPictureGroup& group : UnitPictureGroups()) {
        // Filled for units with a picture group; the other ids keep a default entry.
        UnitExtras& extras = unitExtras[static_cast<std::size_t>(group.unitId)];
        const Flourish what = FlourishOf(group.unitId);
        const std::string stem(group.stem);
        if (what != Flourish::none) {
            extras.muzzle = table.Intern(File(stem + "_Muzzle"));
        }
        if (what == Flourish::flashAndDust) {
            extras.dust = table.Intern(File(stem + "_Dust"));
        }
        // Without infantry figures there are no state frames to gather.
        if (group.figures == 0) {
            continue;
        }
        for (const FigureState& state : kFigureStates) {
            if (!HasFigureState(group.unitId, state.state)) {
                continue;
            }
            const std::string name = InfantryStateName(group.unitId, state.state);
            // Keyed by the name that InfantryStateName makes for this unit and state. Frames are
            // appended, so two units yielding one name would end up with their frames joined in
            // one list.
            std::vector<FigureFrame>& list = figureFrames[name];
            for (int frame = 1; frame <= state.frames; ++frame) {
                const std::string picture = name + "_" + std::to_string(frame);
                // Each frame pairs the body with its owner layer, for example a name ending in
                // "_1" with the same name ending in "_1_Owner".
                list.push_back(
                    {table.Intern(File(picture)), table.Intern(File(picture + "_Owner"))});
            }
        }
    }
    cellShade = table.Intern(File("Highlight_Shade"));
    // In the order of PlayerSymbol.
    static constexpr std::array<std::string_view, kPlayerSymbolCount> kSymbolNames{
        "Circle", "Square", "Triangle", "Diamond", "Star", "Cross", "Hexagon", "Ring"};
    // The enum's value is the index, so reordering PlayerSymbol without this list would swap the
    // players' symbols.
    for (std::size_t s = 0; s < kSymbolNames.size(); ++s) {
        playerSymbol[s] = table.Intern(File("Symbol_" + std::string(kSymbolNames[s])));
    }
}

std::optional<PictureId> WorldPictures::Symbol(int playerNumber) const {
    const std::optional<PlayerSymbol> symbol = PlayerSymbolOfSlot(playerNumber);
    if (!symbol) {
        return std::nullopt;
    }
    return playerSymbol[static_cast<std::size_t>(*symbol)];
}

std::span<const FigureFrame> WorldPictures::FigureFrames(std::string_view state) const {
    // The key is the full name from InfantryStateName, not a bare state such as "run". A state the
    // unit has no pictures for gives an empty span, so callers must check before picking a frame.
    const auto found = figureFrames.find(state);
    return found == figureFrames.end() ? std::span<const FigureFrame>{} : found->second;
}

const UnitExtras* WorldPictures::Extras(int unitId) const {
    // A non-null result does not promise a flash or dust picture: infantry and ids without a
    // picture group have an entry with neither set.
    if (unitId < 0 || unitId >= static_cast<int>(unitExtras.size())) {
        return nullptr;
    }
    return &unitExtras[static_cast<std::size_t>(unitId)];
}

std::optional<PictureId> WorldPictures::Glyph(char c) const {
    // A text such as "+25" is looked up one character at a time; a character without a picture
    // gives nothing.
    if (c >= '0' && c <= '9') {
        return glyph[static_cast<std::size_t>(c - '0')];
    }
    if (c == '+') {
        return glyph[kPlusGlyph];
    }
    if (c == '-') {
        return glyph[kMinusGlyph];
    }
    return std::nullopt;
}

std::span<const UnitPart> WorldPictures::UnitParts(int unitId) const {
    if (unitId < 0 || unitId >= static_cast<int>(unitGroup.size())) {
        return {};
    }
    return unitGroup[static_cast<std::size_t>(unitId)];
}

std::optional<PictureId> WorldPictures::UnitGroup(int unitId) const {
    // The first owner layer in list order stands for the whole group. An id out of range yields no
    // parts and so ends in the empty result too.
    for (const UnitPart& part : UnitParts(unitId)) {
        if (part.owner) {
            return part.picture;
        }
    }
    return std::nullopt;
}

const BasePictures* WorldPictures::BaseLayers(const LocationPicture& picture) const {
    const int type = picture.locationType;
    // Only cities use the variant, which counts from 0: variant 0 is "Base_City1". For other types
    // it is ignored.
    if (type == static_cast<int>(LocationType::city)) {
        if (picture.variant < 0 || picture.variant >= kCityPictures) {
            return nullptr;
        }
        return &city[static_cast<std::size_t>(picture.variant)];
    }
    if (type < 0 || type >= static_cast<int>(base.size())) {
        return nullptr;
    }
    return &base[static_cast<std::size_t>(type)];
}

std::optional<PictureId> WorldPictures::Base(const LocationPicture& picture) const {
    // Gives the base's main picture alone; callers that also draw the owner's colour need
    // BaseLayers.
    const BasePictures* layers = BaseLayers(picture);
    if (layers == nullptr) {
        return std::nullopt;
    }
    return layers->picture;
}

std::optional<PictureId> WorldPictures::StartPosition(int positionNumber) const {
    // Position numbers count from 1, so position 1 is at index 0, and 0 is refused rather than
    // turned into index -1.
    if (positionNumber < 1 || positionNumber > kStartPositionPictures) {
        return std::nullopt;
    }
    return startPosition[static_cast<std::size_t>(positionNumber - 1)];
}

}  // namespace hexfront
