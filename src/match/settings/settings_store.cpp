#include "match/settings/settings_store.h"

#include <algorithm>
#include <filesystem>
#include <type_traits>
#include <utility>

#include "platform/log.h"

namespace hexfront {

SettingsStore::SettingsStore(const KeyValueStore& store) : store_(&store) {
    if (const auto path = store.Folder().Resolve(kFileName); path) {
        std::error_code error;
        if (std::filesystem::is_directory(*path, error)) {
            // Someone's folder, not a damaged file: it is left alone, and the game plays on its
            // defaults until it is moved.
            Note(SettingsProblem::PathIsAFolder);
            Log::Error("The settings cannot be kept: \"" + path->string() +
                       "\" is a folder, not a file; the game plays on its defaults until it is "
                       "moved or removed");
            return;
        }
    }
    auto recovered = store.OpenRecovering(kFileName);
    if (!recovered) {
        Log::Error("Cannot open the settings, playing with defaults: " + recovered.error());
        return;
    }
    document_.emplace(std::move(recovered.value().document));
    if (!recovered->damage.empty()) {
        KeepDamagedCopy(recovered->damage);
        // What could be read is written back at once, so it is not lost if nothing changes.
        (void)document_->Commit(KeyValueBatch{});
    } else {
        // A sound file may still hold a value of the wrong type, found only when it is asked for
        // after other keys were written: the copy then keeps the file as it was found.
        originalText_ = store.Folder().ReadText(kFileName).value_or("");
    }
}

void SettingsStore::Note(SettingsProblem problem) {
    if (std::find(problems_.begin(), problems_.end(), problem) == problems_.end()) {
        problems_.push_back(problem);
    }
}

std::optional<SettingsProblem> SettingsStore::TakeProblemToShow() {
    if (shownProblems_ >= problems_.size()) {
        return std::nullopt;
    }
    return problems_[shownProblems_++];
}

Status SettingsStore::CheckSaving() {
    const DataFolder& folder = store_->Folder();
    std::error_code error;
    if (std::filesystem::exists(folder.Root(), error) &&
        !std::filesystem::is_directory(folder.Root(), error)) {
        Note(SettingsProblem::DataFolderIsAFile);
        const std::string why = "the data folder \"" + folder.Root().string() + "\" is a file";
        Log::Error("Settings and maps cannot be saved: " + why);
        return Status::Failure(why);
    }
    // A real write, since a folder can refuse writes in more ways than its permissions tell
    // (a read-only disk, a full one, a system folder).
    constexpr std::string_view kProbe = ".hexfront-can-save";
    Status written = folder.WriteBytes(kProbe, "");
    if (!written) {
        Note(SettingsProblem::DataFolderReadOnly);
        Log::Error("Settings and maps cannot be saved: " + written.error());
        return written;
    }
    (void)folder.DeleteFile(kProbe);
    return Status::Ok();
}

void SettingsStore::KeepDamagedCopy(const std::string& reason) {
    foundDamage_ = true;
    if (copyKept_) {
        Log::Warning("Settings: " + reason + "; it starts from its default");
        return;
    }
    const DataFolder& folder = store_->Folder();
    const auto copy = folder.Resolve(kDamagedCopyName);
    std::string failure;
    if (!copy) {
        failure = copy.error();
    } else if (originalText_.empty()) {
        // Damaged as found: the file itself is moved aside, whatever its size or kind. A rename
        // neither reads it nor can leave half a copy behind.
        std::error_code error;
        if (const auto file = folder.Resolve(kFileName); file) {
            std::filesystem::rename(*file, *copy, error);
        }
        failure = error ? error.message() : "";
    } else if (Status copied = folder.WriteBytes(kDamagedCopyName, originalText_); !copied) {
        failure = copied.error();
    }
    if (failure.empty()) {
        copyKept_ = true;
        Note(SettingsProblem::DamagedFileKept);
        Log::Warning(reason + ". The damaged file is kept as \"" + copy->string() +
                     "\"; the settings that could not be read start from their defaults");
    } else {
        Log::Warning(reason + ". The damaged file could not be kept (" + failure +
                     "); the settings that could not be read start from their defaults");
    }
}

template <typename T>
void SettingsStore::KeepCopyIfUnreadable(std::string_view key, const Result<T>& stored) {
    // Present but of another type: the file is kept as it was before the value is replaced.
    if (!stored && document_ && document_->HasKey(key)) {
        KeepDamagedCopy(stored.error());
    }
}

template <typename T>
Result<T> SettingsStore::Fetch(std::string_view key) const {
    if (!document_) {
        return Result<T>::Failure("the settings are not available");
    }
    if constexpr (std::is_same_v<T, bool>) {
        return document_->GetBool(key);
    } else if constexpr (std::is_same_v<T, int>) {
        return document_->GetInt(key);
    } else {
        return document_->GetFloat(key);
    }
}

template <typename T>
void SettingsStore::LoadValue(const Setting<T>& setting, T& field) {
    if (auto stored = Fetch<T>(setting.key)) {
        field = *stored;
        return;
    }
    // Failures are logged by StoreValue; the field keeps its value for this session either way.
    (void)StoreValue(setting, field);
}

template <typename T>
Status SettingsStore::StoreValue(const Setting<T>& setting, T value) {
    if (!document_) {
        return Status::Failure("the settings are not available");
    }
    KeepCopyIfUnreadable(setting.key, Fetch<T>(setting.key));
    Status written = Status::Ok();
    if constexpr (std::is_same_v<T, bool>) {
        written = document_->SetBool(setting.key, value);
    } else if constexpr (std::is_same_v<T, int>) {
        written = document_->SetInt(setting.key, value);
    } else {
        written = document_->SetFloat(setting.key, value);
    }
    if (!written) {
        Log::Error("Cannot save the setting \"" + std::string(setting.key) +
                   "\": " + written.error());
    }
    return written;
}

void SettingsStore::Load(const Setting<bool>& setting, bool& field) {
    LoadValue(setting, field);
}
void SettingsStore::Load(const Setting<int>& setting, int& field) {
    LoadValue(setting, field);
}
void SettingsStore::Load(const Setting<float>& setting, float& field) {
    LoadValue(setting, field);
}

bool SettingsStore::Read(const Setting<bool>& setting) const {
    return Fetch<bool>(setting.key).value_or(setting.fallback);
}
int SettingsStore::Read(const Setting<int>& setting) const {
    return Fetch<int>(setting.key).value_or(setting.fallback);
}
float SettingsStore::Read(const Setting<float>& setting) const {
    return Fetch<float>(setting.key).value_or(setting.fallback);
}

bool SettingsStore::Has(const Setting<bool>& setting) const {
    return Fetch<bool>(setting.key).ok();
}
bool SettingsStore::Has(const Setting<int>& setting) const {
    return Fetch<int>(setting.key).ok();
}
bool SettingsStore::Has(const Setting<float>& setting) const {
    return Fetch<float>(setting.key).ok();
}

Status SettingsStore::Store(const Setting<bool>& setting, bool value) {
    return StoreValue(setting, value);
}
Status SettingsStore::Store(const Setting<int>& setting, int value) {
    return StoreValue(setting, value);
}
Status SettingsStore::Store(const Setting<float>& setting, float value) {
    return StoreValue(setting, value);
}

std::optional<std::string> SettingsStore::ReadMissionsCompleted() {
    if (!document_) {
        return std::nullopt;
    }
    auto text = document_->GetText(kMissionsCompletedKey);
    if (!text) {
        KeepCopyIfUnreadable(kMissionsCompletedKey, text);
        return std::nullopt;
    }
    return std::move(text).value();
}

Status SettingsStore::StoreMissionsCompleted(const std::string& text) {
    if (!document_) {
        return Status::Failure("the settings are not available");
    }
    KeepCopyIfUnreadable(kMissionsCompletedKey, document_->GetText(kMissionsCompletedKey));
    Status written = document_->SetText(kMissionsCompletedKey, text);
    if (!written) {
        Log::Error("Cannot save the campaign progress: " + written.error());
    }
    return written;
}

std::optional<int> SettingsStore::StoredLanguage() const {
    if (!Has(kLanguage)) {
        return std::nullopt;
    }
    return Read(kLanguage);
}

}  // namespace hexfront
