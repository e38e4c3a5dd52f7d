/*
 * Runs the game from the parsed options to the exit status. RunGame() sets up logging and the
 * assets, RunWindow() opens the window and the OpenGL objects, and a Game built on them runs the
 * frame loop. In each pass SDL events are translated and dispatched to the current scene, the
 * director advances the game clock, one scripted press may be carried out, and the scene is drawn
 * and presented. Runs with a frame count use a fixed time step, no frame cap and no waiting in the
 * background. Objects are torn down in the reverse of the order they were made, as later ones hold
 * references to earlier ones.
 */
#include "app/app_shell.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/audio_mixer.h"
#include "app/game_window.h"
#include "app/gl_renderer.h"
#include "app/minimap_painter.h"
#include "app/process_stats.h"
#include "app/sdl_input.h"
#include "app/sdl_platform.h"
#include "app/sprite_batch.h"
#include "app/texture_cache.h"
#include "app/touch_gestures.h"
#include "app/ui_font.h"
#include "app/ui_painter.h"
#include "app/world_painter.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "play/play_scene.h"
#include "play/scene_director.h"
#include "presentation/world_drawing.h"
#include "texts/languages.h"
#include "texts/localization_manager.h"

namespace hexfront {
namespace {

// The step in seconds of a run with --frames: 60 frames are one second of game time, however long
// they take to draw.
constexpr double kFixedFrame = 1.0 / 60.0;
// The emblem is also the desktop's icon of the game (installed into the icon theme).
constexpr std::string_view kWindowIcon = "images/hexfront_emblem.svg";

// Widths for the layout when the font could not be opened: texts are then not drawn, but the
// panels keep their shape.
class RoughMeasurer final : public TextMeasurer {
  public:
    // Takes 0.55 of the pixel size as the width of a character: a length of 10 at size 20 gives
    // 110 pixels.
    float MeasureWidth(std::string_view text, float pixelSize) const override {
        return static_cast<float>(Utf8Length(text)) * pixelSize * 0.55f;
    }
    float LineHeight(float pixelSize) const override { return pixelSize * 1.25f; }
};

// The language of the texts shown: the one whose resource was read since the last switch.
std::string_view IsoCodeOfTexts(const LocalizationManager& texts) {
    const std::vector<std::string>& read = texts.FilesAlreadyLoaded();
    for (const LanguageEntry& language : kLanguages) {
        // The first file read decides. If nothing has been read yet, or the name is not in
        // kLanguages, the answer falls back to English.
        if (!read.empty() && read.front() == language.resourceName) {
            return language.isoCode;
        }
    }
    return kLanguages[kLanguageEnglish].isoCode;
}

// Builds names such as "de_AT", or just "de" when SDL knows no country. The list ends at an entry
// with a null language, and the strings are copied out before SDL_free() releases it. If SDL
// returns no list, the result is empty.
std::vector<std::string> PreferredLocales() {
    std::vector<std::string> locales;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* l = list; l->language != nullptr; ++l) {
            locales.push_back(l->country != nullptr ? std::string(l->language) + "_" + l->country
                                                    : std::string(l->language));
        }
        SDL_free(list);
    }
    return locales;
}

// Everything a frame needs, made in order and dropped in reverse: GL objects before the window.
class Game {
  public:
    // Members are built in the order they are declared, not the order of this list: store_ needs
    // folder_, and platform_ needs mixer_. The body then builds the parts that depend on whether
    // the font opened.
    Game(const AppOptions& options, const Resources& resources, GameWindow& window, GlRenderer& gl,
         SpriteBatch& batch)
        : options_(options),
          resources_(resources),
          window_(window),
          gl_(gl),
          batch_(batch),
          pictures_(resources),
          folder_(DataFolder::DefaultRoot(options.dataDir)),
          store_(folder_),
          platform_(window, mixer_, options.windowed),
          presses_(options.presses.begin(), options.presses.end()) {
        // Writes of an earlier run that was killed half way leave their temporary files.
        folder_.RemoveAbandonedTemporaryFiles();
        pictures_.SetDataFolder(&folder_);
        Result<std::unique_ptr<UiFont>> font =
            UiFont::Open(FontChoice::Installed(resources.Root()));
        if (font) {
            font_ = std::move(font).value();
        } else {
            // A missing font does not stop the game. font_ stays null, the painter is given that
            // null pointer, and layouts use roughMeasurer_ instead.
            Log::Error("Text is not shown: " + font.error());
        }
        painter_ = std::make_unique<UiPainter>(batch_, pictures_, font_.get());
        world_ = std::make_unique<WorldPainter>(batch_, resources_);
        minimap_ = std::make_unique<MinimapPainter>(batch_);
        // The scene director is given a reference to the measurer, so this has to name a member
        // that lives as long as director_, not a temporary.
        const TextMeasurer& measurer =
            font_ ? static_cast<const TextMeasurer&>(*font_) : roughMeasurer_;
        director_ = std::make_unique<SceneDirector>(measurer, resources_, store_,
                                                    LocalizationManager::MakeInstance(resources_),
                                                    platform_, PreferredLocales());
    }

    ~Game() {
        // The director goes first, so that its scenes are gone before the pictures and the font
        // are cleared. All this happens while the window and the GL objects still exist, because
        // RunWindow() ends the Game before them.
        director_.reset();
        pictures_.Clear();
        if (font_) {
            font_->Clear();
        }
    }

    // Returns the program's exit status: 0 for a good run, 1 when drawing or the screenshot failed
    // or a scripted press was left over, 2 when the match to watch could not be opened.
    int Run(std::chrono::steady_clock::time_point launched);

  private:
    void Dispatch(const AppEvent& event);
    void FollowFinger(const SDL_Event& event, Vec2 drawable);
    // `frame` is the number of frames drawn so far, logged with each press for the scripts that
    // film a moment after one.
    void PressNext(int frame);
    // Clicks a cell of the running match where it shows, once it can be: a human may act, the
    // board shows and no panel lies over the cell. The camera is brought over a cell it does
    // not show (or that a panel covers). False while it cannot be pressed, or never can be.
    bool PressCell(Scene& scene, HexPoint cell);
    void FollowTextInput();
    Status Draw();
    // Waits while the window is in the background and the scene asked not to run there; false
    // when the player closed the window meanwhile.
    bool WaitWhileInBackground();

    // The references belong to the callers, RunWindow() and RunGame(), and have to outlive the
    // Game.
    const AppOptions& options_;
    const Resources& resources_;
    GameWindow& window_;
    GlRenderer& gl_;
    SpriteBatch& batch_;
    TextureCache pictures_;
    std::unique_ptr<UiFont> font_;
    RoughMeasurer roughMeasurer_;
    std::unique_ptr<UiPainter> painter_;
    std::unique_ptr<WorldPainter> world_;
    std::unique_ptr<MinimapPainter> minimap_;
    // The order of the next four matters: store_ is built on folder_ and platform_ on mixer_, so
    // moving a declaration could hand over an object that is not built yet.
    DataFolder folder_;
    KeyValueStore store_;
    AudioMixer mixer_;
    SdlPlatform platform_;
    InputTranslator input_;
    TouchGestures gestures_;
    std::unique_ptr<SceneDirector> director_;
    // Scripted presses still to be done, the next one at the front. Whatever remains when the loop
    // ends makes the run fail.
    std::deque<std::string> presses_;
    // For each button, whether the interface used its latest press. The release is judged by this,
    // so the scene gets a release just when it got the press.
    std::map<PadButton, bool> padUsedByInterface_;
    bool quit_ = false;
    // Kept up to date by the focus events in Run() and in WaitWhileInBackground(); the window is
    // taken to have the focus at the start.
    bool focused_ = true;
    // What SDL was last told about text input, so that it is started and stopped on a change and
    // not in every frame.
    bool textInput_ = false;
};

void Game::Dispatch(const AppEvent& event) {
    Scene* scene = director_->Current();
    if (std::holds_alternative<QuitEvent>(event)) {
        // Handled before the test for a scene, so that the window can be closed even when there is
        // none.
        quit_ = true;
        return;
    }
    if (scene == nullptr) {
        return;
    }
    if (const auto* ui = std::get_if<UiEvent>(&event)) {
        scene->HandleInput(*ui);
        return;
    }
    // With quit and interface events dealt with, a pad event is the one kind expected here.
    // Another alternative added to AppEvent needs its own branch above, or std::get throws.
    const PadEvent& pad = std::get<PadEvent>(event);
    bool used = false;
    // The focus moves on the press alone; acting on the release too would move it twice.
    if (pad.navigation && !pad.released) {
        used = scene->ui().Navigate(*pad.navigation);
    }
    if (!pad.button) {
        return;
    }
    // A press the interface used (submitting a focused button, closing a list) is not also a
    // command of the scene.
    if (!pad.released) {
        // Stored for the release, which may come many frames later, when the interface could
        // answer differently. A release without a recorded press finds false in the map and goes
        // to the scene.
        padUsedByInterface_[*pad.button] = used;
        if (!used) {
            scene->OnPadButton(*pad.button, false);
        }
    } else if (!padUsedByInterface_[*pad.button]) {
        scene->OnPadButton(*pad.button, true);
    }
}

// Called after the same finger event has gone through Dispatch(), so the interface has already
// reacted when the gestures ask what lies under the finger.
void Game::FollowFinger(const SDL_Event& event, Vec2 drawable) {
    Scene* scene = director_->Current();
    if (scene == nullptr) {
        return;
    }
    const auto finger = static_cast<int>(event.tfinger.fingerId);
    // SDL gives finger positions as fractions of the window: 0.5 on a drawable 1280 pixels wide is
    // pixel 640.
    const Vec2 p{event.tfinger.x * drawable.x, event.tfinger.y * drawable.y};
    // SDL's timestamps are in milliseconds, the gestures count in seconds: 1500 becomes 1.5.
    const double seconds = event.tfinger.timestamp / 1000.0;
    std::vector<Gesture> found;
    if (event.type == SDL_FINGERDOWN) {
        // The last argument tells whether the finger came down on an interface element. A touch
        // that starts produces no gesture by itself; moving and lifting may.
        gestures_.Down(finger, p, seconds, scene->ui().HitTest(p) != nullptr);
    } else if (event.type == SDL_FINGERMOTION) {
        gestures_.Move(finger, p, seconds, found);
    } else {
        gestures_.Up(finger, p, seconds, found);
    }
    for (const Gesture& gesture : found) {
        scene->OnGesture(gesture);
    }
}

// Does at most one press per call, and Run() calls it once per frame, so two presses never share a
// frame. A press that cannot be done yet stays at the front and is tried again in the next frame,
// holding back those behind it, which keeps their order.
void Game::PressNext(int frame) {
    Scene* scene = director_->Current();
    if (presses_.empty() || scene == nullptr) {
        return;
    }
    // Refers to the string inside the queue, which pop_front() destroys. That is why the branches
    // write their log line before they pop.
    const std::string& press = presses_.front();
    if (press.starts_with(kKeyPressPrefix)) {
        // The names were checked when the options were read.
        const Result<std::vector<UiKey>> keys = ParseKeyPress(press.substr(kKeyPressPrefix.size()));
        if (keys) {
            // The keys go in one after another within this call, so the scene gets them all before
            // its next frame. Unlike the other presses, keys wait for nothing but a current scene.
            for (const UiKey key : *keys) {
                scene->HandleInput(KeyEvent{key});
            }
        }
        Log::Info("Pressed \"" + press + "\" after frame " + std::to_string(frame));
        presses_.pop_front();
        return;
    }
    if (press.starts_with(kCellPressPrefix)) {
        // Checked when the options were read.
        const Result<HexPoint> cell = ParseCellPress(press.substr(kCellPressPrefix.size()));
        if (cell && PressCell(*scene, *cell)) {
            Log::Info("Pressed \"" + press + "\" after frame " + std::to_string(frame));
            presses_.pop_front();
        }
        return;
    }
    // Each element is pressed as soon as it shows and nothing covers it; a panel still opening
    // is given its time first.
    Element* element = scene->ui().Find(presses_.front());
    if (element == nullptr || !element->IsShown()) {
        return;
    }
    // Looks at the parents too, as an element inside a panel that is still moving is not yet at
    // rest, even if it has no tween of its own.
    for (const Element* e = element; e != nullptr; e = e->Parent()) {
        if (IsTweening(e->tween)) {
            return;
        }
    }
    // Press() may still refuse, for example when something covers the element; the press then
    // keeps its place in the queue.
    if (scene->ui().Press(presses_.front())) {
        Log::Info("Pressed \"" + presses_.front() + "\" after frame " + std::to_string(frame));
        presses_.pop_front();
    }
}

bool Game::PressCell(Scene& scene, HexPoint cell) {
    // Only a PlayScene has a board. For another scene the cast gives null, host becomes null as
    // well, and the test below stops before using either.
    auto* play = dynamic_cast<PlayScene*>(&scene);
    ScenarioHost* host = play != nullptr ? play->scenario() : nullptr;
    if (host == nullptr || !host->manager().hasStartedTheGame || !host->ShowsBoard() ||
        play->options().view.isOpen || !host->manager().map().CanDoAnyPlayerAction()) {
        return false;
    }
    const BoardRegistry& board = host->manager().map().board;
    // A cell outside the board fails in every frame. Its press therefore stays in the queue until
    // the run ends, and Run() then reports it.
    if (board.GetCellWithPoint(cell) == nullptr) {
        return false;
    }
    const Vec2 world = board.layout.ToWorld(cell);
    const Vec2 screen = director_->context().screenPixels;
    // From cell to world position to screen pixel, through the camera of the drawing, so that the
    // click lands where the cell is shown.
    const Vec2 at = play->World()->camera.WorldToScreen(world, screen);
    // The left and top edges count as inside, the right and bottom ones do not: on a screen 1280
    // wide, x 0 is on it and x 1280 is not.
    const bool onScreen = at.x >= 0.0f && at.y >= 0.0f && at.x < screen.x && at.y < screen.y;
    if (!onScreen || scene.ui().HitTest(at) != nullptr) {
        // Moves the view and gives up for this frame. PressNext() tries again in the next one,
        // when the position is worked out anew from the moved camera.
        host->view().LookAt(world);
        return false;
    }
    // Enters through HandleInput(), as the events from Dispatch() do, so the scene treats it like
    // a player's click. The pointer is moved first, so that press and release both find it over
    // the cell.
    scene.HandleInput(PointerMoveEvent{kMousePointer, at});
    scene.HandleInput(PointerDownEvent{kMousePointer, at});
    scene.HandleInput(PointerUpEvent{kMousePointer, at});
    return true;
}

// Turns SDL's text input on while a scene wants text and off when it no longer does. While it is
// on, the field's place is sent again in each frame, because the field or the window may have
// moved.
void Game::FollowTextInput() {
    Scene* scene = director_->Current();
    const bool wanted = scene != nullptr && scene->ui().WantsTextInput();
    if (wanted != textInput_) {
        textInput_ = wanted;
        if (wanted) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    if (wanted) {
        if (const std::optional<UiRect> r = scene->ui().TextInputRect()) {
            const PixelSize units = window_.WindowSize();
            const PixelSize pixels = window_.DrawableSize();
            // The element's rectangle is in drawable pixels, while SDL expects window units. With
            // a window 1280 units wide and 2560 pixels across, d is 0.5 and x 400 becomes 200. A
            // width of zero would divide by zero, so the factor is then 1.
            const float d =
                pixels.width > 0 ? static_cast<float>(units.width) / pixels.width : 1.0f;
            SDL_Rect rect{static_cast<int>(r->x * d), static_cast<int>(r->y * d),
                          static_cast<int>(r->w * d), static_cast<int>(r->h * d)};
            SDL_SetTextInputRect(&rect);
        }
    }
}

Status Game::Draw() {
    const PixelSize drawable = window_.DrawableSize();
    // Set anew for each frame, since the window may have been resized or moved to a screen of
    // another density.
    director_->SetScreenPixels(
        {static_cast<float>(drawable.width), static_cast<float>(drawable.height)});
    // A strength from the command line wins over the player's setting. The setting is asked for in
    // each frame, so a change in the options shows at once.
    if (Status begun = gl_.BeginScene(drawable, options_.grayscale.value_or(platform_.GrayScale()),
                                      0.0f, 0.0f, 0.0f);
        !begun) {
        return begun;
    }
    if (font_) {
        // The options may just have switched the language, and with it the face.
        const LocalizationManager* texts = LocalizationManager::instance();
        // The face is switched before the scene is looked at, so it is right even when no scene is
        // there. Text widths measured with the former face no longer hold, hence the new layout,
        // which has to be asked for before BuildDrawList() below.
        if (texts != nullptr && font_->UseFaceFor(IsoCodeOfTexts(*texts)) &&
            director_->Current() != nullptr) {
            director_->Current()->ui().MarkLayoutDirty();
        }
        font_->StartFrame();
    }
    pictures_.StartFrame();
    const Vec2 screen{static_cast<float>(drawable.width), static_cast<float>(drawable.height)};
    batch_.Begin(screen.x, screen.y);
    if (Scene* scene = director_->Current()) {
        // The battlefield first: the interface is drawn over it.
        if (const WorldDrawing* world = scene->World()) {
            world_->Paint(*world, screen);
            minimap_->Paint(world->minimap);
        }
        // The list is built after the world has been painted and is painted at once, into the same
        // batch, so the interface ends up on top.
        const DrawList list = scene->ui().BuildDrawList();
        painter_->Paint(list, scene->ui().Scale());
    }
    // The batch has to end before the frame is finished, so that its last sprites are part of the
    // picture.
    batch_.End();
    gl_.FinishFrame();
    return Status::Ok();
}

// Sleeps in SDL instead of drawing. With the focus, or with running in the background allowed, the
// loop is skipped and the call returns at once.
bool Game::WaitWhileInBackground() {
    while (!focused_ && !platform_.RunInBackground() && !quit_) {
        SDL_Event event;
        // Wakes at least every 200 ms to test the conditions again. Events taken here other than a
        // quit or a regained focus are not passed on to the scene.
        if (SDL_WaitEventTimeout(&event, 200) == 0) {
            continue;
        }
        if (event.type == SDL_QUIT) {
            quit_ = true;
        } else if (event.type == SDL_WINDOWEVENT &&
                   event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            focused_ = true;
        }
    }
    return !quit_;
}

int Game::Run(std::chrono::steady_clock::time_point launched) {
    {
        // The first scene needs the screen's size before it is made; later frames get it from
        // Draw().
        const PixelSize drawable = window_.DrawableSize();
        director_->SetScreenPixels(
            {static_cast<float>(drawable.width), static_cast<float>(drawable.height)});
    }
    // One start is chosen: a watched match, then a scenario, then the named scene.
    // ParseAppOptions() refuses the first two together, so neither hides the other.
    if (options_.watch) {
        Result<std::unique_ptr<WatchedMatch>> watched = WatchedMatch::Open(*options_.watch);
        if (!watched) {
            Log::Error("The match cannot be watched: " + watched.error());
            return 2;
        }
        director_->Watch(std::move(watched).value());
    } else if (options_.scenario) {
        director_->PlayScenario(*options_.scenario);
    } else {
        director_->LoadScene(options_.scene);
    }
    // Carries out the scene change requested above now, before the loop, so that events in the
    // first pass can already find a scene.
    director_->ChangeSceneIfAsked();

    int drawn = 0;
    int status = 0;
    // A frame count turns on the repeatable mode: fixed steps, no pause in the background and no
    // frame cap.
    const bool timed = options_.frames.has_value();
    auto last = std::chrono::steady_clock::now();
    const auto loopStarted = last;
    std::vector<AppEvent> events;
    while (!quit_) {
        const auto frameStart = std::chrono::steady_clock::now();
        const PixelSize units = window_.WindowSize();
        const PixelSize pixels = window_.DrawableSize();
        // Drawable pixels per window unit, for example 2560 / 1280 = 2 on a dense screen; 1 if the
        // window has no width.
        const float density =
            units.width > 0 ? static_cast<float>(pixels.width) / static_cast<float>(units.width)
                            : 1.0f;
        SDL_Event event;
        events.clear();
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    focused_ = false;
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    focused_ = true;
                }
            }
            const Vec2 drawable{static_cast<float>(pixels.width),
                                static_cast<float>(pixels.height)};
            input_.Translate(event, density, drawable, events);
            if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION ||
                event.type == SDL_FINGERUP) {
                // Dispatches what was gathered before the finger event as well, which keeps the
                // order of input. The list is then cleared, or the loop after polling would send
                // the same events a second time.
                for (const AppEvent& e : events) {
                    Dispatch(e);  // the interface sees the finger before the gestures ask it
                }
                events.clear();
                FollowFinger(event, drawable);
            }
        }
        for (const AppEvent& e : events) {
            Dispatch(e);
        }
        // A counted run goes on without the focus, as a script may start it behind other windows
        // and still needs its frames.
        if (quit_ || (!timed && !WaitWhileInBackground())) {
            break;
        }
        if (pixels.width <= 0 || pixels.height <= 0) {
            SDL_Delay(50);  // minimised: nothing to draw into
            // This pass does not add to drawn, so a counted run still draws its full number of
            // frames once there is something to draw into.
            continue;
        }
        // A run of counted frames steps the game clock exactly, so screenshots are repeatable.
        const auto now = std::chrono::steady_clock::now();
        const double seconds =
            timed ? kFixedFrame : std::chrono::duration<double>(now - last).count();
        last = now;
        // The order from here on matters: the scene advances, a scripted press acts on its new
        // state, text input follows what that press may have focused, and then the result is
        // drawn.
        director_->Frame(seconds);
        if (director_->QuitRequested()) {
            break;
        }
        mixer_.Update();
        PressNext(drawn);
        FollowTextInput();
        if (Status drew = Draw(); !drew) {
            Log::Error("The game cannot draw: " + drew.error());
            status = 1;
            break;
        }
        ++drawn;
        // Tested after drawn has gone up, so --frames 1 ends after exactly one picture.
        const bool finished = timed && drawn >= *options_.frames;
        if (finished && options_.screenshot) {
            // Taken before Present(), while the picture just drawn can still be read: after a swap
            // OpenGL no longer promises what the back buffer holds. A failure does not cut the
            // frame short but makes the exit status 1.
            if (Status saved = gl_.SaveScreenshot(*options_.screenshot); saved) {
                Log::Info("Screenshot " + options_.screenshot->string() + " (" +
                          std::to_string(pixels.width) + "x" + std::to_string(pixels.height) + ")");
            } else {
                Log::Error("The screenshot failed: " + saved.error());
                status = 1;
            }
        }
        window_.Present();
        if (drawn == 1) {
            Log::Info("first frame after " +
                      std::to_string(std::lround(MillisecondsSince(launched))) + " ms (" +
                      std::to_string(batch_.DrawCallsLastFrame()) + " draw calls)");
            // Sound and the icon come after the first picture: looking for a sound card can take
            // a while, and the icon is not worth the wait.
            mixer_.Open(SoundFolder(resources_.Root()));
            window_.SetIcon(resources_, kWindowIcon);
        }
        if (finished) {
            break;
        }
        if (!timed && platform_.FrameRateCap() > 0) {
            // The time one frame may take, less what this pass has used, is slept away. A cap of
            // 50 gives 0.02 s; after 0.005 s of work the delay is 15 ms. Fractions of a
            // millisecond are cut off, so the wait is never rounded up. A cap of 0 means none and
            // also must not reach the division.
            const double budget = 1.0 / platform_.FrameRateCap();
            const double spent =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart)
                    .count();
            if (spent < budget) {
                SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
            }
        }
    }
    // A script that films a screen must learn that its press missed, whatever ended the run.
    if (!presses_.empty()) {
        std::string left;
        // Starts at 1 because the front press gets the main message. With "a", "b" and "c" left it
        // reads: "a" was never shown (nor, after it, "b", "c"). The closing bracket is added
        // below, when there is a list to close.
        for (std::size_t i = 1; i < presses_.size(); ++i) {
            left += (i == 1 ? " (nor, after it, \"" : ", \"") + presses_[i] + "\"";
        }
        // The wording follows the front press alone; those behind it never had their turn.
        const bool cell = presses_.front().starts_with(kCellPressPrefix);
        Log::Error("Not pressed: \"" + presses_.front() +
                   (cell ? "\" was never a cell a player could click in the running match"
                         : "\" was never shown") +
                   (left.empty() ? "" : left + ")"));
        status = 1;
    }
    if (drawn > 1) {
        char average[32];
        // Covers the whole loop, with waits and the sleep of the frame cap: 300 frames in 5000 ms
        // are logged as 16.67.
        std::snprintf(average, sizeof(average), "%.2f", MillisecondsSince(loopStarted) / drawn);
        Log::Info(std::to_string(drawn) + " frames, " + average + " ms per frame");
        Log::Info("resident memory at the last frame " + std::to_string(ResidentKiB()) +
                  " KiB, of which " + std::to_string(world_->atlas().BytesHeld() / 1024) +
                  " KiB in " + std::to_string(world_->atlas().PageCount()) +
                  " battlefield atlas pages");
    }
    return status;
}

// Owns what the Game refers to. The window is made first because OpenGL objects need its context,
// and as locals go in reverse order it is also the last to be destroyed.
int RunWindow(const AppOptions& options, const Resources& resources,
              std::chrono::steady_clock::time_point launched) {
    // Judged by comparing with the defaults, so asking for exactly 1280 by 800 counts as not
    // asking.
    const bool sizeAsked =
        options.width != AppOptions{}.width || options.height != AppOptions{}.height;
    Result<std::unique_ptr<GameWindow>> opened = GameWindow::Open(
        "Hexfront", options.width, options.height, sizeAsked, !options.frames.has_value());
    if (!opened) {
        Log::Error("The game cannot start: " + opened.error());
        return 1;
    }
    GameWindow& window = **opened;
    // A pad is optional: without the subsystem the game still starts and can be played by other
    // input.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Info(std::string("No game pad: ") + SDL_GetError());
    }
    Result<GlRenderer> renderer = GlRenderer::Create();
    Result<SpriteBatch> batch = SpriteBatch::Create();
    if (!renderer || !batch) {
        // If both failed, the renderer's message is the one shown.
        Log::Error("The game cannot draw: " + (renderer ? batch.error() : renderer.error()));
        return 1;
    }
    GlRenderer gl = std::move(renderer).value();
    SpriteBatch sprites = std::move(batch).value();
    int status = 0;
    {
        // The inner block ends the Game, and with it all that may use a pad or a GL object, before
        // the pad subsystem is closed and before sprites, gl and the window go.
        Game game(options, resources, window, gl, sprites);
        status = game.Run(launched);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return status;
}

}  // namespace

int RunGame(const AppOptions& options, const char* argv0,
            std::chrono::steady_clock::time_point launched) {
    // A normal start says nothing; what goes wrong for the player still does.
    Log::SetLevel(options.verbose ? LogLevel::Debug : LogLevel::Warning);
    // Lives until this function returns, which covers the whole of RunWindow(), where the Game
    // keeps a reference to it.
    const Resources resources(Resources::Locate(options.assetsDir, argv0));
    std::error_code error;
    // A missing folder is reported but does not end the run. The error_code form answers false on
    // a file system error instead of throwing.
    if (!std::filesystem::is_directory(resources.Root(), error)) {
        Log::Warning("The assets folder " + resources.Root().string() +
                     " does not exist; pictures will be missing");
    }
    Log::Info("Assets: " + resources.Root().string());
    // Found by the same call and option that the Game uses for its own folder, so the path logged
    // is the one in use.
    Log::Info("Data folder: " + DataFolder::DefaultRoot(options.dataDir).string());
    const int status = RunWindow(options, resources, launched);
    // Logged after the window has closed, so the peak covers the whole run. The MiB figure is
    // rounded down: 205000 KiB is shown as 200 MiB.
    Log::Info("peak resident memory " + std::to_string(PeakResidentKiB() / 1024) + " MiB (" +
              std::to_string(PeakResidentKiB()) + " KiB)");
    return status;
}

}  // namespace hexfront
