/*
 * Keeps one current scene and replaces it between frames. A request is just a name left in
 * pending_, with a match or a map name beside it when the scene needs one; ChangeSceneIfAsked
 * later builds the scene, drops the old one and starts the new one. Scenes ask through the
 * context, which carries the director as their scene switcher.
 */
#include "play/scene_director.h"

#include <utility>

#include "match/saves_folder.h"

#include "frontend/boot_scene.h"
#include "frontend/main_menu_scene.h"
#include "platform/log.h"
#include "play/play_scene.h"

namespace hexfront {
namespace {

// The program's scenes: the scene of a name, or null for a name the program does not know.
std::unique_ptr<Scene> MakeScene(std::string_view name, FrontendContext& context) {
    if (name == kBootSceneName) {
        return std::make_unique<BootScene>(context);
    }
    if (name == kMainMenuSceneName) {
        return std::make_unique<MainMenuScene>(context);
    }
    if (name == kGameplaySceneName) {
        return std::make_unique<PlayScene>(context);
    }
    return nullptr;
}

}  // namespace

SceneDirector::SceneDirector(const TextMeasurer& measurer, const Resources& resources,
                             const KeyValueStore& store, LocalizationManager& texts,
                             FrontendPlatform& platform, std::vector<std::string> platformLocales)
    : settings_(store), context_{measurer, resources, store, settings_,
                                 texts,    platform,  *this, std::move(platformLocales)} {}

SceneDirector::~SceneDirector() = default;

// A later request replaces an earlier one that has not been carried out yet. The change itself is
// put off, so a scene may call this from its own code without being destroyed under it.
void SceneDirector::LoadScene(std::string_view name) {
    pending_ = std::string(name);
}

void SceneDirector::PlayScenario(std::string mapFileName) {
    scenarioMap_ = std::move(mapFileName);
    LoadScene(kGameplaySceneName);
}

void SceneDirector::Watch(std::unique_ptr<WatchedMatch> match) {
    watched_ = std::move(match);
    LoadScene(kWatchSceneName);
}

// False while a change is pending, even for the name of the scene still running.
bool SceneDirector::IsSceneLoaded(std::string_view name) const {
    return pending_.empty() && current_ != nullptr && current_->Name() == name;
}

// At most four scenes are started in one call. A fifth request stays in pending_ for the next
// call, so scenes that keep asking for each other cannot hang a frame.
void SceneDirector::ChangeSceneIfAsked() {
    // A scene may ask for another while it starts; follow until one settles.
    for (int hops = 0; !pending_.empty() && hops < 4; ++hops) {
        const std::string name = std::move(pending_);
        // Cleared before Start() runs, so that a request made there is kept for the next hop.
        pending_.clear();
        std::unique_ptr<Scene> next;
        // If the replay cannot be opened, watched_ stays null and the name falls through to
        // MakeScene.
        if (name == kWatchSceneName && watched_ == nullptr) {
            OpenReplayChosenInTheMenu();
        }
        if (name == kWatchSceneName && watched_ != nullptr) {
            next = std::make_unique<WatchScene>(context_, std::move(watched_));
        } else if (name == kGameplaySceneName && scenarioMap_) {
            // The map is taken out here, so a later plain request for the play scene does not
            // choose it again.
            next = std::make_unique<PlayScene>(context_, std::exchange(scenarioMap_, std::nullopt));
        } else {
            next = MakeScene(name, context_);
        }
        // Checked before current_ is touched, so a failed request leaves the old scene running.
        if (next == nullptr) {
            Log::Error("There is no scene \"" + name + "\"; the game stays where it is");
            return;
        }
        // The new scene was constructed while the old one still stood; the old one is destroyed
        // before the new one starts.
        current_.reset();
        current_ = std::move(next);
        Log::Info("Scene " + name);
        current_->Start();
    }
}

static_assert(kReplayWatchSceneName == kWatchSceneName);

void SceneDirector::OpenReplayChosenInTheMenu() {
    // A failed read is passed on as a failed opening, so one log message below serves both.
    Result<MatchReplay> chosen = ReadReplayChosenInTheMenu(settings_, context_.store);
    Result<std::unique_ptr<WatchedMatch>> opened =
        chosen ? WatchedMatch::OpenReplay(std::move(chosen).value())
               : Result<std::unique_ptr<WatchedMatch>>::Failure(chosen.error());
    if (opened) {
        watched_ = std::move(opened).value();
    } else {
        Log::Error("The replay cannot be watched: " + opened.error());
    }
}

void SceneDirector::Frame(double seconds) {
    if (current_ != nullptr) {
        current_->Frame(seconds);
    }
    ChangeSceneIfAsked();
}

void SceneDirector::SetScreenPixels(Vec2 pixels) {
    // Stored even without a scene, because scenes made later read the size from the context.
    context_.screenPixels = pixels;
    if (current_ != nullptr) {
        current_->ui().SetScreenSize(pixels.x, pixels.y);
    }
}

}  // namespace hexfront
