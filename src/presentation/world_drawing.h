#pragma once
// What a scene with a battlefield hands the app each frame: the sprites, the table their
// pictures come from, where the camera looks, and the minimap when it shows.

#include <vector>

#include "presentation/camera.h"
#include "presentation/minimap.h"
#include "presentation/picture_table.h"
#include "presentation/world_sprite.h"

namespace hexfront {

struct WorldDrawing {
    std::vector<WorldSprite> sprites;
    const PictureTable* pictures = nullptr;
    Camera camera;
    MinimapDrawing minimap;
};

}  // namespace hexfront
