/*
 * Keeps the dictionary of interface texts for one language and the list of text elements that show
 * them. CheckLanguage empties the dictionary and fills it from the language's JSON resource; after
 * a failed load it stays empty and lookups give the missing text. ReloadLanguage does the same and
 * then has the registered elements fetch their values again. Elements may come and go during such
 * a refresh, so removed ones leave a null in the list until the outermost refresh ends.
 */
#include "texts/localization_manager.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/log.h"
#include "texts/languages.h"
#include "texts/translate_object.h"

namespace hexfront {
namespace {

using Json = nlohmann::json;

struct LocalizationItem {
    std::string key;
    std::string value;
};

struct LocalizationData {
    std::vector<LocalizationItem> items;
    std::size_t skipped = 0;  // items without a text key and a text value
};

// The items of a resource, in file order. Members other than `items`, and an item's members other
// than `key` and `value`, are ignored.
Result<LocalizationData> ParseLocalizationData(std::string_view text) {
    // With exceptions off, a syntax error comes back as a discarded value, which has to be tested
    // before anything else is read.
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        return Result<LocalizationData>::Failure("it is not valid JSON");
    }
    if (!root.is_object()) {
        return Result<LocalizationData>::Failure("it is not a JSON object");
    }
    const auto items = root.find("items");
    if (items == root.end() || !items->is_array()) {
        return Result<LocalizationData>::Failure("it has no \"items\" array");
    }
    LocalizationData data;
    data.items.reserve(items->size());
    for (const Json& item : *items) {
        const Json* key = nullptr;
        const Json* value = nullptr;
        if (item.is_object()) {
            // The type is tested here because get<std::string>() throws on any other type. An item
            // such as {"key": "a", "value": 5} is counted as skipped and the rest still load.
            if (const auto k = item.find("key"); k != item.end() && k->is_string()) {
                key = &*k;
            }
            if (const auto v = item.find("value"); v != item.end() && v->is_string()) {
                value = &*v;
            }
        }
        if (key == nullptr || value == nullptr) {
            ++data.skipped;
            continue;
        }
        data.items.push_back({key->get<std::string>(), value->get<std::string>()});
    }
    return data;
}

// The slot is made on first use and stays empty until MakeInstance fills it, so instance() returns
// null before then.
std::unique_ptr<LocalizationManager>& InstanceSlot() {
    static std::unique_ptr<LocalizationManager> slot;
    return slot;
}

}  // namespace

LocalizationManager::LocalizationManager(const Resources& resources) : resources_(resources) {}

LocalizationManager::~LocalizationManager() {
    // An element may outlive the manager, so its pointer back is cleared here and cannot dangle.
    for (TranslateObject* text : translatedTexts_) {
        if (text != nullptr) {
            text->manager_ = nullptr;
        }
    }
}

// Only the first call uses its argument; later calls return the existing manager and ignore
// theirs.
LocalizationManager& LocalizationManager::MakeInstance(const Resources& resources) {
    std::unique_ptr<LocalizationManager>& slot = InstanceSlot();
    if (!slot) {
        slot = std::make_unique<LocalizationManager>(resources);
    }
    return *slot;
}

LocalizationManager* LocalizationManager::instance() {
    return InstanceSlot().get();
}

// Both are cleared together: if the file list were kept, loading the same language again would
// return Ok at once and leave the dictionary empty.
void LocalizationManager::SetToLoadNewLanguage() {
    localizedText.clear();
    filesAlreadyLoaded.clear();
}

Status LocalizationManager::LoadLocalizedText(std::string_view fileName) {
    const std::string path = LocalizationResourcePath(fileName);
    if (!resources_.Exists(path)) {
        Log::Error("Cannot find file!");
        return Status::Failure("Cannot find file! No text resource \"" + path + "\" in " +
                               resources_.Root().string());
    }
    if (std::find(filesAlreadyLoaded.begin(), filesAlreadyLoaded.end(), fileName) !=
        filesAlreadyLoaded.end()) {
        return Status::Ok();
    }
    const Result<std::string> text = resources_.ReadText(path);
    Result<LocalizationData> data =
        text ? ParseLocalizationData(*text) : Result<LocalizationData>::Failure(text.error());
    if (!data) {
        const std::string message = "Cannot read the texts \"" + path + "\": " + data.error();
        Log::Error(message);
        return Status::Failure(message);
    }
    if (data->skipped > 0) {
        Log::Warning("Skipped " + std::to_string(data->skipped) + " items of \"" + path +
                     "\" without a text key and value");
    }
    // Noted only after a successful parse, so a resource that failed can be tried again.
    filesAlreadyLoaded.emplace_back(fileName);
    // A repeated key takes the last value in file order and counts once in the size logged below.
    for (LocalizationItem& item : data.value().items) {
        localizedText.insert_or_assign(std::move(item.key), std::move(item.value));
    }
    Log::Info("Data loaded, dictionary contains: " + std::to_string(localizedText.size()) +
              " entries");
    isReady = true;
    return Status::Ok();
}

// A key stored with an empty value returns that empty text; only an absent key gives the missing
// text.
std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    const auto found = localizedText.find(key);
    return found == localizedText.end() ? missingTextString : found->second;
}

void LocalizationManager::CheckLanguage(int language) {
    SetToLoadNewLanguage();
    // A failure is in the log already; the texts then read "Localized text not found".
    static_cast<void>(LoadLocalizedText(ResourceNameOfLanguage(language)));
}

int LocalizationManager::FirstLanguageCheck(LanguageSetting& settings,
                                            std::span<const std::string> platformLocales,
                                            const EnvironmentLookup& environment) {
    // A stored value is returned without a range check: 42 comes back as 42, and
    // ResourceNameOfLanguage then reads it as English.
    if (const std::optional<int> stored = settings.StoredLanguage()) {
        return *stored;
    }
    const int detected = DetectSystemLanguage(platformLocales, environment);
    // A failed write is in the log; this start still gets the system's language.
    static_cast<void>(settings.StoreLanguage(detected));
    return detected;
}

void LocalizationManager::ReloadLanguage(int language) {
    CheckLanguage(language);
    RefreshAllTranslatedTexts();
}

void LocalizationManager::RefreshAllTranslatedTexts() {
    // A depth and not a flag, since SetText could start another refresh: the inner one must not
    // sweep out nulls while the outer loop still counts by index.
    ++refreshDepth_;
    // By index: an element registered from inside SetText is appended and refreshed too.
    for (std::size_t i = 0; i < translatedTexts_.size(); ++i) {
        if (TranslateObject* text = translatedTexts_[i]) {
            text->RefreshValue();
        }
    }
    if (--refreshDepth_ == 0) {
        std::erase(translatedTexts_, nullptr);
    }
}

std::size_t LocalizationManager::TranslatedTextCount() const {
    return static_cast<std::size_t>(
        std::count_if(translatedTexts_.begin(), translatedTexts_.end(),
                      [](const TranslateObject* text) { return text != nullptr; }));
}

void LocalizationManager::Register(TranslateObject& text) {
    translatedTexts_.push_back(&text);
}

void LocalizationManager::Unregister(TranslateObject& text) {
    const auto found = std::find(translatedTexts_.begin(), translatedTexts_.end(), &text);
    if (found == translatedTexts_.end()) {
        return;
    }
    // Erasing during a refresh would shift the list under the loop: with A, B and C, if B left at
    // index 1, C would slide into its place and be passed over.
    if (refreshDepth_ > 0) {
        *found = nullptr;
    } else {
        translatedTexts_.erase(found);
    }
}

}  // namespace hexfront
