#pragma once
// The program's scenes by name, and the director that keeps the current one. The director sits
// above every scene it can make: the boot scene and the main menu of the front end, and the play
// scene that hosts a match or the map editor.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/scene.h"
#include "play/watch_scene.h"

namespace hexfront {

// Keeps the current scene and changes it at the end of a frame when one asked to.
class SceneDirector final : public SceneSwitcher {
  public:
    SceneDirector(const TextMeasurer& measurer, const Resources& resources,
                  const KeyValueStore& store, LocalizationManager& texts,
                  FrontendPlatform& platform, std::vector<std::string> platformLocales);
    ~SceneDirector() override;

    void LoadScene(std::string_view name) override;
    // Asks for the watch scene over this match.
    void Watch(std::unique_ptr<WatchedMatch> match);
    // Asks for the play scene's scenario screen with the map of that file name in "Maps/" chosen.
    void PlayScenario(std::string mapFileName);
    bool IsSceneLoaded(std::string_view name) const override;
    void Quit() override { quit_ = true; }
    bool QuitRequested() const { return quit_; }

    // Makes and starts a requested scene, dropping the old one first.
    void ChangeSceneIfAsked();
    // One frame of the current scene, then the change of scene it asked for.
    void Frame(double seconds);
    void SetScreenPixels(Vec2 pixels);

    Scene* Current() const { return current_.get(); }
    FrontendContext& context() { return context_; }

  private:
    // The watch scene asked for by name plays the replay the main menu chose.
    void OpenReplayChosenInTheMenu();

    SettingsStore settings_;
    FrontendContext context_;
    std::unique_ptr<Scene> current_;
    std::string pending_;
    std::unique_ptr<WatchedMatch> watched_;   // until the watch scene takes it
    std::optional<std::string> scenarioMap_;  // until the play scene takes it
    bool quit_ = false;
};

}  // namespace hexfront
