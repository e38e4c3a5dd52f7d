#pragma once
// The translated texts of one scene: each bound interface text shows the text of its key and
// follows every language change. A scene keeps this beside its interface and drops it first.

#include <memory>
#include <string>
#include <vector>

#include "texts/localization_manager.h"
#include "texts/translate_object.h"
#include "ui/widgets.h"

namespace hexfront {

class SceneTexts {
  public:
    explicit SceneTexts(LocalizationManager& manager) : manager_(manager) {}
    SceneTexts(const SceneTexts&) = delete;
    SceneTexts& operator=(const SceneTexts&) = delete;

    // The text shows the key's text now and after every language change. Binding a text again
    // replaces its earlier key.
    void Bind(Text& text, std::string key);
    // The key a text is bound to; empty when it is not bound.
    std::string KeyOf(const Text& text) const;
    std::size_t Count() const { return bindings_.size(); }
    LocalizationManager& manager() const { return manager_; }

  private:
    struct Binding final : TranslatableText {
        explicit Binding(Text& shown) : text(&shown) {}
        void SetText(std::string value) override { text->SetText(std::move(value)); }
        Text* text;
        std::unique_ptr<TranslateObject> object;
    };

    LocalizationManager& manager_;
    std::vector<std::unique_ptr<Binding>> bindings_;
};

}  // namespace hexfront
