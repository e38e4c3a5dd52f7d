// A frame of the battlefield on screen: a watched computer match on a practice board, every cell
// shown, the bases and units of the match and the effects of a heavy turn playing, built into
// sprites, drawn by the world painter into the scene buffer, passed through the screen filter and
// finished by the GPU. Beside each board, its floor: as many full-screen layers of plain quads as
// the board's pictures cover the screen, drawn through the same batch and filter, which is what
// the renderer's fill rate alone costs. The frame with the minimap adds the minimap's reading of
// the board and its drawing, with the board unchanged between frames or with a unit stepping to
// another cell every frame (the minimap painted and uploaded anew each time).
//
// It needs a display; the figures we keep are from Mesa's software renderer at 1920 x 1080:
//   xvfb-run -a -s '-screen 0 1920x1080x24' env LIBGL_ALWAYS_SOFTWARE=1 build/bench/bench_frame
// Arguments: board side, units, pixels a cell (0: the whole board on screen, as a match opens).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/game_window.h"
#include "app/gl_renderer.h"
#include "app/minimap_painter.h"
#include "app/sprite_batch.h"
#include "app/world_painter.h"
#include "mapdoc/map_saving.h"
#include "mapdoc/practice_board.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/text_lookup.h"
#include "play/watch_scene.h"
#include "presentation/minimap.h"
#include "presentation/world_builder.h"

namespace hexfront {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr Vec2 kScreen{static_cast<float>(kWidth), static_cast<float>(kHeight)};
constexpr int kBases = 40;
constexpr int kPlayers = 8;
// Effects playing at once: every pool's picture, several times over.
constexpr int kEffects = 36;

std::filesystem::path AssetsFolder() {
    return std::filesystem::path(HEXFRONT_SOURCE_DIR) / "assets";
}

// The window, the renderer and the painter, opened once for every benchmark of the run.
struct Screen {
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<GlRenderer> gl;
    std::unique_ptr<SpriteBatch> batch;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<WorldPainter> painter;

    static Screen* Get() {
        static Screen* screen = Open();
        return screen;
    }

    static Screen* Open() {
        Result<std::unique_ptr<GameWindow>> opened =
            GameWindow::Open("frame benchmark", kWidth, kHeight, true, false);
        if (!opened) {
            return nullptr;
        }
        auto* screen = new Screen;
        screen->window = std::move(opened).value();
        Result<GlRenderer> gl = GlRenderer::Create();
        Result<SpriteBatch> batch = SpriteBatch::Create();
        if (!gl || !batch) {
            return nullptr;
        }
        screen->gl = std::make_unique<GlRenderer>(std::move(gl).value());
        screen->batch = std::make_unique<SpriteBatch>(std::move(batch).value());
        screen->resources = std::make_unique<Resources>(AssetsFolder());
        screen->painter = std::make_unique<WorldPainter>(*screen->batch, *screen->resources);
        return screen;
    }
};

// The board as a map maker would save it: a practice board with the bases brought up to 40 and
// start positions on the headquarters, written as NAME into the data folder.
Result<std::filesystem::path> WriteBoard(int side, int units, const std::filesystem::path& dir) {
    PracticeBoardSpec spec;
    spec.side = side;
    spec.players = kPlayers;
    spec.unitsPerPlayer = (units + spec.players - 1) / spec.players;
    BoardRegistry board = BuildPracticeBoard(spec);
    const KeysAsTexts texts;
    for (const auto& base : board.listOfLocations) {
        if (base->isHeadquarters()) {
            board.AddPlayerStatPos(base->myPoint, texts);
        }
    }
    // Units past the wanted number go; cities fill the land evenly up to the bases wanted.
    while (static_cast<int>(board.listOfUnitsCharacters.size()) > units) {
        board.listOfUnitsCharacters.pop_back();
    }
    GameRandom cosmetic(7);
    const int cells = static_cast<int>(board.grid.size());
    for (int i = 0, step = 0; static_cast<int>(board.listOfLocations.size()) < kBases && i < cells;
         ++i) {
        step = (step + 97) % cells;
        const WalkableCell& cell = *board.grid[static_cast<std::size_t>(step)];
        if (cell.IsPartOfMap && !cell.hasRiver && !cell.isMountain &&
            !board.HasLocationWithPoint(cell.myPoint) && !board.HasAnyUnitHere(cell.myPoint)) {
            board.AddCity(cell.myPoint, cosmetic);
        }
    }
    const DataFolder folder(dir);
    const KeyValueStore store(folder);
    const std::string name = "frame" + std::to_string(side);
    if (const Status saved = SaveMapInFile(store, board, name); !saved) {
        return Result<std::filesystem::path>::Failure(saved.error());
    }
    return folder.Root() / EditorMapPath(name);
}

// The board read back and started like `hexfront --watch`.
std::unique_ptr<WatchedMatch> OpenMatch(int side, int units, const std::filesystem::path& dir) {
    const Result<std::filesystem::path> map = WriteBoard(side, units, dir);
    if (!map) {
        return nullptr;
    }
    WatchRequest request;
    request.map = *map;
    for (int i = 0; i < kPlayers; ++i) {
        request.players.push_back({1, i % 3, 0});
    }
    Result<std::unique_ptr<WatchedMatch>> watched = WatchedMatch::Open(request);
    if (!watched) {
        return nullptr;
    }
    // A few seconds in, so the first computer has started moving and marking its cells.
    watched.value()->Advance(3.0);
    return std::move(watched).value();
}

struct Battle {
    std::filesystem::path dir;
    std::unique_ptr<WatchedMatch> match;
    PictureTable table;
    std::unique_ptr<WorldPictures> pictures;
    std::vector<EffectView> effects;
    WorldDrawing drawing;
};

// One scene per board, made the first time a benchmark asks for it.
Battle* SceneFor(int side, int units, int cellPixels) {
    static std::map<std::tuple<int, int, int>, std::unique_ptr<Battle>> scenes;
    std::unique_ptr<Battle>& scene = scenes[{side, units, cellPixels}];
    if (scene) {
        return scene.get();
    }
    scene = std::make_unique<Battle>();
    scene->dir = std::filesystem::temp_directory_path() /
                 ("hexfront-bench-frame-" + std::to_string(side) + "-" + std::to_string(units));
    std::filesystem::create_directories(scene->dir);
    scene->match = OpenMatch(side, units, scene->dir);
    if (!scene->match) {
        return nullptr;
    }
    scene->pictures = std::make_unique<WorldPictures>(scene->table);
    scene->drawing.pictures = &scene->table;
    const BoardRegistry& board = scene->match->match().board();
    const HexLayout& layout = board.layout;
    // The camera over the middle of the board: the whole board with a margin, or close in.
    Camera& camera = scene->drawing.camera;
    const float boardHeight = layout.cellHeight * (1.5f * static_cast<float>(side) + 0.5f);
    camera.orthographicSize = cellPixels > 0 ? kScreen.y * layout.cellWidth / (2.0f * cellPixels)
                                             : boardHeight / 2.0f * 1.08f;
    camera.targetZoom = camera.orthographicSize;
    // The effects play on the cells of the board's units, as after a round of attacks.
    const auto& fighters = board.listOfUnitsCharacters;
    for (int i = 0; i < kEffects && !fighters.empty(); ++i) {
        const UnitCharacter& unit = *fighters[static_cast<std::size_t>(i * 7) % fighters.size()];
        const WalkableCell* cell = board.GetCellWithPoint(unit.myPoint);
        EffectView effect;
        effect.effectNumber = i % kEffectPictures;
        effect.position = layout.ToWorld(unit.myPoint);
        effect.order = cell != nullptr ? cell->myLayerOrder : 0;
        effect.shown = true;
        effect.alpha = 0.8f;
        scene->effects.push_back(effect);
    }
    return scene.get();
}

void Build(Battle& scene) {
    scene.drawing.sprites.clear();
    BuildWorldSprites(scene.match->match().board(), scene.effects, *scene.pictures, {},
                      scene.drawing.sprites);
}

// How many screens the sprites on screen would fill, side by side.
double CoveredScreens(const WorldDrawing& world) {
    const float perUnit = world.camera.PixelsPerUnit(kScreen);
    double area = 0.0;
    for (const WorldSprite& sprite : world.sprites) {
        const Vec2 c = world.camera.WorldToScreen(sprite.position, kScreen);
        const float w = sprite.size.x * sprite.scale * perUnit;
        const float h = sprite.size.y * sprite.scale * perUnit;
        const float x0 = std::max(0.0f, c.x - w / 2);
        const float x1 = std::min(kScreen.x, c.x + w / 2);
        const float y0 = std::max(0.0f, c.y - h / 2);
        const float y1 = std::min(kScreen.y, c.y + h / 2);
        if (x1 > x0 && y1 > y0) {
            area += static_cast<double>(x1 - x0) * (y1 - y0);
        }
    }
    return area / (static_cast<double>(kScreen.x) * kScreen.y);
}

void Finish(Screen& screen) {
    screen.gl->FinishFrame();
    // Waiting for the pixels makes the time the renderer's, not only the time to queue it.
    glFinish();
    screen.window->Present();
}

bool Ready(benchmark::State& state, Screen*& screen, Battle*& scene) {
    screen = Screen::Get();
    if (screen == nullptr) {
        state.SkipWithError("no OpenGL window here (run under xvfb-run)");
        return false;
    }
    scene = SceneFor(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     static_cast<int>(state.range(2)));
    if (scene == nullptr) {
        state.SkipWithError("the practice match could not be opened");
        return false;
    }
    return true;
}

void BM_BattlefieldFrame(benchmark::State& state) {
    Screen* screen = nullptr;
    Battle* scene = nullptr;
    if (!Ready(state, screen, scene)) {
        return;
    }
    for (auto _ : state) {
        Build(*scene);
        (void)screen->gl->BeginScene({kWidth, kHeight}, 0.0f, 0.0f, 0.0f, 0.0f);
        screen->batch->Begin(kScreen.x, kScreen.y);
        screen->painter->Paint(scene->drawing, kScreen);
        screen->batch->End();
        Finish(*screen);
    }
    state.counters["sprites"] = static_cast<double>(scene->drawing.sprites.size());
    state.counters["drawn"] = screen->painter->SpritesDrawnLastFrame();
    state.counters["calls"] = screen->batch->DrawCallsLastFrame();
    state.counters["pages"] = static_cast<double>(screen->painter->atlas().PageCount());
    state.counters["layers"] = CoveredScreens(scene->drawing);
}

// Arguments as above, and then 1 when a unit moves every frame.
void BM_BattlefieldFrameWithMinimap(benchmark::State& state) {
    Screen* screen = nullptr;
    Battle* scene = nullptr;
    if (!Ready(state, screen, scene)) {
        return;
    }
    const bool moving = state.range(3) != 0;
    BoardRegistry& board = scene->match->match().board();
    UnitCharacter* mover = nullptr;
    for (const auto& unit : board.listOfUnitsCharacters) {
        if (unit->isUnitGroupActive && !unit->isBeingTransported) {
            mover = unit.get();
            break;
        }
    }
    const HexPoint home = mover != nullptr ? HexPoint(mover->myPoint) : HexPoint{};
    Minimap minimap;
    MinimapPainter painter(*screen->batch);
    MinimapDrawing drawing;
    int step = 0;
    for (auto _ : state) {
        if (moving && mover != nullptr) {
            mover->myPoint = (++step % 2 == 0) ? home : HexPoint{home.x + 1, home.y};
        }
        Build(*scene);
        minimap.Refresh(board, kScreen);
        drawing.picture = &minimap.picture();
        drawing.area = minimap.Area();
        drawing.cameraFrame = minimap.CameraFrame(scene->drawing.camera, kScreen);
        (void)screen->gl->BeginScene({kWidth, kHeight}, 0.0f, 0.0f, 0.0f, 0.0f);
        screen->batch->Begin(kScreen.x, kScreen.y);
        screen->painter->Paint(scene->drawing, kScreen);
        painter.Paint(drawing);
        screen->batch->End();
        Finish(*screen);
    }
    if (mover != nullptr) {
        mover->myPoint = home;
    }
    state.counters["uploads"] = painter.Uploads();
    state.counters["calls"] = screen->batch->DrawCallsLastFrame();
}

void BM_FillRateFloor(benchmark::State& state) {
    Screen* screen = nullptr;
    Battle* scene = nullptr;
    if (!Ready(state, screen, scene)) {
        return;
    }
    Build(*scene);
    const double layers = CoveredScreens(scene->drawing);
    const int whole = static_cast<int>(layers);
    // The last layer covers the share of the screen that is left, in full rows.
    const float rest = kScreen.y * static_cast<float>(layers - whole);
    for (auto _ : state) {
        (void)screen->gl->BeginScene({kWidth, kHeight}, 0.0f, 0.0f, 0.0f, 0.0f);
        screen->batch->Begin(kScreen.x, kScreen.y);
        for (int i = 0; i <= whole; ++i) {
            // Half transparent, so every layer is blended like the pictures' edges are.
            screen->batch->FillRect({0.0f, 0.0f, kScreen.x, i < whole ? kScreen.y : rest},
                                    {40, 90, 40, 128});
        }
        screen->batch->End();
        Finish(*screen);
    }
    state.counters["layers"] = layers;
}

// Each board's frame and its floor one after the other, so both meet the machine in the same
// mood.
const bool registered = [] {
    const std::vector<std::vector<std::int64_t>> boards = {
        {20, 300, 0}, {20, 300, 256}, {64, 2000, 0}};
    for (const auto& board : boards) {
        benchmark::RegisterBenchmark("BM_BattlefieldFrame", BM_BattlefieldFrame)
            ->Args(board)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_FillRateFloor", BM_FillRateFloor)
            ->Args(board)
            ->Unit(benchmark::kMillisecond);
    }
    // The largest board with the minimap, still and with a unit on the move.
    for (const std::int64_t moving : {0, 1}) {
        benchmark::RegisterBenchmark("BM_BattlefieldFrameWithMinimap",
                                     BM_BattlefieldFrameWithMinimap)
            ->Args({64, 2000, 0, moving})
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace hexfront

// `bench_frame --write-map DIR` writes the largest board into DIR's maps and says where, for a
// look at the same battle in the game (bench/memory.sh); anything else runs the benchmarks.
int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--write-map") {
        const auto map = hexfront::WriteBoard(20, 300, argv[2]);
        if (!map) {
            std::fprintf(stderr, "bench_frame: %s\n", map.error().c_str());
            return 1;
        }
        std::printf("%s\n", map->c_str());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
