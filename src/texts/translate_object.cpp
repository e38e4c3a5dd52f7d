/*
 * Ties one text element to one key: construction registers with the manager and fills the element,
 * and destruction unregisters.
 */
#include "texts/translate_object.h"

#include <utility>

#include "texts/localization_manager.h"

namespace hexfront {

TranslateObject::TranslateObject(std::string valueTranslation, TranslatableText& element,
                                 LocalizationManager& manager)
    : valueTranslation_(std::move(valueTranslation)), element_(element), manager_(&manager) {
    manager.Register(*this);
    RefreshValue();
}

TranslateObject::~TranslateObject() {
    // A null manager_ means there is no list left to leave.
    if (manager_ != nullptr) {
        manager_->Unregister(*this);
    }
}

void TranslateObject::RefreshValue() {
    if (manager_ != nullptr) {
        element_.SetText(manager_->GetLocalizedValue(valueTranslation_));
    }
}

}  // namespace hexfront
