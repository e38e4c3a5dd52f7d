#include "frontend/scene.h"

#include <variant>

#include "frontend/boot_scene.h"
#include "frontend/localization/localization_loading.h"
#include "frontend/main_menu_scene.h"
#include "frontend/play_scene.h"
#include "match/settings/settings_store.h"
#include "platform/log.h"

namespace hexfront {

Scene::Scene(FrontendContext& context)
    : context_(context), ui_(scheduler_, context.measurer), texts_(context.texts) {
    ui_.SetScreenSize(context.screenPixels.x, context.screenPixels.y);
}

Scene::~Scene() {
    // Tasks first: none may resume into an interface that is going.
    scheduler_.StopAll();
}

int Scene::StartLanguage(SettingsStore& settings) {
    const int language = context_.texts.FirstLanguageCheck(settings, context_.platformLocales);
    scheduler_.Start(StartLocatization(context_.texts, language));
    context_.texts.RefreshAllTranslatedTexts();
    return language;
}

void Scene::HandleInput(const UiEvent& event) {
    const bool press =
        std::holds_alternative<PointerDownEvent>(event) || std::holds_alternative<KeyEvent>(event);
    if (press) {
        OnAnyPress();
    }
    const bool used = ui_.Handle(event);
    if (const auto* key = std::get_if<KeyEvent>(&event);
        key != nullptr && key->key == UiKey::Escape && !used) {
        OnEscape();
    }
}

void Scene::OnPadButton(PadButton button, bool released) {
    if (button == PadButton::Jump && released) {
        OnEscape();
    }
}

void Scene::Frame(double seconds) {
    scheduler_.Tick(seconds);
    ui_.LateUpdate();
}

int Scene::Display::ScreenWidth() const {
    return scene_.context_.platform.ScreenWidth();
}
void Scene::Display::SetVSync(bool on) {
    scene_.context_.platform.SetVSync(on);
}
void Scene::Display::SetFullScreen(bool on) {
    scene_.context_.platform.SetFullScreen(on);
}
void Scene::Display::SetScreenSize(int width, int height, bool fullScreen) {
    scene_.context_.platform.SetScreenSize(width, height, fullScreen);
}
void Scene::Display::SetInterfaceScale(float scale) {
    (void)scene_.ui_.SetScale(scale);  // a refused scale is logged by the interface
    scene_.context_.platform.SetInterfaceScale(scale);
}
void Scene::Display::SetGrayScaleStrength(float strength) {
    scene_.context_.platform.SetGrayScaleStrength(strength);
}
void Scene::Display::SetGroupVolume(VolumeGroup group, float volume) {
    scene_.context_.platform.SetGroupVolume(group, volume);
}
void Scene::Display::PlayClick() {
    scene_.context_.platform.PlayClick();
}

std::unique_ptr<Scene> MakeFrontendScene(std::string_view name, FrontendContext& context) {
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

SceneDirector::SceneDirector(const TextMeasurer& measurer, const Resources& resources,
                             const KeyValueStore& store, LocalizationManager& texts,
                             FrontendPlatform& platform, std::vector<std::string> platformLocales)
    : settings_(store), context_{measurer, resources, store, settings_,
                                 texts,    platform,  *this, std::move(platformLocales)} {}

SceneDirector::~SceneDirector() = default;

void SceneDirector::LoadScene(std::string_view name) {
    pending_ = std::string(name);
}

bool SceneDirector::IsSceneLoaded(std::string_view name) const {
    return pending_.empty() && current_ != nullptr && current_->Name() == name;
}

void SceneDirector::ChangeSceneIfAsked() {
    // A scene may ask for another while it starts; follow until one settles.
    for (int hops = 0; !pending_.empty() && hops < 4; ++hops) {
        const std::string name = std::move(pending_);
        pending_.clear();
        std::unique_ptr<Scene> next = MakeFrontendScene(name, context_);
        if (next == nullptr) {
            Log::Error("There is no scene \"" + name + "\"; the game stays where it is");
            return;
        }
        current_.reset();
        current_ = std::move(next);
        Log::Info("Scene " + name);
        current_->Start();
    }
}

void SceneDirector::Frame(double seconds) {
    if (current_ != nullptr) {
        current_->Frame(seconds);
    }
    ChangeSceneIfAsked();
}

void SceneDirector::SetScreenPixels(Vec2 pixels) {
    context_.screenPixels = pixels;
    if (current_ != nullptr) {
        current_->ui().SetScreenSize(pixels.x, pixels.y);
    }
}

}  // namespace hexfront
