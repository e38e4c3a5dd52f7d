#pragma once
// A text element of the interface that shows the text of a key and follows language changes.

#include <string>

namespace hexfront {

class LocalizationManager;

// Where a translated text goes; the interface toolkit's text element implements it.
class TranslatableText {
  public:
    virtual ~TranslatableText() = default;
    virtual void SetText(std::string text) = 0;
};

// Registers with the manager and writes the text of its key into the element at once and again
// after every language change. Either may go first: a translated element unregisters when it is
// destroyed, and a manager that goes first releases its elements, which then keep their text.
class TranslateObject {
  public:
    // The element must outlive this object.
    TranslateObject(std::string valueTranslation, TranslatableText& element,
                    LocalizationManager& manager);
    ~TranslateObject();
    TranslateObject(const TranslateObject&) = delete;
    TranslateObject& operator=(const TranslateObject&) = delete;

    // The element's text := the text of the key in the current language.
    void RefreshValue();

    const std::string& valueTranslation() const { return valueTranslation_; }

  private:
    friend class LocalizationManager;

    std::string valueTranslation_;
    TranslatableText& element_;
    LocalizationManager* manager_;
};

}  // namespace hexfront
