#pragma once
// "settings.txt" in the per-user data folder. Every change is written at once (a dragged slider
// when it is let go); each scene reads the document when it starts, and a key it finds missing is
// written with the scene's value (the load rule), so the first scene to run creates the document.
// The run keeps one store (the scene director's), and every store on the file shares one
// document, so no writer drops the keys of another.
//
// A damaged settings file never stops the game: the file is moved aside as
// "settings.txt.damaged", every setting that could still be read is kept, the others start from
// their defaults, and the log says what happened. Such problems are also told to the player,
// each once, in the game (see TakeProblemToShow).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/settings/settings_keys.h"
#include "platform/key_value_store.h"
#include "platform/result.h"
#include "texts/localization_manager.h"

namespace hexfront {

// What went wrong with the settings or the data folder that the player should hear of.
enum class SettingsProblem {
    DamagedFileKept,     // the file was damaged; it is kept aside and defaults fill the gaps
    PathIsAFolder,       // "settings.txt" is a folder: nothing can be kept
    DataFolderReadOnly,  // the data folder refuses writes: settings and maps are not saved
    DataFolderIsAFile,   // the data folder's path is a file
};

class SettingsStore final : public LanguageSetting {
  public:
    static constexpr std::string_view kFileName = "settings.txt";
    static constexpr std::string_view kDamagedCopyName = "settings.txt.damaged";

    explicit SettingsStore(const KeyValueStore& store);

    // The load rule: a readable stored value goes into the field; otherwise the field's current
    // value is written under the key.
    void Load(const Setting<bool>& setting, bool& field);
    void Load(const Setting<int>& setting, int& field);
    void Load(const Setting<float>& setting, float& field);

    // The stored value, or the setting's fallback when it is missing or unreadable.
    bool Read(const Setting<bool>& setting) const;
    int Read(const Setting<int>& setting) const;
    float Read(const Setting<float>& setting) const;
    // Whether a readable value of the setting's type is stored.
    bool Has(const Setting<bool>& setting) const;
    bool Has(const Setting<int>& setting) const;
    bool Has(const Setting<float>& setting) const;

    // Written to the file at once; a failure is logged and returned.
    Status Store(const Setting<bool>& setting, bool value);
    Status Store(const Setting<int>& setting, int value);
    Status Store(const Setting<float>& setting, float value);

    // The campaign progress text, when one is stored.
    std::optional<std::string> ReadMissionsCompleted();
    Status StoreMissionsCompleted(const std::string& text);

    std::optional<int> StoredLanguage() const override;
    Status StoreLanguage(int language) override { return Store(kLanguage, language); }

    // Whether this session found the file damaged (and kept its copy).
    bool FoundDamage() const { return foundDamage_; }

    // Tries a write into the data folder; a refusal is logged, noted as a problem and returned.
    Status CheckSaving();
    // The problems found so far, in the order found.
    const std::vector<SettingsProblem>& Problems() const { return problems_; }
    // The next problem the player has not been shown yet; each is given out once per run.
    std::optional<SettingsProblem> TakeProblemToShow();

  private:
    template <typename T>
    Result<T> Fetch(std::string_view key) const;
    template <typename T>
    void LoadValue(const Setting<T>& setting, T& field);
    template <typename T>
    Status StoreValue(const Setting<T>& setting, T value);
    void KeepDamagedCopy(const std::string& reason);
    void Note(SettingsProblem problem);
    template <typename T>
    void KeepCopyIfUnreadable(std::string_view key, const Result<T>& stored);

    const KeyValueStore* store_;
    // Absent only when the data folder itself cannot be reached; the game then runs on defaults.
    std::optional<KeyValueDocument> document_;
    // The file as this session found it, when it read as sound: what a later copy keeps.
    std::string originalText_;
    bool foundDamage_ = false;
    bool copyKept_ = false;
    std::vector<SettingsProblem> problems_;
    std::size_t shownProblems_ = 0;
};

}  // namespace hexfront
