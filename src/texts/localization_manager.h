#pragma once
// The one text dictionary of the game: key -> text in the chosen language, loaded from the text
// resources shipped in assets/localization/. Every text a player reads is asked of it by key.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/resources.h"
#include "platform/result.h"
#include "platform/text_lookup.h"
#include "texts/system_language.h"

namespace hexfront {

class TranslateObject;

// Where the chosen language is kept between runs (the settings document's "language").
class LanguageSetting {
  public:
    virtual ~LanguageSetting() = default;
    // The stored language, when one is stored and readable.
    virtual std::optional<int> StoredLanguage() const = 0;
    // Written at once; a failure is logged by the store.
    virtual Status StoreLanguage(int language) = 0;
};

class LocalizationManager final : public TextLookup {
  public:
    // The resources must outlive the manager.
    explicit LocalizationManager(const Resources& resources);
    ~LocalizationManager() override;
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // The program's manager, kept across scene changes for the whole run. The first call makes
    // it; later calls return that same manager and ignore their resources.
    static LocalizationManager& MakeInstance(const Resources& resources);
    // The program's manager, or null before MakeInstance.
    static LocalizationManager* instance();

    // Empties the dictionary and the list of files read, ready for another language.
    void SetToLoadNewLanguage();
    // Adds the items of the text resource `fileName` ("localizedUI_english") to the dictionary.
    // A resource already read since the last SetToLoadNewLanguage is not read again. Where a
    // resource holds a key twice, the later item wins. A missing resource logs "Cannot find
    // file!"; a damaged one logs why; in both cases the dictionary is left as it was.
    Status LoadLocalizedText(std::string_view fileName);

    // The text of key, or "Localized text not found".
    std::string GetLocalizedValue(std::string_view key) const override;
    // A resource has loaded at least once; a language switch does not clear it.
    bool GetIsReady() const { return isReady; }

    // Loads the texts of a language value (any value outside 0-8 loads English).
    void CheckLanguage(int language);
    // The language of this start: the stored "language", or on the first start the system's
    // language, which is then stored.
    int FirstLanguageCheck(LanguageSetting& settings, std::span<const std::string> platformLocales,
                           const EnvironmentLookup& environment = ProcessEnvironment());
    // The player picked another language in the options (which store it): load its texts and
    // refresh every translated text.
    void ReloadLanguage(int language);
    void RefreshAllTranslatedTexts();

    std::size_t EntryCount() const { return localizedText.size(); }
    const std::vector<std::string>& FilesAlreadyLoaded() const { return filesAlreadyLoaded; }
    std::size_t TranslatedTextCount() const;

    const std::string missingTextString{kLocalizedTextNotFound};

  private:
    friend class TranslateObject;
    void Register(TranslateObject& text);
    void Unregister(TranslateObject& text);

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };

    const Resources& resources_;
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> localizedText;
    bool isReady = false;
    std::vector<std::string> filesAlreadyLoaded;
    // Registered translated texts; a slot is emptied rather than erased while a refresh walks
    // the list, so an element may come or go from inside SetText.
    std::vector<TranslateObject*> translatedTexts_;
    int refreshDepth_ = 0;
};

}  // namespace hexfront
