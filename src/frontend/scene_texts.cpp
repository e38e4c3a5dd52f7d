/*
 * Keeps one binding per text, found by the text's address. Each binding sits in its own
 * allocation, so the reference its translate object receives stays valid when the list grows.
 */
#include "frontend/scene_texts.h"

#include <algorithm>

namespace hexfront {

void SceneTexts::Bind(Text& text, std::string key) {
    auto found = std::find_if(bindings_.begin(), bindings_.end(),
                              [&text](const auto& binding) { return binding->text == &text; });
    if (found == bindings_.end()) {
        bindings_.push_back(std::make_unique<Binding>(text));
        found = std::prev(bindings_.end());
    }
    Binding& binding = **found;
    // The old translate object is destroyed before its replacement is constructed on the same
    // binding.
    binding.object.reset();
    binding.object = std::make_unique<TranslateObject>(std::move(key), binding, manager_);
}

std::string SceneTexts::KeyOf(const Text& text) const {
    for (const auto& binding : bindings_) {
        if (binding->text == &text) {
            return binding->object->valueTranslation();
        }
    }
    return {};
}

}  // namespace hexfront
