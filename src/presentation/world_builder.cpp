/*
 * Flattens the board and what happens on it into one list of sprites, each with a layer, an order
 * within it and a running sequence number. BuildWorldSprites walks cells, tints, bases, spawners,
 * start positions, units, ghosts and effects in turn, then the water overlays and floating numbers
 * if animations are given. The Add helpers read the view state kept in the model, choose pictures
 * and pass them to an Emitter, which does the numbering. Offsets in the design's units go through
 * WorldPerDesignUnit before they are added to world positions, and owner colours go through
 * DrawnOwnerColour.
 */
#include "presentation/world_builder.h"

#include <algorithm>
#include <string>

#include "model/unit_catalogue.h"
#include "rules/attack_animations.h"
#include "rules/combat.h"
#include "rules/walk.h"

namespace hexfront {
namespace {

// A picture of a set by its index; nothing for an index outside the set, so a damaged view never
// draws another picture in its place.
template <std::size_t N>
std::optional<PictureId> Pick(const std::array<PictureId, N>& set, int index) {
    // The index is compared as a signed number before the cast, since -1 turned into size_t would
    // be a huge index.
    if (index < 0 || index >= static_cast<int>(N)) {
        return std::nullopt;
    }
    return set[static_cast<std::size_t>(index)];
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Appends sprites numbered in the order they come.
class Emitter {
  public:
    // Keeps a reference to the caller's list, which must outlive the emitter.
    Emitter(std::vector<WorldSprite>& out, Vec2 cellSize) : out_(out), cellSize_(cellSize) {}

    Vec2 CellSize() const { return cellSize_; }

    void Add(std::optional<PictureId> picture, WorldLayer layer, int order, Vec2 position,
             Color tint = {}, bool flipX = false, float scale = 1.0f, float alpha = 1.0f) {
        AddSized(picture, cellSize_, layer, order, position, tint, flipX, scale, alpha);
    }

    void AddSized(std::optional<PictureId> picture, Vec2 size, WorldLayer layer, int order,
                  Vec2 position, Color tint = {}, bool flipX = false, float scale = 1.0f,
                  float alpha = 1.0f) {
        // A missing picture drops the sprite without using up a number. This is what lets callers
        // hand over the result of Pick or Looping unchecked.
        if (!picture) {
            return;
        }
        WorldSprite sprite;
        sprite.picture = *picture;
        sprite.position = position;
        sprite.size = size;
        sprite.layer = layer;
        sprite.order = order;
        // The number is the sprite's index in the list, so sprites with the same layer and order
        // can still be told apart by which came first. The list is not cleared here: sprites
        // already in it push the numbering on.
        sprite.sequence = static_cast<std::uint32_t>(out_.size());
        sprite.tint = tint;
        sprite.alpha = alpha;
        sprite.scale = scale;
        sprite.flipX = flipX;
        out_.push_back(sprite);
    }

  private:
    std::vector<WorldSprite>& out_;
    Vec2 cellSize_;
};

void AddCell(const WalkableCell& cell, const BoardRegistry& board, const WorldPictures& pictures,
             Emitter& emit) {
    const Vec2 centre = board.layout.ToWorld(cell.myPoint);
    const int order = cell.myLayerOrder;
    const CellView& v = cell.view;
    // A layer's offset (a crater thrown aside, a forest raised on its hill) is in the design's
    // units.
    const float du = WorldPerDesignUnit(board);
    // Terrain lies in the fog's shade; the outline and the order markers stay clear.
    const auto layer = [&](const CellLayer& l, std::optional<PictureId> picture, int offset,
                           bool fogged) {
        if (!l.shown) {
            return;
        }
        // The fog multiplies the layer's own tint instead of replacing it, so a tinted layer keeps
        // its hue under the fog.
        const Color tint = fogged ? Multiply(l.tint, v.fogTint) : l.tint;
        emit.Add(picture, WorldLayer::cells, order + offset,
                 {centre.x + l.offset.x * du, centre.y + l.offset.y * du}, tint, l.flipX);
    };
    // The outline shows as the grid-lines option and the mode left it, holes included.
    layer(v.grid, pictures.grid, kGridOrderOffset, false);
    // A hole shows nothing else.
    if (!cell.IsPartOfMap) {
        return;
    }
    const int groundType = cell.typeOfGroundTerrain;
    const bool knownGround = groundType >= 0 && groundType < kGroundTypes;
    // An unknown ground type is drawn as grassland. The type indexes the ground and hill sets
    // directly, without Pick, so it has to be in range before either is touched.
    const auto type = static_cast<std::size_t>(knownGround ? groundType : kGrassland);
    layer(v.water, Pick(pictures.water, v.water.picture), kWaterOrderOffset, true);
    layer(v.tile, pictures.tile, kTileOrderOffset, true);
    // The ground takes the cell's own order with no offset; the other layers are placed below or
    // above it by their offsets, not by the order of these calls.
    layer(v.ground, Pick(pictures.ground[type], v.ground.picture), 0, true);
    layer(v.groundDeformation, Pick(pictures.groundDeformation, v.groundDeformation.picture),
          kGroundDeformationOrderOffset, true);
    // The deck follows the branches of the road it carries.
    layer(v.bridge, Pick(pictures.bridge, v.road.picture), kBridgeOrderOffset, true);
    layer(v.road, Pick(pictures.road, v.road.picture), kRoadOrderOffset, true);
    // Hills have a set of pictures for each ground type, while mountains share one set whatever
    // the ground.
    layer(v.hill,
          v.hillShowsMountain ? Pick(pictures.mountain, v.hill.picture)
                              : Pick(pictures.hill[type], v.hill.picture),
          kHillOrderOffset, true);
    // Craters on a cell share one order, so only their sequence, the order they have in the list,
    // separates those that overlap.
    for (const CellLayer& hole : v.holes) {
        layer(hole, Pick(pictures.crater, hole.picture), kCraterOrderOffset, true);
    }
    // The markers are passed as not fogged, so a move or target cell under the fog reads as
    // clearly as one in sight. All four share one order offset.
    layer(v.hexPossiblePoint, pictures.possibleMove, kPossibleMoveOrderOffset, false);
    layer(v.hexPossibleTargetPoint, pictures.possibleTarget, kPossibleMoveOrderOffset, false);
    layer(v.hexPossibleRepairPoint, pictures.possibleRepair, kPossibleMoveOrderOffset, false);
    layer(v.hexPossibleRadarDetection, pictures.radarDetection, kPossibleMoveOrderOffset, false);
    layer(v.vegetation, Pick(pictures.forest, v.vegetation.picture), kForestOrderOffset, true);
}

// Where the owner's symbol stands on a base: on the ring around its foot, to the lower right,
// in cell widths and heights from the centre; and its size in cell widths.
constexpr Vec2 kBaseSymbolAt{0.26f, -0.27f};
constexpr float kBaseSymbolSize = 0.2f;

void AddBase(const Location& base, const BoardRegistry& board, const WorldPictures& pictures,
             const WorldLook& look, Emitter& emit) {
    const Vec2 centre = board.layout.ToWorld(base.myPoint);
    const LocationView& v = base.view;
    const BasePictures* picture = pictures.BaseLayers(v.picture);
    // A base whose picture is hidden or not known draws nothing at all, so no owner colour or
    // symbol is left floating over the cell.
    if (!v.pictureShown || picture == nullptr) {
        return;
    }
    emit.Add(picture->picture, WorldLayer::bases, v.pictureOrder, centre, v.pictureTint);
    // The owner's colour goes straight over the picture it belongs to; a neutral base has none.
    if (v.ownerTintShown) {
        Color owner = DrawnOwnerColour(look, base.belongToPlayer, v.ownerTint);
        // The palette decides the hue, but the strength stays that of the view's tint. Without
        // this line a replaced colour would bring its own alpha and could cover the picture
        // underneath.
        owner.a = v.ownerTint.a;
        emit.Add(picture->owner, WorldLayer::bases, v.pictureOrder, centre, owner);
        const Vec2 cell = emit.CellSize();
        // The side is taken from the cell's width for both directions, which keeps the symbol
        // square even where cells are not as high as they are wide.
        const float side = kBaseSymbolSize * cell.x;
        // One order above the picture and its owner layer, which share an order. The symbol takes
        // the picture's tint, not the owner's, so it is shaded along with the base.
        emit.AddSized(pictures.Symbol(base.belongToPlayer), {side, side}, WorldLayer::bases,
                      v.pictureOrder + 1,
                      {centre.x + kBaseSymbolAt.x * cell.x, centre.y + kBaseSymbolAt.y * cell.y},
                      v.pictureTint);
    }
}

// A looping picture of a set at `time`, `perSecond` pictures a second.
std::optional<PictureId> Looping(const std::vector<PictureId>& frames, double time,
                                 double perSecond) {
    if (frames.empty()) {
        return std::nullopt;
    }
    // At 5 pictures a second, time 1.3 gives step 6, and a set of 4 then shows index 2. The time
    // must not be negative: the remainder would be negative as well and make no valid index.
    const auto step = static_cast<long long>(time * perSecond);
    return frames[static_cast<std::size_t>(step % static_cast<long long>(frames.size()))];
}

constexpr double kSmokeFramesPerSecond = 5.0;
constexpr double kCaptureFramesPerSecond = 2.0;
// Smoke rises from above the body: higher over an aircraft.
constexpr float kVehicleSmokeHeight = 36.0f;
constexpr float kAircraftSmokeHeight = 65.0f;
// Sizes in the design's units: the status badges, the warning signs and veterancy badge, the
// glyphs of the counters and of the floating numbers (at font size 25, scale 1).
constexpr float kBadgeSize = 24.0f;
constexpr float kSignSize = 20.0f;
constexpr float kCounterGlyphHeight = 14.0f;
constexpr float kNumberGlyphHeight = 22.0f;
// Glyphs are two thirds as wide as they are high.
constexpr float kGlyphAspect = 32.0f / 48.0f;
constexpr Color kCounterInk{0.11f, 0.12f, 0.09f, 1.0f};
// The displays stand from the unit's feet, which our pictures put this far below the box's
// centre, so the counters sit under the body rather than over it.
constexpr float kFeetBelowCentre = 24.0f;
// Displays and numbers draw over the unit's figures and smoke.
constexpr int kDisplayOrderOffset = 17;
constexpr int kNumberOrderOffset = 30;

// Writes `text` centred at `at` with glyphs of that height.
void AddText(std::string_view text, Vec2 at, float glyphHeight, Color colour, float alpha,
             WorldLayer layer, int order, const WorldPictures& pictures, Emitter& emit) {
    // A glyph 15 high is 10 wide, and the next one starts 8 further on.
    const float width = glyphHeight * kGlyphAspect * 0.8f;  // glyphs overlap a little
    // The centres of the first and last glyph lie one step less than the number of glyphs apart,
    // so half of that goes to the left: three characters start one step left of the middle. An
    // empty text draws nothing, as the loop does not run.
    float x = at.x - width * static_cast<float>(text.size() - 1) / 2.0f;
    for (const char c : text) {
        emit.AddSized(pictures.Glyph(c), {glyphHeight * kGlyphAspect, glyphHeight}, layer, order,
                      {x, at.y}, colour, false, 1.0f, alpha);
        x += width;
    }
}

// The player symbol is smaller than the badge it sits on.
constexpr float kSymbolSize = 13.0f;

// Places what StatusDisplaysOf worked out around the unit's drawn position, so the displays travel
// with a moving unit. Whether a display shows is decided there; here it is only given a picture, a
// size and an order.
void AddDisplays(const UnitCharacter& unit, Vec2 at, int order, const DisplayRules& rules,
                 Color owner, const WorldPictures& pictures, float du, Emitter& emit) {
    const StatusDisplays d = StatusDisplaysOf(unit, rules);
    const int top = order + kDisplayOrderOffset;
    // Offsets count from the feet: the health badge of a ground unit, at -2.6, ends up 26.6 design
    // units below the drawn position, and that of an aircraft, at 16.4, only 7.6 below.
    const auto place = [&](Vec2 offset) {
        return Vec2{at.x + offset.x * du, at.y + (offset.y - kFeetBelowCentre) * du};
    };
    const Vec2 badge{kBadgeSize * du, kBadgeSize * du};
    const Vec2 sign{kSignSize * du, kSignSize * du};
    // The badge lies at the top order in the owner's colour and its number one above. The player
    // symbol further down uses two above, so neither badge nor digits cover it.
    const auto counter = [&](bool shown, PictureId picture, Vec2 offset, int value) {
        if (!shown) {
            return;
        }
        emit.AddSized(picture, badge, WorldLayer::units, top, place(offset), owner);
        AddText(std::to_string(value), place(offset), kCounterGlyphHeight * du, kCounterInk, 1.0f,
                WorldLayer::units, top + 1, pictures, emit);
    };
    counter(d.healthShown, pictures.healthDisplay, d.healthAt, d.health);
    if (d.healthShown && d.symbol) {
        // The enumerator's number is the index, so the symbol pictures must be stored in the order
        // PlayerSymbol declares them.
        emit.AddSized(pictures.playerSymbol[static_cast<std::size_t>(*d.symbol)],
                      {kSymbolSize * du, kSymbolSize * du}, WorldLayer::units, top + 2,
                      place(d.symbolAt));
    }
    counter(d.movesShown, pictures.movesDisplay, d.movesAt, d.moves);
    counter(d.passengersShown, pictures.transportDisplay, d.passengersAt, d.passengers);
    if (d.veterancyLevel > 0) {
        // Levels beyond the last picture keep showing the last one. Level 1 uses index 0, which is
        // why level 0 has to be ruled out first.
        const int level = std::min(d.veterancyLevel, kVeterancyPictures);
        emit.AddSized(pictures.veterancy[static_cast<std::size_t>(level - 1)], sign,
                      WorldLayer::units, top, place(d.veterancyAt));
    }
    if (d.fuel != SupplyWarning::hidden) {
        emit.AddSized(pictures.fuelWarning, sign, WorldLayer::units, top, place(d.fuelAt),
                      WarningColour(d.fuel));
    }
    if (d.ammo != SupplyWarning::hidden) {
        emit.AddSized(pictures.ammoWarning, sign, WorldLayer::units, top, place(d.ammoAt),
                      WarningColour(d.ammo));
    }
}

// The pictures of a unit of that kind: its body (or its infantry figures, each as shadow, body
// and owner layer, an animated figure showing its frame in place of the body at rest) and its
// owner's colour. A unit facing left mirrors its box.
void AddUnitParts(int unitId, Vec2 at, int order, float scale, bool facesLeft, Color owner,
                  float alpha, const UnitAnimation* animation, const WorldPictures& pictures,
                  Emitter& emit) {
    const float width = emit.CellSize().x;
    const std::span<const UnitPart> parts = pictures.UnitParts(unitId);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const UnitPart& part = parts[i];
        PictureId picture = part.picture;
        // Infantry parts come in threes, so part 7 belongs to figure 2 and is its body. The first
        // of each three is the shadow, which no animation frame replaces.
        const std::size_t figure = i / 3;
        const bool figurePart = InfantryFigureCount(unitId) > 0 && i % 3 != 0;
        // A figure beyond the animation's list, or one with no frame at the moment, keeps its
        // picture at rest, so some figures can move while others stand still.
        if (animation != nullptr && figurePart && figure < animation->figures.size() &&
            animation->figures[figure]) {
            picture =
                part.owner ? animation->figures[figure]->owner : animation->figures[figure]->body;
        }
        // Flipping a sprite mirrors it only about its own centre, so the offset has to change sign
        // too, or parts off the middle would stay on the wrong side. The offset is scaled here,
        // while the size is passed unscaled because the sprite carries the scale itself.
        const float dx = (facesLeft ? -part.offset.x : part.offset.x) * width * scale;
        emit.AddSized(picture, {part.size * width, part.size * width}, WorldLayer::units,
                      order + part.orderOffset, {at.x + dx, at.y + part.offset.y * width * scale},
                      part.owner ? owner : Color{}, facesLeft, scale, alpha);
    }
}

void AddUnit(const UnitCharacter& unit, const BoardRegistry& board, const WorldPictures& pictures,
             const WorldLook& look, const WorldAnimations* animations, Emitter& emit) {
    const UnitView& v = unit.view;
    // A unit under the fog, destroyed or riding in a transport has its group hidden, and with it
    // everything drawn on and around it.
    if (!v.spriteGroupShown || !unit.isUnitGroupActive || unit.isBeingTransported) {
        return;
    }
    const UnitAnimation* animation = animations != nullptr ? animations->Of(unit) : nullptr;
    // An animated position, when there is one, wins over the standing place on the unit's cell.
    // Everything drawn below hangs on this one point, so the body, smoke and displays stay
    // together.
    const Vec2 at = animation != nullptr && animation->position
                        ? *animation->position
                        : DrawnStandingPosition(board, unit, unit.myPoint, look.unitOffset);
    const int order = v.drawingOrder;
    const float scale = v.scale * look.unitScale;
    const bool facesLeft = unit.facingSide != 0;
    const float du = WorldPerDesignUnit(board);
    const Color owner = DrawnOwnerColour(look, unit.belongToPlayer, v.tint);
    // The unit's pictures stand in a square box as wide as the cell.
    const float width = emit.CellSize().x;
    const Vec2 box{width, width};
    if (v.selectionShown) {
        emit.AddSized(pictures.selectionRing, box, WorldLayer::units,
                      order + kSelectionRingOrderOffset, at);
    }
    AddUnitParts(unit.UNIT_ID, at, order, scale, facesLeft, owner, 1.0f, animation, pictures, emit);
    if (animation != nullptr) {
        // Dust and muzzle flash need both sides to agree: the animation asks for them and the kind
        // of unit has such a picture. The repair picture comes with the animation itself, so it
        // stands outside this check.
        if (const UnitExtras* extras = pictures.Extras(unit.UNIT_ID)) {
            if (animation->dust && extras->dust) {
                emit.AddSized(*extras->dust, box, WorldLayer::units, order + kShadowOrderOffset, at,
                              {}, facesLeft, scale);
            }
            if (animation->muzzle && extras->muzzle) {
                emit.AddSized(*extras->muzzle, box, WorldLayer::units, order + kMuzzleOrderOffset,
                              at, {}, facesLeft, scale);
            }
        }
        if (animation->repair) {
            emit.AddSized(*animation->repair, box, WorldLayer::units, order + kCapturingOrderOffset,
                          at);
        }
    }
    // Without animations the time stays 0, so smoke and capture effects stand on their first
    // picture.
    const double time = animations != nullptr ? animations->time : 0.0;
    const float smokeHeight = unit.IsAirUnit() ? kAircraftSmokeHeight : kVehicleSmokeHeight;
    const Vec2 smokeAt{at.x, at.y + smokeHeight * du};
    if (v.damageEffectShown) {
        emit.AddSized(Looping(pictures.smokeFrames, time, kSmokeFramesPerSecond), box,
                      WorldLayer::units, order + kDamageSmokeOrderOffset, smokeAt);
    }
    if (v.heavyDamageEffectShown) {
        emit.AddSized(Looping(pictures.heavySmokeFrames, time, kSmokeFramesPerSecond), box,
                      WorldLayer::units, order + kDamageSmokeOrderOffset, smokeAt);
    }
    if (v.capturingEffectShown) {
        emit.AddSized(Looping(pictures.capturingFrames, time, kCaptureFramesPerSecond), box,
                      WorldLayer::units, order + kCapturingOrderOffset, at);
    }
    // The display rules travel with the animations, so a world built without them shows no
    // counters, badges or warnings.
    if (animations != nullptr) {
        AddDisplays(unit, at, order, animations->displays, owner, pictures, du, emit);
    }
}

// Where a ghost of that kind stands on a cell: as a unit would, a ground unit raised on a hill.
Vec2 GhostStanding(const BoardRegistry& board, const UnitKind* kind, HexPoint point,
                   Vec3 unitOffset) {
    const Vec2 centre = board.layout.ToWorld(point);
    const WalkableCell* cell = board.GetCellWithPoint(point);
    // A kind that was not found counts as not ground, so it is not raised on a hill.
    const bool ground = kind != nullptr && (kind->typeOfUnit == TypeOfUnit::heavyArmor ||
                                            kind->typeOfUnit == TypeOfUnit::lightArmor ||
                                            kind->typeOfUnit == TypeOfUnit::infantry);
    const float raise = cell != nullptr && cell->hasHill && ground ? kHillRaise : 0.0f;
    const float du = WorldPerDesignUnit(board);
    return {centre.x + unitOffset.x * du, centre.y + (unitOffset.y + raise) * du};
}

// Aircraft draw over what stands on the cells they fly above.
constexpr int kGhostAircraftOrderRaise = 20;
// The damage number rises this far over a ghost, in the design's units.
constexpr float kGhostHitRise = 60.0f;

void AddGhost(const UnitGhost& ghost, const BoardRegistry& board, const WorldPictures& pictures,
              const WorldLook& look, Emitter& emit) {
    const WalkableCell* from = board.GetCellWithPoint(ghost.from);
    const WalkableCell* to = board.GetCellWithPoint(ghost.to);
    // Both ends must be on the board, since the position and the order are worked out from the two
    // cells.
    if (from == nullptr || to == nullptr) {
        return;
    }
    const UnitKind* kind = FindUnitKind(ghost.unitId);
    // Progress outside 0 to 1 is held at the nearer end, so a ghost cannot slide past its cells.
    // At 0.25 it stands a quarter of the way along the straight line.
    const float t = std::clamp(ghost.progress, 0.0f, 1.0f);
    const Vec2 a = GhostStanding(board, kind, ghost.from, look.unitOffset);
    const Vec2 b = GhostStanding(board, kind, ghost.to, look.unitOffset);
    const Vec2 at{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    const bool air = kind != nullptr && kind->typeOfUnit == TypeOfUnit::aircraft;
    // The greater order of the two cells holds for the whole trip, so the ghost does not slip
    // under either cell's layers halfway.
    const int order =
        std::max(from->myLayerOrder, to->myLayerOrder) + (air ? kGhostAircraftOrderRaise : 0);
    const Color owner = DrawnOwnerColour(look, ghost.owner, board.GetPlayerColor(ghost.owner));
    // Ghosts have no animation, so they glide with their pictures at rest.
    AddUnitParts(ghost.unitId, at, order, look.unitScale, ghost.facesLeft, owner, ghost.alpha,
                 nullptr, pictures, emit);
    if (!ghost.hit.empty()) {
        const float du = WorldPerDesignUnit(board);
        const float rise = std::clamp(ghost.hitRise, 0.0f, 1.0f);
        // The number fades with the square of its rise: halfway up, at 30 design units, it still
        // has an alpha of 0.75, and at the full 60 it is gone.
        AddText(ghost.hit, {at.x, at.y + kGhostHitRise * rise * du}, kNumberGlyphHeight * du,
                kHitNumberColour, 1.0f - rise * rise, WorldLayer::effects,
                order + kNumberOrderOffset, pictures, emit);
    }
}

}  // namespace

std::vector<Color> OwnerColoursOf(const BoardRegistry& board, PlayerPalette palette) {
    const std::vector<Color> colours = PlayerColoursOf(palette);
    // One entry more than there are players, so a player's number is the index. Entry 0 stands for
    // no player and keeps the default colour; DrawnOwnerColour does not read it.
    std::vector<Color> byPlayer(board.playersInfo.size() + 1);
    for (std::size_t i = 0; i < board.playersInfo.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const int colour = board.playersInfo[i].currentColor;
        // The palette is indexed by the colour the player chose, not by the player's number. With
        // ten colours, index 9 is the last one replaced; a negative index or 10 keeps the board's
        // own colour, as the usual palette does for everyone.
        byPlayer[i + 1] = palette == PlayerPalette::usual || colour < 0 ||
                                  colour >= static_cast<int>(colours.size())
                              ? board.GetPlayerColor(number)
                              : colours[static_cast<std::size_t>(colour)];
    }
    return byPlayer;
}

Color DrawnOwnerColour(const WorldLook& look, int owner, Color kept) {
    // An owner below 1 or beyond the list keeps the colour passed in, so an empty list leaves
    // every owner's colour as the model has it.
    if (owner < 1 || owner >= static_cast<int>(look.ownerColours.size())) {
        return kept;
    }
    return look.ownerColours[static_cast<std::size_t>(owner)];
}

float WorldPerDesignUnit(const BoardRegistry& board) {
    // A length in the design's units times this is a length in the world, so drawings grow and
    // shrink with the cell width.
    return board.layout.cellWidth / kDesignUnitsPerCell;
}

Vec2 DrawnStandingPosition(const BoardRegistry& board, const UnitCharacter& unit, HexPoint point,
                           Vec3 unitOffset) {
    // The rules' standing place is the cell's centre plus offsets in the design's units.
    const Vec2 centre = board.layout.ToWorld(point);
    // The result has the cell's centre in world units but its offsets in the design's. Taking the
    // centre off, scaling the rest and adding the centre back converts the offsets alone; scaling
    // the whole would move the unit off its cell.
    const Vec3 standing = StandingPosition(board, unit, point, unitOffset);
    const float du = WorldPerDesignUnit(board);
    return {centre.x + (standing.x - centre.x) * du, centre.y + (standing.y - centre.y) * du};
}

bool IsCellSeen(const BoardRegistry& board, HexPoint point) {
    const WalkableCell* cell = board.GetCellWithPoint(point);
    // A cell counts as seen when its fog tint is the default colour; a point off the board is not
    // seen.
    return cell != nullptr && cell->view.fogTint == Color{};
}

void BuildWorldSprites(const BoardRegistry& board, std::span<const EffectView> effects,
                       const WorldPictures& pictures, const WorldLook& look,
                       std::vector<WorldSprite>& out, const WorldAnimations* animations) {
    Emitter emit(out, {board.layout.cellWidth, board.layout.cellHeight});
    for (const auto& cell : board.grid) {
        AddCell(*cell, board, pictures, emit);
    }
    for (const CellTint& shade : look.cellTints) {
        const WalkableCell* cell = board.GetCellWithPoint(shade.point);
        // Tints for points off the board or for holes are skipped, so a list that reaches past the
        // edge does no harm.
        if (cell != nullptr && cell->IsPartOfMap) {
            // The strength of the shade goes in as the sprite's alpha, and the tint is built from
            // the three colours alone, so the strength is not applied twice.
            emit.Add(pictures.cellShade, WorldLayer::cells,
                     cell->myLayerOrder + kCellTintOrderOffset, board.layout.ToWorld(shade.point),
                     {shade.tint.r, shade.tint.g, shade.tint.b}, false, 1.0f, shade.tint.a);
        }
    }
    for (const auto& base : board.listOfLocations) {
        AddBase(*base, board, pictures, look, emit);
    }
    for (const auto& spawner : board.listOfUnitSpawners) {
        if (spawner->view.pictureShown) {
            emit.Add(pictures.spawner, WorldLayer::bases, spawner->myLayerOrder,
                     board.layout.ToWorld(spawner->myPoint));
        }
    }
    for (const auto& start : board.listOfPlayerStartPos) {
        // The order comes from the cell under the start position, so one without a cell is left
        // out.
        const WalkableCell* cell = board.GetCellWithPoint(start->myPoint);
        if (start->view.shown && cell != nullptr) {
            emit.Add(pictures.StartPosition(start->playerPositionNumber), WorldLayer::bases,
                     cell->myLayerOrder, board.layout.ToWorld(start->myPoint));
        }
    }
    for (const auto& unit : board.listOfUnitsCharacters) {
        AddUnit(*unit, board, pictures, look, animations, emit);
    }
    for (const UnitGhost& ghost : look.ghosts) {
        AddGhost(ghost, board, pictures, look, emit);
    }
    for (const EffectView& effect : effects) {
        if (effect.shown && effect.effectNumber >= 0 && effect.effectNumber < kEffectPictures) {
            const auto& frames =
                pictures.effectFrames[static_cast<std::size_t>(effect.effectNumber)];
            // A frame outside the effect's list, such as -1 or any frame when the list is empty,
            // falls back to the effect's single picture.
            const bool known = effect.frame >= 0 && effect.frame < static_cast<int>(frames.size());
            emit.AddSized(known ? frames[static_cast<std::size_t>(effect.frame)]
                                : pictures.effect[static_cast<std::size_t>(effect.effectNumber)],
                          {board.layout.cellWidth, board.layout.cellWidth}, WorldLayer::effects,
                          effect.order, effect.position, {}, effect.flipX, effect.scale,
                          effect.alpha);
        }
    }
    if (animations == nullptr) {
        return;
    }
    for (const WaterOverlayView& water : animations->water) {
        // The cell is used without a check, so each overlay must point at a cell that exists.
        const WalkableCell& cell = *water.cell;
        if (cell.view.water.shown && water.alpha > 0.0f) {
            // The overlay takes the same tint and fog as the water beneath it, so only the picture
            // seems to change as its alpha varies.
            emit.Add(Pick(pictures.water, water.picture), WorldLayer::cells,
                     cell.myLayerOrder + kWaterOverlayOrderOffset,
                     board.layout.ToWorld(cell.myPoint),
                     Multiply(cell.view.water.tint, cell.view.fogTint), false, 1.0f, water.alpha);
        }
    }
    const float du = WorldPerDesignUnit(board);
    for (const NumberView& number : animations->numbers) {
        // The number's scale goes into the glyph height, from which AddText also takes the
        // spacing, so a growing number stays centred and evenly spaced.
        AddText(number.text, number.position, kNumberGlyphHeight * du * number.scale, number.colour,
                number.alpha, WorldLayer::effects, number.order + kNumberOrderOffset, pictures,
                emit);
    }
}

}  // namespace hexfront
