#include "presentation/world_builder.h"

#include "rules/walk.h"

namespace hexfront {
namespace {

// A picture of a set by its index; nothing for an index outside the set, so a damaged view never
// draws another picture in its place.
template <std::size_t N>
std::optional<PictureId> Pick(const std::array<PictureId, N>& set, int index) {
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
    Emitter(std::vector<WorldSprite>& out, Vec2 cellSize) : out_(out), cellSize_(cellSize) {}

    Vec2 CellSize() const { return cellSize_; }

    void Add(std::optional<PictureId> picture, WorldLayer layer, int order, Vec2 position,
             Color tint = {}, bool flipX = false, float scale = 1.0f, float alpha = 1.0f) {
        AddSized(picture, cellSize_, layer, order, position, tint, flipX, scale, alpha);
    }

    void AddSized(std::optional<PictureId> picture, Vec2 size, WorldLayer layer, int order,
                  Vec2 position, Color tint = {}, bool flipX = false, float scale = 1.0f,
                  float alpha = 1.0f) {
        if (!picture) {
            return;
        }
        WorldSprite sprite;
        sprite.picture = *picture;
        sprite.position = position;
        sprite.size = size;
        sprite.layer = layer;
        sprite.order = order;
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
    // Terrain lies in the fog's shade; the outline and the order markers stay clear.
    const auto layer = [&](const CellLayer& l, std::optional<PictureId> picture, int offset,
                           bool fogged) {
        if (!l.shown) {
            return;
        }
        const Color tint = fogged ? Multiply(l.tint, v.fogTint) : l.tint;
        emit.Add(picture, WorldLayer::cells, order + offset,
                 {centre.x + l.offset.x, centre.y + l.offset.y}, tint, l.flipX);
    };
    // The outline shows as the grid-lines option and the mode left it, holes included.
    layer(v.grid, pictures.grid, kGridOrderOffset, false);
    // A hole shows nothing else.
    if (!cell.IsPartOfMap) {
        return;
    }
    const int groundType = cell.typeOfGroundTerrain;
    const bool knownGround = groundType >= 0 && groundType < kGroundTypes;
    const auto type = static_cast<std::size_t>(knownGround ? groundType : kGrassland);
    layer(v.water, Pick(pictures.water, v.water.picture), kWaterOrderOffset, true);
    layer(v.tile, pictures.tile, kTileOrderOffset, true);
    layer(v.ground, Pick(pictures.ground[type], v.ground.picture), 0, true);
    layer(v.groundDeformation, Pick(pictures.groundDeformation, v.groundDeformation.picture),
          kGroundDeformationOrderOffset, true);
    // The deck follows the branches of the road it carries.
    layer(v.bridge, Pick(pictures.bridge, v.road.picture), kBridgeOrderOffset, true);
    layer(v.road, Pick(pictures.road, v.road.picture), kRoadOrderOffset, true);
    layer(v.hill,
          v.hillShowsMountain ? Pick(pictures.mountain, v.hill.picture)
                              : Pick(pictures.hill[type], v.hill.picture),
          kHillOrderOffset, true);
    for (const CellLayer& hole : v.holes) {
        layer(hole, Pick(pictures.crater, hole.picture), kCraterOrderOffset, true);
    }
    layer(v.hexPossiblePoint, pictures.possibleMove, kPossibleMoveOrderOffset, false);
    layer(v.hexPossibleTargetPoint, pictures.possibleTarget, kPossibleMoveOrderOffset, false);
    layer(v.hexPossibleRepairPoint, pictures.possibleRepair, kPossibleMoveOrderOffset, false);
    layer(v.hexPossibleRadarDetection, pictures.radarDetection, kPossibleMoveOrderOffset, false);
    layer(v.vegetation, Pick(pictures.forest, v.vegetation.picture), kForestOrderOffset, true);
}

void AddBase(const Location& base, const BoardRegistry& board, const WorldPictures& pictures,
             Emitter& emit) {
    const Vec2 centre = board.layout.ToWorld(base.myPoint);
    const LocationView& v = base.view;
    const BasePictures* picture = pictures.BaseLayers(v.picture);
    if (!v.pictureShown || picture == nullptr) {
        return;
    }
    emit.Add(picture->picture, WorldLayer::bases, v.pictureOrder, centre, v.pictureTint);
    // The owner's colour goes straight over the picture it belongs to; a neutral base has none.
    if (v.ownerTintShown) {
        emit.Add(picture->owner, WorldLayer::bases, v.pictureOrder, centre, v.ownerTint);
    }
}

void AddUnit(const UnitCharacter& unit, const BoardRegistry& board, const WorldPictures& pictures,
             const WorldLook& look, Emitter& emit) {
    const UnitView& v = unit.view;
    // A unit under the fog, destroyed or riding in a transport has its group hidden.
    if (!v.spriteGroupShown || !unit.isUnitGroupActive || unit.isBeingTransported) {
        return;
    }
    const Vec3 standing = StandingPosition(board, unit, unit.myPoint, look.unitOffset);
    const Vec2 at{standing.x, standing.y};
    const int order = v.drawingOrder;
    const float scale = v.scale * look.unitScale;
    const bool facesLeft = unit.facingSide != 0;
    // The unit's pictures stand in a square box as wide as the cell.
    const float width = emit.CellSize().x;
    const Vec2 box{width, width};
    if (v.selectionShown) {
        emit.AddSized(pictures.selectionRing, box, WorldLayer::units,
                      order + kSelectionRingOrderOffset, at);
    }
    // A unit facing left mirrors its box.
    for (const UnitPart& part : pictures.UnitParts(unit.UNIT_ID)) {
        const float dx = (facesLeft ? -part.offset.x : part.offset.x) * width * scale;
        emit.AddSized(part.picture, {part.size * width, part.size * width}, WorldLayer::units,
                      order + part.orderOffset, {at.x + dx, at.y + part.offset.y * width * scale},
                      part.owner ? v.tint : Color{}, facesLeft, scale);
    }
    if (v.damageEffectShown) {
        emit.AddSized(pictures.damageSmoke, box, WorldLayer::units, order + kDamageSmokeOrderOffset,
                      at);
    }
    if (v.heavyDamageEffectShown) {
        emit.AddSized(pictures.heavyDamageSmoke, box, WorldLayer::units,
                      order + kDamageSmokeOrderOffset, at);
    }
    if (v.capturingEffectShown) {
        emit.AddSized(pictures.capturing, box, WorldLayer::units, order + kCapturingOrderOffset,
                      at);
    }
}

}  // namespace

void BuildWorldSprites(const BoardRegistry& board, std::span<const EffectView> effects,
                       const WorldPictures& pictures, const WorldLook& look,
                       std::vector<WorldSprite>& out) {
    Emitter emit(out, {board.layout.cellWidth, board.layout.cellHeight});
    for (const auto& cell : board.grid) {
        AddCell(*cell, board, pictures, emit);
    }
    for (const auto& base : board.listOfLocations) {
        AddBase(*base, board, pictures, emit);
    }
    for (const auto& spawner : board.listOfUnitSpawners) {
        if (spawner->view.pictureShown) {
            emit.Add(pictures.spawner, WorldLayer::bases, spawner->myLayerOrder,
                     board.layout.ToWorld(spawner->myPoint));
        }
    }
    for (const auto& start : board.listOfPlayerStartPos) {
        const WalkableCell* cell = board.GetCellWithPoint(start->myPoint);
        if (start->view.shown && cell != nullptr) {
            emit.Add(pictures.StartPosition(start->playerPositionNumber), WorldLayer::bases,
                     cell->myLayerOrder, board.layout.ToWorld(start->myPoint));
        }
    }
    for (const auto& unit : board.listOfUnitsCharacters) {
        AddUnit(*unit, board, pictures, look, emit);
    }
    for (const EffectView& effect : effects) {
        if (effect.shown && effect.effectNumber >= 0 && effect.effectNumber < kEffectPictures) {
            emit.AddSized(pictures.effect[static_cast<std::size_t>(effect.effectNumber)],
                          {board.layout.cellWidth, board.layout.cellWidth}, WorldLayer::effects,
                          effect.order, effect.position, {}, effect.flipX, effect.scale,
                          effect.alpha);
        }
    }
}

}  // namespace hexfront
