#include "match/settings/settings_store.h"

#include <type_traits>
#include <utility>

#include "platform/log.h"

namespace hexfront {

SettingsStore::SettingsStore(const KeyValueStore& store) : store_(&store) {
    auto recovered = store.OpenRecovering(kFileName);
    if (!recovered) {
        Log::Error("Cannot open the settings, playing with defaults: " + recovered.error());
        return;
    }
    document_.emplace(std::move(recovered.value().document));
    originalText_ = store.Folder().ReadText(kFileName).value_or("");
    if (!recovered->damage.empty()) {
        KeepDamagedCopy(recovered->damage);
    }
}

void SettingsStore::KeepDamagedCopy(const std::string& reason) {
    foundDamage_ = true;
    if (copyKept_) {
        Log::Warning("Settings: " + reason + "; it starts from its default");
        return;
    }
    const std::string where = store_->Folder().Root().string();
    if (Status copied = store_->Folder().WriteBytes(kDamagedCopyName, originalText_); copied) {
        copyKept_ = true;
        Log::Warning(reason + ". A copy of the damaged file is kept as \"" + where + "/" +
                     std::string(kDamagedCopyName) +
                     "\"; the settings that could not be read start from their defaults");
    } else {
        Log::Warning(reason + ". No copy of the damaged file could be kept (" + copied.error() +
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
