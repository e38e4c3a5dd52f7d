#pragma once
// A scene of the program: the boot scene, the main menu or the play scene. A scene owns its
// clock of tasks and its interface tree, and reads the settings when it starts; the app only
// feeds it input and frame time and draws its interface. Scenes are made anew each time they are
// loaded, by the director (the play layer's), which keeps the one current scene.

#include <string>
#include <string_view>
#include <vector>

#include "frontend/front_platform.h"
#include "frontend/scene_texts.h"
#include "match/settings/settings_store.h"
#include "platform/key_value_store.h"
#include "platform/resources.h"
#include "platform/task.h"
#include "texts/localization_manager.h"
#include "ui/interface.h"

namespace hexfront {

// What every scene is given.
struct FrontendContext {
    const TextMeasurer& measurer;
    const Resources& resources;
    const KeyValueStore& store;
    // The one "settings.txt" of the run; each scene reads its keys from it when it starts.
    SettingsStore& settings;
    LocalizationManager& texts;
    FrontendPlatform& platform;
    SceneSwitcher& scenes;
    // The system's preferred locales, most preferred first, for the first start's language.
    std::vector<std::string> platformLocales;
    // The drawable's size in pixels; the app keeps it current.
    Vec2 screenPixels{1920.0f, 1080.0f};
};

struct WorldDrawing;

class Scene {
  public:
    // The area every screen of the game is laid out in, in interface units: a window too small
    // for it at the chosen scale shows the interface smaller instead of cutting it.
    static constexpr Vec2 kDesignArea{1600.0f, 1080.0f};

    explicit Scene(FrontendContext& context);
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    virtual std::string_view Name() const = 0;
    // The scene's start steps; called once, right after it is made.
    virtual void Start() = 0;

    // Input: interface events first; what the interface leaves goes to the scene's own keys.
    void HandleInput(const UiEvent& event);
    // The "Jump" button, released, backs out like Escape.
    virtual void OnPadButton(PadButton button, bool released);
    // The front-end screens are all interface; the board's camera takes the gestures.
    virtual void OnGesture(const Gesture& /*gesture*/) {}
    // One frame: the tasks, then the interface's after-frame work.
    void Frame(double seconds);

    // The battlefield the app draws under the interface this frame; the front-end screens have
    // none.
    virtual const WorldDrawing* World() const { return nullptr; }

    Interface& ui() { return ui_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneTexts& texts() { return texts_; }

  protected:
    // The language of this start (stored, or found from the system on the first start), its texts
    // loading, and every registered text shown in it. Returns the language.
    int StartLanguage(SettingsStore& settings);

    // The Escape key when no text field or open list took it.
    virtual void OnEscape() {}
    // Any key or pointer press, before the interface sees it.
    virtual void OnAnyPress() {}
    // An event the scene takes before the interface (a board's camera keys); true when taken.
    virtual bool TakeBeforeInterface(const UiEvent& /*event*/) { return false; }
    // An event the interface left unused: the board's camera takes the keys, wheel and drags.
    virtual void OnUnusedInput(const UiEvent& /*event*/) {}
    // The window changed width (resized, or left or entered full screen): the interface scale
    // follows the new width and is stored. Returns the new scale.
    virtual float OnScreenWidthChanged(int width);

    // The platform as this scene's options see it: the interface scale goes to this scene's
    // interface as well.
    class Display final : public DisplayAudio {
      public:
        Display(Scene& scene) : scene_(scene) {}
        int ScreenWidth() const override;
        void SetVSync(bool on) override;
        void SetFullScreen(bool on) override;
        void SetScreenSize(int width, int height, bool fullScreen) override;
        void SetInterfaceScale(float scale) override;
        void SetGrayScaleStrength(float strength) override;
        void SetGroupVolume(VolumeGroup group, float volume) override;
        void PlayClick() override;

      private:
        Scene& scene_;
    };

    FrontendContext& context_;
    Scheduler scheduler_;
    Interface ui_;
    Display display_{*this};
    // Declared after the interface, so the bindings go before the texts they fill.
    SceneTexts texts_;

  private:
    // The window width the interface scale was last computed for.
    int followedWidth_ = 0;
};

}  // namespace hexfront
